// Modes scenarios driven through the loaded library as the host's modes-scenario commands drive
// them: made under a study or for a part, announced when added and removed, given their model
// representation and what they take, run with the user's answer to the runner's question, and
// clearance checks whose status the check's own handler writes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/base/zynserviceobjectimpl.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/scenarios.h"
#include "host/api/observers/plugineventmanager.h"
#include "host/api/solver/simulation.h"
#include "plugins/modelingplugin/api/iscenariobizlogic.h"
#include "tests/scenarios/scenariotestsupport.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::EntityPointer;
using scenariotest::as;
using scenariotest::Refused;
using scenariotest::RunDone;
using scenariotest::ScenarioBench;
using scenariotest::utf8;
// These are the values the tests give to setQueryMode. With 1 the run puts its question to
// GuiExecutive, where a scripted answer waits; with 2 the answer is no and no question is
// recorded.
constexpr std::int32_t AskTheUser = 1;
constexpr std::int32_t AnswerNo = 2;

// Members are initialised in the order they are declared, so the bench is built before the feature
// is looked up in the registry. Placing logic above model would reverse that.
struct ModesBench {
    ScenarioBench model;
    // A plain pointer adds nothing to the service's reference count, which matters to the test
    // that compares that count before and after a run.
    modeling::IScenarioBizlogic* logic =
        host::RegistryAccess::feature<modeling::IScenarioBizlogic>("CreateModesScenario");

    EntityPointer modesScenario(const char16_t* name) {
        EntityPointer created;
        model.bench.act([&] {
            // A failure here is recorded but does not stop the helper, which then returns whatever
            // the call left in the pointer. A test that goes on to use the scenario has to check
            // it first.
            EXPECT_TRUE(
                logic->createModesScenario(model.study->getEntityReference(), name, u"", created).isOk());
        });
        return created;
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMModesSimulationSettingsInterface> settingsOf(
        const EntityPointer& scenario) {
        return as<Zyn::EOM::IEOMModesSimulationSettingsInterface>(
            as<Zyn::EOM::IEOMScenarioInterface>(scenario)->getSimulationSettings());
    }
    // The run has its own act, so a single undo takes it back. The outcome belongs to the caller
    // and may be reused for several runs, as the tests below do.
    Zyn::ZynResult_22_3 run(const EntityPointer& scenario, Zyn::Nalv::SimulationResult& outcome) {
        Zyn::ZynResult_22_3 result;
        model.bench.act([&] { result = logic->runScenario(scenario->getEntityReference(), outcome); });
        return result;
    }
    // A transient scenario with one linear-statics step, checked as a clearance run.
    EntityPointer clearanceScenario(bool withEmptyEvent) {
        EntityPointer entity;
        model.bench.act([&] {
            entity = host::ServiceHelper::getEntityFactory()->createEntity(
                host::entitytype::TransientDynamicScenario, u"Clearance", EntityPointer(), false);
            const auto step = as<Zyn::EOM::IEOMScenarioInterface>(entity)->addStep(
                host::objectclass::LinearStaticsScenario, u"Check");
            // This switch decides the status the check ends with: a step without events gives 4,
            // and a step with one event that holds nothing gives 5.
            if (withEmptyEvent) {
                (void)step->addEvent(u"Empty");
            }
        });
        return entity;
    }
};

TEST(ModesScenario, IsMadeUnderTheStudyAnnouncedAndRemovedWithItsEvents) {
    ModesBench modes;
    ASSERT_NE(modes.logic, nullptr);
    auto& events = host::PluginEventManager::instance();
    // The event manager is shared through instance(), so the count is read first and the creation
    // is judged by the difference of one.
    const std::size_t addedBefore = events.count(host::PluginEvent::ScenarioAdded);
    const auto scenario = modes.modesScenario(u"Modes A");
    ASSERT_TRUE(scenario);
    EXPECT_EQ(events.count(host::PluginEvent::ScenarioAdded), addedBefore + 1);
    EXPECT_EQ(utf8(scenario->getName()), "Modes A");
    EXPECT_EQ(modes.settingsOf(scenario)->getNumModes(), 10);
    EXPECT_FALSE(modes.settingsOf(scenario)->getWriteOutput());
    EXPECT_EQ(as<modeling::ISimulationStatusEntityInterface>(
                  as<modeling::IScenarioEntityInterface>(scenario)->getSimulationStatusEntity())
                  ->getSimulationStatus(),
              0);
    EXPECT_NE(modes.model.bench.describeBrowser().find("Modes A"), std::string::npos);

    // An unknown study leaves the caller's pointer as it was.
    EntityPointer kept = scenario;
    modes.model.bench.act([&] {
        EXPECT_EQ(
            modes.logic->createModesScenario(host::EntityReference(0, 999999), u"X", u"", kept).status(),
            Refused);
    });
    EXPECT_EQ(kept.target(), scenario.target());

    ASSERT_TRUE(modes.model.bench.deleteEntity(scenario->getEntityReference()).isOk());
    EXPECT_EQ(events.count(host::PluginEvent::ScenarioRemoved), 1U);
}

TEST(ModesScenario, ARunAsksTheUserAsItsSettingsSayAndTellsTheHandlerOnce) {
    ModesBench modes;
    const auto scenario = modes.modesScenario(u"Modes A");
    // The logic receives the address of this object, so it has to stay alive until the run that
    // reports to it has finished.
    RunDone done;
    modes.model.bench.act([&] { modes.settingsOf(scenario)->setQueryMode(AskTheUser); });
    host::GuiExecutive::instance().scriptAnswer(host::Question, Zyn::ZynAny_22_3(false));
    modes.logic->setRunDoneHandler(&done);
    Zyn::Nalv::SimulationResult outcome;
    // A run the user declines is still a successful call. The no shows up in outcome.completed and
    // in the handler's withoutResult count, so a caller that looks at the result alone would take
    // it for a finished run.
    EXPECT_TRUE(modes.run(scenario, outcome).isOk());
    EXPECT_EQ(done.withoutResult, 1);
    EXPECT_TRUE(done.heard.empty());
    EXPECT_EQ(host::GuiExecutive::instance().notificationsNamed(host::Question).size(), 1U);
    EXPECT_FALSE(outcome.completed);
    // The channel is written to the settings even though the user's answer stopped the run.
    EXPECT_EQ(modes.settingsOf(scenario)->getChannel(), host::Simulation::simulationChannel());

    // Told once: the next run reaches no one.
    host::GuiExecutive::instance().scriptAnswer(host::Question, Zyn::ZynAny_22_3(true));
    EXPECT_TRUE(modes.run(scenario, outcome).isOk());
    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(done.withoutResult, 1);
    EXPECT_TRUE(done.heard.empty());

    // Mode 2 answers no without asking.
    modes.model.bench.act([&] { modes.settingsOf(scenario)->setQueryMode(AnswerNo); });
    // The first run used up the registration, so the handler has to be set again before it can
    // hear of this one. Its count then goes from 1 to 2, while the number of questions stays at
    // the two asked earlier.
    modes.logic->setRunDoneHandler(&done);
    EXPECT_TRUE(modes.run(scenario, outcome).isOk());
    EXPECT_EQ(done.withoutResult, 2);
    EXPECT_EQ(host::GuiExecutive::instance().notificationsNamed(host::Question).size(), 2U);
}

// A modes scenario run again shows the results of its latest run only: the second run's results take
// the place of the first's, and the undo of the second run brings the first's back.
TEST(ModesScenario, ASecondRunsResultsTakeThePlaceOfTheFirsts) {
    ModesBench modes;
    const auto scenario = modes.modesScenario(u"Modes A");
    const auto results = [] {
        return host::ServiceHelper::getEntityFactory()->getEntitiesOfType(host::entitytype::ScenarioResults);
    };
    Zyn::Nalv::SimulationResult outcome;
    ASSERT_TRUE(modes.run(scenario, outcome).isOk());
    const auto first = as<modeling::IScenarioExEntityInterface>(scenario)->getResultsEntity();
    ASSERT_FALSE(first.isNull());
    // The factory is asked afresh at each call of results(). An equal count after the second run,
    // together with a different results entity, means one was removed for the one added.
    const std::size_t count = results().size();
    const std::string afterFirst = modes.model.bench.fingerprint();

    ASSERT_TRUE(modes.run(scenario, outcome).isOk());
    EXPECT_EQ(results().size(), count);
    const auto second = as<modeling::IScenarioExEntityInterface>(scenario)->getResultsEntity();
    EXPECT_NE(second.target(), first.target());
    // The scenario's own children are counted as well, since the factory's total says nothing
    // about which results hang under this scenario.
    std::size_t shown = 0;
    for (const auto& child : scenario->getChildren()->getEntities()) {
        shown += child->getTypeName() == host::entitytype::ScenarioResults ? 1 : 0;
    }
    EXPECT_EQ(shown, 1U);

    // One undo has to do two things here, removing the second results and restoring the first, so
    // both changes must belong to the same step.
    ASSERT_TRUE(modes.model.bench.undo());
    EXPECT_EQ(modes.model.bench.fingerprint(), afterFirst);
}

// The runner asks the logic only while it runs: a run that kept its counted hold on the logic would
// keep the logic alive after the registry lets it go.
TEST(ModesScenario, ARunLeavesNoHoldOnTheLogic) {
    ModesBench modes;
    const auto* counted = dynamic_cast<const Zyn::Framework::ZynServiceObjectCore*>(modes.logic);
    ASSERT_NE(counted, nullptr);
    // The count is read before the scenario is made, so the final comparison covers the creation
    // as well as the run.
    const std::uint32_t before = counted->referenceCount();
    const auto scenario = modes.modesScenario(u"Modes A");
    Zyn::Nalv::SimulationResult outcome;
    EXPECT_TRUE(modes.run(scenario, outcome).isOk());
    EXPECT_EQ(counted->referenceCount(), before);
}

TEST(ModesScenario, WhatIsNoModesScenarioIsRefusedAfterItsStatusIsSet) {
    ModesBench modes;
    const auto staticScenario = modes.model.staticScenario();
    Zyn::Nalv::SimulationResult outcome;
    EXPECT_EQ(modes.run(staticScenario, outcome).status(), Refused);
    // A refusal is not free of effects here: the static scenario exists, so its status has already
    // moved to 1 when the call is turned down. The unknown reference below is refused as well, and
    // neither call marks the outcome as completed.
    EXPECT_EQ(as<modeling::ISimulationStatusEntityInterface>(staticScenario->getSimulationStatusEntity())
                  ->getSimulationStatus(),
              1);
    modes.model.bench.act([&] {
        EXPECT_EQ(modes.logic->runScenario(host::EntityReference(0, 999999), outcome).status(), Refused);
    });
    EXPECT_FALSE(outcome.completed);
}

TEST(ModesScenario, AClearanceRunWritesItsStatusBeforeItReturnsAndTellsTheHandlerOnlyOnce) {
    struct Case {
        bool withEmptyEvent;
        std::int32_t status;
    };
    for (const Case sample : {Case{false, 4}, Case{true, 5}}) {
        // Each case gets a new bench and a new handler, so what the first case heard or wrote
        // cannot count towards the second.
        ModesBench modes;
        const auto clearance = modes.clearanceScenario(sample.withEmptyEvent);
        RunDone done;
        modes.logic->setRunDoneHandler(&done);
        Zyn::Nalv::SimulationResult outcome;
        Zyn::ZynResult_22_3 result;
        std::size_t heardBeforeReturn = 0;
        modes.model.bench.act([&] {
            result = modes.logic->runScenario(clearance->getEntityReference(), outcome);
            // The count is taken inside the act, straight after runScenario returns. Read after
            // the act, it could not tell a handler called during the run from one called when the
            // act closes. That is why the run helper is not used here.
            heardBeforeReturn = done.heard.size();
        });
        EXPECT_TRUE(result.isOk());
        EXPECT_EQ(heardBeforeReturn, 1U);
        const auto step = as<Zyn::EOM::IEOMScenarioInterface>(clearance)->getSteps()[0];
        // The result of the check is read from the step, not from the scenario that owns it.
        EXPECT_EQ(step->getSimulationStatus()->getStatus(), sample.status);

        // The handler the clearance check told is not told again by a modes run.
        const auto scenario = modes.modesScenario(u"Modes A");
        EXPECT_TRUE(modes.run(scenario, outcome).isOk());
        EXPECT_EQ(done.heard.size(), 1U);
    }
}

TEST(ModesScenario, ACheckWithoutStepsIsRefusedWithoutAStatus) {
    ModesBench modes;
    EntityPointer clearance;
    modes.model.bench.act([&] {
        clearance = host::ServiceHelper::getEntityFactory()->createEntity(
            host::entitytype::TransientDynamicScenario, u"Empty", EntityPointer(), false);
    });
    // The scenario is of the type the clearance check accepts, but no step was added. Its refusal
    // has to leave the fingerprint alone, unlike the static scenario's, which comes with a status
    // change.
    const std::string before = modes.model.bench.fingerprint();
    Zyn::Nalv::SimulationResult outcome;
    EXPECT_EQ(modes.run(clearance, outcome).status(), Refused);
    EXPECT_EQ(modes.model.bench.fingerprint(), before);
}

TEST(ModesScenario, AutoCreationTakesTheRepresentationAndTheConstraintEvents) {
    ModesBench modes;
    const auto bracket = modes.model.bench.addPlate("Bracket", {100.0, 50.0, 2.0});
    const auto part =
        host::ServiceHelper::getRootManager()->getEntity(host::EntityReference(0, bracket.instanceEntityId));
    ASSERT_TRUE(part);
    EntityPointer created;
    modes.model.bench.act([&] {
        EXPECT_TRUE(modes.logic->autoCreateModesScenario(part->getEntityReference(), {}, created).isOk());
    });
    ASSERT_TRUE(created);
    EXPECT_EQ(utf8(created->getName()), "Modes " + utf8(part->getName()));
    const auto scenario = as<modeling::IScenarioEntityInterface>(created);
    // The part given to the call becomes the representation itself, so the two targets are
    // compared and not just their names.
    EXPECT_EQ(scenario->getModelRep().target(), part.target());
    EXPECT_EQ(as<Zyn::EOM::IEOMScenarioInterface>(created)->getBoundaryEvents().size(), 1U);

    // The representation it has already changes nothing.
    const std::string before = modes.model.bench.fingerprint();
    modes.model.bench.act([&] {
        EXPECT_TRUE(
            modes.logic->setModelRep(created->getEntityReference(), part->getEntityReference()).isOk());
    });
    EXPECT_EQ(modes.model.bench.fingerprint(), before);

    // What is no part, assembly or representation makes nothing.
    EntityPointer none;
    // A constraint entity exists in the model but is not something a scenario can be made for, so
    // this tests the kind of entity and not an unknown id.
    modes.model.bench.act([&] {
        EXPECT_EQ(
            modes.logic->autoCreateModesScenario(modes.model.fixed->getEntityReference(), {}, none).status(),
            Refused);
    });
    EXPECT_FALSE(none);
}

}  // namespace
