#pragma once
// The model the glue tests start from: blocks "A" and "B", 10 wide, part instances of the
// sub-assembly "Asm-1", lying against each other on one face, and the glue tool's panel with the
// lightning bolt on, a pair tolerance of 0.01 and a patch tolerance of 0.05.

#include <gtest/gtest.h>

#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/entityreference.h"
#include "host/api/keys/parts.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/gluekeys.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/workbench/workbench.h"
#include "tests/support/texts.h"

namespace gluetest {

namespace gluepanel = host::panelkey::glue;
using drovek::vorla::plugin::modeling::SettedFloatValue;

inline constexpr double Side = 10.0;
inline constexpr double PairTolerance = 0.01;
inline constexpr double PatchTolerance = 0.05;
// The panel's unit of length.
inline constexpr std::uint16_t LengthUnit = 1;

inline Zyn::ZynAny_22_3 tolerance(double value) {
    Zyn::ZynAny_22_3 any;
    any <<= SettedFloatValue(value, LengthUnit);
    return any;
}

inline host::EntityReference instanceRef(const host::BenchPart& part) {
    return {host::EntityTypeID(icu::UnicodeString(host::entitytype::PartInstance)).typeID(),
            part.instanceEntityId};
}

struct GlueBench {
    GlueBench()
        : assembly(bench.addSubAssembly("Asm-1")),
          a(bench.addBlockIn("A", {Side, Side, Side}, assembly)),
          b(bench.addBlockIn("B", {Side, Side, Side}, assembly, {Side, 0, 0})) {}

    // Starts the tool as the user opens its panel: the lightning bolt as given, then the two
    // tolerances and the minimum option off.
    host::ToolDriver start(bool lightingBolt = true) {
        host::IPMAccessManager::instance().getPresentationModel(gluepanel::Panel)->setAutoApply(lightingBolt);
        auto tool = bench.startTool(gluepanel::Panel);
        EXPECT_TRUE(tool.set(gluepanel::PairTolerance, tolerance(PairTolerance)).isOk());
        EXPECT_TRUE(tool.set(gluepanel::UseMinimumPatchTolerance, false).isOk());
        EXPECT_TRUE(tool.set(gluepanel::PatchTolerance, tolerance(PatchTolerance)).isOk());
        return tool;
    }

    const host::ShownMessage& lastMessage() const { return bench.messages().back(); }

    host::Workbench bench;
    host::BenchAssembly assembly;
    host::BenchPart a;
    host::BenchPart b;
};

}  // namespace gluetest
