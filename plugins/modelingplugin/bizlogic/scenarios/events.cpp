// Events of buckling and linear-static scenarios: new events in a step (a buckling scenario's new
// event starts with the constraints of its preload step's first event), copies through the host's
// command or in place, and the removal of steps and events.

#include <algorithm>
#include <stdexcept>

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/scenarios/bucklingscenariobizlogicss.h"
#include "plugins/modelingplugin/bizlogic/scenarios/scenariotree.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using ScenarioEntity = BucklingScenarioBizLogicSS::ScenarioEntity;
constexpr std::int32_t StepLevel = static_cast<std::int32_t>(host::ScenarioLevel::Step);
constexpr std::int32_t EventLevel = static_cast<std::int32_t>(host::ScenarioLevel::Event);
constexpr std::int32_t ScenarioLevel = static_cast<std::int32_t>(host::ScenarioLevel::Scenario);

// A new event of a buckling scenario starts with the constraints of the preload step's first event.
void inheritPreloadConstraints(const EntityPointer& scenario, const ScenarioEntity& event) {
    const auto children = scenario->getChildren();
    for (const auto& child : children ? children->getEntities() : appfw::IEntities()) {
        const auto preload = softCast<ILinearStaticScenarioEntityInterface>(child);
        const auto events = preload ? preload->getEvents() : appfw::IEntities();
        const auto first = events.empty() ? Zyn::ZynSmartPointer<ILinearStaticScenarioEntityInterface>()
                                          : softCast<ILinearStaticScenarioEntityInterface>(events[0]);
        if (!first || first == softCast<ILinearStaticScenarioEntityInterface>(event)) {
            continue;
        }
        for (const auto& constraint : first->getConstraints()) {
            (void)event->addConstraint(constraint);
        }
    }
}

// A new event, with its loads and constraints, shows in the browser beside the step's other
// events, when those are shown.
void showBesideSiblings(const EntityPointer& event) {
    const EntityPointer parent = event->getParent();
    const auto shown = softCast<IBaseEntityInterface>(parent);
    if (shown && shown->getBrowserIndex() != NoBrowserNode) {
        host::ModelBrowserHelper(host::MBTab::Simulation).addNode(event, parent);
    }
}

// The scenario a step belongs to: its parent in the browser, or, for a step the browser does not
// show (a linear-static scenario lists its events itself), the entity of its owning scenario.
EntityPointer scenarioOf(const ScenarioEntity& step) {
    if (const auto parent = softCast<IScenarioExEntityInterface>(step->getParent())) {
        return softCast<appfw::IEntityInterface>(parent);
    }
    const auto object = softCast<Zyn::EOM::IEOMScenarioInterface>(step);
    const auto owner =
        object ? object->getOwningScenario() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>();
    return owner ? scenariotree::entityOfObject(owner) : EntityPointer();
}

}  // namespace

EntityPointer BucklingScenarioBizLogicSS::createEvent(const Zyn::ZynIService& step) {
    return createEventWithName(scenariotree::text("Scenario_Event_DefaultName"), step);
}

EntityPointer BucklingScenarioBizLogicSS::createEventWithName(const icu::UnicodeString& name,
                                                              const Zyn::ZynIService& step) {
    const auto typedStep = softCast<IScenarioExEntityInterface>(step);
    if (!typedStep || typedStep->getLevel() != StepLevel) {
        return {};
    }
    EntityPointer event;
    if (!typedStep->addEvent(name, event).isOk() || !event) {
        return event;
    }
    (void)scenariotree::addLoadsAndConstraints(event);
    showBesideSiblings(event);
    const EntityPointer parent = scenarioOf(typedStep);
    if (!parent) {
        return event;
    }
    if (parent->getTypeName() == host::entitytype::BucklingScenarios) {
        inheritPreloadConstraints(parent, softCast<IScenarioExEntityInterface>(event));
    }
    notifyEventList(parent->getTypeName());
    return event;
}

Zyn::ZynResult_22_3 BucklingScenarioBizLogicSS::copyEventForScenario(std::int32_t scenarioId,
                                                                     std::int32_t eventId) {
    const auto scenario = findScenarioById(scenarioId);
    const auto event = eventOf(scenario, eventId);
    if (!scenario || !event || scenario->getLevel() != ScenarioLevel) {
        return scenariotree::failed();
    }
    DataBunch bunch;
    bunch.setValue(host::scenariokey::Scenario, scenario->getEntityReference());
    bunch.setValue(host::scenariokey::Event, event->getEntityReference());
    host::CmdInvoker invoker(host::commandname::CopyEventForScenario, false, true,
                             host::plugins::ModelingPlugin);
    (void)invoker.invoke(bunch);
    Zyn::ZynResult_22_3 answer = scenariotree::failed();
    return (invoker.getReturnValue() >>= answer) ? answer : scenariotree::failed();
}

EntityPointer BucklingScenarioBizLogicSS::duplicateEvent(const Zyn::ZynIService& scenario,
                                                         const Zyn::ZynIService& event) {
    const auto typedScenario = softCast<IScenarioExEntityInterface>(scenario);
    const auto source = softCast<IScenarioExEntityInterface>(event);
    const auto scenarioObject = softCast<Zyn::EOM::IEOMScenarioInterface>(scenario);
    const auto eventObject = softCast<Zyn::EOM::IEOMScenarioInterface>(event);
    if (!typedScenario || !source || !scenarioObject || !eventObject ||
        scenarioObject->getLevel() != ScenarioLevel || eventObject->getLevel() != EventLevel) {
        return {};
    }
    const auto step = softCast<IScenarioExEntityInterface>(eventObject->getOwningScenario());
    EntityPointer copy;
    if (!step || !step->addEvent(scenariotree::text("Scenario_Event_DefaultName"), copy).isOk() || !copy) {
        return copy;
    }
    const auto copyObject = softCast<Zyn::EOM::IEOMScenarioInterface>(copy);
    appfw::IEntities loadEvents;
    appfw::IEntities loads;
    source->getLoadActivations(loadEvents, loads);
    if (loads.size() < loadEvents.size()) {
        throw std::out_of_range("invalid vector<T> subscript");
    }
    for (std::size_t i = 0; i < loadEvents.size(); ++i) {
        (void)copyObject->activateLoadEvent(strictCast<Zyn::EOM::IEOMLoadEventInterface>(loadEvents[i]),
                                            strictCast<Zyn::EOM::IEOMLoadInterface>(loads[i]));
    }
    for (const auto& constraint : source->getConstraints()) {
        (void)copyObject->addBoundaryEvent(strictCast<Zyn::EOM::IEOMBoundaryEventInterface>(constraint));
    }
    (void)scenariotree::addLoadsAndConstraints(copy);
    showBesideSiblings(copy);
    notifyEventList(typedScenario->getTypeName());
    return copy;
}

Zyn::ZynResult_22_3 BucklingScenarioBizLogicSS::removeStep(const host::EntityReference& step) {
    const auto entity =
        strictCast<IScenarioExEntityInterface>(host::ServiceHelper::getRootManager()->getEntity(step));
    if (!entity || entity->getLevel() != StepLevel) {
        return scenariotree::failed();
    }
    const auto parent = softCast<IScenarioExEntityInterface>(entity->getParent());
    if (!parent) {
        return scenariotree::failed();
    }
    const auto asEntity = softCast<appfw::IEntityInterface>(entity);
    host::ModelBrowserHelper(host::MBTab::Simulation).removeNode(asEntity);
    (void)parent->removeStep(asEntity);
    if (parent->getTypeName() == host::entitytype::BucklingScenarios) {
        notifyEventList(parent->getTypeName());
    }
    return {};
}

// Removes only an event of the scenario's own list; what else the reference names is refused.
Zyn::ZynResult_22_3 BucklingScenarioBizLogicSS::removeEvent(const host::EntityReference& scenario,
                                                            const host::EntityReference& event) {
    const auto root = host::ServiceHelper::getRootManager();
    const auto typedScenario = strictCast<IScenarioExEntityInterface>(root->getEntity(scenario));
    const auto typedEvent = strictCast<IScenarioExEntityInterface>(root->getEntity(event));
    if (!typedScenario || !typedEvent) {
        return {};
    }
    const auto asEntity = softCast<appfw::IEntityInterface>(typedEvent);
    const auto events = typedScenario->getEvents();
    const bool listed = std::find(events.begin(), events.end(), asEntity) != events.end();
    if (!listed || typedEvent->getLevel() != EventLevel) {
        return scenariotree::failed();
    }
    host::ModelBrowserHelper(host::MBTab::Simulation).removeNode(asEntity);
    (void)typedScenario->removeEvent(asEntity);
    notifyEventList(typedScenario->getTypeName());
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
