// A sequential scenario run through the loaded library: the results of an earlier run leave the
// steps first, every step reports on the simulation channel, a run whose checks found something
// shows the linear-statics step's validation container, and the one-shot handler hears the end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/commands/cmdinvoker.h"
#include "host/api/damping/damping.h"
#include "host/api/keys/scenarios.h"
#include "host/api/logging/loghelper.h"
#include "host/api/scenarios/frequencyresponse.h"
#include "host/api/solver/simulation.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/damping/systemattributes.h"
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
// Written as a number here, so the tests fail if the code reported for a run with findings
// changes.
constexpr std::int32_t Findings = 3103;

// A sequential scenario "Seq" under the study, with its entity, as the study's tree shows one.
EntityPointer makeSequence(const EntityPointer& study) {
    auto scenario = host::ServiceHelper::getEntityFactory()->createEntity(
        host::entitytype::SeqDynamicScenario, u"Seq", study, false);
    // The level is set through the object interface of the entity just made.
    as<Zyn::EOM::IEOMScenarioInterface>(scenario)->setLevel(
        static_cast<std::int32_t>(host::ScenarioLevel::Scenario));
    return scenario;
}

// A minimal sequence that is sure to have findings: its statics step has an event but no load. The
// modes step is there to show that the run treats every step, not just the first.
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
            scenario = makeSequence(model.study);
            const auto tree = as<Zyn::EOM::IEOMScenarioInterface>(scenario);
            for (const auto* cls :
                 {host::objectclass::LinearStaticsScenario, host::objectclass::ModesScenario}) {
                const auto step = tree->addStep(cls, u"Step");
                (void)step->addEvent(u"Event");
                // Adding a step makes the object alone. Its entity, and below that of its status,
                // have to be asked for separately.
                const auto entity =
                    factory->createEntityForObject(as<Zyn::EOM::IEOMObjectInterface>(step), {});
                (void)factory->createEntityForObject(
                    as<Zyn::EOM::IEOMObjectInterface>(step->getSimulationStatus()), {});
                // Linear statics comes first in the list, so the first entity made is the one to
                // keep; the modes step finds the pointer already set.
                if (staticStep.isNull()) {
                    staticStep = entity;
                }
            }
        });
    }
    // The two answers differ: the returned result tells whether the run was accepted, while
    // outcome.code tells what it found. A run with findings is still accepted.
    Zyn::ZynResult_22_3 run(const EntityPointer& target, Zyn::Nalv::SimulationResult& outcome) {
        Zyn::ZynResult_22_3 result;
        model.bench.act(
            [&] { result = logic->runSequentialScenario(target->getEntityReference(), outcome); });
        return result;
    }
};

// Counts over the whole model, so results left behind by an earlier run would be seen wherever
// they hang.
std::size_t resultsCount() {
    return host::ServiceHelper::getEntityFactory()
        ->getEntitiesOfType(host::entitytype::ScenarioResults)
        .size();
}

TEST(SequentialRun, DiscardsEarlierResultsShowsTheFindingsAndTellsTheHandlerOnce) {
    SequenceBench sequence;
    ASSERT_NE(sequence.logic, nullptr);
    RunDone done;
    // The handler is set once, before the first run, and not again before the second; the test
    // relies on this to show that it is used up.
    sequence.logic->setRunDoneHandler(&done);
    Zyn::Nalv::SimulationResult outcome;
    // The result is ok although the code reports findings, so a caller has to look at both.
    EXPECT_TRUE(sequence.run(sequence.scenario, outcome).isOk());
    EXPECT_EQ(outcome.code, Findings);
    EXPECT_EQ(done.heard, std::vector<std::int32_t>{Findings});
    const auto container =
        as<modeling::IValidationContainerAccessInterface>(sequence.staticStep)->getValidationContainer();
    ASSERT_TRUE(container);
    // Built from the scenario's name, not from that of the step which holds the container.
    EXPECT_EQ(utf8(container->getName()), "Seq Validation");
    EXPECT_TRUE(container->isMarked());
    EXPECT_NE(sequence.model.bench.describeBrowser().find("Seq Validation"), std::string::npos);
    for (const auto& step : as<Zyn::EOM::IEOMScenarioInterface>(sequence.scenario)->getSteps()) {
        EXPECT_EQ(step->getSimulationSettings()->getChannel(), host::Simulation::simulationChannel());
    }
    const std::size_t afterFirst = resultsCount();
    // One results entity for each of the two steps, although the run had findings.
    EXPECT_EQ(afterFirst, 2U);

    // The second run takes the first run's results away, and tells no one.
    EXPECT_TRUE(sequence.run(sequence.scenario, outcome).isOk());
    // The two old ones are removed and two new ones made, so the count stays at 2; without the
    // removal it would be 4.
    EXPECT_EQ(resultsCount(), afterFirst);
    EXPECT_EQ(done.heard.size(), 1U);
}

TEST(SequentialRun, WhatIsNoSequentialScenarioIsRefusedAndKeepsItsResults) {
    SequenceBench sequence;
    Zyn::Nalv::SimulationResult outcome;
    // The first run gives the steps results, so there is something a refused run could wrongly
    // discard.
    ASSERT_TRUE(sequence.run(sequence.scenario, outcome).isOk());
    const std::string before = sequence.model.bench.fingerprint();
    // The static step is a scenario too, but not a sequential one. The type has to be checked
    // before the earlier results are taken away, or the fingerprint would change.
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
        // A null target leaves the key out of the bundle altogether, which is the call that names
        // nothing.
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
    // Refused calls neither reach the handler nor use it up: it is still set for the accepted run
    // below and hears that one.
    EXPECT_TRUE(done.heard.empty());

    EXPECT_TRUE(invoke(sequence.scenario).isOk());
    EXPECT_EQ(resultsCount(), 2U);
    EXPECT_EQ(done.heard, std::vector<std::int32_t>{Findings});
}

// A sequential scenario of one frequency-response step, with the step's entities and its settings.
struct ResponseBench {
    ScenarioBench model;
    modeling::ISequentialScenariosBizLogic* logic =
        host::RegistryAccess::feature<modeling::ISequentialScenariosBizLogic>("RunSeqScenario");
    EntityPointer scenario;
    EntityPointer step;
    // Kept so that a test can give the step damping of its own before the run.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface> settings;

    ResponseBench() {
        model.bench.act([&] {
            const auto factory = host::ServiceHelper::getEntityFactory();
            scenario = makeSequence(model.study);
            const auto tree = as<Zyn::EOM::IEOMScenarioInterface>(scenario);
            // The frequency response is the only step, so a finding cannot stem from a statics
            // step without loads.
            const auto response = tree->addStep(host::objectclass::FrequencyResponseScenario, u"Response");
            step = factory->createEntityForObject(as<Zyn::EOM::IEOMObjectInterface>(response), {});
            (void)factory->createEntityForObject(
                as<Zyn::EOM::IEOMObjectInterface>(response->getSimulationStatus()), {});
            settings = as<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface>(
                response->getSimulationSettings());
        });
    }
    // A step without a validation container counts as having no findings. Cases that expect an
    // empty list therefore hold whether the run made no container or an empty one.
    std::vector<std::string> findings() const {
        std::vector<std::string> texts;
        const auto container =
            as<modeling::IValidationContainerAccessInterface>(step)->getValidationContainer();
        for (const auto& finding :
             container ? container->getFindings() : Zyn::ZynSequence<icu::UnicodeString>()) {
            texts.push_back(utf8(finding));
        }
        return texts;
    }
};

// The damping the model and the step's settings hold before a run.
struct DampingCase {
    const char* what;
    bool activeTable;
    // Matters only when activeTable is true, since otherwise there is no table to fill.
    bool tableValues;
    bool stepDamping;
    std::int32_t code;
    std::vector<std::string> findings;
    // The part of the log line that follows "frequency response with "; empty means that no such
    // line may appear at all.
    std::string logged;
};

// The run reads the damping the frequency response uses: the settings' own, else the model's
// active one; a table without values is a finding, and a response without damping is left to the
// readiness checks.
TEST(SequentialRun, AFrequencyResponseStepReadsTheDampingItsResponseUses) {
    // The last case shows the order of precedence: the model's table is as empty as in the third
    // case, but the step's own damping is used, so the table is not read and gives no finding.
    const std::vector<DampingCase> cases{
        {"no damping", false, false, false, 0, {}, ""},
        {"the model's active table", true, true, false, 0, {}, "damping table Table of 2 values"},
        {"an active table without values",
         true,
         false,
         false,
         Findings,
         {"The damping table Table holds no values."},
         "damping table Table of 0 values"},
        {"the step's own damping over an empty active table",
         true,
         false,
         true,
         0,
         {},
         "global structural damping Own, coefficient 0.04"},
    };
    // Has to agree with the "coefficient 0.04" that the last case expects in the log.
    constexpr double Coefficient = 0.04;
    for (const DampingCase& each : cases) {
        // A new model for each case, so no damping or validation container is carried over from
        // the one before.
        ResponseBench response;
        ASSERT_NE(response.logic, nullptr);
        ASSERT_TRUE(response.settings) << each.what;
        response.model.bench.act([&] {
            const auto attributes = host::makeSystemAttributes();
            if (each.activeTable) {
                const auto table = attributes->createDampingTable(u"Table");
                if (each.tableValues) {
                    EXPECT_TRUE(table->setValues({1.0, 100.0}, {0.02, 0.05}).isOk());
                }
                EXPECT_TRUE(attributes->setDampingTable(table).isOk());
            }
            if (each.stepDamping) {
                const auto own = attributes->createGlobalStructuralDamping(u"Own");
                EXPECT_TRUE(own->setCoefficient(Coefficient).isOk());
                // Set on the step's settings alone; the model's active damping stays what the case
                // made it, so the run has both to choose from.
                response.settings->setGlobalStructuralDamping(own);
            }
        });
        // Cleared after the damping is set up and just before the run, so the lines read below
        // come from this run.
        host::LogHelper::instance().clear();
        Zyn::Nalv::SimulationResult outcome;
        Zyn::ZynResult_22_3 result;
        response.model.bench.act([&] {
            result = response.logic->runSequentialScenario(response.scenario->getEntityReference(), outcome);
        });
        EXPECT_TRUE(result.isOk()) << each.what;
        EXPECT_EQ(outcome.code, each.code) << each.what;
        EXPECT_EQ(response.findings(), each.findings) << each.what;
        const std::string log = host::LogHelper::instance().describe();
        const bool logsResponse = log.find("frequency response with ") != std::string::npos;
        // Checks both ways: the line must be there when a text is expected and must be missing
        // otherwise, which the search for the exact text below could not show.
        EXPECT_EQ(logsResponse, !each.logged.empty()) << each.what << "\n" << log;
        if (!each.logged.empty()) {
            EXPECT_NE(log.find("frequency response with " + each.logged), std::string::npos)
                << each.what << "\n"
                << log;
        }
    }
}

}  // namespace
