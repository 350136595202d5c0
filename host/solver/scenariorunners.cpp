#include <unicode/unistr.h>

#include "host/api/entity/entityfactory.h"
#include "host/api/logging/loghelper.h"
#include "host/api/model/typekeys.h"
#include "host/api/session/servicehelper.h"
#include "host/api/solver/simulation.h"
#include "host/api/workitems/workitemmanager.h"
#include "host/model/frameworkobject.h"
#include "host/scenarios/scenarioentities.h"

namespace host {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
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

// The checks of one step, written into its validation container; answers how many failed.
std::size_t checkStep(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& step) {
    std::vector<icu::UnicodeString> findings;
    const auto settings = step->getSimulationSettings();
    if (!settings || settings->getChannel() != Simulation::simulationChannel()) {
        findings.emplace_back(u"The step's settings do not report on the simulation channel.");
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
    const auto entity = as<modeling::IValidationContainerAccessInterface>(step);
    if (entity && entity->prepareValidationContainer().isOk()) {
        entity->getValidationContainer()->clearFindings();
        for (const auto& finding : findings) {
            entity->getValidationContainer()->addFinding(finding);
        }
    }
    return findings.size();
}

// Each event of the step gets a results entity under its own.
void writeResults(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& step) {
    const auto factory = ServiceHelper::getEntityFactory();
    for (const auto& event : step->getEvents()) {
        const auto eventEntity = factory->getEntityForObject(as<Zyn::EOM::IEOMObjectInterface>(event));
        if (!eventEntity) {
            continue;
        }
        const auto results =
            factory->createEntity(entitytype::ScenarioResults, u"Results", eventEntity, false);
        auto* holder = dynamic_cast<ScenarioResultsHolder*>(modelObjectOf(eventEntity));
        if (holder != nullptr && results) {
            holder->setResults(modelObjectOf(results)->id());
        }
    }
}

}  // namespace

std::int64_t Simulation::simulationChannel() {
    return HostSimulationChannel;
}

Zyn::ZynResult_22_3 BucklingScenarioRunImp::runWithQuery(Zyn::Nalv::SimulationResult& outcome) {
    const auto steps = scenario_ ? scenario_->getSteps() : Zyn::EOM::IEOMScenarioSequence();
    if (steps.empty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    std::string name;
    LogHelper::instance().logMessage(LogLevelInfo, "run of %s with %d steps, command %s",
                                     scenario_->getName().toUTF8String(name), static_cast<int>(steps.size()),
                                     command_ ? "set" : "none");
    std::size_t findings = 0;
    for (const auto& step : steps) {
        findings += checkStep(step);
    }
    outcome.code = findings == 0 ? 0 : Zyn::Nalv::FindingsCode;
    outcome.completed = true;
    outcome.result = Zyn::ZynResult_22_3();
    for (const auto& step : steps) {
        if (const auto status = step->getSimulationStatus()) {
            status->setStatus(findings == 0 ? StatusDone : StatusFindings);
        }
        writeResults(step);
    }
    if (handler_ != nullptr) {
        ISolutionDoneHandler* handler = handler_;
        // The handler hears the outcome as it was when the run ended, whatever the caller does with it.
        WorkItemManager::instance().push([handler, reported = outcome] { handler->solutionDone(reported); });
    }
    return {};
}

}  // namespace host
