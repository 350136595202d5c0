// Switching load and constraint events on and off in an event of a buckling or linear-static
// scenario: the panel's ids become the host's commands, which change the model.

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/scenarios.h"
#include "host/api/loads/loadevents.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/scenarios/bucklingscenariobizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// The factory takes the id unsigned, so -1 would reach it as 4294967295. Callers test the returned
// entity for empty rather than the id for its range.
EntityPointer entityOfType(const char16_t* typeKey, std::int32_t id) {
    return host::ServiceHelper::getEntityFactory()->getEntity(typeKey, static_cast<std::uint32_t>(id));
}

// The model load event of the id (whatever its kind of load), else the application of the id,
// else empty.
EntityPointer loadEventOf(std::int32_t id) {
    // The root manager looks up by id alone and may find an object of another kind. The cast sorts
    // that out: whatever is not a model load event gives an empty pointer and leads to the lookup
    // by type below.
    const auto event =
        softCast<IModelLoadEventEntityInterface>(host::ServiceHelper::getRootManager()->findObject(id));
    return event ? softCast<appfw::IEntityInterface>(event)
                 : entityOfType(host::entitytype::ApplyModelLoad, id);
}

// The reference of the definition of a model load event with the id; empty when it has none.
host::EntityReference definitionOf(const EntityPointer& loadEvent, std::int32_t definitionId) {
    const auto event = softCast<Zyn::EOM::IEOMModelLoadEventInterface>(loadEvent);
    const auto set =
        event ? event->getLoadDefinitionSet() : Zyn::EOM::IEOMModelLoadEventInterface::SetPointer();
    // A load event of another kind and a missing set both become an empty sequence here, so the
    // loop simply does not run and the null reference at the end is returned.
    for (const auto& definition : set ? set->getDefinitions() : Zyn::EOM::IEOMObjectSequence()) {
        const auto entity = strictCast<appfw::IEntityInterface>(definition);
        // The id is compared with the object id inside the definition's reference. With
        // definitions 12 and 15, asking for 15 skips the first and returns the reference of the
        // second.
        if (entity && entity->getEntityReference().objectId() == definitionId) {
            return entity->getEntityReference();
        }
    }
    return {};
}

// The command's result is dropped, so the switching methods, which return nothing, cannot tell
// their caller that a command failed.
void invoke(const char* command, const DataBunch& bunch) {
    host::CmdInvoker invoker(command, false, true, host::plugins::ModelingPlugin);
    (void)invoker.invoke(bunch);
}

}  // namespace

// Each switch starts here. A scenario that is not found, or an entity whose level is not Scenario,
// gives an empty event, and the callers then send no command.
BucklingScenarioBizLogicSS::ScenarioEntity BucklingScenarioBizLogicSS::scenarioEvent(std::int32_t scenarioId,
                                                                                     std::int32_t eventId) {
    const auto scenario = findScenarioById(scenarioId);
    const bool isScenario =
        scenario && scenario->getLevel() == static_cast<std::int32_t>(host::ScenarioLevel::Scenario);
    return isScenario ? eventOf(scenario, eventId) : ScenarioEntity();
}

// Event and load event are dereferenced unchecked, so callers must have tested both. The
// definition may be null, as it is when a load is switched off.
void BucklingScenarioBizLogicSS::sendLoadSwitch(const ScenarioEntity& event, const EntityPointer& loadEvent,
                                                const host::EntityReference& definition, bool activate) {
    DataBunch bunch;
    bunch.setValue(host::scenariokey::Event, event->getEntityReference());
    bunch.setValue(host::scenariokey::Load, loadEvent->getEntityReference());
    bunch.setValue(host::scenariokey::Definition, definition);
    bunch.setValue(host::scenariokey::Activate, activate);
    invoke(host::commandname::SetModelLoadToScenario, bunch);
}

void BucklingScenarioBizLogicSS::activateEventLoad(std::int32_t scenarioId, std::int32_t eventId,
                                                   std::int32_t loadEventId, std::int32_t loadId) {
    const auto event = scenarioEvent(scenarioId, eventId);
    // The load event is looked up only if the event was found, so the single test below covers
    // both.
    const auto loadEvent = event ? loadEventOf(loadEventId) : EntityPointer();
    if (!loadEvent) {
        return;
    }
    // A model load event is switched on through one of its definitions, and an id that matches
    // none sends nothing. The return must stay outside the inner test, or such an event would go
    // on to the application case and be sent with itself as definition.
    if (softCast<Zyn::EOM::IEOMModelLoadEventInterface>(loadEvent)) {
        const auto definition = definitionOf(loadEvent, loadId);
        if (!definition.isNull()) {
            sendLoadSwitch(event, loadEvent, definition, true);
        }
        return;
    }
    // An application is not searched for definitions: its own reference fills that place, and
    // loadId is ignored.
    sendLoadSwitch(event, loadEvent, loadEvent->getEntityReference(), true);
}

// No load id is needed, because switching off names the load event as a whole and sends a null
// definition, for model load events and applications alike.
void BucklingScenarioBizLogicSS::deactivateEventLoad(std::int32_t scenarioId, std::int32_t eventId,
                                                     std::int32_t loadEventId) {
    const auto event = scenarioEvent(scenarioId, eventId);
    const auto loadEvent = event ? loadEventOf(loadEventId) : EntityPointer();
    if (loadEvent) {
        sendLoadSwitch(event, loadEvent, host::EntityReference(), false);
    }
}

void BucklingScenarioBizLogicSS::sendConstraintSwitch(std::int32_t scenarioId, std::int32_t eventId,
                                                      std::int32_t constraintEventId, bool activate) {
    const auto event = scenarioEvent(scenarioId, eventId);
    // Constraints are looked up by this one type, without the second attempt that loads get.
    const auto constraint =
        event ? entityOfType(host::entitytype::ModelConstraintEvent, constraintEventId) : EntityPointer();
    if (!constraint) {
        return;
    }
    DataBunch bunch;
    bunch.setValue(host::scenariokey::Event, event->getEntityReference());
    bunch.setValue(host::scenariokey::Constraint, constraint->getEntityReference());
    bunch.setValue(host::scenariokey::Activate, activate);
    invoke(host::commandname::SetModelConstraintToScenario, bunch);
}

void BucklingScenarioBizLogicSS::activateEventConstraint(std::int32_t scenarioId, std::int32_t eventId,
                                                         std::int32_t constraintEventId) {
    sendConstraintSwitch(scenarioId, eventId, constraintEventId, true);
}

void BucklingScenarioBizLogicSS::deactivateEventConstraint(std::int32_t scenarioId, std::int32_t eventId,
                                                           std::int32_t constraintEventId) {
    sendConstraintSwitch(scenarioId, eventId, constraintEventId, false);
}

}  // namespace drovek::vorla::plugin::modeling
