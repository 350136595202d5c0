// What the buckling and linear-static scenario panels read and change of a scenario's structure,
// driven through the loaded library: the scenario's name, steps and the events of a step; an event
// copied by the host's command; steps removed; a buckling step's number of modes, a step's status
// table and the buckling scenarios related to a static one; a linear-static scenario made for a
// part in one call; and a tree completed again by the restore operations.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "host/api/observers/plugineventmanager.h"
#include "host/api/scenarios/scenario.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/api/zynibucklingscenariobizlogicinterface.h"
#include "tests/scenarios/scenariotestsupport.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::EntityPointer;
using Ids = modeling::ZynIBucklingScenarioBizLogicInterface::Ids;
using Names = modeling::ZynIBucklingScenarioBizLogicInterface::Names;
using BucklingEntity = Zyn::ZynSmartPointer<modeling::IBucklingScenarioEntityInterface>;
using StaticEntity = Zyn::ZynSmartPointer<modeling::ILinearStaticScenarioEntityInterface>;

using scenariotest::as;
using scenariotest::childNames;
using scenariotest::RecordingHandler;
using scenariotest::Refused;
using scenariotest::ScenarioBench;
using scenariotest::utf8;

// An id no entity of the model carries.
constexpr std::int32_t NoSuchId = 999'999;
// What a new buckling step's settings hold until the user changes them.
constexpr std::int32_t DefaultModes = 10;

// The service's calls take a bare 32-bit id, so the object id is narrowed to that and the rest of
// the reference is dropped. The entity is dereferenced unchecked, so pass no empty pointer.
std::int32_t idOf(const EntityPointer& entity) {
    return static_cast<std::int32_t>(entity->getEntityReference().objectId());
}

// The scenario bench with a handler on the service's panel notices.
struct NoticedBench : ScenarioBench {
    // Registration comes before a test makes anything, so notices raised while scenarios are
    // created can land in panel->heard too; a test that counts notices clears the list first.
    NoticedBench() {
        EXPECT_TRUE(
            as<modeling::IW2PropertyChangeHolderInterface>(service)->addPropertyChangeHandler(panel).isOk());
    }
    // Hides the base's bucklingScenario() without arguments, so through NoticedBench the preload
    // has to be chosen. With true the scenario has two steps, the preload step first; with false
    // getSteps()[0] is the buckling step itself. A failed creation is reported but does not stop
    // the test here, so the caller may get an empty pointer.
    BucklingEntity bucklingScenario(bool withPreload) {
        BucklingEntity scenario;
        bench.act([&] {
            EXPECT_TRUE(service
                            ->createBucklingScenario(study->getEntityReference(), u"Buckling A", u"",
                                                     withPreload, 1, scenario)
                            .isOk());
        });
        return scenario;
    }
    // The initializer runs before the constructor's body, so the handler already exists when it is
    // registered there.
    Zyn::ZynSmartPointer<RecordingHandler> panel = Zyn::Framework::makeObject<RecordingHandler>();
};

TEST(ScenarioStructure, TheQueriesAnswerTheNameTheStepsAndTheEventsOfAStep) {
    ScenarioBench model;
    const auto scenario = model.staticScenario();
    ASSERT_TRUE(scenario);
    const std::int32_t scenarioId = idOf(scenario);
    EXPECT_EQ(utf8(model.service->getScenarioName(scenarioId)), "Static A");

    Ids ids;
    Names names;
    Names typeKeys;
    EXPECT_TRUE(model.service->getScenarioSteps(scenarioId, ids, names, typeKeys).isOk());
    const auto steps = scenario->getSteps();
    // Ends the test before ids[0] could be read from an empty list.
    ASSERT_EQ(ids.size(), 1U);
    EXPECT_EQ(ids[0], idOf(steps[0]));
    EXPECT_EQ(testsupport::textsOf(names), std::vector<std::string>{"Linear Static Step"});
    // The expected key comes from the step entity itself, so the check does not depend on the
    // key's text.
    EXPECT_EQ(testsupport::textsOf(typeKeys), std::vector<std::string>{utf8(steps[0]->getTypeName())});

    Ids eventIds;
    Names eventNames;
    EXPECT_TRUE(model.service->getStepEvents(scenarioId, ids[0], eventIds, eventNames).isOk());
    const auto events = scenario->getEvents();
    // The 2 is the count that staticScenario() passes to createLinearStaticScenario. Both events
    // belong to the single step, so the scenario's list and the step's list must agree, order
    // included.
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(eventIds, (Ids{idOf(events[0]), idOf(events[1])}));
    EXPECT_EQ(testsupport::textsOf(eventNames), (std::vector<std::string>{"Event", "Event"}));

    // An event is no step, and an id that is no scenario lists nothing; each list is emptied first.
    EXPECT_TRUE(model.service->getStepEvents(scenarioId, eventIds[0], eventIds, eventNames).isOk());
    // Both lists still held two entries from the call before, so finding them empty shows that
    // they were cleared and not just left unfilled.
    EXPECT_TRUE(eventIds.empty());
    EXPECT_TRUE(eventNames.empty());
    // For these list queries an unknown id gives an ok status with empty lists, whereas
    // copyEventForScenario answers Refused for one.
    EXPECT_TRUE(model.service->getScenarioSteps(NoSuchId, ids, names, typeKeys).isOk());
    EXPECT_TRUE(ids.empty() && names.empty() && typeKeys.empty());
    EXPECT_TRUE(model.service->getScenarioName(NoSuchId).isEmpty());
}

TEST(ScenarioStructure, AnEventCopiedByTheHostsCommandJoinsItsStepWithWhatItSwitchesOn) {
    ScenarioBench model;
    const auto scenario = model.staticScenario();
    const std::int32_t scenarioId = idOf(scenario);
    const auto event = scenario->getEvents()[0];
    // The constraint is switched on before the copy is made, so that the copied event has
    // something to carry over.
    model.bench.act(
        [&] { model.service->activateEventConstraint(scenarioId, idOf(event), idOf(model.fixed)); });
    // Taken after the activation: the undo at the end has to take back the copy and leave the
    // constraint switched on.
    const std::string before = model.bench.fingerprint();

    // An event of another scenario, or none, runs no command.
    model.bench.act([&] {
        // Each call pairs one valid id with one unknown id, so the event id and the scenario id
        // are tested separately.
        EXPECT_EQ(model.service->copyEventForScenario(scenarioId, NoSuchId).status(), Refused);
        EXPECT_EQ(model.service->copyEventForScenario(NoSuchId, idOf(event)).status(), Refused);
    });
    EXPECT_EQ(model.bench.fingerprint(), before);

    model.bench.act(
        [&] { EXPECT_TRUE(model.service->copyEventForScenario(scenarioId, idOf(event)).isOk()); });
    const auto step = as<Zyn::EOM::IEOMScenarioInterface>(scenario->getSteps()[0]);
    const auto stepEvents = step->getEvents();
    // Two events from staticScenario() plus the copy make three. The copy goes to the end, so it
    // is stepEvents[2], and its one boundary event matches the one constraint activated on the
    // first event.
    ASSERT_EQ(stepEvents.size(), 3U);
    EXPECT_EQ(stepEvents[2]->getBoundaryEvents().size(), 1U);
    // A single undo must restore the fingerprint, so the copied event and what it switches on have
    // to form one undo step.
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

TEST(ScenarioStructure, RemovingAStepTellsTheBucklingPanelOnlyAndUndoBringsItBack) {
    NoticedBench model;
    const auto statics = model.staticScenario();
    const auto buckling = model.bucklingScenario(true);
    ASSERT_TRUE(statics && buckling);
    const std::string before = model.bench.fingerprint();
    // Drops whatever was heard while the two scenarios were made, so that the checks below see the
    // removals alone.
    model.panel->heard.clear();

    // An event is no step: nothing goes.
    model.bench.act([&] {
        EXPECT_EQ(model.service->removeStep(statics->getEvents()[0]->getEntityReference()).status(), Refused);
    });
    EXPECT_EQ(model.bench.fingerprint(), before);

    // The reference is kept before the removal, because afterwards getSteps() is empty and the
    // step can no longer be reached through the scenario.
    const auto staticStep = statics->getSteps()[0]->getEntityReference();
    model.bench.act([&] { EXPECT_TRUE(model.service->removeStep(staticStep).isOk()); });
    EXPECT_TRUE(statics->getSteps().empty());
    // The lookup by reference shows that the step entity itself is gone from the model, not merely
    // detached from its scenario.
    EXPECT_FALSE(host::ServiceHelper::getRootManager()->getEntity(staticStep));
    EXPECT_TRUE(model.panel->heard.empty());

    const auto bucklingSteps = buckling->getSteps();
    // The two are the preload step and the one buckling step asked for. Removing the first leaves
    // one.
    ASSERT_EQ(bucklingSteps.size(), 2U);
    model.bench.act(
        [&] { EXPECT_TRUE(model.service->removeStep(bucklingSteps[0]->getEntityReference()).isOk()); });
    EXPECT_EQ(buckling->getSteps().size(), 1U);
    // The whole list is compared, so a second notice for the same removal would fail here too.
    EXPECT_EQ(model.panel->heard, std::vector<std::string>{"panel:BucklingEventList"});

    // Each removal ran in its own act and is its own undo step. The first undo brings back the
    // buckling scenario's step, the second the static one's.
    ASSERT_TRUE(model.bench.undo());
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(statics->getSteps().size(), 1U);
}

TEST(ScenarioStructure, ABucklingStepsModesAreReadAndWrittenAsOneStep) {
    NoticedBench model;
    const auto buckling = model.bucklingScenario(false);
    const auto step = as<Zyn::EOM::IEOMScenarioInterface>(buckling->getSteps()[0]);
    // The step hands out its settings as a model object, while getNumModes and setNumModes take an
    // entity id, so the entity that wraps the object is looked up first.
    const auto settings = host::ServiceHelper::getEntityFactory()->getEntityForObject(
        as<Zyn::EOM::IEOMObjectInterface>(step->getSimulationSettings()));
    ASSERT_TRUE(settings);
    // Starts at a value the call is not expected to give, so the 10 checked below must have been
    // written by getNumModes.
    std::int32_t modes = -1;
    EXPECT_TRUE(model.service->getNumModes(idOf(settings), modes).isOk());
    EXPECT_EQ(modes, DefaultModes);

    const std::string before = model.bench.fingerprint();
    const std::size_t steps = model.bench.undoStack().undoCount();
    // Zero is accepted and stored as it is; it is neither refused nor replaced by the default of
    // 10.
    model.bench.act([&] { EXPECT_TRUE(model.service->setNumModes(idOf(settings), 0).isOk()); });
    EXPECT_TRUE(model.service->getNumModes(idOf(settings), modes).isOk());
    EXPECT_EQ(modes, 0);
    // One write adds exactly one entry to the undo stack, so the single undo below brings back the
    // old count.
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps + 1);
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);

    // A setting id that names nothing leaves the count as it was.
    modes = -1;
    EXPECT_EQ(model.service->getNumModes(NoSuchId, modes).status(), Refused);
    EXPECT_EQ(modes, -1);
    EXPECT_EQ(model.service->setNumModes(NoSuchId, 3).status(), Refused);
}

TEST(ScenarioStructure, AStepsStatusTableIsReadRowByRowAndOnlyForAStep) {
    ScenarioBench model;
    const auto scenario = model.staticScenario();
    const auto step = as<Zyn::EOM::IEOMScenarioInterface>(scenario->getSteps()[0]);
    Names first;
    Names second;
    Names third;
    Names fourth;
    // A step that has not been given any rows yields four empty columns.
    model.service->getSimulationStatusTable(idOf(scenario->getSteps()[0]), first, second, third, fourth);
    EXPECT_TRUE(first.empty() && second.empty() && third.empty() && fourth.empty());

    const auto status = step->getSimulationStatus();
    ASSERT_TRUE(status);
    // The rows are written on the step's status object and read back through the service, so the
    // test also shows that both reach the same table.
    model.bench.act([&] {
        status->addRow(u"Check", u"Done", u"0 findings", u"1.2 s");
        status->addRow(u"Solve", u"Failed", u"3 findings", u"0.4 s");
    });
    model.service->getSimulationStatusTable(idOf(scenario->getSteps()[0]), first, second, third, fourth);
    // The table is handed back by column: the row "Check", "Done", "0 findings", "1.2 s" becomes
    // entry 0 of the four lists and the "Solve" row entry 1. Entries with the same index belong
    // together.
    EXPECT_EQ(testsupport::textsOf(first), (std::vector<std::string>{"Check", "Solve"}));
    EXPECT_EQ(testsupport::textsOf(second), (std::vector<std::string>{"Done", "Failed"}));
    EXPECT_EQ(testsupport::textsOf(third), (std::vector<std::string>{"0 findings", "3 findings"}));
    EXPECT_EQ(testsupport::textsOf(fourth), (std::vector<std::string>{"1.2 s", "0.4 s"}));

    // A scenario and an event are no step: four empty columns.
    for (const auto& notAStep : {EntityPointer(scenario), scenario->getEvents()[0]}) {
        // On the first pass the columns still hold the two rows read above, so they must be
        // cleared even when the id is refused as a step.
        model.service->getSimulationStatusTable(idOf(notAStep), first, second, third, fourth);
        EXPECT_TRUE(first.empty() && second.empty() && third.empty() && fourth.empty());
    }
}

TEST(ScenarioStructure, ALinearStaticScenarioForAPartTakesTheLastApplicationAndEveryConstraint) {
    ScenarioBench model;
    const auto part = model.addPart("Bracket");
    ASSERT_TRUE(part);
    // Taken once the part exists, so the undo below must remove the scenario and keep the part.
    const std::string before = model.bench.fingerprint();
    StaticEntity scenario;
    model.bench.act([&] {
        EXPECT_TRUE(model.service->autoCreateLinearStatic(part->getEntityReference(), scenario).isOk());
    });
    ASSERT_TRUE(scenario);
    EXPECT_EQ(utf8(scenario->getName()), "Linear Static Bracket");
    const auto events = scenario->getEvents();
    ASSERT_EQ(events.size(), 1U);
    const auto switched = scenariotest::switchedOn(events[0]);
    // ScenarioBench lists D2 first and D1 second in "Force 1", so the last application is D1 by
    // position. Choosing by name or by the larger number would give D2. The bench has one
    // constraint event, hence the count of 1.
    EXPECT_EQ(switched.loads, std::vector<std::string>{"D1"});
    EXPECT_EQ(switched.constraints, 1U);
    EXPECT_NE(model.bench.describeBrowser().find("Linear Static Bracket"), std::string::npos);
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);

    // A reference that names nothing makes nothing.
    model.bench.act([&] {
        EXPECT_EQ(
            model.service->autoCreateLinearStatic(host::EntityReference(0, NoSuchId), scenario).status(),
            Refused);
    });
    // The pointer still held the scenario from the first call, so a refused call has to empty it.
    EXPECT_FALSE(scenario);
    EXPECT_EQ(model.bench.fingerprint(), before);
}

TEST(ScenarioStructure, ARestoreMakesOnlyTheMissingContainersMarksThemAndAnnouncesNothing) {
    ScenarioBench model;
    const auto scenario = model.staticScenario();
    // The restore takes the scenario's model object, not its entity, and finds the entity for it.
    const auto object = as<Zyn::EOM::IEOMScenarioInterface>(scenario);
    const auto childrenBefore = childNames(scenario);
    const auto loads = scenariotest::childOfType(scenario, host::entitytype::SeqScenarioLoadsConstraints);
    ASSERT_TRUE(loads);
    model.bench.act(
        [&] { EXPECT_TRUE(host::ServiceHelper::getEntityFactory()->deleteEntity(loads).isOk()); });
    ASSERT_EQ(childNames(scenario).size(), childrenBefore.size() - 1);
    // Creating the scenario may already have raised this count on the shared manager, so it is
    // compared with itself later and not with zero.
    const std::size_t announced =
        host::PluginEventManager::instance().count(host::PluginEvent::ScenarioAdded);

    StaticEntity restored;
    drovek::vorla::appfw::IEntities touched;
    model.bench.act([&] {
        EXPECT_TRUE(model.service->restoreLinearStaticScenarioStructure(object, restored, touched).isOk());
    });
    ASSERT_TRUE(restored);
    // Comparing targets shows that the restore answers with the very same entity and did not build
    // a second scenario.
    EXPECT_EQ(restored.target(), scenario.target());
    ASSERT_FALSE(touched.empty());
    // The scenario itself leads the touched list. It is converted to EntityPointer first so that
    // both targets are compared through the same interface.
    EXPECT_EQ(touched[0].target(), EntityPointer(scenario).target());
    EXPECT_EQ(host::PluginEventManager::instance().count(host::PluginEvent::ScenarioAdded), announced);

    // The loads and constraints come back, marked as new; the containers that stayed are not made twice.
    auto children = childNames(scenario);
    EXPECT_EQ(children.size(), childrenBefore.size());
    std::size_t fresh = 0;
    for (const auto& child : scenario->getChildren()->getEntities()) {
        const auto container = as<modeling::IScenarioContainerEntityInterface>(child);
        // The cast is soft: a child that is no container gives an empty pointer and is skipped.
        if (container && container->isNewChild()) {
            ++fresh;
            EXPECT_EQ(utf8(child->getTypeName()), utf8(host::entitytype::SeqScenarioLoadsConstraints));
        }
    }
    EXPECT_EQ(fresh, 1U);

    // A second restore finds everything there and makes nothing.
    const std::string complete = model.bench.fingerprint();
    model.bench.act([&] {
        EXPECT_TRUE(model.service->restoreLinearStaticScenarioStructure(object, restored, touched).isOk());
    });
    EXPECT_EQ(model.bench.fingerprint(), complete);

    // No scenario: refused, and the out values are emptied.
    model.bench.act([&] {
        // restored and touched are still filled from the call before, so the checks below prove
        // that a refusal clears them.
        EXPECT_EQ(model.service->restoreLinearStaticScenarioStructure({}, restored, touched).status(),
                  Refused);
    });
    EXPECT_FALSE(restored);
    EXPECT_TRUE(touched.empty());
}

TEST(ScenarioStructure, ABucklingRestoreCompletesTheTreeOfAScenarioWithAPreload) {
    NoticedBench model;
    const auto buckling = model.bucklingScenario(true);
    const auto object = as<Zyn::EOM::IEOMBucklingScenarioInterface>(buckling);
    const auto childrenBefore = childNames(buckling);
    const auto status = scenariotest::childOfType(buckling, host::entitytype::SeqScenarioSimStatus);
    ASSERT_TRUE(status);
    model.bench.act(
        [&] { EXPECT_TRUE(host::ServiceHelper::getEntityFactory()->deleteEntity(status).isOk()); });

    BucklingEntity restored;
    drovek::vorla::appfw::IEntities touched;
    model.bench.act([&] {
        EXPECT_TRUE(model.service->restoreBucklingScenarioStructure(object, restored, touched).isOk());
    });
    EXPECT_EQ(restored.target(), buckling.target());
    // The remade container joins after the children that stayed.
    auto children = childNames(buckling);
    auto expected = childrenBefore;
    // The remade container has moved to the end, so both lists are sorted before comparing.
    // Duplicates survive sorting, so a container made twice would still show as a difference.
    std::sort(children.begin(), children.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(children, expected);
    for (const auto& child : buckling->getChildren()->getEntities()) {
        const auto container = as<modeling::IScenarioContainerEntityInterface>(child);
        const bool remade = child->getTypeName() == host::entitytype::SeqScenarioSimStatus;
        // Checked in both directions: the remade container must be marked as new and the children
        // that stayed must not be. A child that is no container counts as unmarked.
        EXPECT_EQ(container && container->isNewChild(), remade) << utf8(child->getTypeName());
    }
}

TEST(ScenarioStructure, TheBucklingScenariosOfAPreloadEventAreTheEventsOfItsBucklingStep) {
    NoticedBench model;
    const auto buckling = model.bucklingScenario(true);
    Ids expected;
    for (const auto& event : buckling->getEvents()) {
        // The scenario's events are filtered by type, which keeps the buckling ones and leaves out
        // those of the preload step.
        if (event->getTypeName() == host::entitytype::BucklingScenarios) {
            expected.push_back(idOf(event));
        }
    }
    // Without this, two empty lists would compare equal below and the test would pass without
    // showing anything.
    ASSERT_FALSE(expected.empty());
    const auto preload = as<modeling::IScenarioExEntityInterface>(buckling->getSteps()[0]);
    ASSERT_TRUE(preload);
    ASSERT_FALSE(preload->getEvents().empty());
    Ids ids;
    model.service->getRelatedBucklingScenarioIds(idOf(preload->getEvents()[0]), ids);
    EXPECT_EQ(ids, expected);

    // A static scenario of its own has no buckling scenario two levels up.
    const auto statics = model.staticScenario();
    // ids still holds the buckling ids from the call before, so an empty list means the call
    // cleared it.
    model.service->getRelatedBucklingScenarioIds(idOf(statics->getEvents()[0]), ids);
    EXPECT_TRUE(ids.empty());
    model.service->getRelatedBucklingScenarioIds(NoSuchId, ids);
    EXPECT_TRUE(ids.empty());
}

}  // namespace
