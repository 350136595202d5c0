// What the scenario panels read of a buckling or linear-static scenario: its name, steps, the
// events of a step, the load and constraint events it may use, and what an event switches on.

#include <utility>

#include "host/api/loads/loadevents.h"
#include "plugins/modelingplugin/bizlogic/scenarios/bucklingscenariobizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

std::int32_t idOf(const EntityPointer& entity) {
    return static_cast<std::int32_t>(entity->getEntityReference().objectId());
}

// The record of an application: the load it applies is its one definition and the one in use.
void appendApplication(const Zyn::ZynSmartPointer<IBaseEntityInterface>& event,
                       Zyn::ZynSequence<ScenarioLoadEventInfo>& loads) {
    const auto applied = softCast<Zyn::EOM::IEOMApplyModelLoadInterface>(event);
    const auto load = softCast<IBaseEntityInterface>(applied->getLoad());
    if (!load) {
        return;
    }
    ScenarioLoadEventInfo info{
        event->getName(), event->getEntityReference(), {}, {}, load->getEntityReference()};
    info.definitionNames.push_back(load->getName());
    info.definitionRefs.push_back(load->getEntityReference());
    loads.push_back(info);
}

// A model load event's record: the definitions its set lists, those not left out, with the one in
// use. The event and its set keep what they list, so the record shares the set's sequences and
// reaches no definition; an event whose set lists none gives no record.
void appendModelLoadEvent(const host::ListedLoadEvent& listed,
                          Zyn::ZynSequence<ScenarioLoadEventInfo>& loads) {
    const host::ListedDefinitions& definitions = listed.definitions;
    if (definitions.references.empty()) {
        return;
    }
    loads.emplace_back(listed.name, listed.reference, definitions.names, definitions.references,
                       definitions.inUse);
}

}  // namespace

icu::UnicodeString BucklingScenarioBizLogicSS::getScenarioName(std::int32_t scenarioId) {
    const auto scenario = findScenarioById(scenarioId);
    return scenario ? scenario->getName() : icu::UnicodeString();
}

Zyn::ZynResult_22_3 BucklingScenarioBizLogicSS::getScenarioSteps(std::int32_t scenarioId, Ids& ids,
                                                                 Names& names, Names& typeKeys) {
    ids = Ids();
    names = Names();
    typeKeys = Names();
    const auto scenario = findScenarioById(scenarioId);
    for (const auto& step : scenario ? scenario->getSteps() : appfw::IEntities()) {
        ids.push_back(idOf(step));
        names.push_back(step->getName());
        typeKeys.push_back(step->getTypeName());
    }
    return {};
}

Zyn::ZynResult_22_3 BucklingScenarioBizLogicSS::getStepEvents(std::int32_t scenarioId, std::int32_t stepId,
                                                              Ids& ids, Names& names) {
    ids = Ids();
    names = Names();
    const auto scenario = findScenarioById(scenarioId);
    for (const auto& step : scenario ? scenario->getSteps() : appfw::IEntities()) {
        const auto typed = softCast<IScenarioExEntityInterface>(step);
        if (idOf(step) != stepId || !typed) {
            continue;
        }
        for (const auto& event : typed->getEvents()) {
            ids.push_back(idOf(event));
            names.push_back(event->getName());
        }
    }
    return {};
}

void BucklingScenarioBizLogicSS::getAvailableLoadsAndConstraints(
    std::int32_t scenarioId, Zyn::ZynSequence<ScenarioLoadEventInfo>& loads,
    Zyn::ZynSequence<ScenarioConstraintEventInfo>& constraints) {
    const auto scenario = findScenarioById(scenarioId);
    const auto object = softCast<Zyn::EOM::IEOMScenarioInterface>(scenario);
    if (!object || object->getLevel() != static_cast<std::int32_t>(host::ScenarioLevel::Scenario)) {
        return;
    }
    scenario->prepare();
    Zyn::EOM::ScenarioEventRecords constraintEvents;
    Zyn::EOM::ScenarioEventRecords loadEvents;
    object->getAvailableEvents(constraintEvents, loadEvents);
    loads.reserve(loads.size() + loadEvents.size());
    // The records are this call's own, so walking them through a writable handle copies none. Each
    // one lets its event go once read, while the event is at hand, so that letting the records go
    // at the end reaches no event a second time.
    for (auto& record : loadEvents) {
        const auto listed = std::move(record.event);
        // The record names the event's model object, which answers its own face without its entity.
        if (const auto modelEvent = softCast<Zyn::EOM::IEOMModelLoadEventInterface>(listed)) {
            appendModelLoadEvent(modelEvent->getListing(), loads);
            continue;
        }
        const auto event = softCast<IBaseEntityInterface>(listed);
        if (event && softCast<Zyn::EOM::IEOMApplyModelLoadInterface>(event)) {
            appendApplication(event, loads);
        }
    }
    for (const auto& record : constraintEvents) {
        const auto event = softCast<IModelConstraintEventEntityInterface>(record.event);
        const auto typed = softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(record.event);
        if (event && typed && typed->getConstraint()) {
            constraints.push_back({event->getName(), event->getSecondaryText(), event->getEntityReference()});
        }
    }
}

void BucklingScenarioBizLogicSS::getEventLoadsAndConstraints(std::int32_t scenarioId, std::int32_t eventId,
                                                             Ids& loadEventIds, Ids& loadIds,
                                                             Ids& constraintIds) {
    loadEventIds = Ids();
    loadIds = Ids();
    constraintIds = Ids();
    const auto scenario = findScenarioById(scenarioId);
    if (!scenario || scenario->getLevel() != static_cast<std::int32_t>(host::ScenarioLevel::Scenario)) {
        return;
    }
    const auto event = eventOf(scenario, eventId);
    if (!event) {
        return;
    }
    appfw::IEntities loadEvents;
    appfw::IEntities loads;
    event->getLoadActivations(loadEvents, loads);
    for (std::size_t i = 0; i < loadEvents.size() && i < loads.size(); ++i) {
        if (loadEvents[i] && loads[i]) {
            loadEventIds.push_back(idOf(loadEvents[i]));
            loadIds.push_back(idOf(loads[i]));
        }
    }
    for (const auto& constraint : event->getConstraints()) {
        constraintIds.push_back(idOf(constraint));
    }
}

}  // namespace drovek::vorla::plugin::modeling
