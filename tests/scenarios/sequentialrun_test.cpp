// A sequential scenario run through the loaded library: the results of an earlier run leave the
// steps first, every step reports on the simulation channel, a run whose checks found something
// shows the linear-statics step's validation container, and the one-shot handler hears the end.

#include <gtest/gtest.h>

#include <vector>

#include "host/api/commands/cmdinvoker.h"
#include "host/api/keys/scenarios.h"
#include "host/api/solver/simulation.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/api/isequentialscenariosbizlogic.h"
#include "tests/scenarios/scenariotestsupport.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::EntityPointer;
using scenariotest::as;
using scenariotest::Refused;
using scenariotest::RunDone;
using scenariotest::ScenarioBench;
using scenariotest::utf8;
constexpr std::int32_t Findings = 3103;

struct SequenceBench {
    ScenarioBench model;
    modeling::ISequentialScenariosBizLogic* logic =
        host::RegistryAccess::feature<modeling::ISequentialScenariosBizLogic>("RunSeqScenario");
    EntityPointer scenario;
    EntityPointer staticStep;

    // "Seq" with a linear-statics step whose event switches nothing on, and a modes step, each
    // with its entity and its status entity.
    SequenceBench() {
        model.bench.act([&] {
            const auto factory = host::ServiceHelper::getEntityFactory();
            scenario =
                factory->createEntity(host::entitytype::SeqDynamicScenario, u"Seq", model.study, false);
            const auto tree = as<Zyn::EOM::IEOMScenarioInterface>(scenario);
            tree->setLevel(static_cast<std::int32_t>(host::ScenarioLevel::Scenario));
            for (const auto* cls :
                 {host::objectclass::LinearStaticsScenario, host::objectclass::ModesScenario}) {
                const auto step = tree->addStep(cls, u"Step");
                (void)step->addEvent(u"Event");
                const auto entity =
                    factory->createEntityForObject(as<Zyn::EOM::IEOMObjectInterface>(step), {});
                (void)factory->createEntityForObject(
                    as<Zyn::EOM::IEOMObjectInterface>(step->getSimulationStatus()), {});
                if (staticStep.isNull()) {
                    staticStep = entity;
                }
            }
        });
    }
    Zyn::ZynResult_22_3 run(const EntityPointer& target, Zyn::Nalv::SimulationResult& outcome) {
        Zyn::ZynResult_22_3 result;
        model.bench.act(
            [&] { result = logic->runSequentialScenario(target->getEntityReference(), outcome); });
        return result;
    }
};

std::size_t resultsCount() {
    return host::ServiceHelper::getEntityFactory()
        ->getEntitiesOfType(host::entitytype::ScenarioResults)
        .size();
}

TEST(SequentialRun, DiscardsEarlierResultsShowsTheFindingsAndTellsTheHandlerOnce) {
    SequenceBench sequence;
    ASSERT_NE(sequence.logic, nullptr);
    RunDone done;
    sequence.logic->setRunDoneHandler(&done);
    Zyn::Nalv::SimulationResult outcome;
    EXPECT_TRUE(sequence.run(sequence.scenario, outcome).isOk());
    EXPECT_EQ(outcome.code, Findings);
    EXPECT_EQ(done.heard, std::vector<std::int32_t>{Findings});
    const auto container =
        as<modeling::IValidationContainerAccessInterface>(sequence.staticStep)->getValidationContainer();
    ASSERT_TRUE(container);
    EXPECT_EQ(utf8(container->getName()), "Seq Validation");
    EXPECT_TRUE(container->isMarked());
    EXPECT_NE(sequence.model.bench.describeBrowser().find("Seq Validation"), std::string::npos);
    for (const auto& step : as<Zyn::EOM::IEOMScenarioInterface>(sequence.scenario)->getSteps()) {
        EXPECT_EQ(step->getSimulationSettings()->getChannel(), host::Simulation::simulationChannel());
    }
    const std::size_t afterFirst = resultsCount();
    EXPECT_EQ(afterFirst, 2U);

    // The second run takes the first run's results away, and tells no one.
    EXPECT_TRUE(sequence.run(sequence.scenario, outcome).isOk());
    EXPECT_EQ(resultsCount(), afterFirst);
    EXPECT_EQ(done.heard.size(), 1U);
}

TEST(SequentialRun, WhatIsNoSequentialScenarioIsRefusedAndKeepsItsResults) {
    SequenceBench sequence;
    Zyn::Nalv::SimulationResult outcome;
    ASSERT_TRUE(sequence.run(sequence.scenario, outcome).isOk());
    const std::string before = sequence.model.bench.fingerprint();
    EXPECT_EQ(sequence.run(sequence.staticStep, outcome).status(), Refused);
    EXPECT_EQ(sequence.model.bench.fingerprint(), before);
}

// The host's command row reaches the same object: the named scenario runs, while a step, or a
// call naming nothing, is refused and changes nothing.
TEST(SequentialRun, TheRunCommandRunsTheNamedScenarioAndRefusesTheRest) {
    SequenceBench sequence;
    RunDone done;
    sequence.logic->setRunDoneHandler(&done);
    const auto invoke = [&](const EntityPointer& target) {
        modeling::DataBunch bundle;
        if (!target.isNull()) {
            bundle.setValue(host::scenariokey::SequentialScenario, target->getEntityReference());
        }
        Zyn::ZynResult_22_3 result;
        sequence.model.bench.act([&] {
            result = host::CmdInvoker("RunSeqScenario", host::plugins::ModelingPlugin).invoke(bundle);
        });
        return result;
    };
    const std::string before = sequence.model.bench.fingerprint();
    EXPECT_EQ(invoke(sequence.staticStep).status(), Refused);
    EXPECT_EQ(invoke({}).status(), Refused);
    EXPECT_EQ(sequence.model.bench.fingerprint(), before);
    EXPECT_TRUE(done.heard.empty());

    EXPECT_TRUE(invoke(sequence.scenario).isOk());
    EXPECT_EQ(resultsCount(), 2U);
    EXPECT_EQ(done.heard, std::vector<std::int32_t>{Findings});
}

}  // namespace
