#include <array>

#include "host/api/assembly/part.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/glue.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/pointmass.h"
#include "host/api/keys/readiness.h"
#include "host/api/keys/scenarios.h"
#include "host/api/loads/discreteties.h"
#include "host/api/properties/association.h"
#include "host/api/readiness/offensecodes.h"
#include "host/api/readiness/readinesscache.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/utilities/entitycompare.h"
#include "plugins/modelingplugin/bizlogic/readiness/analysisreadinesscheckbizlogic.h"
#include "plugins/modelingplugin/bizlogic/readiness/workorder.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

namespace offense = host::offense;
using Object = ReadinessObjectPointer;

// What one rule of an added or removed object works with.
struct ObjectChange {
    AnalysisReadinessCheckBizlogic& checks;
    const Object& object;
    const Object& context;
    AffectedCodeMap& order;
};

// The owner taken as a part; an owner of another kind raises the framework's cast failure.
Object ownerAsPart(const Object& object) {
    Object owner = object->getOwner();
    if (owner.isNull()) {
        return {};
    }
    (void)strictCast<Zyn::EOM::IEOMPartInterface>(owner);
    return owner;
}

void recordConnectorCodes(const ObjectChange& change) {
    record(change.order, host::getTargetObjectFromContext(change.context),
           {offense::ConnectionDefinitionInvalid, offense::ConnectorUnattached,
            offense::ConnectionDistributionInvalid, offense::PreStiffeningMissing});
}

void onGeomBody(const ObjectChange& change) {
    if (softCast<Zyn::EOM::IEOMGeomBodyInterface>(change.object).isNull()) {
        return;
    }
    const Object part = ownerAsPart(change.object);
    if (!part.isNull()) {
        record(change.order, part, {offense::DelayedChecks});
        record(change.order, host::getTargetObjectFromContext(change.context), {offense::GeometryUnmeshed});
    }
}

void onMeshBody(const ObjectChange& change) {
    const Object part = partOfOwner(change.object->getOwner());
    recordMeshBody(change.order, change.object, part, change.context, MeshBodyChange::Object);
}

void onAssociation(const ObjectChange& change) {
    const auto association = softCast<Zyn::EOM::IEOMAssociationInterface>(change.object);
    const Object part = association ? partOfOwner(change.object->getOwner()) : Object();
    if (part.isNull()) {
        return;
    }
    std::set<std::int32_t> codes;
    AnalysisReadinessCheckBizlogic::collectAssociationCodes(association, codes);
    record(change.order, part, codes);
}

void onPlaceHolder(const ObjectChange& change) {
    record(change.order, ownerAsPart(change.object), PartPropertyCodes);
}

void onGlue(const ObjectChange& change) {
    record(change.order, change.context, {offense::GluePatchEmpty});
}

void onLoadOrConstraint(const ObjectChange& change) {
    change.checks.collectLoadConstraintCodes(change.object, change.order);
}

void onFixedConstraint(const ObjectChange& change) {
    for (const auto& event : change.object->getReferencingObjects(host::objectclass::ModelConstraintEvent)) {
        change.checks.collectLoadConstraintCodes(event, change.order);
    }
}

void onLoadDefinition(const ObjectChange& change) {
    record(change.order, change.context,
           {offense::LoadsMissing, offense::LoadDistributionInvalid, offense::LoadDefinitionUnused});
}

void onPointMass(const ObjectChange& change) {
    const Object container = change.object->getOwner();
    if (container.isNull() || container->getTypeName() != host::objectclass::PointMassInertiaContainer) {
        return;
    }
    record(change.order, partOfOwner(container->getOwner()),
           {offense::PointMassUnattached, offense::PointMassDefinitionInvalid,
            offense::PointMassDistributionInvalid});
}

void onPointMassContainer(const ObjectChange& change) {
    record(change.order, partOfOwner(change.object->getOwner()),
           {offense::PointMassUnattached, offense::PointMassDefinitionInvalid,
            offense::PointMassDistributionInvalid});
}

void onConnection(const ObjectChange& change) {
    recordConnectorCodes(change);
}

void onDiscreteTie(const ObjectChange& change) {
    record(change.order, host::getTargetObjectFromContext(change.context),
           {offense::ConnectorUnattached, offense::ConnectionDistributionInvalid, offense::NodeTieBroken,
            offense::NodeTieReferenceBroken});
}

void onJoint(const ObjectChange& change) {
    record(change.order, host::getTargetObjectFromContext(change.context),
           {offense::ConnectorUnattached, offense::ConnectionDistributionInvalid});
}

void onFlexibleLink(const ObjectChange& change) {
    record(change.order, host::getTargetObjectFromContext(change.context),
           {offense::ConnectionDefinitionInvalid});
}

void onInstance(const ObjectChange& change) {
    if (softCast<Zyn::EOM::IEOMInstanceInterface>(change.object).isNull()) {
        return;
    }
    record(change.order, change.context, {offense::DelayedChecks});
    host::ARPartSet parts;
    host::getReadinessContextParts(change.object, parts);
    auto& inContext = host::ARCheckCache::getPartInContext();
    for (const auto& part : parts) {
        if (change.object->isDeleted()) {
            inContext.erase(part);
        } else {
            inContext.insert(part);
        }
    }
}

void onAssemblyRep(const ObjectChange& change) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    const auto scenario = softCast<IScenarioEntityInterface>(factory->getEntityForObject(change.context));
    if (scenario &&
        host::EntityCompare::equals(scenario->getModelRep(), factory->getEntityForObject(change.object))) {
        record(change.order, change.context, {offense::DelayedChecks});
    }
}

void onLinearStatics(const ObjectChange& change) {
    const auto scenario = softCast<Zyn::EOM::IEOMScenarioInterface>(change.object);
    if (!scenario || scenario->getLevel() != static_cast<std::int32_t>(host::ScenarioLevel::Step)) {
        return;
    }
    for (const auto& event : scenario->getEvents()) {
        Zyn::EOM::ScenarioEventRecords constraints;
        Zyn::EOM::ScenarioEventRecords loads;
        event->getAvailableEvents(constraints, loads);
        for (const auto* records : {&constraints, &loads}) {
            for (const auto& used : *records) {
                if (used.inUse) {
                    change.checks.collectLoadConstraintCodes(used.event, change.order);
                }
            }
        }
    }
    record(change.order, change.context, {offense::ConstraintsMissing, offense::LoadsMissing});
}

struct ObjectRule {
    const char16_t* typeKey;
    void (*apply)(const ObjectChange&);
};

const std::array ObjectRules{
    ObjectRule{host::objectclass::GeomBody, &onGeomBody},
    ObjectRule{host::objectclass::MeshBody, &onMeshBody},
    ObjectRule{host::objectclass::Association, &onAssociation},
    ObjectRule{host::objectclass::GlueRep, &onGlue},
    ObjectRule{host::objectclass::PlaceHolder, &onPlaceHolder},
    ObjectRule{host::objectclass::ModelLoadEvent, &onLoadOrConstraint},
    ObjectRule{host::objectclass::ModelConstraintEvent, &onLoadOrConstraint},
    ObjectRule{host::objectclass::ApplyAppRegLoad, &onLoadOrConstraint},
    ObjectRule{host::objectclass::ApplyAppRegConstraint, &onLoadOrConstraint},
    ObjectRule{host::objectclass::Gravity, &onLoadOrConstraint},
    ObjectRule{host::objectclass::FixedConstraint, &onFixedConstraint},
    ObjectRule{host::objectclass::DynamicForceMoment, &onLoadDefinition},
    ObjectRule{host::objectclass::ForceMoment, &onLoadDefinition},
    ObjectRule{host::objectclass::EnforcedMotion, &onLoadDefinition},
    ObjectRule{host::objectclass::EnforcedDisplacement, &onLoadDefinition},
    ObjectRule{host::objectclass::PointMassInertia, &onPointMass},
    ObjectRule{host::objectclass::PointMassInertiaContainer, &onPointMassContainer},
    ObjectRule{host::objectclass::Connection, &onConnection},
    ObjectRule{host::objectclass::DiscreteTie, &onDiscreteTie},
    ObjectRule{host::objectclass::JointRep, &onJoint},
    ObjectRule{host::objectclass::Instance, &onInstance},
    ObjectRule{host::objectclass::AssemblyRep, &onAssemblyRep},
    ObjectRule{host::objectclass::FlexibleLinkElement, &onFlexibleLink},
    ObjectRule{host::objectclass::LinearStaticsScenario, &onLinearStatics},
};

// The codes the entity of an assigned property asks for by its type: a span's, a shell section's
// and, where the association's kind does not say, a material's.
void collectAssignedEntityCodes(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& assigned,
                                bool materialToo, std::set<std::int32_t>& codes) {
    const icu::UnicodeString type = assigned.isNull() ? icu::UnicodeString() : assigned->getTypeName();
    if (type == host::entitytype::BeamSpan) {
        codes.insert({offense::SpanMissing, offense::SpanEmpty, offense::SpanIncompatible});
    } else if (type == host::entitytype::ShellSectionProperty) {
        codes.insert({offense::SectionMissing, offense::SectionIncomplete, offense::SectionValueInvalid});
    } else if (materialToo && type == host::entitytype::LineIsoMaterial) {
        codes.insert({offense::MaterialMissing, offense::MaterialIncomplete, offense::MaterialValueInvalid});
    }
}

}  // namespace

void AnalysisReadinessCheckBizlogic::collectObjectCodes(const ReadinessObjectPointer& object,
                                                        const ReadinessObjectPointer& context,
                                                        AffectedCodeMap& order) {
    if (object.isNull() || host::EOMCompare::equals(object, context)) {
        return;
    }
    (void)applyRuleOf(ObjectRules, object->getTypeName(), ObjectChange{*this, object, context, order});
}

void AnalysisReadinessCheckBizlogic::collectAssociationCodes(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssociationInterface>& association,
    std::set<std::int32_t>& codes) {
    const auto assigned = softCast<appfw::IAssociationEntityInterface>(association);
    if (assigned.isNull()) {
        return;
    }
    switch (static_cast<appfw::AssignedKind>(assigned->getAssociationKind())) {
        case appfw::AssignedKind::Material:
            codes.insert(
                {offense::MaterialMissing, offense::MaterialIncomplete, offense::MaterialValueInvalid});
            break;
        case appfw::AssignedKind::ElementProperty:
            codes.insert({offense::LineSectionMissing, offense::LineSectionIncomplete,
                          offense::LineSectionValueInvalid});
            break;
        case appfw::AssignedKind::SectionOrSpan:
            collectAssignedEntityCodes(assigned->getAssociatedEntity(), false, codes);
            break;
        case appfw::AssignedKind::Other:
            collectAssignedEntityCodes(assigned->getAssociatedEntity(), true, codes);
            break;
    }
}

}  // namespace drovek::vorla::plugin::modeling
