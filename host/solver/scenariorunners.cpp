#include <unicode/unistr.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/damping/damping.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "host/api/logging/loghelper.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/results/resultaccess.h"
#include "host/api/scenarios/frequencyresponse.h"
#include "host/api/solver/simulation.h"
#include "host/api/workitems/workitemmanager.h"
#include "host/model/frameworkobject.h"
#include "host/scenarios/responsedamping.h"
#include "host/scenarios/scenarioentities.h"
#include "host/scenarios/scenarioresults.h"
#include "host/solver/modalsolver.h"

namespace host {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using ScenarioPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>;
constexpr std::int64_t HostSimulationChannel = 1;
constexpr std::int32_t LogLevelInfo = 1;
constexpr std::int32_t StatusDone = 4;
constexpr std::int32_t StatusFindings = 5;

template <class I, class From>
Zyn::ZynSmartPointer<I> as(const From& pointer) {
    Zyn::ZynSmartPointer<I> out;
    out.narrowFrom(pointer.target(), false);
    return out;
}

// What a run works through: the steps, or a scenario without steps as its one analysis when its
// class runs that way.
std::vector<ScenarioPointer> stepsToRun(const ScenarioPointer& scenario, bool scenarioIsItsOwnStep) {
    std::vector<ScenarioPointer> steps;
    for (const auto& step : scenario->getSteps()) {
        steps.push_back(step);
    }
    if (steps.empty() && scenarioIsItsOwnStep) {
        steps.push_back(scenario);
    }
    return steps;
}

using ResponseSettings = Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface;

std::string utf8Of(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

// The run reads the damping of a frequency-response step: it finds a table without values and a
// global damping without its coefficient, and logs what it read.
void findDampingProblems(ResponseSettings& settings, std::vector<icu::UnicodeString>& findings) {
    const ResponseDamping damping = responseDampingOf(settings);
    if (damping.undamped()) {
        // An undamped response is the solver's to compute; the readiness checks tell of it.
        LogHelper::instance().logMessage(LogLevelInfo, "frequency response without damping");
        return;
    }
    if (damping.table) {
        const auto values = damping.table->getDampingValues();
        LogHelper::instance().logMessage(
            LogLevelInfo, "frequency response with damping table %s of %d values",
            utf8Of(damping.table->getName()).c_str(), static_cast<int>(values.size()));
        if (values.empty()) {
            findings.push_back(u"The damping table " + damping.table->getName() + u" holds no values.");
        }
    }
    if (damping.global) {
        const bool set = damping.global->hasCoefficient();
        LogHelper::instance().logMessage(
            LogLevelInfo, "frequency response with global structural damping %s, coefficient %g",
            utf8Of(damping.global->getName()).c_str(), damping.global->getCoefficient());
        if (!set) {
            findings.push_back(u"The global structural damping " + damping.global->getName() +
                               u" has no coefficient.");
        }
    }
}

std::vector<icu::UnicodeString> findingsOf(const ScenarioPointer& step) {
    std::vector<icu::UnicodeString> findings;
    const auto settings = step->getSimulationSettings();
    if (!settings || settings->getChannel() != Simulation::simulationChannel()) {
        findings.emplace_back(u"The step's settings do not report on the simulation channel.");
    }
    const auto modes = as<Zyn::EOM::IEOMModesSimulationSettingsInterface>(settings);
    if (modes && modes->getNumModes() <= 0) {
        findings.emplace_back(u"The step seeks no modes.");
    }
    if (const auto response = as<ResponseSettings>(settings)) {
        findDampingProblems(*response, findings);
    }
    const bool staticStep = step->getTypeName() == objectclass::LinearStaticsScenario;
    for (const auto& event : step->getEvents()) {
        Zyn::EOM::IEOMObjectSequence loadEvents;
        Zyn::EOM::IEOMObjectSequence loads;
        event->getLoadActivations(loadEvents, loads);
        if (staticStep && loads.empty()) {
            findings.push_back(u"The event " + event->getName() + u" switches no load on.");
        }
    }
    return findings;
}

// The checks of one step, written into its validation container; answers how many failed.
std::size_t checkStep(const ScenarioPointer& step) {
    const auto findings = findingsOf(step);
    const auto entity = as<modeling::IValidationContainerAccessInterface>(step);
    if (entity && entity->prepareValidationContainer().isOk()) {
        entity->getValidationContainer()->clearFindings();
        for (const auto& finding : findings) {
            entity->getValidationContainer()->addFinding(finding);
        }
    }
    return findings.size();
}

// A run's results take the place of those an earlier run left, so that a scenario run again, or
// given a second results file, shows one set of results.
void dropEarlierResults(const ScenarioResultsHolder& holder) {
    ModelObject* earlier = ModelStore::requireLive().find(holder.results());
    const auto entity = earlier != nullptr && earlier->live()
                            ? pointerTo<drovek::vorla::appfw::IEntityInterface>(earlier)
                            : Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>();
    if (!entity) {
        return;
    }
    // The runner gives its results entities no browser node, so there is none to take away.
    (void)ServiceHelper::getEntityFactory()->deleteEntity(entity);
}

void leaveResultsOn(ModelObject* entityObject) {
    const auto factory = ServiceHelper::getEntityFactory();
    const auto entity = pointerTo<drovek::vorla::appfw::IEntityInterface>(entityObject);
    auto* holder = dynamic_cast<ScenarioResultsHolder*>(entityObject);
    if (!entity || holder == nullptr) {
        return;
    }
    dropEarlierResults(*holder);
    const auto results = factory->createEntity(entitytype::ScenarioResults, u"Results", entity, false);
    if (results) {
        holder->setResults(modelObjectOf(results)->id());
    }
}

// Each event of the step gets a results entity under its own; a step without events, or one whose
// results are kept per step, gets one.
void writeResults(const ScenarioPointer& step, bool onStep) {
    const auto factory = ServiceHelper::getEntityFactory();
    const auto events = onStep ? Zyn::EOM::IEOMScenarioSequence() : step->getEvents();
    if (events.empty()) {
        leaveResultsOn(modelObjectOf(factory->getEntityForObject(as<Zyn::EOM::IEOMObjectInterface>(step))));
    }
    for (const auto& event : events) {
        leaveResultsOn(modelObjectOf(factory->getEntityForObject(as<Zyn::EOM::IEOMObjectInterface>(event))));
    }
}

// What the end of a run writes, and whether the run found nothing wrong.
struct RunEnd {
    bool writesStatus;
    bool resultsOnSteps;
    bool clean;
};

// The end of a run leaves each step its status and results. Observers of the scenario hear of the
// change at once, so that what the scenario shows of its status follows the run within the run's
// own step: undoing that step takes it back, and no later step carries it.
void leaveStepsDone(const ScenarioPointer& scenario, const std::vector<ScenarioPointer>& steps,
                    const RunEnd& end) {
    for (const auto& step : steps) {
        if (const auto status = step->getSimulationStatus(); status && end.writesStatus) {
            status->setStatus(end.clean ? StatusDone : StatusFindings);
        }
        writeResults(step, end.resultsOnSteps);
    }
    if (!end.writesStatus) {
        return;
    }
    const auto entity =
        ServiceHelper::getEntityFactory()->getEntityForObject(as<Zyn::EOM::IEOMObjectInterface>(scenario));
    if (entity) {
        EntityObserverManager::instance().entityChanged(entity, ChangeKind::Updated);
    }
}

void logInputs(const ScenarioPointer& scenario, std::size_t steps, bool withCommand) {
    std::string name;
    LogHelper::instance().logMessage(LogLevelInfo, "run of %s with %d steps, command %s",
                                     scenario->getName().toUTF8String(name), static_cast<int>(steps),
                                     withCommand ? "set" : "none");
}

bool asksForEigenvalues(const ScenarioResultData& data) {
    return std::ranges::any_of(data.state().requests, [](const ResultRequestRecord& request) {
        return request.active && request.kind == Zyn::Nalv::EigenvalueResults;
    });
}

void logFinding(const char* finding) {
    LogHelper::instance().logMessage(LogLevelInfo, "modes run: %s", finding);
}

// A run's results take the place of those an earlier run, or a results file, left on the scenario
// and its steps: what the run does not write, it leaves without values.
void dropEarlierRunData(const ScenarioPointer& scenario, const std::vector<ScenarioPointer>& steps) {
    const auto drop = [](const ScenarioPointer& holder) {
        ModelObject* object = modelObjectOf(holder);
        if (ScenarioResultData* data = object == nullptr ? nullptr : ScenarioResultData::find(*object)) {
            data->setData({});
        }
    };
    drop(scenario);
    for (const auto& step : steps) {
        drop(step);
    }
}

// Writes the modes a scenario's requests ask for; answers how many problems kept it from that.
std::size_t writeRequestedModes(const ScenarioPointer& scenario) {
    ModelObject* object = modelObjectOf(scenario);
    ScenarioResultData* data = object == nullptr ? nullptr : ScenarioResultData::find(*object);
    if (data == nullptr || !asksForEigenvalues(*data)) {
        return 0;
    }
    const auto meshes = modal::meshesOf(*object);
    if (meshes.empty()) {
        logFinding("the analysis covers no mesh");
        return 1;
    }
    if (modal::nodeCount(meshes) > modal::MaxSolvedNodes) {
        logFinding("the model has more nodes than the host's modal solver takes");
        return 1;
    }
    const auto settings =
        as<Zyn::EOM::IEOMModesSimulationSettingsInterface>(scenario->getSimulationSettings());
    const std::int32_t modes = settings ? settings->getNumModes() : 0;
    data->setData({{Zyn::Nalv::EigenvalueResults,
                    modal::frequencies(meshes, static_cast<std::size_t>(std::max(modes, 0)))}});
    return 0;
}

}  // namespace

std::int64_t Simulation::simulationChannel() {
    return HostSimulationChannel;
}

bool ScenarioRunner::userGoesOn() {
    if (!query_) {
        return true;
    }
    Zyn::ZynAny_22_3 answer(true);
    query_->query(Zyn::Nalv::ZynINalvUserQueryInterface::RunQuestion, Zyn::ZynAny_22_3(scenario_->getName()),
                  answer);
    bool goOn = true;
    return !(answer >>= goOn) || goOn;
}

void ScenarioRunner::tell(Report report, const Zyn::Nalv::SimulationResult* outcome) {
    ISolutionDoneHandler* handler = handler_;
    if (handler == nullptr) {
        return;
    }
    if (report == Report::AtOnce) {
        if (outcome != nullptr) {
            handler->solutionDone(*outcome);
        } else {
            handler->solutionDoneWithoutResult();
        }
        return;
    }
    if (outcome == nullptr) {
        WorkItemManager::instance().push([handler] { handler->solutionDoneWithoutResult(); });
        return;
    }
    // The handler hears the outcome as it was when the run ended, whatever the caller does with it.
    WorkItemManager::instance().push([handler, reported = *outcome] { handler->solutionDone(reported); });
}

Zyn::ZynResult_22_3 ScenarioRunner::runAs(const RunKind& kind, Zyn::Nalv::SimulationResult& outcome) {
    const bool fits =
        scenario_ && (kind.scenarioClass == nullptr || scenario_->getTypeName() == kind.scenarioClass);
    const auto steps =
        fits ? stepsToRun(scenario_, kind.scenarioIsItsOwnStep) : std::vector<ScenarioPointer>();
    if (steps.empty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    logInputs(scenario_, steps.size(), !command_.isNull());
    std::size_t findings = 0;
    for (const auto& step : steps) {
        findings += checkStep(step);
    }
    if (!userGoesOn()) {
        outcome = Zyn::Nalv::SimulationResult();
        tell(kind.report, nullptr);
        return {};
    }
    dropEarlierRunData(scenario_, steps);
    if (kind.solvesModes) {
        findings += writeRequestedModes(scenario_);
    }
    outcome.code = findings == 0 ? 0 : Zyn::Nalv::FindingsCode;
    outcome.completed = true;
    outcome.result = findings == 0 ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3(Zyn::Nalv::FindingsCode);
    leaveStepsDone(scenario_, steps, {kind.writesStatus, kind.resultsOnSteps, findings == 0});
    tell(kind.report, &outcome);
    return {};
}

void ScenarioRunner::finishAs(const RunKind& kind, const Zyn::Nalv::SimulationResult& outcome) {
    const bool fits =
        scenario_ && (kind.scenarioClass == nullptr || scenario_->getTypeName() == kind.scenarioClass);
    const auto steps =
        fits ? stepsToRun(scenario_, kind.scenarioIsItsOwnStep) : std::vector<ScenarioPointer>();
    if (steps.empty()) {
        return;
    }
    leaveStepsDone(scenario_, steps, {kind.writesStatus, kind.resultsOnSteps, outcome.code == 0});
    tell(Report::AtOnce, &outcome);
}

Zyn::ZynResult_22_3 BucklingScenarioRunImp::runWithQuery(Zyn::Nalv::SimulationResult& outcome) {
    return runAs({}, outcome);
}

void BucklingScenarioRunImp::finished(const Zyn::Nalv::SimulationResult& outcome) {
    finishAs({}, outcome);
}

Zyn::ZynResult_22_3 ScenarioRunImp::run(Zyn::Nalv::SimulationResult& outcome) {
    return runAs(
        {.scenarioClass = objectclass::ModesScenario, .scenarioIsItsOwnStep = true, .solvesModes = true},
        outcome);
}

void ScenarioRunImp::finished(const Zyn::Nalv::SimulationResult& outcome) {
    finishAs({.scenarioClass = objectclass::ModesScenario, .scenarioIsItsOwnStep = true}, outcome);
}

ClearanceScenarioRunImp::ClearanceScenarioRunImp(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMClearanceScenarioInterface>& scenario) {
    setScenario(as<Zyn::EOM::IEOMScenarioInterface>(scenario));
}

Zyn::ZynResult_22_3 ClearanceScenarioRunImp::runWithQuery(Zyn::Nalv::SimulationResult& outcome) {
    // The clearance check's handler writes the status of what it found.
    return runAs(
        {.scenarioClass = objectclass::ClearanceScenario, .writesStatus = false, .report = Report::AtOnce},
        outcome);
}

DynamicScenarioRunImp::DynamicScenarioRunImp(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMDynamicScenarioInterface>& scenario) {
    setScenario(as<Zyn::EOM::IEOMScenarioInterface>(scenario));
}

Zyn::ZynResult_22_3 DynamicScenarioRunImp::runWithQuery(Zyn::Nalv::SimulationResult& outcome) {
    return runAs({.scenarioClass = objectclass::DynamicScenario, .resultsOnSteps = true}, outcome);
}

}  // namespace host
