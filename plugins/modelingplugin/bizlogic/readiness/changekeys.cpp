#include <array>
#include <string_view>
#include <vector>

#include "host/api/assembly/part.h"
#include "host/api/base/servicehelper.h"
#include "host/api/damping/dampingkeys.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/glue.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/readiness.h"
#include "host/api/keys/scenarios.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/mesh/femesh.h"
#include "host/api/model/eommodel.h"
#include "host/api/readiness/offensecodes.h"
#include "host/api/readiness/readinesscache.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/readiness/analysisreadinesscheckbizlogic.h"
#include "plugins/modelingplugin/bizlogic/readiness/changerules.h"
#include "plugins/modelingplugin/bizlogic/readiness/workorder.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

namespace offense = host::offense;
namespace changekey = host::changekey;
using Object = ReadinessObjectPointer;

constexpr std::int32_t LineDimension = 1;
constexpr std::int32_t SurfaceDimension = 2;
constexpr std::int32_t SolidDimension = 3;

void recordContext(const ChangeIntake& intake, std::initializer_list<std::int32_t> codes) {
    record(intake.order, intake.context, codes);
}

void onReparentedMeshBody(const ChangeIntake& intake, const Zyn::ZynAny_22_3& value) {
    host::EntityReference reference;
    if (!(value >>= reference)) {
        return;
    }
    const Object meshBody = host::ServiceHelper::getEOMObjectFactory()->openObject(reference);
    const Object owner = meshBody ? meshBody->getOwner() : Object();
    if (owner.isNull()) {
        return;
    }
    (void)strictCast<Zyn::EOM::IEOMPartInterface>(owner);
    record(intake.order, owner,
           {offense::MeshMissing, offense::GeometryUnmeshed, offense::ObjectEmpty, offense::ElementFolded,
            offense::ElementDistorted, offense::MaterialMissing, offense::SpanMissing, offense::SpanEmpty,
            offense::SpanIncompatible, offense::ConstraintsMissing, offense::LoadsMissing,
            offense::LoadOnUnmeshedGeometry, offense::ConstraintOnUnmeshedGeometry,
            offense::RemoteLoadUnattached, offense::RemoteConstraintUnattached, offense::PointMassUnattached,
            offense::PointMassDefinitionInvalid, offense::PointMassDistributionInvalid});
    record(intake.order, host::getTargetObjectFromContext(intake.context),
           {offense::ConnectionDefinitionInvalid, offense::ConnectorUnattached,
            offense::ConnectionDistributionInvalid, offense::GluePatchEmpty, offense::PreStiffeningMissing});
    const auto body = softCast<Zyn::EOM::IEOMMeshBodyInterface>(meshBody);
    const auto persistent = softCast<Zyn::PersistenceFW::CAEData::IMeshBodyInterface>(meshBody);
    if (body.isNull() || persistent.isNull()) {
        return;
    }
    std::vector<std::int32_t> dimensions;
    for (const auto& mesh : continuousMeshesOf(*persistent)) {
        dimensions.push_back(mesh->getKind());
    }
    if (dimensions.empty()) {
        // A body the tools meshed stands as its own continuous mesh.
        dimensions.push_back(body->getMeshDimension());
    }
    for (const std::int32_t dimension : dimensions) {
        switch (dimension) {
            case LineDimension:
                record(intake.order, owner,
                       {offense::LineSectionMissing, offense::SpanMissing, offense::SpanEmpty,
                        offense::SpanIncompatible});
                break;
            case SurfaceDimension:
                record(intake.order, owner, {offense::SectionMissing, offense::LineSectionMissing});
                break;
            case SolidDimension:
                record(intake.order, owner, {offense::LineSectionMissing});
                break;
            default:
                break;
        }
    }
}

void onRepresentation(const ChangeIntake& intake, const Object& representation) {
    const icu::UnicodeString type = representation->getTypeName();
    const auto factory = host::ServiceHelper::getEntityFactory();
    if (type == host::objectclass::GlueRep) {
        recordContext(intake, {offense::GluePatchEmpty});
    } else if (type == host::objectclass::FEPartRep) {
        const Object owner = representation->getOwner();
        if (owner.isNull()) {
            return;
        }
        (void)strictCast<Zyn::EOM::IEOMPartInterface>(owner);
        const auto entity = factory->getEntityForObject(owner);
        if (entity.isNull()) {
            return;
        }
        if (host::isEmptyPart(entity->getEntityReference())) {
            record(intake.order, owner, {offense::MeshMissing, offense::ObjectEmpty});
        } else {
            recordContext(intake, {offense::DelayedChecks});
        }
    } else if (type == host::objectclass::AssemblyRep) {
        const auto entity = factory->getEntityForObject(representation);
        if (entity && host::isEmptyAssemblyRep(entity->getEntityReference())) {
            record(intake.order, representation, {offense::ObjectEmpty});
        } else {
            recordContext(intake, {offense::DelayedChecks});
        }
    }
}

void onRepresentations(const ChangeIntake& intake, const Zyn::ZynAny_22_3& value) {
    Zyn::EOM::IEOMObjectSequence representations;
    if (!(value >>= representations)) {
        return;
    }
    refillPartsInContext(intake.context);
    if (representations.empty()) {
        recordContext(intake, {offense::DelayedChecks});
        return;
    }
    for (const auto& representation : representations) {
        if (representation) {
            onRepresentation(intake, representation);
        }
    }
}

// A change key and what it records on the context.
struct ContextKeyRow {
    const char* key;
    std::initializer_list<std::int32_t> codes;
};

const ContextKeyRow ContextKeyRows[] = {
    {host::propertykey::InertiaRelief,
     {offense::ConstraintsMissing, offense::ConstraintOnUnmeshedGeometry,
      offense::ConstraintDistributionInvalid, offense::ConstraintReferenceSuspect,
      offense::ConstraintDefinitionSuspect}},
    {changekey::ScenarioLoadChange,
     {offense::MaterialMissing, offense::MaterialIncomplete, offense::MaterialValueInvalid,
      offense::ConstraintsMissing, offense::LoadsMissing, offense::LoadOnUnmeshedGeometry,
      offense::RemoteLoadUnattached, offense::LoadDistributionInvalid, offense::ConstraintReferenceSuspect,
      offense::LoadDefinitionMissing, offense::LoadDefinitionUnused}},
    {changekey::ScenarioEventChange,
     {offense::MaterialMissing, offense::MaterialIncomplete, offense::MaterialValueInvalid,
      offense::ConstraintsMissing, offense::LoadsMissing, offense::LoadOnUnmeshedGeometry,
      offense::ConstraintOnUnmeshedGeometry, offense::RemoteLoadUnattached, offense::LoadDistributionInvalid,
      offense::ConstraintDistributionInvalid, offense::ConstraintReferenceSuspect,
      offense::LoadDefinitionMissing, offense::LoadDefinitionUnused, offense::ConstraintDefinitionSuspect}},
    {changekey::SetScenarioStep, {offense::DelayedChecks}},
    {changekey::AddFrequencySelectionMethod, {offense::FreqSelectionMissing}},
    {changekey::EditFrequencySelectionMethod, {offense::FreqSelectionMissing}},
    {changekey::DeleteFrequencySelectionMethod, {offense::FreqSelectionMissing}},
    {host::dampingkey::DeletedTable, {offense::DampingInvalid, offense::DampingMissing}},
    {changekey::SetSystemDampingTable, {offense::DampingInvalid, offense::DampingMissing}},
    {host::commandname::SetActiveDampingTable, {offense::DampingInvalid, offense::DampingMissing}},
    {changekey::ModifyDamplingTable, {offense::DampingInvalid, offense::DampingMissing}},
    {changekey::SetGlobalStructuralDamping, {offense::DampingInvalid, offense::DampingMissing}},
    {host::commandname::SetActiveGlobalStructuralDamping, {offense::DampingInvalid, offense::DampingMissing}},
    {changekey::ModifyGlobalStructuralDampling, {offense::DampingInvalid, offense::DampingMissing}},
    {changekey::ScenarioConstraintChange,
     {offense::ConstraintsMissing, offense::ConstraintOnUnmeshedGeometry, offense::RemoteConstraintUnattached,
      offense::ConstraintDistributionInvalid, offense::ConstraintReferenceSuspect,
      offense::ConstraintDefinitionSuspect, offense::ConditionsConflicting}},
};

// Change keys whose rule is more than codes on the context.
bool applySpecialKey(const ChangeIntake& intake, std::string_view key, const Zyn::ZynAny_22_3& value) {
    if (key == changekey::MeshBodyReparent) {
        onReparentedMeshBody(intake, value);
    } else if (key == changekey::ScenarioChange) {
        refillPartsInContext(intake.context);
        recordContext(intake, {offense::DelayedChecks});
    } else if (key == changekey::ApplyRegionEdit) {
        intake.checks.collectLoadConstraintCodes(intake.changed, intake.order);
    } else if (key == changekey::GlueChange || key == changekey::GlueAdded) {
        record(intake.order, intake.changed->getOwner(), {offense::GluePatchEmpty});
    } else if (key == changekey::Representations) {
        onRepresentations(intake, value);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void refillPartsInContext(const ReadinessObjectPointer& context) {
    auto& parts = host::ARCheckCache::getPartInContext();
    parts.clear();
    host::getReadinessContextParts(context, parts);
}

void applyChangeKey(const ChangeIntake& intake, const Zyn::CmdParameter& first) {
    if (applySpecialKey(intake, first.name, first.value)) {
        return;
    }
    for (const ContextKeyRow& row : ContextKeyRows) {
        if (first.name == row.key) {
            recordContext(intake, row.codes);
            return;
        }
    }
}

}  // namespace drovek::vorla::plugin::modeling
