// Conversions between the panel's degree-of-freedom flags and the tie's records.

#include "plugins/modelingplugin/bizlogic/ties/tieforms.h"

#include <array>
#include <charconv>

#include "plugins/modelingplugin/bizlogic/toolkit/widetext.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The panel flag each component of a bundle's `DegreeFreedom` takes, component 1 first.
constexpr std::array<std::size_t, host::DegreeFreedom::Components> BundleOrder{3, 4, 5, 0, 1, 2};

}  // namespace

// Flag n of the panel becomes flag n of the mask, with no reordering; flagsOf reads it back the
// same way, so the two must change together.
host::BitDegreeFreedom bitsOf(const ModelingServiceModule::DofFlags& flags) {
    host::BitDegreeFreedom bits;
    for (std::uint32_t flag = 0; flag < host::BitDegreeFreedom::Flags; ++flag) {
        bits.set(flag, flags[flag]);
    }
    return bits;
}

ModelingServiceModule::DofFlags flagsOf(std::uint64_t mask) {
    const host::BitDegreeFreedom bits(mask);
    ModelingServiceModule::DofFlags flags{};
    for (std::uint32_t flag = 0; flag < host::BitDegreeFreedom::Flags; ++flag) {
        flags[flag] = bits.test(flag);
    }
    return flags;
}

host::DegreeFreedom degreeFreedomOf(const ModelingServiceModule::DofFlags& flags) {
    host::DegreeFreedom dof;
    // Components count from 1 and the table from 0. Component 1 takes panel flag 3 and component 4
    // takes flag 0, so a panel with only flag 0 set holds component 4 alone.
    for (std::uint32_t component = 1; component <= host::DegreeFreedom::Components; ++component) {
        dof.setHeld(component, flags[BundleOrder[component - 1]]);
    }
    return dof;
}

AttachmentDof attachmentDofOf(const TransformPointDofs& sets, std::uint64_t nodeId) {
    AttachmentDof record;
    record.nodeId = nodeId;
    for (const auto& set : sets) {
        ModelingServiceModule::DofFlags flags{};
        for (std::uint32_t component = 1; component <= host::DegreeFreedom::Components; ++component) {
            // The same table read the other way: a held component 1 sets panel flag 3, which
            // undoes degreeFreedomOf.
            flags[BundleOrder[component - 1]] = set.dof.isHeld(component);
        }
        record.masks.push_back(bitsOf(flags).toInt());
        // Masks and values grow in step, one of each per set, so equal places belong together.
        // Only the number is copied; whether the value was marked present is not recorded.
        record.values.push_back(set.value.value);
    }
    return record;
}

TransformPointDofs transformPointDofs(const std::vector<ModelingServiceModule::DofFlags>& sets,
                                      const std::vector<ModelingServiceModule::DofValueEntry>& values) {
    TransformPointDofs records;
    if (sets.size() != values.size()) {
        return records;
    }
    for (std::size_t i = 0; i < sets.size(); ++i) {
        records.push_back({degreeFreedomOf(sets[i]), {values[i].present, values[i].value}});
    }
    return records;
}

std::uint32_t dofCodeOf(const std::string& text) {
    std::uint32_t code = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    // The whole text must be digits that fit: "123" gives 123, while "12x", " 12", an empty text
    // and an overflow give 0. A caller cannot tell these from a plain "0".
    return error == std::errc() && end == text.data() + text.size() ? code : 0;
}

bool nodeIdOf(const std::wstring& text, std::uint64_t& id) {
    std::string narrow;
    fromWide(text).toUTF8String(narrow);
    // The parse writes straight into id, so "12x" leaves 12 there although the result is false.
    // Callers must test the result before using id.
    const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), id);
    return !narrow.empty() && error == std::errc() && end == narrow.data() + narrow.size();
}

}  // namespace drovek::vorla::plugin::modeling
