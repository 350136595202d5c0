#pragma once
// How the change rules write a work order, and the rules that several of them share: the mesh
// body rule (for a mesh body added to a part, or a mesh that changed) and the codes of connectors,
// ties and joints, which go to the context's target.

#include <cstdint>
#include <initializer_list>
#include <set>
#include <vector>

#include <unicode/unistr.h>

#include "host/api/mesh/continuousmesh.h"
#include "host/api/mesh/femesh.h"
#include "host/api/readiness/analysisreadiness.h"
#include "host/api/readiness/offensecodes.h"

namespace drovek::vorla::plugin::modeling {

// Records the codes for the object; an empty object records nothing.
void record(AffectedCodeMap& order, const ReadinessObjectPointer& object,
            std::initializer_list<std::int32_t> codes);
void record(AffectedCodeMap& order, const ReadinessObjectPointer& object,
            const std::set<std::int32_t>& codes);

// What a part's property assignments ask for: its materials, shell sections and beam spans.
inline constexpr std::initializer_list<std::int32_t> PartPropertyCodes{
    host::offense::MaterialMissing, host::offense::MaterialIncomplete, host::offense::MaterialValueInvalid,
    host::offense::SectionMissing,  host::offense::SectionIncomplete,  host::offense::SectionValueInvalid,
    host::offense::SpanMissing,     host::offense::SpanEmpty,          host::offense::SpanIncompatible};

// Which of the mesh body rule's two forms applies: to a mesh body added to or removed from a
// part, or to a mesh that changed.
enum class MeshBodyChange : std::uint8_t { Object, Change };

// The mesh body rule for mesh body `meshBody` of `part`.
void recordMeshBody(AffectedCodeMap& order, const ReadinessObjectPointer& meshBody,
                    const ReadinessObjectPointer& part, const ReadinessObjectPointer& context,
                    MeshBodyChange change);

// Applies the rule of `rules` filed under the type key (each rule a `typeKey` and an `apply`);
// answers whether there was one.
template <class Rules, class... Arguments>
bool applyRuleOf(const Rules& rules, const icu::UnicodeString& typeKey, Arguments&&... arguments) {
    for (const auto& rule : rules) {
        if (typeKey == rule.typeKey) {
            rule.apply(arguments...);
            return true;
        }
    }
    return false;
}

// The continuous meshes a mesh body holds, in its order; none for a body the tools meshed.
std::vector<host::ContinuousMeshPointer> continuousMeshesOf(
    Zyn::PersistenceFW::CAEData::IMeshBodyInterface& body);

// The codes the continuous meshes of a mesh body ask for, recorded for `recipient`: each mesh those
// of its dimension, and a body that holds none every code of sections and spans, since what its
// elements were before the change is not known.
void recordContinuousMeshes(AffectedCodeMap& order, const ReadinessObjectPointer& recipient,
                            Zyn::PersistenceFW::CAEData::IMeshBodyInterface& body);

// The part a model object is, or the part an instance places; empty otherwise.
ReadinessObjectPointer partOfOwner(const ReadinessObjectPointer& owner);

}  // namespace drovek::vorla::plugin::modeling
