// Running a buckling or linear-static scenario: the results of an earlier run leave the steps'
// events, every step's settings report on the simulation channel, and the host's runner takes the
// scenario with the command and this service as the handler of its end. A completed buckling run
// shows each step's validation container under its step.

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "plugins/modelingplugin/bizlogic/scenarios/bucklingscenariobizlogicss.h"
#include "plugins/modelingplugin/bizlogic/scenarios/scenariotree.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// The results an earlier run left on the step's events leave the browser and the model.
void discardResults(const EntityPointer& step) {
    const auto typed = softCast<IScenarioExEntityInterface>(step);
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& event : typed ? typed->getEvents() : appfw::IEntities()) {
        const auto scenarioEvent = softCast<IScenarioExEntityInterface>(event);
        const auto results =
            scenarioEvent ? strictCast<IScenarioResultsEntityInterface>(scenarioEvent->getResultsEntity())
                          : Zyn::ZynSmartPointer<IScenarioResultsEntityInterface>();
        if (results) {
            host::ModelBrowserHelper(host::MBTab::Simulation)
                .removeNode(strictCast<appfw::IEntityInterface>(results));
            (void)factory->deleteEntity(strictCast<appfw::IEntityInterface>(results));
        }
    }
}

}  // namespace

Zyn::ZynResult_22_3 BucklingScenarioBizLogicSS::runScenario(const host::EntityReference& scenario,
                                                            Zyn::Nalv::SimulationResult& outcome) {
    currentScenario_ =
        softCast<IScenarioExEntityInterface>(host::ServiceHelper::getRootManager()->getEntity(scenario));
    if (!currentScenario_) {
        return scenariotree::failed();
    }
    for (const auto& step : currentScenario_->getSteps()) {
        if (const auto access = softCast<IValidationContainerAccessInterface>(step)) {
            (void)access->prepareValidationContainer();
        }
        discardResults(step);
        const auto object = softCast<Zyn::EOM::IEOMScenarioInterface>(step);
        const auto settings = object ? object->getSimulationSettings()
                                     : Zyn::ZynSmartPointer<Zyn::EOM::IEOMSimulationSettingsInterface>();
        if (settings) {
            settings->setChannel(host::Simulation::simulationChannel());
        }
    }
    runner_.setScenario(strictCast<Zyn::EOM::IEOMScenarioInterface>(currentScenario_));
    runner_.setCmdCommand(command_);
    runner_.setSolutionDoneHandler(this);
    return runner_.runWithQuery(outcome);
}

void BucklingScenarioBizLogicSS::setCmdCommand(
    const Zyn::ZynSmartPointer<appfw::ICmdCommandInterface>& command) {
    if (command.target() != command_.target()) {
        command_ = command;
    }
}

void BucklingScenarioBizLogicSS::solutionDone(const Zyn::Nalv::SimulationResult& outcome) {
    if (outcome.completed && currentScenario_ &&
        currentScenario_->getTypeName() == host::entitytype::BucklingScenarios) {
        attachStepValidationContainers(currentScenario_);
    }
}

void BucklingScenarioBizLogicSS::solutionDoneWithoutResult() {}

void BucklingScenarioBizLogicSS::attachStepValidationContainers(const ScenarioEntity& scenario) {
    if (!scenario) {
        return;
    }
    for (const auto& step : scenario->getSteps()) {
        scenariotree::showValidationContainer(step, scenario->getName());
    }
}

}  // namespace drovek::vorla::plugin::modeling
