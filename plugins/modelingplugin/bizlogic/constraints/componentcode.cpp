/*
 * Translates between the panel's constraint kind names, the host's kinds and the decimal component
 * codes. One table of fixed kinds serves the name check and the lookups in both directions, while
 * the general kind is handled apart because its code comes from the flags the caller passes. The
 * functions keep no state, so they can be called in any order.
 */
#include "plugins/modelingplugin/bizlogic/constraints/componentcode.h"

#include <algorithm>
#include <iterator>

#include <utility>

#include "host/api/connections/degreefreedom.h"
#include "plugins/modelingplugin/api/constraintparams.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// A new row reaches isKnownKind, componentsOfKind and kindName by itself, but setConstraintKind
// needs its own case.
struct KindRow {
    const char* name;
    host::ConstraintKind kind;
    std::int32_t code;
};

// The kinds whose code is fixed, in the order of their kind codes after general.
constexpr KindRow FixedKinds[] = {
    {constraintkind::Axial, host::ConstraintKind::Axial, 12456},
    {constraintkind::Cylindrical, host::ConstraintKind::Cylindrical, 0},
    {constraintkind::Symmetry, host::ConstraintKind::Symmetry, 345},
    {constraintkind::Pinned, host::ConstraintKind::Pinned, 123},
    {constraintkind::Clamped, host::ConstraintKind::Clamped, 123456},
};

}  // namespace

std::int32_t codeOfDofs(const std::array<bool, 6>& fixed) {
    host::DegreeFreedom held;
    for (std::uint32_t index = 0; index < host::DegreeFreedom::Components; ++index) {
        held.setHeld(host::DegreeFreedom::TransX + index, fixed.at(index));
    }
    return static_cast<std::int32_t>(held.toInt());
}

std::array<bool, 6> dofsOfCode(std::int32_t code) {
    // The sign is dropped first, so -123 gives the same three translations as 123.
    const host::DegreeFreedom held(static_cast<std::uint32_t>(code < 0 ? -code : code));
    std::array<bool, 6> fixed{};
    for (std::uint32_t index = 0; index < host::DegreeFreedom::Components; ++index) {
        fixed.at(index) = held.isHeld(host::DegreeFreedom::TransX + index);
    }
    return fixed;
}

bool isKnownKind(const std::string& type) {
    return type == constraintkind::General ||
           std::any_of(std::begin(FixedKinds), std::end(FixedKinds),
                       [&type](const KindRow& row) { return type == row.name; });
}

KindComponents componentsOfKind(const std::string& type, const Zyn::ZynAny_22_3& kindData) {
    if (type == constraintkind::General) {
        GeneralDofFlags flags;
        // Data that does not hold GeneralDofFlags counts as nothing held. With only the first
        // three flags set, the code is 123.
        const std::int32_t code = (kindData >>= flags) ? codeOfDofs(flags.fixed) : 0;
        // Zero becomes an absent code here, whereas a cylindrical constraint returns a real code
        // of 0.
        return {std::nullopt, code == 0 ? std::nullopt : std::optional<std::int32_t>(code)};
    }
    for (const KindRow& row : FixedKinds) {
        if (type == row.name) {
            return {row.kind, row.code};
        }
    }
    // An unknown name also yields code 0, so only the missing kind tells it from cylindrical.
    return {std::nullopt, 0};
}

std::string kindName(std::int32_t kindCode) {
    // General has no table row, so the loop below would miss it.
    if (kindCode == static_cast<std::int32_t>(host::ConstraintKind::General)) {
        return constraintkind::General;
    }
    for (const KindRow& row : FixedKinds) {
        if (kindCode == static_cast<std::int32_t>(row.kind)) {
            return row.name;
        }
    }
    return {};
}

void setConstraintKind(Zyn::EOM::IEOMFixedConstraintInterface& fixed, host::ConstraintKind kind) {
    // There is no default case: a value outside these kinds leaves the constraint untouched.
    switch (kind) {
        case host::ConstraintKind::Axial:
            fixed.setAxial();
            return;
        case host::ConstraintKind::Cylindrical:
            fixed.setCylindrical();
            return;
        case host::ConstraintKind::Symmetry:
            fixed.setSymmetry();
            return;
        case host::ConstraintKind::Pinned:
            fixed.setPinned();
            return;
        case host::ConstraintKind::Clamped:
            fixed.setClamped();
            return;
        case host::ConstraintKind::General:
            fixed.setGeneral();
            return;
    }
}

}  // namespace drovek::vorla::plugin::modeling
