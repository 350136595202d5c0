// A ready scenario for a model representation in one call: a buckling or linear-static scenario in
// the current study, named after the representation, with the model's loads and constraints
// switched on in its events.

#include <algorithm>

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/loadevents.h"
#include "plugins/modelingplugin/bizlogic/scenarios/bucklingscenariobizlogicss.h"
#include "plugins/modelingplugin/bizlogic/scenarios/scenariotree.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// Cast once to an integer so that it can be compared with the states in the definition set.
constexpr auto InUse = static_cast<std::int32_t>(host::DefinitionState::InUse);
constexpr int LinearStaticNameText = 140113;
using Records = Zyn::EOM::ScenarioEventRecords;
using LoadEventPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadEventInterface>;

// A model load event takes part when one of its definitions is in use, as its set keeps their
// states.
bool qualifies(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event) {
    // The event must not be null. A missing set or an empty list of states gives false, and one
    // state in use among several is enough for true.
    const auto set = event->getLoadDefinitionSet();
    if (!set) {
        return false;
    }
    const auto states = set->getDefinitionStates();
    return std::find(states.begin(), states.end(), InUse) != states.end();
}

// Adds the event to every event of the scenario that offers the kind's interface.
template <class Kind, class Add>
void toEvents(const appfw::IEntities& events, Add&& add) {
    // Kind only selects events: those without the interface are skipped silently. The callback
    // gets the general scenario interface whatever Kind is, so it can call only what that
    // interface offers.
    for (const auto& event : events) {
        if (const auto typed = softCast<Kind>(event)) {
            // Each event gets its own guarded call instead of one around the loop. The returned
            // true does not show that the scenario accepted the addition, since the callbacks
            // discard that result.
            guardOperation("BucklingScenarioBizLogicSS::autoCreate", true, [&] {
                add(softCast<Zyn::EOM::IEOMScenarioInterface>(typed));
                return true;
            });
        }
    }
}

void availableEvents(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario,
                     Records& constraints, Records& loads) {
    guardOperation("BucklingScenarioBizLogicSS::autoCreate", true, [&] {
        scenario->getAvailableEvents(constraints, loads);
        return true;
    });
}

// Each accepted constraint is offered to each event, so two constraints and three events give up
// to six additions. Records of another kind are passed over before the cast to the boundary
// interface that addBoundaryEvent takes.
void addConstraints(const Records& constraints, const appfw::IEntities& events) {
    for (const auto& record : constraints) {
        if (!softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(record.event)) {
            continue;
        }
        const auto boundary = strictCast<Zyn::EOM::IEOMBoundaryEventInterface>(record.event);
        toEvents<Zyn::EOM::IEOMScenarioInterface>(
            events, [&](const auto& event) { (void)event->addBoundaryEvent(boundary); });
    }
}

// The new scenario takes the representation and the model's events it may use.
template <class Entity>
void setUp(const Entity& scenario, const EntityPointer& representation, Records& constraints,
           Records& loads) {
    (void)scenario->setModelRep(representation);
    // The order matters: the representation is set and refreshed and the scenario prepared before
    // the available events are read, since they are meant to fit this representation.
    scenario->refreshModelRep();
    scenario->prepare();
    availableEvents(softCast<Zyn::EOM::IEOMScenarioInterface>(scenario), constraints, loads);
}

// The representation, set up on the new scenario, and the scenario's name built from it.
}  // namespace

Zyn::ZynResult_22_3 BucklingScenarioBizLogicSS::autoCreateBuckling(
    const host::EntityReference& modelRepReference, BucklingEntity& scenarioEntity) {
    // Cleared first so that a caller's earlier entity cannot be taken for the new scenario when an
    // early return follows.
    scenarioEntity = BucklingEntity();
    const auto study = scenariotree::currentStudy();
    const auto representation =
        study ? host::ServiceHelper::getRootManager()->getEntity(modelRepReference) : EntityPointer();
    if (!representation) {
        return scenariotree::failed();
    }
    // One gravity load is enough to ask for the static preload. The factory is asked by type
    // alone, so the load need not belong to this representation.
    const bool withStaticPreload =
        !host::ServiceHelper::getEntityFactory()->getEntitiesOfType(host::entitytype::GravityLoad).empty();
    const auto name =
        scenariotree::nameFor(scenariotree::text("BucklingScenario_DefaultName"), representation);
    (void)createBucklingScenario(study->getEntityReference(), name, {}, withStaticPreload, 1, scenarioEntity);
    // The result of the creation call is dropped above, so the filled entity is the only sign of
    // success.
    if (!scenarioEntity) {
        return scenariotree::failed();
    }
    if (!softCast<Zyn::EOM::IEOMBucklingScenarioInterface>(scenarioEntity)) {
        return scenariotree::failed();
    }
    Records constraints;
    Records loads;
    setUp(scenarioEntity, representation, constraints, loads);
    const auto events = scenarioEntity->getEvents();
    // Applications are collected instead of added at once, because at most one is used and it goes
    // to different events than the model loads do.
    std::vector<LoadEventPointer> applications;
    for (const auto& record : loads) {
        if (const auto event = softCast<Zyn::EOM::IEOMModelLoadEventInterface>(record.event)) {
            if (qualifies(event)) {
                const auto loadEvent = strictCast<Zyn::EOM::IEOMLoadEventInterface>(event);
                // Qualifying model loads go only to the events that offer the buckling interface,
                // not to the static one.
                toEvents<Zyn::EOM::IEOMBucklingScenarioInterface>(
                    events, [&](const auto& one) { (void)one->addLoadEvent(loadEvent); });
            }
        } else if (softCast<Zyn::EOM::IEOMApplyModelLoadInterface>(record.event)) {
            applications.push_back(strictCast<Zyn::EOM::IEOMLoadEventInterface>(record.event));
        }
    }
    // The empty test must come first, as front() needs an element. Only the first application
    // counts: if it has no load, none is added, whatever follows it.
    if (!applications.empty() &&
        softCast<Zyn::EOM::IEOMApplyModelLoadInterface>(applications.front())->getLoad()) {
        toEvents<Zyn::EOM::IEOMLinearStaticsScenarioInterface>(
            events, [&](const auto& one) { (void)one->addLoadEvent(applications.front()); });
    }
    addConstraints(constraints, events);
    // The browser node is added under the study only after loads and constraints are in place, and
    // none of the failure returns above gets this far.
    host::ModelBrowserHelper(host::MBTab::Simulation)
        .addNode(strictCast<appfw::IEntityInterface>(scenarioEntity), study);
    return {};
}

// Takes the same path as the buckling version up to the loads. Here all events offering the
// scenario interface receive them, and the last application with a load is kept instead of the
// first one being tried.
Zyn::ZynResult_22_3 BucklingScenarioBizLogicSS::autoCreateLinearStatic(
    const host::EntityReference& modelRepReference, StaticEntity& scenarioEntity) {
    scenarioEntity = StaticEntity();
    const auto study = scenariotree::currentStudy();
    const auto representation =
        study ? host::ServiceHelper::getRootManager()->getEntity(modelRepReference) : EntityPointer();
    if (!representation) {
        return scenariotree::failed();
    }
    const auto name = scenariotree::nameFor(scenariotree::text(LinearStaticNameText), representation);
    (void)createLinearStaticScenario(study->getEntityReference(), name, {}, 1, scenarioEntity);
    if (!scenarioEntity) {
        return scenariotree::failed();
    }
    if (!softCast<Zyn::EOM::IEOMScenarioInterface>(scenarioEntity)) {
        return scenariotree::failed();
    }
    Records constraints;
    Records loads;
    setUp(scenarioEntity, representation, constraints, loads);
    const auto events = scenarioEntity->getEvents();
    // The application the events currently hold, empty until the first one is added.
    LoadEventPointer lastApplication;
    for (const auto& record : loads) {
        const auto event = softCast<Zyn::EOM::IEOMModelLoadEventInterface>(record.event);
        const auto application = softCast<Zyn::EOM::IEOMApplyModelLoadInterface>(record.event);
        if (event && qualifies(event)) {
            const auto loadEvent = strictCast<Zyn::EOM::IEOMLoadEventInterface>(event);
            toEvents<Zyn::EOM::IEOMScenarioInterface>(
                events, [&](const auto& one) { (void)one->addLoadEvent(loadEvent); });
        } else if (!event && application && application->getLoad()) {
            const auto loadEvent = strictCast<Zyn::EOM::IEOMLoadEventInterface>(application);
            toEvents<Zyn::EOM::IEOMScenarioInterface>(events, [&](const auto& one) {
                // Each new application replaces the one before it. With A, B and C, the events get
                // A, then B in place of A, then C in place of B, and end with C alone.
                if (lastApplication) {
                    (void)one->removeLoadEvent(lastApplication);
                }
                (void)one->addLoadEvent(loadEvent);
            });
            // Updated only after all events are done. The callback reads it by reference, so
            // setting it inside would make the second event remove the new load instead of the
            // previous one.
            lastApplication = loadEvent;
        }
    }
    addConstraints(constraints, events);
    host::ModelBrowserHelper(host::MBTab::Simulation)
        .addNode(strictCast<appfw::IEntityInterface>(scenarioEntity), study);
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
