// Studies and buckling and linear-static scenarios driven through the loaded library as the
// scenario panels drive them: a study from the host's command, scenarios with their browser trees,
// events added, copied and switched on, a scenario made for a part in one call, and the refusals
// that leave model and undo stack as they were.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "framework/kernel/zynserviceinterfaces.h"
#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "host/api/model/propertykeys.h"
#include "host/api/observers/plugineventmanager.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/solver/simulation.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/registry/registryaccess.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/iw2propertychangehandlerinterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynibucklingscenariobizlogicinterface.h"
#include "tests/scenarios/scenariotestsupport.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::EntityPointer;
using Service = Zyn::ZynSmartPointer<modeling::ZynIBucklingScenarioBizLogicInterface>;
using scenariotest::Refused;

using scenariotest::as;
using scenariotest::childNames;
using scenariotest::RecordingHandler;
using scenariotest::ScenarioBench;
using scenariotest::utf8;

// The scenario is checked through its children, its step and the step's settings, then the undo
// stack is walked back past its creation and forward again to compare both fingerprints.
TEST(ScenarioJourney, AStudyAndALinearStaticScenarioAppearWithTheirTreeAndUndoWhole) {
    ScenarioBench model;
    ASSERT_TRUE(model.service);
    ASSERT_TRUE(model.study);
    EXPECT_NE(model.bench.describeBrowser().find("Study 1"), std::string::npos);
    const std::string before = model.bench.fingerprint();

    const auto scenario = model.staticScenario();
    ASSERT_TRUE(scenario);
    const std::string after = model.bench.fingerprint();
    EXPECT_EQ(host::PluginEventManager::instance().count(host::PluginEvent::ScenarioAdded), 1U);
    const auto children = childNames(scenario);
    // Each entry is a child's type, a colon and its name, so the export settings, which have no
    // name, end in the colon. The whole vector is compared, which fixes the order of the children
    // as well as their number.
    const std::vector<std::string> expected{
        "Simulation.Modeling.ScenarioModelReps:Model Representations",
        "Simulation.Modeling.SeqScenarioLoadsConstraints:Loads and Constraints",
        "Simulation.Modeling.SimSettings:StudyManager::SimulationSettings",
        "Simulation.Modeling.SimulationStatus:StudyManager::SimulationStatus",
        "Simulation.Modeling.ExportScenarioSettings:",
        "Simulation.Modeling.StaticScenario:Event",
        "Simulation.Modeling.StaticScenario:Event",
    };
    EXPECT_EQ(children, expected);
    // The step comes from getSteps; none of the children listed above carries its name.
    const auto steps = scenario->getSteps();
    ASSERT_EQ(steps.size(), 1U);
    EXPECT_EQ(utf8(steps[0]->getName()), "Linear Static Step");
    const auto settings = as<Zyn::EOM::IEOMScenarioInterface>(steps[0])->getSimulationSettings();
    Zyn::ZynAny_22_3 increments;
    std::int64_t count = 0;
    // The value passes through two checks: the settings must know the key, and the any must hold
    // something that can be extracted as a 64-bit integer. If either fails, count would keep its 0
    // and say nothing about the setting.
    ASSERT_TRUE(settings->getNamedValue(u"KQV_NumberOfIncrements", increments));
    ASSERT_TRUE(increments >>= count);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(settings->getFirstPreset(), 0);
    EXPECT_NE(model.bench.describeBrowser().find("Static A"), std::string::npos);

    // Four undos go past the scenario's creation to three steps before it. Three redos then lead
    // back to the state just before the creation, and the fourth brings the scenario. So the
    // creation is one step, and the earlier state is reached by redo as well.
    ASSERT_TRUE(model.bench.undo());
    ASSERT_TRUE(model.bench.undo());
    ASSERT_TRUE(model.bench.undo());
    ASSERT_TRUE(model.bench.undo());
    ASSERT_TRUE(model.bench.redo());
    ASSERT_TRUE(model.bench.redo());
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), after);
}

TEST(ScenarioJourney, EventsAreAddedSwitchedOnAndDuplicatedWithNotices) {
    ScenarioBench model;
    const auto scenario = model.staticScenario();
    // The handler is registered after the scenario is made, so the single notice it holds below
    // comes from createEvent. The service itself takes the registration, through another of its
    // interfaces.
    const auto handler = Zyn::Framework::makeObject<RecordingHandler>();
    const auto holder = as<modeling::IW2PropertyChangeHolderInterface>(model.service);
    ASSERT_TRUE(holder->addPropertyChangeHandler(handler).isOk());
    const auto step = scenario->getSteps()[0];
    EntityPointer event;
    model.bench.act([&] { event = model.service->createEvent(step); });
    ASSERT_TRUE(event);
    EXPECT_EQ(handler->heard, (std::vector<std::string>{"panel:StaticEventList"}));

    const auto scenarioId = static_cast<std::int32_t>(scenario->getEntityReference().objectId());
    const auto eventId = static_cast<std::int32_t>(event->getEntityReference().objectId());
    const auto set = as<Zyn::EOM::IEOMModelLoadEventInterface>(model.force)->getLoadDefinitionSet();
    // The set hands out definition objects, while the service works with entity ids. The factory
    // finds the entity that stands for the object, and its reference supplies the id.
    const auto definition =
        host::ServiceHelper::getEntityFactory()->getEntityForObject(set->getDefinitions()[1]);
    const std::string beforeSwitch = model.bench.fingerprint();
    // Load and constraint are switched on in one act and so make one undo step. The fingerprint
    // before it is taken with the event already present.
    model.bench.act([&] {
        model.service->activateEventLoad(
            scenarioId, eventId, static_cast<std::int32_t>(model.force->getEntityReference().objectId()),
            static_cast<std::int32_t>(definition->getEntityReference().objectId()));
        model.service->activateEventConstraint(
            scenarioId, eventId, static_cast<std::int32_t>(model.fixed->getEntityReference().objectId()));
    });
    modeling::ZynIBucklingScenarioBizLogicInterface::Ids loadEvents;
    modeling::ZynIBucklingScenarioBizLogicInterface::Ids loads;
    modeling::ZynIBucklingScenarioBizLogicInterface::Ids constraints;
    model.service->getEventLoadsAndConstraints(scenarioId, eventId, loadEvents, loads, constraints);
    ASSERT_EQ(loads.size(), 1U);
    EXPECT_EQ(loads[0], static_cast<int>(definition->getEntityReference().objectId()));
    EXPECT_EQ(constraints.size(), 1U);

    // The panel lists what the scenario may use, with the definition in use.
    Zyn::ZynSequence<modeling::ScenarioLoadEventInfo> available;
    Zyn::ZynSequence<modeling::ScenarioConstraintEventInfo> availableConstraints;
    model.service->getAvailableLoadsAndConstraints(scenarioId, available, availableConstraints);
    ASSERT_EQ(available.size(), 1U);
    // The definition switched on was read from index 1 of the force's set, yet the listing offers
    // a single reference for this load, and the active one is that definition.
    EXPECT_EQ(available[0].definitionRefs.size(), 1U);
    EXPECT_EQ(available[0].activeDefinitionRef, definition->getEntityReference());
    ASSERT_EQ(availableConstraints.size(), 1U);
    EXPECT_EQ(utf8(availableConstraints[0].secondaryText), "clamped");

    EntityPointer copy;
    model.bench.act([&] { copy = model.service->duplicateEvent(scenario, event); });
    ASSERT_TRUE(copy);
    // The lists are filled again for the copy's id. They held one entry each from the original
    // event, so sizes of 1 mean that the copy has its own load and constraint and that the old
    // entries were replaced.
    model.service->getEventLoadsAndConstraints(
        scenarioId, static_cast<std::int32_t>(copy->getEntityReference().objectId()), loadEvents, loads,
        constraints);
    EXPECT_EQ(loads.size(), 1U);
    EXPECT_EQ(constraints.size(), 1U);

    // The first undo removes the copy and the second takes back both switches. The event stays,
    // because it was made before the fingerprint being compared.
    ASSERT_TRUE(model.bench.undo());
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), beforeSwitch);
}

// The panel's new and duplicated events show in the browser where the step's other events stand,
// each with its loads and constraints: under a linear-static scenario, under a buckling step.
TEST(ScenarioJourney, AnAddedOrDuplicatedEventShowsBesideTheStepsOtherEvents) {
    ScenarioBench model;
    const auto linearStatic = as<drovek::vorla::appfw::IEntityInterface>(model.staticScenario());
    const auto buckling = model.bucklingScenario();
    ASSERT_TRUE(linearStatic && buckling);
    const auto bucklingSteps = buckling->getSteps();
    ASSERT_EQ(bucklingSteps.size(), 2U);
    const EntityPointer bucklingScenario = as<drovek::vorla::appfw::IEntityInterface>(buckling);
    // The place where an event is shown depends on the kind of scenario, so each case names it
    // separately from the step: a static scenario shows the event under itself, a buckling
    // scenario under the step that owns it.
    struct Case {
        EntityPointer scenario;
        EntityPointer step;
        EntityPointer shownUnder;
    };
    const auto staticSteps = as<modeling::IScenarioExEntityInterface>(linearStatic)->getSteps();
    const std::array<Case, 2> cases{{{linearStatic, staticSteps[0], linearStatic},
                                     {bucklingScenario, bucklingSteps[1], bucklingSteps[1]}}};
    for (const auto& [scenario, step, shownUnder] : cases) {
        SCOPED_TRACE(utf8(scenario->getName()));
        // The fingerprint is taken anew for each case, and each case undoes its copy and then its
        // event. The second case thus starts from the same model as the first.
        const std::string before = model.bench.fingerprint();
        EntityPointer event;
        model.bench.act([&] { event = model.service->createEvent(step); });
        ASSERT_TRUE(event);
        EXPECT_EQ(host::browserParentOf(event), shownUnder);
        // A new event already has its container for loads and constraints as its one browser
        // child, although nothing has been switched on yet.
        const auto below = host::browserChildrenOf(event);
        ASSERT_EQ(below.size(), 1U);
        EXPECT_EQ(utf8(below[0]->getTypeName()), "Simulation.Modeling.SeqScenarioLoadsConstraints");
        EntityPointer copy;
        model.bench.act([&] { copy = model.service->duplicateEvent(scenario, event); });
        ASSERT_TRUE(copy);
        EXPECT_EQ(host::browserParentOf(copy), shownUnder);
        ASSERT_TRUE(model.bench.undo());
        ASSERT_TRUE(model.bench.undo());
        EXPECT_EQ(model.bench.fingerprint(), before);
        // The pointer still refers to the event after the undo, so the browser can be asked about
        // it; what has to be gone is its node.
        EXPECT_FALSE(host::hasBrowserNode(event));
    }
}

TEST(ScenarioJourney, ABucklingScenarioForAPartTakesTheModelsLoadsAndConstraints) {
    ScenarioBench model;
    const auto part = model.addPart("Bracket");
    ASSERT_TRUE(part);
    Zyn::ZynSmartPointer<modeling::IBucklingScenarioEntityInterface> scenario;
    model.bench.act([&] {
        EXPECT_EQ(model.service->autoCreateBuckling(part->getEntityReference(), scenario).status(), 0);
    });
    ASSERT_TRUE(scenario);
    EXPECT_EQ(utf8(scenario->getName()), "Buckling Bracket");
    const auto steps = scenario->getSteps();
    // A scenario made for a part has the buckling step alone, while the one from the bench's
    // bucklingScenario has two steps. Index 0 is therefore the buckling step here and index 1 is
    // there.
    ASSERT_EQ(steps.size(), 1U);
    EXPECT_EQ(utf8(steps[0]->getName()), "Buckling");
    const auto events = scenario->getEvents();
    ASSERT_EQ(events.size(), 1U);
    // The event came with the scenario, and no activate call is made in this test. The load
    // definition and the constraint found on it were switched on by autoCreateBuckling.
    const auto switched = scenariotest::switchedOn(events[0]);
    EXPECT_EQ(switched.loads, std::vector<std::string>{"D1"});
    EXPECT_EQ(switched.constraints, 1U);
    const auto settings = as<Zyn::EOM::IEOMBucklingSimulationSettingsInterface>(
        as<Zyn::EOM::IEOMScenarioInterface>(steps[0])->getSimulationSettings());
    EXPECT_EQ(settings->getNumModes(), 10);
}

TEST(ScenarioJourney, RefusedCallsLeaveModelAndUndoStackAsTheyWere) {
    ScenarioBench model;
    const auto scenario = model.staticScenario();
    const std::string before = model.bench.fingerprint();
    // The fingerprint covers the model and the count covers the undo stack. An empty step left
    // behind by a refusal would change the count and might leave the fingerprint as it was.
    const std::size_t steps = model.bench.undoStack().undoCount();
    Zyn::ZynSmartPointer<modeling::IBucklingScenarioEntityInterface> buckling;
    // The first call names the real study and passes 0 last, the second passes 1 but names an
    // unknown study, and the third hands removeEvent a step where an event belongs. All three
    // share one act, which must add no undo step.
    model.bench.act([&] {
        EXPECT_EQ(
            model.service
                ->createBucklingScenario(model.study->getEntityReference(), u"B", u"", false, 0, buckling)
                .status(),
            Refused);
        EXPECT_EQ(
            model.service
                ->createBucklingScenario(host::EntityReference(0, 999999), u"B", u"", false, 1, buckling)
                .status(),
            Refused);
        EXPECT_EQ(
            model.service
                ->removeEvent(scenario->getEntityReference(), scenario->getSteps()[0]->getEntityReference())
                .status(),
            Refused);
    });
    EXPECT_FALSE(buckling);
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
}

// The panel's listing after the loads and constraints an event switched on were deleted: reading it
// is no step of its own and leaves the model as it was; what it shows leaves the deleted ones out,
// and the undo of the deletion finds them switched on again.
TEST(ScenarioJourney, ListingAfterADeletionMakesNoStepAndTheUndoBringsTheSwitchesBack) {
    ScenarioBench model;
    const auto scenario = model.staticScenario();
    const auto step = scenario->getSteps()[0];
    EntityPointer event;
    model.bench.act([&] { event = model.service->createEvent(step); });
    ASSERT_TRUE(event);
    const auto scenarioId = static_cast<std::int32_t>(scenario->getEntityReference().objectId());
    const auto eventId = static_cast<std::int32_t>(event->getEntityReference().objectId());
    const auto forceId = static_cast<std::int32_t>(model.force->getEntityReference().objectId());
    const auto fixedId = static_cast<std::int32_t>(model.fixed->getEntityReference().objectId());
    const auto set = as<Zyn::EOM::IEOMModelLoadEventInterface>(model.force)->getLoadDefinitionSet();
    const auto definition =
        host::ServiceHelper::getEntityFactory()->getEntityForObject(set->getDefinitions()[0]);
    model.bench.act([&] {
        model.service->activateEventLoad(
            scenarioId, eventId, forceId,
            static_cast<std::int32_t>(definition->getEntityReference().objectId()));
        model.service->activateEventConstraint(scenarioId, eventId, fixedId);
    });
    ASSERT_EQ(scenariotest::switchedOn(event).loads.size(), 1U);
    const std::string switched = model.bench.fingerprint();
    // Both entities go in one deleteEntities call, so a single undo brings the load and the
    // constraint back together.
    host::EntityReferenceSequence both;
    both.push_back(model.force->getEntityReference());
    both.push_back(model.fixed->getEntityReference());
    ASSERT_TRUE(model.bench.deleteEntities(both).isOk());
    const std::string deleted = model.bench.fingerprint();
    const std::size_t steps = model.bench.undoStack().undoCount();

    Zyn::ZynSequence<modeling::ScenarioLoadEventInfo> available;
    Zyn::ZynSequence<modeling::ScenarioConstraintEventInfo> availableConstraints;
    modeling::ZynIBucklingScenarioBizLogicInterface::Ids loadEvents;
    modeling::ZynIBucklingScenarioBizLogicInterface::Ids loads;
    modeling::ZynIBucklingScenarioBizLogicInterface::Ids constraints;
    // The readings are wrapped in an act on purpose: if listing tidied away the deleted entries by
    // writing to the model, that write would become a step and raise the undo count.
    model.bench.act([&] {
        model.service->getAvailableLoadsAndConstraints(scenarioId, available, availableConstraints);
        model.service->getEventLoadsAndConstraints(scenarioId, eventId, loadEvents, loads, constraints);
    });
    EXPECT_TRUE(available.empty());
    EXPECT_TRUE(availableConstraints.empty());
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(constraints.empty());
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
    EXPECT_EQ(model.bench.fingerprint(), deleted);

    // One undo reaches the deletion because the listing put nothing on top of it. The ids noted at
    // the start are used again afterwards, so the restored entities must come back under the same
    // ids.
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), switched);
    model.service->getEventLoadsAndConstraints(scenarioId, eventId, loadEvents, loads, constraints);
    EXPECT_EQ(loadEvents, (modeling::ZynIBucklingScenarioBizLogicInterface::Ids{forceId}));
    EXPECT_EQ(constraints, (modeling::ZynIBucklingScenarioBizLogicInterface::Ids{fixedId}));
}

TEST(ScenarioJourney, ARunChecksTheStepsLeavesResultsAndShowsTheValidationContainers) {
    ScenarioBench model;
    const auto part = model.addPart("Bracket");
    Zyn::ZynSmartPointer<modeling::IBucklingScenarioEntityInterface> scenario;
    // The status is dropped here because the pointer is asserted right after, and the creation
    // itself is tested elsewhere.
    model.bench.act([&] { (void)model.service->autoCreateBuckling(part->getEntityReference(), scenario); });
    ASSERT_TRUE(scenario);
    const std::string before = model.bench.fingerprint();
    Zyn::Nalv::SimulationResult outcome;
    model.bench.act(
        [&] { EXPECT_TRUE(model.service->runScenario(scenario->getEntityReference(), outcome).isOk()); });
    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(outcome.code, 0);
    const auto step = scenario->getSteps()[0];
    const auto settings = as<Zyn::EOM::IEOMScenarioInterface>(step)->getSimulationSettings();
    EXPECT_EQ(settings->getChannel(), host::Simulation::simulationChannel());
    // The container belongs to the step, but its name is built from the scenario's: "Buckling
    // Bracket" gives "Buckling Bracket Validation".
    const auto container = as<modeling::IValidationContainerAccessInterface>(step)->getValidationContainer();
    ASSERT_TRUE(container);
    EXPECT_EQ(utf8(container->getName()), "Buckling Bracket Validation");
    EXPECT_TRUE(container->isMarked());
    EXPECT_EQ(utf8(container->getParent()->getName()), utf8(step->getName()));
    // For a buckling scenario the results are read from the event, whereas the modes tests read
    // them from the scenario itself.
    const auto event = as<modeling::IScenarioExEntityInterface>(scenario->getEvents()[0]);
    const auto firstResults = event->getResultsEntity();
    ASSERT_FALSE(firstResults.isNull());

    // A second run takes the first run's results away before it leaves its own.
    model.bench.act(
        [&] { EXPECT_TRUE(model.service->runScenario(scenario->getEntityReference(), outcome).isOk()); });
    EXPECT_NE(event->getResultsEntity().target(), firstResults.target());
    // The total is checked along with the identity: a new results entity on the event would not by
    // itself show that the earlier one is gone from the model.
    EXPECT_EQ(
        host::ServiceHelper::getEntityFactory()->getEntitiesOfType(host::entitytype::ScenarioResults).size(),
        1U);

    // What is no scenario is refused and nothing runs.
    model.bench.act([&] {
        EXPECT_EQ(model.service->runScenario(model.fixed->getEntityReference(), outcome).status(), Refused);
    });
    // Two undos match the two completed runs. The refused run in between must have added no step,
    // or the second undo would stop one run short of the starting fingerprint.
    ASSERT_TRUE(model.bench.undo());
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

// The scenario services the loaded library hands out answer the full names the framework files
// them under: the component's prefix and their class name.
TEST(ScenarioJourney, TheScenarioServicesAnswerTheirFullNames) {
    host::Workbench bench;
    Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
    registry.narrowFrom(host::ServiceHelper::getBizLogicService().target(), false);
    ASSERT_TRUE(registry);
    using Info = Zyn::Framework::ZynIServiceInfoInterface;
    // The lambda is generic because the services come back from different calls with pointer types
    // that may differ; each is converted to the interface that tells its name.
    const auto infoOf = [](const auto& service) { return as<Info>(service); };
    struct Filed {
        Zyn::ZynSmartPointer<Info> info;
        std::string name;
    };
    // The services are reached in three ways: by the feature's command name, by a data-service
    // key, and through a getter of the registry. The linear-static command is answered by the
    // buckling service, which also makes the static scenarios.
    const std::vector<Filed> filed{
        {infoOf(host::RegistryAccess::featureService("CreateLinearStaticScenario")),
         "drovek.vorla.plugin.modeling.BizLogic:BucklingScenarioBizLogicSS"},
        {infoOf(host::RegistryAccess::featureService("ShowExportScenarioSettings")),
         "drovek.vorla.plugin.modeling.BizLogic:ExportScenarioSettingsBizLogicSS"},
        {infoOf(registry->getFeatureDataService("SimSettings_BizLogic")),
         "drovek.vorla.plugin.modeling.BizLogic:SimulationSettingsDataSS"},
        {infoOf(registry->getModeAnalysisBizLogic()),
         "drovek.vorla.plugin.modeling.BizLogic:ModeAnalysisBizLogic"},
    };
    for (const auto& [info, name] : filed) {
        ASSERT_TRUE(info) << name;
        EXPECT_EQ(info->getName(), name);
    }
}

}  // namespace

// What the scenario panel shows of a scenario's status: its "EntityStatus" property.
std::int32_t shownStatus(const EntityPointer& scenario) {
    Zyn::ZynAny_22_3 value;
    // Starting from -1 keeps a failed reading from passing as status 0, which the test below
    // expects before a run. The checks are of the non-fatal kind because gtest's fatal ones cannot
    // be used in a function that returns a value.
    std::int32_t status = -1;
    EXPECT_TRUE(scenario->getProperty(host::propertykey::EntityStatus, value).isOk());
    EXPECT_TRUE(value >>= status);
    return status;
}

// A linear-static or a buckling scenario shows the status its run left as soon as the run is done,
// within the run's step: a later step (a rename) neither carries nor reverts it, the undo of the
// run takes it back and the redo brings it again.
TEST(ScenarioJourney, AScenarioShowsTheStatusOfItsRunInTheRunsOwnStep) {
    ScenarioBench model;
    const auto buckling = model.bucklingScenario();
    const std::vector<EntityPointer> scenarios{
        as<drovek::vorla::appfw::IEntityInterface>(model.staticScenario()),
        as<drovek::vorla::appfw::IEntityInterface>(buckling)};
    for (const auto& scenario : scenarios) {
        ASSERT_TRUE(scenario);
        SCOPED_TRACE(utf8(scenario->getName()));
        // The starting status has to be known, since the undo of the run is later expected to lead
        // back to exactly this 0.
        ASSERT_EQ(shownStatus(scenario), 0);
        Zyn::Nalv::SimulationResult outcome;
        model.bench.act(
            [&] { EXPECT_TRUE(model.service->runScenario(scenario->getEntityReference(), outcome).isOk()); });
        // The status is read from the simulation status object and then compared with the property
        // the panel shows, so the two have to agree. The check against 0 matters: an untouched
        // status would make them agree without the run having written anything.
        const std::int32_t ran =
            as<Zyn::EOM::IEOMScenarioInterface>(scenario)->getSimulationStatus()->getStatus();
        ASSERT_NE(ran, 0);
        EXPECT_EQ(shownStatus(scenario), ran);
        const std::string afterRun = model.bench.fingerprint();

        modeling::DataBunch rename;
        rename.setValue(host::propertykey::Name, icu::UnicodeString(u"Renamed"));
        // The rename stands for any later step. If the shown status were written only with the
        // next change, it would first appear here, and undoing the rename would take it away
        // again.
        model.bench.act([&] { EXPECT_TRUE(host::EditEntityHelper(scenario).setProperties(rename).isOk()); });
        EXPECT_EQ(shownStatus(scenario), ran);
        ASSERT_TRUE(model.bench.undo());
        EXPECT_EQ(shownStatus(scenario), ran);
        EXPECT_EQ(model.bench.fingerprint(), afterRun);

        // The rename is already undone, so this undo reaches the run itself. The redo then
        // restores the status and the whole fingerprint, and leaves the run in place when the loop
        // moves on to the next scenario.
        ASSERT_TRUE(model.bench.undo());
        EXPECT_EQ(shownStatus(scenario), 0);
        ASSERT_TRUE(model.bench.redo());
        EXPECT_EQ(shownStatus(scenario), ran);
        EXPECT_EQ(model.bench.fingerprint(), afterRun);
    }
}
