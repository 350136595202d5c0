#include <initializer_list>

#include "host/api/readiness/analysischecks.h"
#include "host/api/readiness/connectionchecks.h"
#include "host/api/readiness/loadconstraintchecks.h"
#include "host/api/readiness/massandcompositechecks.h"
#include "host/api/readiness/meshchecks.h"
#include "host/api/readiness/offensecodes.h"
#include "host/api/readiness/offensereport.h"
#include "host/api/readiness/propertychecks.h"
#include "plugins/modelingplugin/bizlogic/readiness/analysisreadinesscheckbizlogic.h"

namespace drovek::vorla::plugin::modeling {
namespace {

namespace offense = host::offense;

// The codes kept for each unordered pair of kind numbers, in the order handed out.
struct KindPairRow {
    std::int32_t first;
    std::int32_t second;
    std::initializer_list<std::int32_t> codes;
};

const KindPairRow KindPairRows[] = {
    {0,
     1,
     {offense::MaterialIncomplete, offense::MaterialValueInvalid, offense::LoadConstraintGroup,
      offense::SimParamMissing, offense::PlyInvalid}},
    {0,
     2,
     {offense::MaterialIncomplete, offense::MaterialValueInvalid, offense::DampingInvalid,
      offense::LoadConstraintGroup, offense::PreStiffeningMissing, offense::DampingMissing,
      offense::FreqSelectionMissing, offense::SimParamMissing}},
    {0,
     3,
     {offense::MaterialIncomplete, offense::MaterialValueInvalid, offense::LoadConstraintGroup,
      offense::PreStiffeningMissing, offense::SimParamMissing, offense::PlyInvalid}},
    {1,
     2,
     {offense::MaterialIncomplete, offense::DampingInvalid, offense::PreStiffeningMissing,
      offense::LoadConstraintGroup, offense::DampingMissing, offense::FreqSelectionMissing,
      offense::SimParamMissing, offense::PlyInvalid}},
    {1, 3, {offense::MaterialIncomplete, offense::PreStiffeningMissing, offense::LoadConstraintGroup}},
    {2,
     3,
     {offense::MaterialIncomplete, offense::DampingInvalid, offense::PreStiffeningMissing,
      offense::LoadConstraintGroup, offense::DampingMissing, offense::FreqSelectionMissing,
      offense::SimParamMissing, offense::PlyInvalid}},
};

template <class Check>
std::shared_ptr<host::ReadinessCheck> make() {
    return std::make_shared<Check>();
}

}  // namespace

bool CheckCodeOrder::operator()(const std::shared_ptr<host::ReadinessCheck>& a,
                                const std::shared_ptr<host::ReadinessCheck>& b) const {
    const auto& first = a->codes();
    const auto& second = b->codes();
    if (first.size() != second.size()) {
        return first.size() < second.size();
    }
    return !first.empty() && first[0] < second[0];
}

AnalysisReadinessCheckBizlogic::AnalysisReadinessCheckBizlogic() {
    registerChecks();
    gatherTitleGroups();
    fillKindPairs();
}

AnalysisReadinessCheckBizlogic::~AnalysisReadinessCheckBizlogic() {
    checksByOffenseCode_.clear();
    offenseCodesByKindPair_.clear();
}

void AnalysisReadinessCheckBizlogic::registerCheck(std::int32_t code,
                                                   const std::shared_ptr<host::ReadinessCheck>& check) {
    checksByOffenseCode_[code].insert(check);
}

void AnalysisReadinessCheckBizlogic::registerChecks() {
    const auto elementQuality = make<host::ElementQualityCheck>();
    const auto missingSpan = make<host::MissingSpanCheck>();
    const auto loadDefinition = make<host::LoadDefinitionCheck>();
    const auto systemDamping = make<host::InvalidSystemDampingCheck>();
    registerCheck(offense::MeshMissing, make<host::NonExistentMeshCheck>());
    const auto emptyObject = make<host::EmptyModelObjectCheck>();
    registerCheck(offense::GeometryUnmeshed, make<host::UnmeshedGeometryCheck>());
    registerCheck(offense::ObjectEmpty, emptyObject);
    registerCheck(offense::ElementFolded, elementQuality);
    registerCheck(offense::ElementDistorted, elementQuality);
    registerCheck(offense::MaterialMissing, make<host::MissingMaterialAssignmentCheck>());
    registerCheck(offense::MaterialIncomplete, make<host::MissingMaterialRequirementCheck>());
    registerCheck(offense::MaterialValueInvalid, make<host::InvalidMaterialPropertyValueCheck>());
    registerCheck(offense::SectionMissing, make<host::MissingSectionAssignmentCheck>());
    registerCheck(offense::SectionIncomplete, make<host::MissingSectionRequirementCheck>());
    registerCheck(offense::SectionValueInvalid, make<host::InvalidSectionPropertyValueCheck>());
    registerCheck(offense::SpanMissing, missingSpan);
    registerCheck(offense::SpanEmpty, missingSpan);
    registerCheck(offense::SpanIncompatible, make<host::IncompatibleSpanCheck>());
    registerCheck(offense::DampingInvalid, systemDamping);
    registerCheck(offense::PointMassUnattached, make<host::UnattachedPointMassCheck>());
    registerCheck(offense::PointMassDefinitionInvalid, make<host::InvalidPointMassDefinitionCheck>());
    registerCheck(offense::PointMassDistributionInvalid, make<host::InvalidPointMassDistributionCheck>());
    registerCheck(offense::PanelInvalid, make<host::InvalidPanelCheck>());
    registerCheck(offense::PlyInvalid, make<host::InvalidPlyCheck>());
    registerCheck(offense::PlySuspect, make<host::SuspectPlyCheck>());
    registerCheck(offense::ConstraintsMissing, make<host::MissingConstraintsCheck>());
    registerCheck(offense::LoadsMissing, make<host::MissingLoadsCheck>());
    registerCheck(offense::LoadOnUnmeshedGeometry, make<host::LoadAppliedToUnmeshedGeometryCheck>());
    registerCheck(offense::ConstraintOnUnmeshedGeometry,
                  make<host::ConstraintAppliedToUnmeshedGeometryCheck>());
    registerCheck(offense::RemoteLoadUnattached, make<host::UnattachedRemoteLoadCheck>());
    registerCheck(offense::RemoteConstraintUnattached, make<host::UnattachedRemoteConstraintCheck>());
    registerCheck(offense::LoadDistributionInvalid, make<host::InvalidLoadDistributionCheck>());
    registerCheck(offense::ConstraintDistributionInvalid, make<host::InvalidConstraintDistributionCheck>());
    registerCheck(offense::ConstraintReferenceSuspect, make<host::SuspectConstraintReferenceCheck>());
    registerCheck(offense::LoadDefinitionMissing, loadDefinition);
    registerCheck(offense::LoadDefinitionUnused, loadDefinition);
    registerCheck(offense::ConstraintDefinitionSuspect, make<host::SuspectConstraintDefinitionCheck>());
    registerCheck(offense::ConditionsConflicting, make<host::ConflictingEnvironmentalConditionsCheck>());
    registerCheck(offense::ConnectionDefinitionInvalid, make<host::InvalidConnectionDefinitionCheck>());
    registerCheck(offense::ConnectorUnattached, make<host::UnattchedConnectorCheck>());
    registerCheck(offense::ConnectionDistributionInvalid, make<host::InvalidDistributionConnectionCheck>());
    registerCheck(offense::GluePatchEmpty, make<host::EmptyGluePatchCheck>());
    registerCheck(offense::PreStiffeningMissing, make<host::MissingPreStiffeningEffectCheck>());
    registerCheck(offense::NodeTieBroken, make<host::BrokenNodeTieCheck>());
    registerCheck(offense::NodeTieReferenceBroken, make<host::BrokenNodeTieReferencedCheck>());
    registerCheck(offense::SimParamMissing, make<host::MissingSimParamRequirementCheck>());
    registerCheck(offense::FreqSelectionMissing, make<host::MissingFreqSelectionSetCheck>());
    registerCheck(offense::DampingMissing, make<host::MissingSystemDampingCheck>());
    registerCheck(offense::DampingInvalid, systemDamping);
}

void AnalysisReadinessCheckBizlogic::gatherTitleGroups() {
    for (std::int32_t group = offense::FirstTitleGroup; group <= offense::LastTitleGroup; ++group) {
        const Zyn::ZynSequence<std::int32_t> members = host::OffenseReport::getTitles(group);
        for (const std::int32_t code : members) {
            const auto found = checksByOffenseCode_.find(code);
            if (found == checksByOffenseCode_.end()) {
                continue;
            }
            const CheckSet checks = found->second;
            checksByOffenseCode_[group].insert(checks.begin(), checks.end());
            checksByOffenseCode_[offense::DelayedChecks].insert(checks.begin(), checks.end());
        }
    }
}

void AnalysisReadinessCheckBizlogic::fillKindPairs() {
    for (const KindPairRow& row : KindPairRows) {
        Zyn::ZynSequence<std::int32_t> codes;
        for (const std::int32_t code : row.codes) {
            codes.push_back(code);
        }
        offenseCodesByKindPair_.emplace(std::make_pair(row.first, row.second), codes);
    }
}

}  // namespace drovek::vorla::plugin::modeling
