/*
 * A static table files offense codes under six title groups, and the lookups answer from it: the
 * codes of a group, the group of a code, and the text keys of both. They go through firstGroup,
 * searching by code or by group number. What the table lacks gets a neutral answer, an empty
 * sequence, 0 or an empty string, instead of an error.
 */
#include "host/api/readiness/offensereport.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "host/api/readiness/offensecodes.h"

namespace host {
namespace {

struct TitleGroup {
    std::int32_t group;
    const char* titleKey;
    // Its codes, ascending; a code lies in one group.
    std::vector<std::int32_t> codes;
};

// A new code has to be entered here: without a row, groupOf gives 0 for it and textKeyOf an empty
// string. The table is built on the first call and stays unchanged, so pointers to its rows remain
// valid.
const std::vector<TitleGroup>& titleGroups() {
    static const std::vector<TitleGroup> Groups{
        {offense::MeshGroup,
         "AR_TITLE_MESH",
         {offense::MeshMissing, offense::GeometryUnmeshed, offense::ObjectEmpty, offense::ElementFolded,
          offense::ElementDistorted}},
        {offense::PropertyGroup,
         "AR_TITLE_PROPERTIES",
         {offense::MaterialMissing, offense::MaterialIncomplete, offense::MaterialValueInvalid,
          offense::SectionMissing, offense::SectionIncomplete, offense::SectionValueInvalid,
          offense::SpanMissing, offense::SpanEmpty, offense::SpanIncompatible}},
        {offense::MassAndCompositeGroup,
         "AR_TITLE_MASSES_COMPOSITES",
         {offense::PointMassUnattached, offense::PointMassDefinitionInvalid,
          offense::PointMassDistributionInvalid, offense::PanelInvalid, offense::PlyInvalid,
          offense::PlySuspect}},
        {offense::LoadConstraintGroup,
         "AR_TITLE_LOADS_CONSTRAINTS",
         {offense::ConstraintsMissing, offense::LoadsMissing, offense::LoadOnUnmeshedGeometry,
          offense::ConstraintOnUnmeshedGeometry, offense::RemoteLoadUnattached,
          offense::RemoteConstraintUnattached, offense::LoadDistributionInvalid,
          offense::ConstraintDistributionInvalid, offense::ConstraintReferenceSuspect,
          offense::LoadDefinitionMissing, offense::LoadDefinitionUnused, offense::ConstraintDefinitionSuspect,
          offense::ConditionsConflicting}},
        {offense::ConnectionGroup,
         "AR_TITLE_CONNECTIONS",
         {offense::ConnectionDefinitionInvalid, offense::ConnectorUnattached,
          offense::ConnectionDistributionInvalid, offense::GluePatchEmpty, offense::NodeTieBroken,
          offense::NodeTieReferenceBroken}},
        {offense::AnalysisGroup,
         "AR_TITLE_ANALYSIS",
         {offense::DampingInvalid, offense::PreStiffeningMissing, offense::SimParamMissing,
          offense::FreqSelectionMissing, offense::DampingMissing}},
    };
    return Groups;
}

// A code's text is filed under the stem and the code's number.
constexpr const char* TextKeyStem = "AR_OFFENSE_";

// The first group that `matches`, or null.
template <class Matches>
const TitleGroup* firstGroup(Matches matches) {
    // This has to stay a reference: the pointer returned below must point into the static table,
    // not into a local copy.
    const auto& groups = titleGroups();
    const auto found = std::find_if(groups.begin(), groups.end(), matches);
    return found == groups.end() ? nullptr : &*found;
}

const TitleGroup* titleGroupOf(std::int32_t code) {
    return firstGroup([code](const TitleGroup& row) {
        return std::find(row.codes.begin(), row.codes.end(), code) != row.codes.end();
    });
}

const TitleGroup* titleGroupNamed(std::int32_t group) {
    return firstGroup([group](const TitleGroup& row) { return row.group == group; });
}

}  // namespace

// Answers with codes, not texts, in the order of the table.
Zyn::ZynSequence<std::int32_t> OffenseReport::getTitles(std::int32_t group) {
    Zyn::ZynSequence<std::int32_t> codes;
    if (const TitleGroup* row = titleGroupNamed(group)) {
        for (const std::int32_t code : row->codes) {
            codes.push_back(code);
        }
    }
    return codes;
}

std::int32_t OffenseReport::groupOf(std::int32_t code) {
    const TitleGroup* row = titleGroupOf(code);
    return row == nullptr ? 0 : row->group;
}

const char* OffenseReport::textKeyOf(std::int32_t code) {
    // Tested before the map is touched, so unlisted codes leave no entry behind.
    if (titleGroupOf(code) == nullptr) {
        return "";
    }
    // Callers get a bare pointer, so the strings must outlive the call. A std::map does not move
    // its entries when others are added, which keeps earlier pointers valid.
    static std::map<std::int32_t, std::string> keys;
    // The key is built once, when the entry is new. A listed code with the value 12 would get
    // AR_OFFENSE_12, and later calls return the same characters.
    auto [place, made] = keys.try_emplace(code);
    if (made) {
        place->second = TextKeyStem + std::to_string(code);
    }
    return place->second.c_str();
}

const char* OffenseReport::titleKeyOf(std::int32_t group) {
    const TitleGroup* row = titleGroupNamed(group);
    return row == nullptr ? "" : row->titleKey;
}

}  // namespace host
