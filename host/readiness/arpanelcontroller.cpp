#include "host/api/readiness/arpanelcontroller.h"

#include <algorithm>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/readiness/analysisreadinessservice.h"
#include "host/api/scenarios/scenario.h"
#include "host/model/frameworkobject.h"
#include "host/readiness/readinessservice.h"

namespace host {
namespace {

struct RunResults {
    std::vector<EntityReference> scenarios;
    std::size_t told = 0;
};

RunResults& liveResults() {
    static RunResults results;
    return results;
}

// The readiness service the commands factory hands out.
class AnalysisReadiness final
    : public Zyn::Framework::ZynObjectImpl<drovek::vorla::plugin::modeling::ZynIAnalysisReadinessInterface> {
  public:
    bool hasRunResult(const EntityReference& scenario) override {
        return ARPanelController::hasRunResult(scenario);
    }
    Zyn::ZynResult_22_3 beginScenarioRun(const EntityReference& scenario) override {
        const auto root = ServiceHelper::getRootManager();
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface> named;
        if (root) {
            named.narrowFrom(root->getEntity(scenario).target(), false);
        }
        if (!named) {
            return Zyn::ZynResult_22_3::failure();
        }
        ARPanelController::clearRunResult(scenario);
        return {};
    }
};

}  // namespace

void ARPanelController::setRunResult(const EntityReference& scenario) {
    RunResults& results = liveResults();
    ++results.told;
    if (!hasRunResult(scenario)) {
        results.scenarios.push_back(scenario);
    }
}

void ARPanelController::clearRunResult(const EntityReference& scenario) {
    auto& scenarios = liveResults().scenarios;
    scenarios.erase(std::remove(scenarios.begin(), scenarios.end(), scenario), scenarios.end());
}

bool ARPanelController::hasRunResult(const EntityReference& scenario) {
    const auto& scenarios = liveResults().scenarios;
    return std::find(scenarios.begin(), scenarios.end(), scenario) != scenarios.end();
}

std::vector<EntityReference> ARPanelController::scenariosWithRunResult() {
    return liveResults().scenarios;
}

std::size_t ARPanelController::runResultsTold() {
    return liveResults().told;
}

void ARPanelController::startFresh() {
    liveResults() = {};
}

Zyn::ZynIService analysisReadinessService() {
    return Zyn::Framework::makeObject<AnalysisReadiness>();
}

}  // namespace host
