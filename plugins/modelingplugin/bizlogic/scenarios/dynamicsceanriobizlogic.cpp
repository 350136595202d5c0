#include "plugins/modelingplugin/bizlogic/scenarios/dynamicsceanriobizlogic.h"

#include <utility>

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "plugins/modelingplugin/bizlogic/scenarios/scenariotree.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr std::int32_t StatusRunning = 1;

// The results entity a run left, taken out of the browser and the model.
void discard(const Zyn::ZynIService& found) {
    const auto results = strictCast<IScenarioResultsEntityInterface>(found);
    if (!results) {
        return;
    }
    const auto entity = strictCast<appfw::IEntityInterface>(results);
    host::ModelBrowserHelper(host::MBTab::Simulation).removeNode(entity);
    (void)host::ServiceHelper::getEntityFactory()->deleteEntity(entity);
}

void prepareStep(const EntityPointer& step) {
    if (const auto extended = softCast<IScenarioExEntityInterface>(step)) {
        discard(extended->getResultsEntity());
    }
    if (const auto plain = softCast<IScenarioEntityInterface>(step)) {
        discard(plain->getResultsEntity());
    }
    const auto object = softCast<Zyn::EOM::IEOMScenarioInterface>(step);
    const auto settings = object ? object->getSimulationSettings()
                                 : Zyn::ZynSmartPointer<Zyn::EOM::IEOMSimulationSettingsInterface>();
    if (settings) {
        settings->setChannel(host::Simulation::simulationChannel());
    }
}

}  // namespace

void DynamicSceanrioBizLogic::setCmdCommand(
    const Zyn::ZynSmartPointer<appfw::ICmdCommandInterface>& command) {
    if (command.target() != command_.target()) {
        command_ = command;
    }
}

Zyn::ZynResult_22_3 DynamicSceanrioBizLogic::runSequentialScenario(const host::EntityReference& scenario,
                                                                   Zyn::Nalv::SimulationResult& outcome) {
    scenario_ = softCast<ISeqDynamicScenarioEntityInterface>(
        host::ServiceHelper::getRootManager()->getEntity(scenario));
    if (!scenario_) {
        return scenariotree::failed();
    }
    for (const auto& status : scenario_->getSimulationStatusEntities()) {
        if (const auto typed = softCast<ISimulationStatusEntityInterface>(status)) {
            typed->setSimulationStatus(StatusRunning);
        }
    }
    for (const auto& step : scenario_->getSteps()) {
        prepareStep(step);
    }
    host::DynamicScenarioRunImp runner(strictCast<Zyn::EOM::IEOMDynamicScenarioInterface>(scenario_));
    runner.setSolutionDoneHandler(this);
    runner.setCmdCommand(command_);
    auto result = runner.runWithQuery(outcome);
    if (outcome.code == Zyn::Nalv::FindingsCode) {
        Zyn::ZynResult_22_3 attached;
        attachValidationContainer(attached, scenario_);
    }
    return result;
}

void DynamicSceanrioBizLogic::solutionDone(const Zyn::Nalv::SimulationResult& outcome) {
    if (scenario_) {
        scenario_->update();
    }
    if (auto* handler = std::exchange(nextHandler_, nullptr)) {
        handler->solutionDone(outcome);
    }
}

void DynamicSceanrioBizLogic::solutionDoneWithoutResult() {
    if (scenario_) {
        scenario_->update();
    }
    if (auto* handler = std::exchange(nextHandler_, nullptr)) {
        handler->solutionDoneWithoutResult();
    }
}

void DynamicSceanrioBizLogic::attachValidationContainer(Zyn::ZynResult_22_3& result,
                                                        const SequenceEntity& scenario) {
    if (!scenario) {
        result = scenariotree::failed();
        return;
    }
    result = Zyn::ZynResult_22_3();
    scenariotree::showValidationContainer(softCast<appfw::IEntityInterface>(scenario->getLinearStaticStep()),
                                          scenario->getName());
}

}  // namespace drovek::vorla::plugin::modeling
