// The component code each kind of displacement constraint writes, and the codes read back as
// degrees of freedom.

#include <gtest/gtest.h>

#include "plugins/modelingplugin/api/constraintparams.h"
#include "plugins/modelingplugin/bizlogic/constraints/componentcode.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using Kind = host::ConstraintKind;

// Slot i of the array stands for digit i + 1 of a code, so flags at slots 0, 2 and 4 read as 135.
// Passing {} gives six false flags, which is still a held value, unlike an empty Any.
Zyn::ZynAny_22_3 dofs(std::array<bool, 6> fixed) {
    Zyn::ZynAny_22_3 any;
    any <<= modeling::GeneralDofFlags{fixed};
    return any;
}

TEST(ComponentCode, EachKindWritesItsKindAndCode) {
    // std::nullopt is an expectation of its own: it never equals 0, so a row can tell no code from
    // the code 0 that cylindrical gives.
    struct Case {
        const char* type;
        Zyn::ZynAny_22_3 data;
        std::optional<Kind> kind;
        std::optional<std::int32_t> code;
    };
    // Symmetry expects 345 although all six flags are set, so its flags must not count. The
    // capitalised "Pinned" pins down case-sensitive matching: no kind, but code 0.
    const Case cases[] = {
        {"pinned", {}, Kind::Pinned, 123},
        {"clamped", Zyn::ZynAny_22_3(0), Kind::Clamped, 123456},
        {"symmetry", dofs({true, true, true, true, true, true}), Kind::Symmetry, 345},
        {"axial", {}, Kind::Axial, 12456},
        {"cylindrical", {}, Kind::Cylindrical, 0},
        {"general", dofs({true, false, true, false, true, false}), std::nullopt, 135},
        {"general", dofs({false, true, false, true, false, false}), std::nullopt, 24},
        {"general", dofs({}), std::nullopt, std::nullopt},
        {"general", {}, std::nullopt, std::nullopt},
        {"Pinned", {}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const auto written = modeling::componentsOfKind(c.type, c.data);
        EXPECT_EQ(written.kind, c.kind) << c.type;
        EXPECT_EQ(written.code, c.code) << c.type;
    }
}

TEST(ComponentCode, CodesAndDegreesOfFreedomRoundTrip) {
    // Set flags become ascending decimal digits, the first flag leading.
    EXPECT_EQ(modeling::codeOfDofs({true, true, true, true, true, true}), 123456);
    EXPECT_EQ(modeling::codeOfDofs({true, false, false, false, false, false}), 1);
    EXPECT_EQ(modeling::dofsOfCode(135), (std::array<bool, 6>{true, false, true, false, true, false}));
    // Digits that name no degree of freedom are passed over.
    EXPECT_EQ(modeling::dofsOfCode(9071), (std::array<bool, 6>{true, false, false, false, false, false}));
    EXPECT_EQ(modeling::kindName(4), "pinned");
    EXPECT_EQ(modeling::kindName(0), "general");
    // 6 must give an empty name, not fall back to the "general" of 0.
    EXPECT_EQ(modeling::kindName(6), "");
}

}  // namespace
