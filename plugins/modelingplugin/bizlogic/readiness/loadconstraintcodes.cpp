#include <array>

#include "host/api/assembly/part.h"
#include "host/api/base/servicehelper.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/constraints.h"
#include "host/api/loads/loadevents.h"
#include "host/api/model/eommodel.h"
#include "host/api/parts/entitymanagers.h"
#include "host/api/properties/association.h"
#include "host/api/readiness/offensecodes.h"
#include "host/api/readiness/readinesscache.h"
#include "host/api/session/persistence.h"
#include "plugins/modelingplugin/bizlogic/readiness/analysisreadinesscheckbizlogic.h"
#include "plugins/modelingplugin/bizlogic/readiness/workorder.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

namespace offense = host::offense;
using Object = ReadinessObjectPointer;

constexpr std::initializer_list<std::int32_t> LoadEventCodes{
    offense::ConstraintsMissing,      offense::LoadsMissing,
    offense::LoadOnUnmeshedGeometry,  offense::RemoteLoadUnattached,
    offense::LoadDistributionInvalid, offense::ConstraintReferenceSuspect,
    offense::LoadDefinitionMissing,   offense::LoadDefinitionUnused,
    offense::ConditionsConflicting};
constexpr std::initializer_list<std::int32_t> ConstraintEventCodes{
    offense::ConstraintsMissing,         offense::ConstraintOnUnmeshedGeometry,
    offense::RemoteConstraintUnattached, offense::ConstraintDistributionInvalid,
    offense::ConstraintReferenceSuspect, offense::LoadDefinitionMissing,
    offense::LoadDefinitionUnused,       offense::ConstraintDefinitionSuspect,
    offense::ConditionsConflicting};
// What a constraint event without applications asks of the context's parts.
constexpr std::initializer_list<std::int32_t> UnappliedConstraintCodes{
    offense::ConstraintsMissing,         offense::ConstraintOnUnmeshedGeometry,
    offense::RemoteConstraintUnattached, offense::ConstraintDistributionInvalid,
    offense::ConstraintReferenceSuspect, offense::ConstraintDefinitionSuspect,
    offense::ConditionsConflicting};

Object partOfInstance(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>& instance) {
    return instance ? softCast<Zyn::EOM::IEOMObjectInterface>(instance->getPart()) : Object();
}

// The context of the readiness-check entity the user has open, or empty.
Object currentContext() {
    const auto manager =
        softCast<appfw::IARCheckEntityManagerInterface>(host::EntityManagers::getARCheckManager());
    if (!manager) {
        return {};
    }
    const auto entity = manager->getCurrentCheckEntity();
    return entity ? entity->getContext() : Object();
}

void recordContextParts(AffectedCodeMap& order, std::initializer_list<std::int32_t> codes) {
    const Object context = currentContext();
    if (context.isNull()) {
        return;
    }
    host::ARPartSet parts;
    host::getReadinessContextParts(context, parts);
    for (const auto& part : parts) {
        record(order, part, codes);
    }
}

void onLoadEvent(const Object& object, AffectedCodeMap& order) {
    const auto event = softCast<Zyn::EOM::IEOMModelLoadEventInterface>(object);
    if (!event) {
        return;
    }
    const auto applications = event->getApplications();
    if (applications.empty()) {
        recordContextParts(order, LoadEventCodes);
        return;
    }
    for (const auto& application : applications) {
        if (const auto applied = softCast<Zyn::EOM::IEOMApplyAppRegLoadInterface>(application)) {
            record(order, partOfInstance(applied->getInstance()), LoadEventCodes);
        }
    }
}

void onConstraintEvent(const Object& object, AffectedCodeMap& order) {
    const auto event = softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(object);
    if (!event) {
        return;
    }
    const auto applications = event->getAppliedConstraints();
    if (applications.empty()) {
        recordContextParts(order, UnappliedConstraintCodes);
        return;
    }
    for (const auto& application : applications) {
        if (const auto applied = softCast<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(application)) {
            record(order, partOfInstance(applied->getInstance()), ConstraintEventCodes);
        }
    }
}

void onAppliedLoad(const Object& object, AffectedCodeMap& order) {
    if (const auto applied = softCast<Zyn::EOM::IEOMApplyAppRegLoadInterface>(object)) {
        record(order, partOfInstance(applied->getInstance()),
               {offense::ConstraintsMissing, offense::LoadsMissing, offense::LoadOnUnmeshedGeometry});
    }
}

void onAppliedConstraint(const Object& object, AffectedCodeMap& order) {
    if (const auto applied = softCast<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(object)) {
        record(order, partOfInstance(applied->getInstance()),
               {offense::ConstraintsMissing, offense::ConstraintOnUnmeshedGeometry,
                offense::RemoteConstraintUnattached});
    }
}

// Gravity acts on the whole model: every part of it.
void onGravity(const Object& /*gravity*/, AffectedCodeMap& order) {
    const auto model = softCast<Zyn::EOM::IEOMModelInterface>(host::ServiceHelper::getCurrentModel());
    if (!model) {
        return;
    }
    for (const auto& part : model->getParts()) {
        record(order, part,
               {offense::MaterialMissing, offense::MaterialIncomplete, offense::MaterialValueInvalid,
                offense::LoadsMissing, offense::LoadOnUnmeshedGeometry});
    }
}

struct LoadConstraintRule {
    const char16_t* typeKey;
    void (*apply)(const Object&, AffectedCodeMap&);
};

const std::array LoadConstraintRules{
    LoadConstraintRule{host::objectclass::ModelLoadEvent, &onLoadEvent},
    LoadConstraintRule{host::objectclass::ApplyAppRegLoad, &onAppliedLoad},
    LoadConstraintRule{host::objectclass::ModelConstraintEvent, &onConstraintEvent},
    LoadConstraintRule{host::objectclass::ApplyAppRegConstraint, &onAppliedConstraint},
    LoadConstraintRule{host::objectclass::Gravity, &onGravity},
};

}  // namespace

void AnalysisReadinessCheckBizlogic::collectLoadConstraintCodes(const ReadinessObjectPointer& object,
                                                                AffectedCodeMap& order) {
    if (object.isNull()) {
        return;
    }
    (void)applyRuleOf(LoadConstraintRules, object->getTypeName(), object, order);
}

}  // namespace drovek::vorla::plugin::modeling
