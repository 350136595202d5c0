// The host's scenario model as the scenario services use it: trees of scenarios, steps and events
// with their settings and status, the load and constraint events a scenario may use, the host's
// scenario commands that switch them on and off, and a sequential scenario's steps. Every change is
// checked against undo and redo.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/scenarios.h"
#include "host/api/model/eommodel.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/journal/journal.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"
#include "host/registry/registryaccess.h"
#include "host/scenarios/scenarioobjects.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/zynibucklingscenariobizlogicinterface.h"
#include "tests/scenarios/scenariotestsupport.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using ScenarioPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>;
using EntityPointer = modeling::EntityPointer;

using scenariotest::as;
using scenariotest::utf8;

// Creates the object in the current model and then marks its level. The tests call it inside an
// act of the workbench, so creation and level land together in one undo step.
ScenarioPointer newScenario(const char16_t* className, const icu::UnicodeString& name) {
    auto scenario =
        as<Zyn::EOM::IEOMScenarioInterface>(host::ServiceHelper::getEOMObjectFactory()->createObject(
            className, name, host::ServiceHelper::getCurrentModel()));
    scenario->setLevel(static_cast<std::int32_t>(host::ScenarioLevel::Scenario));
    return scenario;
}

// The cast to the plain object interface lets scenarios, steps and events go through the same
// path. Callers stay inside an act here too: the status test at the end counts the act that calls
// this as an undo step of its own.
EntityPointer entityOf(const ScenarioPointer& object) {
    return host::ServiceHelper::getEntityFactory()->createEntityForObject(
        as<Zyn::EOM::IEOMObjectInterface>(object), {});
}

// A linear-static scenario with one step of two events, a load event whose first definition is
// left out, and a constraint event.
struct StaticModel {
    // Members are destroyed in reverse order of declaration, so the workbench stands first and
    // outlives the bundle and the object and entity pointers below it.
    host::Workbench bench;
    // Shared by the commands a test runs. A value stays set until it is overwritten or the bundle
    // is replaced, so a later command also sees the keys of an earlier one.
    modeling::DataBunch bundle;
    Zyn::ZynSmartPointer<modeling::IBaseEntityInterface> force;
    Zyn::ZynSmartPointer<modeling::IBaseEntityInterface> fixed;
    ScenarioPointer scenario;
    ScenarioPointer step;
    ScenarioPointer first;
    EntityPointer scenarioEntity;
    EntityPointer stepEntity;
    EntityPointer firstEntity;
    EntityPointer secondEntity;

    StaticModel() {
        // The order of the two definitions matters: definition(0) is State 2 and definition(1) is
        // State 1. The expected names in the tests below rest on it.
        force = bench.addLoadEvent(u"Force 1", {{host::objectclass::ForceMoment, u"State 2", 2},
                                                {host::objectclass::ForceMoment, u"State 1", 1}});
        fixed = bench.addConstraintEvent(u"Fixed 1", 4);
        // The tree is built in one act, after the load and constraint events, which are added
        // outside it.
        bench.act([&] {
            scenario = newScenario(host::objectclass::LinearStaticsScenario, u"Static A");
            step = scenario->addStep(host::objectclass::LinearStaticsScenario, u"Step 1");
            first = step->addEvent(u"Event");
            scenarioEntity = entityOf(scenario);
            stepEntity = entityOf(step);
            firstEntity = entityOf(first);
            // Both events carry the same name, so tests tell them apart by entity or by position
            // in the step: first at 0, second at 1.
            secondEntity = entityOf(step->addEvent(u"Event"));
        });
    }

    // The definition of the load event at `index` as an entity.
    EntityPointer definition(std::size_t index) const {
        // The index is used unchecked, so it has to be 0 or 1 for the load event built above. The
        // set is read afresh on each call, and the result is the entity of the definition object
        // found there.
        const auto set = as<Zyn::EOM::IEOMModelLoadEventInterface>(force)->getLoadDefinitionSet();
        return host::ServiceHelper::getEntityFactory()->getEntityForObject(set->getDefinitions()[index]);
    }

    // Runs the command on the shared bundle inside one act, so a command that succeeds can be
    // taken back with one undo. The result leaves through the captured variable because the lambda
    // itself returns nothing.
    Zyn::ZynResult_22_3 run(const char* command) {
        Zyn::ZynResult_22_3 result;
        bench.act([&] { result = host::CmdInvoker(command, host::plugins::ModelingPlugin).invoke(bundle); });
        return result;
    }
};

TEST(ScenarioModel, StepsAndEventsFormATreeThatUndoTakesAwayWhole) {
    host::Workbench bench;
    const std::string before = bench.fingerprint();
    ScenarioPointer scenario;
    EntityPointer preloadEntity;
    // Scenario, both steps, their three events and the mode count are made in one act. That is why
    // the single undo at the end has to reach the first fingerprint again.
    bench.act([&] {
        scenario = newScenario(host::objectclass::BucklingScenario, u"Buckling A");
        // The first step is linear static although the scenario is a buckling one: a step has a
        // kind of its own, which the interface casts below tell apart.
        const auto preload = scenario->addStep(host::objectclass::LinearStaticsScenario, u"Preload");
        (void)preload->addEvent(u"Preload");
        preloadEntity = entityOf(preload);
        const auto buckling = scenario->addStep(host::objectclass::BucklingScenario, u"Buckling");
        (void)buckling->addEvent(u"E1");
        (void)buckling->addEvent(u"E2");
        // Written on the second step and read back through the scenario further down, which shows
        // that both reach the same settings.
        as<Zyn::EOM::IEOMBucklingSimulationSettingsInterface>(buckling->getSimulationSettings())
            ->setNumModes(10);
    });
    const std::string after = bench.fingerprint();

    const auto steps = scenario->getSteps();
    ASSERT_EQ(steps.size(), 2U);
    EXPECT_EQ(steps[0]->getLevel(), 2);
    EXPECT_TRUE(as<Zyn::EOM::IEOMLinearStaticsScenarioInterface>(steps[0]));
    EXPECT_FALSE(as<Zyn::EOM::IEOMBucklingScenarioInterface>(steps[0]));
    // Asked of the scenario, this gathers the events of its steps in step order: Preload from the
    // first, then E1 and E2 from the second, so index 2 is E2.
    const auto events = scenario->getEvents();
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(utf8(events[2]->getName()), "E2");
    EXPECT_EQ(events[2]->getLevel(), 3);
    // An event is of its step's kind, and belongs to its step.
    EXPECT_TRUE(as<Zyn::EOM::IEOMBucklingScenarioInterface>(events[2]));
    EXPECT_TRUE(events[2]->getOwningScenario()->isSame(as<Zyn::EOM::IEOMObjectInterface>(steps[1])));
    // An event is the lowest level of the tree, so adding an event or a step below it gives an
    // empty pointer instead of an object. These calls run outside an act, and the undo and redo
    // below still meet the two recorded fingerprints.
    EXPECT_FALSE(events[2]->addEvent(u"No").target());
    EXPECT_FALSE(events[2]->addStep(host::objectclass::ModesScenario, u"No").target());
    // The scenario's settings are those of its last step; an event has none.
    EXPECT_EQ(as<Zyn::EOM::IEOMBucklingSimulationSettingsInterface>(scenario->getSimulationSettings())
                  ->getNumModes(),
              10);
    EXPECT_FALSE(events[0]->getSimulationSettings());
    // The entity takes its kind from the step, not from the scenario above it: the preload step
    // reads as a static scenario inside a buckling one.
    const auto stepEntity = as<modeling::ILinearStaticScenarioEntityInterface>(preloadEntity);
    ASSERT_TRUE(stepEntity);
    EXPECT_EQ(utf8(stepEntity->getTypeName()), utf8(host::entitytype::StaticScenario));

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);
}

TEST(ScenarioModel, AvailableEventsComeFromTheModelWithWhatIsInUse) {
    StaticModel model;
    Zyn::EOM::ScenarioEventRecords constraints;
    Zyn::EOM::ScenarioEventRecords loads;
    model.scenario->getAvailableEvents(constraints, loads);
    ASSERT_EQ(loads.size(), 1U);
    ASSERT_EQ(constraints.size(), 1U);
    // The load event exists in the model but no event has switched it on yet. The same flag is
    // read again after the activation.
    EXPECT_FALSE(loads[0].inUse);
    EXPECT_EQ(utf8(as<modeling::IModelConstraintEventEntityInterface>(model.fixed)->getSecondaryText()),
              "pinned");

    model.bench.act([&] {
        // No definition is named here, so the event has to choose one itself. The choice is
        // checked below through the activations.
        ASSERT_TRUE(model.first->addLoadEvent(as<Zyn::EOM::IEOMLoadEventInterface>(model.force)).isOk());
    });
    Zyn::EOM::IEOMObjectSequence loadEvents;
    Zyn::EOM::IEOMObjectSequence used;
    model.first->getLoadActivations(loadEvents, used);
    ASSERT_EQ(used.size(), 1U);
    // The active index names a definition that is left out, so the first one in use is taken.
    EXPECT_EQ(utf8(used[0]->getName()), "State 1");
    // Emptied so that the record read next can come only from the second call. The constraint
    // records are passed in again but not looked at afterwards.
    loads = {};
    model.scenario->getAvailableEvents(constraints, loads);
    // The activation was made on one event, while the question goes to the scenario, so use
    // anywhere below the scenario has to count.
    EXPECT_TRUE(loads[0].inUse);
}

TEST(ScenarioModel, CommandsSwitchLoadsAndConstraintsOnAndOffInAnEvent) {
    StaticModel model;
    const std::string before = model.bench.fingerprint();
    model.bundle.setValue(host::scenariokey::Event, model.firstEntity->getEntityReference());
    model.bundle.setValue(host::scenariokey::Load, model.force->getEntityReference());
    // Index 1 is State 1, the name expected once the event lists its loads.
    model.bundle.setValue(host::scenariokey::Definition, model.definition(1)->getEntityReference());
    model.bundle.setValue(host::scenariokey::Activate, true);
    ASSERT_TRUE(model.run("SetModelLoadToScenario").isOk());
    // Event and Activate are still in the bundle from the load command, so only the constraint has
    // to be added to switch it on in the same event.
    model.bundle.setValue(host::scenariokey::Constraint, model.fixed->getEntityReference());
    ASSERT_TRUE(model.run("SetModelConstraintToScenario").isOk());

    const auto event = as<modeling::IScenarioExEntityInterface>(model.firstEntity);
    drovek::vorla::appfw::IEntities loadEvents;
    drovek::vorla::appfw::IEntities loads;
    event->getLoadActivations(loadEvents, loads);
    ASSERT_EQ(loads.size(), 1U);
    EXPECT_EQ(utf8(loads[0]->getName()), "State 1");
    ASSERT_EQ(event->getConstraints().size(), 1U);
    // Taken after both commands and before the switching off, so it is the state that the first
    // undo has to restore.
    const std::string switchedOn = model.bench.fingerprint();

    // Event, load and definition stay as they were. Changing this one flag turns the same command
    // from switching on to switching off.
    model.bundle.setValue(host::scenariokey::Activate, false);
    ASSERT_TRUE(model.run("SetModelLoadToScenario").isOk());
    // Emptied first, so that a load left over from the earlier listing cannot be mistaken for one
    // still switched on.
    loads = {};
    event->getLoadActivations(loadEvents, loads);
    EXPECT_TRUE(loads.empty());

    // Three commands ran, each as one undo step. This undo takes back the switching off, and the
    // next two take back the constraint and then the load, which leads to the fingerprint from
    // before.
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), switchedOn);
    ASSERT_TRUE(model.bench.undo());
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

TEST(ScenarioModel, CommandsRefuseWhatIsNoEventOfTheRightKindAndChangeNothing) {
    StaticModel model;
    const auto stepEntity = model.stepEntity;
    // One refused combination. An empty load or constraint means that its key is left out of the
    // bundle, so a case carries just the object that its command reads.
    struct Case {
        const char* command;
        EntityPointer event;
        Zyn::ZynSmartPointer<modeling::IBaseEntityInterface> load;
        Zyn::ZynSmartPointer<modeling::IBaseEntityInterface> constraint;
    };
    // In order: a step where an event is expected, a constraint event given as load, a load event
    // given as constraint, and a constraint event given as the event to switch it on in.
    const Case cases[] = {
        {"SetModelLoadToScenario", stepEntity, model.force, {}},
        {"SetModelLoadToScenario", model.firstEntity, model.fixed, {}},
        {"SetModelConstraintToScenario", model.firstEntity, {}, model.force},
        {"SetModelConstraintToScenario", EntityPointer(model.fixed), {}, model.fixed},
    };
    for (const Case& refused : cases) {
        const std::string before = model.bench.fingerprint();
        // Counted besides the fingerprint because a refused command must not leave an empty step
        // on the undo stack, which a comparison of the model alone would not show.
        const std::size_t steps = model.bench.undoStack().undoCount();
        // Started anew for each case. Otherwise the load of the second case would still be set
        // when the third one runs.
        model.bundle = {};
        model.bundle.setValue(host::scenariokey::Event, refused.event->getEntityReference());
        if (refused.load) {
            model.bundle.setValue(host::scenariokey::Load, refused.load->getEntityReference());
            // The definition is a real one of the load event, so in the first case the step in
            // place of an event is the one thing wrong with the bundle.
            model.bundle.setValue(host::scenariokey::Definition, model.definition(1)->getEntityReference());
        }
        if (refused.constraint) {
            model.bundle.setValue(host::scenariokey::Constraint, refused.constraint->getEntityReference());
        }
        model.bundle.setValue(host::scenariokey::Activate, true);
        EXPECT_FALSE(model.run(refused.command).isOk()) << refused.command;
        EXPECT_EQ(model.bench.fingerprint(), before) << refused.command;
        EXPECT_EQ(model.bench.undoStack().undoCount(), steps) << refused.command;
    }
}

TEST(ScenarioModel, CopyEventTakesItsActivationsIntoTheSameStep) {
    StaticModel model;
    // The activations are made directly on the model object, so the copy command is the first
    // command this test runs.
    model.bench.act([&] {
        (void)model.first->activateLoadEvent(as<Zyn::EOM::IEOMLoadEventInterface>(model.force),
                                             as<Zyn::EOM::IEOMLoadInterface>(model.definition(1)));
        (void)model.first->addBoundaryEvent(as<Zyn::EOM::IEOMBoundaryEventInterface>(model.fixed));
    });
    model.bundle.setValue(host::scenariokey::Scenario, model.scenarioEntity->getEntityReference());
    model.bundle.setValue(host::scenariokey::Event, model.firstEntity->getEntityReference());
    ASSERT_TRUE(model.run("CopyEventForScenario").isOk());

    // The step starts with two events, so three means that one copy was added. It stands last, at
    // index 2, and carries the load and the constraint switched on in the first event.
    const auto events = model.step->getEvents();
    ASSERT_EQ(events.size(), 3U);
    Zyn::EOM::IEOMObjectSequence loadEvents;
    Zyn::EOM::IEOMObjectSequence loads;
    events[2]->getLoadActivations(loadEvents, loads);
    ASSERT_EQ(loads.size(), 1U);
    EXPECT_EQ(utf8(loads[0]->getName()), "State 1");
    EXPECT_EQ(events[2]->getBoundaryEvents().size(), 1U);

    // An event of another scenario is refused.
    StaticModel other;
    (void)other;
    model.bundle.setValue(host::scenariokey::Event, model.firstEntity->getEntityReference());
    model.bundle.setValue(host::scenariokey::Scenario, model.secondEntity->getEntityReference());
    EXPECT_FALSE(model.run("CopyEventForScenario").isOk());
}

// An event knows which load events it has switched on without reading them again; what it knows
// must follow undo, redo, a rolled-back command and switching off, so that a load event switched
// on again after any of them is listed once, with the load it was given last.
TEST(ScenarioModel, ALoadEventSwitchedOnAgainAfterUndoRedoRollbackOrSwitchingOffIsListedOnce) {
    StaticModel model;
    const auto force = as<Zyn::EOM::IEOMLoadEventInterface>(model.force);
    const auto second = as<Zyn::EOM::IEOMLoadEventInterface>(
        model.bench.addLoadEvent(u"Force 2", {{host::objectclass::ForceMoment, u"Other", 1}}));
    // Writes the activations as "load event=load;" in listing order, and as an empty text when
    // nothing is switched on. One comparison thus covers order, duplicates and the chosen load.
    // The two sequences run in parallel: entry i of one belongs to entry i of the other.
    const auto listed = [&] {
        Zyn::EOM::IEOMObjectSequence loadEvents;
        Zyn::EOM::IEOMObjectSequence loads;
        model.first->getLoadActivations(loadEvents, loads);
        std::string text;
        for (std::size_t i = 0; i < loadEvents.size(); ++i) {
            text += utf8(loadEvents[i]->getName()) + "=" + utf8(loads[i]->getName()) + ";";
        }
        return text;
    };
    // Names no definition, so the load event comes on with State 1. An ASSERT leaves only the
    // function it stands in, here the lambda, so a failure is recorded but the test goes on.
    const auto switchOn = [&] { ASSERT_TRUE(model.first->addLoadEvent(force).isOk()); };
    model.bench.act(switchOn);
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(listed(), "");
    model.bench.act(switchOn);
    EXPECT_EQ(listed(), "Force 1=State 1;");

    // Switching off gives up the place in the list. Force 2 is switched on in between, so Force 1
    // comes back behind it.
    model.bench.act([&] { ASSERT_TRUE(model.first->removeLoadEvent(force).isOk()); });
    model.bench.act([&] { ASSERT_TRUE(model.first->addLoadEvent(second).isOk()); });
    model.bench.act(switchOn);
    EXPECT_EQ(listed(), "Force 2=Other;Force 1=State 1;");
    // Switched on again with another of its definitions, it keeps its place and takes that one.
    model.bench.act([&] {
        // Names State 2 outright. The definition left out when the event chooses for itself can
        // still be given this way.
        ASSERT_TRUE(
            model.first->activateLoadEvent(force, as<Zyn::EOM::IEOMLoadInterface>(model.definition(0)))
                .isOk());
    });
    EXPECT_EQ(listed(), "Force 2=Other;Force 1=State 2;");

    // The first undo takes back the change to State 2, the second the switching on before it, so
    // Force 2 alone remains and two steps wait to be redone.
    ASSERT_TRUE(model.bench.undo());
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(listed(), "Force 2=Other;");
    model.bench.act([&] {
        // The inner scope is rolled back before the act ends, so the load event is switched on and
        // off again without a lasting change.
        host::Journal::Scope scope(*host::Journal::live());
        ASSERT_TRUE(model.first->addLoadEvent(force).isOk());
        scope.rollback();
    });
    EXPECT_EQ(listed(), "Force 2=Other;");
    // This works only if the rolled-back act left the redo steps in place. It redoes the switching
    // on, which brings State 1. The change to State 2 would be the next step and is not redone.
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(listed(), "Force 2=Other;Force 1=State 1;");
    // Switching on what is already on must add no second entry and must keep both its place and
    // its load.
    model.bench.act(switchOn);
    EXPECT_EQ(listed(), "Force 2=Other;Force 1=State 1;");
}

// A listing changes nothing in the model, also when load or constraint events an event switched
// on have left it: the event answers the switches of the live ones alone, in their order, and an
// undo that brings an event back brings its switch back with it, through undo and redo.
TEST(ScenarioModel, AListingChangesNothingAndAnswersOnlyTheSwitchesOfEventsInTheModel) {
    StaticModel model;
    const auto second = model.bench.addLoadEvent(u"Force 2", {{host::objectclass::ForceMoment, u"Other", 1}});
    model.bench.act([&] {
        ASSERT_TRUE(model.first->addLoadEvent(as<Zyn::EOM::IEOMLoadEventInterface>(model.force)).isOk());
        ASSERT_TRUE(model.first->addLoadEvent(as<Zyn::EOM::IEOMLoadEventInterface>(second)).isOk());
        ASSERT_TRUE(
            model.first->addBoundaryEvent(as<Zyn::EOM::IEOMBoundaryEventInterface>(model.fixed)).isOk());
    });
    // The service is looked up under the name of the linear static feature but is used through the
    // buckling interface, which offers the two listings called below.
    const auto service = as<modeling::ZynIBucklingScenarioBizLogicInterface>(
        host::RegistryAccess::featureService("CreateLinearStaticScenario"));
    // The service takes 32-bit ids, so the object ids are narrowed once here. The ids expected
    // from the listings are narrowed in the same way by the helper below.
    const auto scenarioId = static_cast<std::int32_t>(model.scenarioEntity->getEntityReference().objectId());
    const auto eventId = static_cast<std::int32_t>(model.firstEntity->getEntityReference().objectId());
    // Taken after the workbench has been set up, since the pointer to the live store is
    // dereferenced without a check.
    host::ModelStore& store = *host::ModelStore::live();
    const auto entityId = [](const Zyn::ZynSmartPointer<modeling::IBaseEntityInterface>& entity) {
        return static_cast<std::int32_t>(entity->getEntityReference().objectId());
    };
    const auto objectOf = [](const Zyn::ZynSmartPointer<modeling::IBaseEntityInterface>& entity) {
        return host::modelObjectOf(as<Zyn::EOM::IEOMObjectInterface>(entity));
    };
    // Looks the object up in the store by its id. The pointers held by the test let it ask for
    // that id even after the object has been removed or put in the trash.
    const auto live = [&](const Zyn::ZynSmartPointer<modeling::IBaseEntityInterface>& entity) {
        return store.find(objectOf(entity)->id()) != nullptr;
    };
    // The panel lists the scenario and the event; the model and the undo stack stay as they were,
    // and the event answers the switches of the live events.
    const auto expectListingChangesNothing = [&](const char* when) {
        SCOPED_TRACE(when);
        const std::string before = model.bench.fingerprint();
        const std::size_t steps = model.bench.undoStack().undoCount();
        Zyn::ZynSequence<modeling::ScenarioLoadEventInfo> loads;
        Zyn::ZynSequence<modeling::ScenarioConstraintEventInfo> constraints;
        modeling::ZynIBucklingScenarioBizLogicInterface::Ids loadEventIds;
        modeling::ZynIBucklingScenarioBizLogicInterface::Ids loadIds;
        modeling::ZynIBucklingScenarioBizLogicInterface::Ids constraintIds;
        // The listings run inside an act, so anything they wrote would show either in the
        // fingerprint or as a new undo step.
        model.bench.act([&] {
            service->getAvailableLoadsAndConstraints(scenarioId, loads, constraints);
            service->getEventLoadsAndConstraints(scenarioId, eventId, loadEventIds, loadIds, constraintIds);
        });
        EXPECT_EQ(model.bench.fingerprint(), before);
        EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
        modeling::ZynIBucklingScenarioBizLogicInterface::Ids liveLoadEvents;
        // The expected ids are built in the order of switching on, force before second, so the
        // comparison checks order as well as content. With second removed, for example, the list
        // holds the id of force alone.
        for (const auto& loadEvent : {model.force, second}) {
            if (live(loadEvent)) {
                liveLoadEvents.push_back(entityId(loadEvent));
            }
        }
        EXPECT_EQ(loadEventIds, liveLoadEvents);
        EXPECT_EQ(loadIds.size(), liveLoadEvents.size());
        // The available loads shrink with the model as well: an event that has left it is no
        // longer offered.
        EXPECT_EQ(loads.size(), liveLoadEvents.size());
        const modeling::ZynIBucklingScenarioBizLogicInterface::Ids liveBoundary =
            live(model.fixed) ? modeling::ZynIBucklingScenarioBizLogicInterface::Ids{entityId(model.fixed)}
                              : modeling::ZynIBucklingScenarioBizLogicInterface::Ids{};
        EXPECT_EQ(constraintIds, liveBoundary);
    };
    expectListingChangesNothing("all in the model");
    // A change to the model with the name used in the failure trace. The function runs later,
    // inside an act, and works on the objects of this test by reference.
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a load event is removed", [&] { store.remove(*objectOf(second)); }},
        {"a load event goes to the trash", [&] { (void)store.trash(*objectOf(model.force)); }},
        {"a constraint event is removed", [&] { store.remove(*objectOf(model.fixed)); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        model.bench.act(change.make);
        expectListingChangesNothing("made");
        ASSERT_TRUE(model.bench.undo());
        // The listing between undo and redo is part of the check: if its act pushed a step or
        // dropped the waiting ones, the redo that follows would fail.
        expectListingChangesNothing("undone");
        ASSERT_TRUE(model.bench.redo());
        expectListingChangesNothing("redone");
        // Leaves the three events in the model again, so each change starts from the same state
        // and none builds on the one before. The listing after the loop checks this for the last
        // change.
        ASSERT_TRUE(model.bench.undo());
    }
    expectListingChangesNothing("all back");
}

TEST(ScenarioModel, ASequentialScenarioKeepsADefinitionPerStepAndItsSwitches) {
    host::Workbench bench;
    const auto harmonic =
        bench.addLoadEvent(u"Harmonic 1", {{host::objectclass::DynamicForceMoment, u"H", 1, true}});
    const auto fix = bench.addConstraintEvent(u"Fix 1");
    EntityPointer entity;
    bench.act([&] {
        // Here the entity is created first and the scenario is reached by casting it, so
        // newScenario is not used and the level has to be set by hand.
        entity = host::ServiceHelper::getEntityFactory()->createEntity(host::entitytype::SeqDynamicScenario,
                                                                       u"Seq", {}, false);
        const auto scenario = as<Zyn::EOM::IEOMDynamicScenarioInterface>(entity);
        scenario->setLevel(1);
        // One step of each kind. The static one is the step that getLinearStaticStep finds below,
        // and the three steps account for the three status entities.
        for (const auto* cls : {host::objectclass::LinearStaticsScenario, host::objectclass::ModesScenario,
                                host::objectclass::FrequencyResponseScenario}) {
            const auto step = scenario->addStep(cls, u"Step");
            (void)step->addEvent(u"StepEvent");
            // The tree's build makes the entities of the steps and their status.
            (void)as<modeling::IScenarioEntityInterface>(entityOf(step))->getSimulationStatusEntity();
        }
    });
    const auto sequence = as<modeling::ISeqDynamicScenarioEntityInterface>(entity);
    ASSERT_TRUE(sequence);
    EXPECT_TRUE(sequence->getLinearStaticStep());
    EXPECT_EQ(sequence->getSimulationStatusEntities().size(), 3U);

    // Taken after the sequence is built, so the undo steps counted at the end are just the two
    // commands and the property change.
    const std::string before = bench.fingerprint();
    modeling::DataBunch bundle;
    bundle.setValue(host::scenariokey::SequentialScenario, entity->getEntityReference());
    bundle.setValue(host::scenariokey::Load, harmonic->getEntityReference());
    const auto set = as<Zyn::EOM::IEOMModelLoadEventInterface>(harmonic)->getLoadDefinitionSet();
    const auto definition =
        host::ServiceHelper::getEntityFactory()->getEntityForObject(set->getDefinitions()[0]);
    bundle.setValue(host::scenariokey::Definition, definition->getEntityReference());
    // The definition is stored for a kind of step, not for the whole sequence. Asked for the
    // dynamic kind below, it is found; asked for the static kind, it is not.
    bundle.setValue(host::scenariokey::StepType, icu::UnicodeString(host::entitytype::DynamicScenario));
    bench.act([&] {
        ASSERT_TRUE(
            host::CmdInvoker("SetSeqScenarioModelLoad", host::plugins::ModelingPlugin).invoke(bundle).isOk());
    });
    bundle.setValue(host::scenariokey::Constraint, fix->getEntityReference());
    // Set for the first time here: the load command above ran without it, going by the definition
    // and step type it was given.
    bundle.setValue(host::scenariokey::Activate, true);
    bench.act([&] {
        ASSERT_TRUE(host::CmdInvoker("SetSeqScenarioModelConstraint", host::plugins::ModelingPlugin)
                        .invoke(bundle)
                        .isOk());
    });

    EXPECT_TRUE(sequence->getStepLoadDefinition(host::entitytype::DynamicScenario, harmonic));
    EXPECT_FALSE(sequence->getStepLoadDefinition(host::entitytype::StaticScenario, harmonic));
    drovek::vorla::appfw::IEntities items;
    drovek::vorla::appfw::IEntities inUse;
    drovek::vorla::appfw::IEntities dynamic;
    (void)sequence->getLoadItems(items, inUse, dynamic);
    // The harmonic load is the only load event in this model, so it appears once among the dynamic
    // ones and once among those in use.
    EXPECT_EQ(dynamic.size(), 1U);
    EXPECT_EQ(inUse.size(), 1U);

    Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> command;
    Zyn::ZynAny_22_3 relief;
    // The property travels as one value holding both flags, so they are set together.
    relief <<= host::TwoFlagRecord{true, true};
    bench.act(
        [&] { ASSERT_TRUE(entity->setProperty(host::propertykey::InertiaRelief, relief, command).isOk()); });
    EXPECT_TRUE(sequence->getInertiaRelief().second);
    Zyn::ZynAny_22_3 read;
    host::TwoFlagRecord record;
    // Read back through the generic property as well as through the typed getter above, so both
    // ways have to see the same stored flags.
    ASSERT_TRUE(entity->getProperty(host::propertykey::InertiaRelief, read).isOk());
    // The extraction reports whether the value held a record of this type. Stopping here on a
    // mismatch keeps the next check from reading flags that were not filled.
    ASSERT_TRUE(read >>= record);
    EXPECT_TRUE(record.first && record.second);

    // Three undos for three acts: first the inertia relief, then the constraint, then the load
    // definition.
    ASSERT_TRUE(bench.undo());
    ASSERT_TRUE(bench.undo());
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
}

TEST(ScenarioModel, AStatusKeepsItsRowsAndRefusesCellsOutsideThem) {
    host::Workbench bench;
    ScenarioPointer modes;
    bench.act([&] {
        modes = newScenario(host::objectclass::ModesScenario, u"Modes");
        // The row and the status are written in the same act that creates the scenario, so one
        // undo removes all of it.
        modes->getSimulationStatus()->addRow(u"a", u"b", u"c", u"d");
        modes->getSimulationStatus()->setStatus(4);
    });
    const auto status = modes->getSimulationStatus();
    EXPECT_EQ(status->getRowCount(), 1);
    // Rows and columns count from 1: cell (1, 4) is the last of the four texts in the only row.
    EXPECT_EQ(utf8(status->getCellText(1, 4)), "d");
    // The two getters treat a cell outside the table differently: the cell text of a second row is
    // empty, while the display text of a fifth column throws.
    EXPECT_TRUE(status->getCellText(2, 1).isEmpty());
    EXPECT_THROW((void)status->getDisplayText(1, 5), std::out_of_range);
    Zyn::ZynSmartPointer<modeling::IScenarioExEntityInterface> entity;
    bench.act([&] {
        entity = as<modeling::IScenarioExEntityInterface>(entityOf(modes));
        entity->update();
    });
    // The status was set on the model object before this entity existed, so after the update the
    // entity has to show that value.
    EXPECT_EQ(entity->getStatus(), 4);
    // The first undo takes back the act that made and updated the entity, the second the one that
    // created the scenario. After that no object of the class may be left in the model.
    ASSERT_TRUE(bench.undo());
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.model().countOfType(host::objectclass::ModesScenario), 0U);
}

}  // namespace
