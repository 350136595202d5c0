#include "plugins/modelingplugin/bizlogic/import/hdfimportbizlogic.h"

#include <algorithm>
#include <utility>

#include "host/api/base/servicehelper.h"
#include "host/api/commands/plugincommandsfactory.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/resultimport.h"
#include "host/api/keys/scenarios.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/readiness/analysisreadinessservice.h"
#include "host/api/readiness/arpanelcontroller.h"
#include "host/api/solver/simulation.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

HDFImportBizLogic::HDFImportBizLogic(Zyn::Framework::ZynIFactoryAccess* access)
    : generated::HDFImportBizLogicBase(access) {}

HDFImportBizLogic::ScenarioPointer HDFImportBizLogic::scenarioOf(const host::EntityReference& reference) {
    const auto root = host::ServiceHelper::getRootManager();
    return root ? softCast<Zyn::EOM::IEOMScenarioInterface>(root->getEntity(reference)) : ScenarioPointer();
}

std::vector<HDFImportBizLogic::ScenarioPointer> HDFImportBizLogic::targetsOf(
    const ScenarioPointer& scenario) {
    std::vector<ScenarioPointer> targets;
    if (!scenario) {
        return targets;
    }
    if (scenario->getKind() == static_cast<std::int32_t>(host::ScenarioKind::Single)) {
        if (auto holder = scenario->getResultHolder()) {
            targets.push_back(std::move(holder));
        }
        return targets;
    }
    for (const auto& member : scenario->getMemberScenarios()) {
        if (auto holder = member ? member->getResultHolder() : ScenarioPointer()) {
            targets.push_back(std::move(holder));
        }
    }
    return targets;
}

icu::UnicodeString HDFImportBizLogic::getSelectedUnitSysName(const host::EntityReference& scenario) {
    icu::UnicodeString name;
    const auto found = scenarioOf(scenario);
    if (!found) {
        return name;
    }
    guardOperation("drovek::vorla::plugin::modeling::HDFImportBizLogic::getSelectedUnitSysName", false, [&] {
        for (const auto& target : targetsOf(found)) {
            const auto data = target->hasInteroptData()
                                  ? target->getInteroptData()
                                  : Zyn::ZynSmartPointer<Zyn::EOM::IEOMInteroptDataInterface>();
            if (data && data->hasUnitSystem()) {
                name = data->getUnitSystemName();
                return true;
            }
        }
        return false;
    });
    return name;
}

bool HDFImportBizLogic::hasInteroptData(const host::EntityReference& scenario) {
    const auto found = scenarioOf(scenario);
    if (!found) {
        return false;
    }
    return guardOperation("drovek::vorla::plugin::modeling::HDFImportBizLogic::hasInteroptData", false, [&] {
        const auto targets = targetsOf(found);
        return std::any_of(targets.begin(), targets.end(),
                           [](const ScenarioPointer& target) { return target->hasInteroptData(); });
    });
}

bool HDFImportBizLogic::hasResults(const host::EntityReference& entity) {
    return guardOperation("drovek::vorla::plugin::modeling::HDFImportBizLogic::hasResults", false, [&] {
        const auto root = host::ServiceHelper::getRootManager();
        const auto simulation = root ? softCast<ISimulationObjectInterface>(root->getEntity(entity))
                                     : Zyn::ZynSmartPointer<ISimulationObjectInterface>();
        return simulation && simulation->hasResults();
    });
}

void HDFImportBizLogic::tellReadiness(const host::EntityReference& scenario) {
    const auto factory =
        softCast<ZynIPluginCommandsFactoryInterface>(host::ServiceHelper::getCommandFactory());
    const auto readiness = factory ? softCast<ZynIAnalysisReadinessInterface>(factory->getAnalysisReadiness())
                                   : Zyn::ZynSmartPointer<ZynIAnalysisReadinessInterface>();
    if (readiness) {
        // The panel's answer changes nothing here: the run's results arrive either way.
        (void)readiness->beginScenarioRun(scenario);
    }
}

std::size_t HDFImportBizLogic::attach(const std::vector<ScenarioPointer>& targets,
                                      const host::EntityReference& scenario,
                                      const Zyn::Nalv::ImportedResults& results) {
    for (const auto& target : targets) {
        target->attachImportedResults(results);
        // The panel hears of the scenario the user chose, whichever member took the results.
        host::ARPanelController::setRunResult(scenario);
    }
    return targets.size();
}

void HDFImportBizLogic::finishRun(const ScenarioPointer& scenario, const Result& result) {
    Zyn::Nalv::SimulationResult outcome;
    outcome.code = result.isOk() ? 0 : result.status();
    outcome.completed = true;
    outcome.result = result;
    const icu::UnicodeString kind = scenario->getTypeName();
    if (kind == host::objectclass::BucklingScenario || kind == host::objectclass::LinearStaticsScenario) {
        host::BucklingScenarioRunImp runner;
        runner.setScenario(scenario);
        runner.finished(outcome);
    } else if (kind == host::objectclass::ModesScenario) {
        host::ScenarioRunImp runner;
        runner.setScenario(scenario);
        runner.finished(outcome);
    }
}

HDFImportBizLogic::Result HDFImportBizLogic::importFerliskResults(const host::EntityReference& scenario,
                                                                  const Zyn::Nalv::ImportedResults& results) {
    Result result = Result::failure();
    const auto root = host::ServiceHelper::getRootManager();
    const auto entity = root ? root->getEntity(scenario) : Zyn::ZynSmartPointer<appfw::IEntityInterface>();
    if (!entity) {
        return result;
    }
    tellReadiness(scenario);
    const auto found = softCast<Zyn::EOM::IEOMScenarioInterface>(entity);
    if (!found) {
        return result;
    }
    guardOperation("drovek::vorla::plugin::modeling::HDFImportBizLogic::importFerliskResults", false, [&] {
        // Success needs a holder that took the results: a scenario without one has no finished run
        // to report, and its runner is not told of one.
        if (attach(targetsOf(found), scenario, results) == 0) {
            return false;
        }
        result = Result();
        try {
            finishRun(found, result);
        } catch (const Zyn::ZynException_22&) {
            // A runner that fails to finish leaves the run unfinished: the import failed.
            result = Result::failure();
            throw;
        }
        return true;
    });
    if (result.isOk()) {
        host::MessageHandler::showMessage(host::LocalStr(host::msg::hdfimport::ImportSucceeded, ""),
                                          host::Severity::Info, false);
    } else {
        host::MessageHandler::showMessage(host::LocalStr(host::msg::hdfimport::ImportFailed, ""),
                                          host::Severity::Error, false);
    }
    return result;
}

}  // namespace drovek::vorla::plugin::modeling
