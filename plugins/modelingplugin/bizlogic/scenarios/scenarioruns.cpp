// Running a modes scenario through the embedded runner, with this logic as its user query and
// the handler of its end, and a clearance check of a transient scenario through a runner of its
// own whose handler writes the check's status.

#include "host/api/base/entityreference.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "plugins/modelingplugin/bizlogic/scenarios/scenariobizlogic.h"
#include "plugins/modelingplugin/bizlogic/scenarios/scenariotree.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr std::int32_t StatusRunning = 1;
constexpr std::int32_t StatusDone = 4;
constexpr std::int32_t StatusFindings = 5;
constexpr std::int32_t StatusIdle = 0;

// Writes what a clearance check found into its first step's status and tells the logic's
// run-done handler of the time the check started.
class ClearanceSolutionDoneHandler final : public host::ISolutionDoneHandler {
  public:
    ClearanceSolutionDoneHandler(Zyn::ZynSmartPointer<Zyn::EOM::IEOMSimulationStatusInterface> status,
                                 host::ISolutionDoneHandler* next, ScenarioBizLogic& logic)
        : status_(std::move(status)), next_(next), logic_(logic) {}

    void solutionDone(const Zyn::Nalv::SimulationResult& outcome) override {
        if (status_) {
            status_->setStatus(outcome.result.isOk() ? StatusDone : StatusFindings);
        }
        tellNext([&] { next_->solutionDone(outcome); });
    }
    void solutionDoneWithoutResult() override {
        if (status_) {
            status_->setStatus(StatusIdle);
        }
        tellNext([&] { next_->solutionDoneWithoutResult(); });
    }

  private:
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMSimulationStatusInterface> status_;
    host::ISolutionDoneHandler* next_;
    ScenarioBizLogic& logic_;

    template <class Tell>
    void tellNext(Tell&& tell) {
        if (next_ == nullptr) {
            return;
        }
        tell();
        // The handler has heard of this run; a later modes run must not tell it a second time.
        logic_.forgetToldHandler(next_);
    }
};

}  // namespace

void ScenarioBizLogic::forgetToldHandler(host::ISolutionDoneHandler* told) {
    if (runDoneHandler_ == told) {
        runDoneHandler_ = nullptr;
    }
}

Zyn::ZynResult_22_3 ScenarioBizLogic::runScenario(const host::EntityReference& scenario,
                                                  Zyn::Nalv::SimulationResult& outcome) {
    if (scenario.typeId() == host::EntityTypeID(host::entitytype::TransientDynamicScenario).typeID()) {
        return runClearanceScenario(scenario, outcome);
    }
    currentScenario_ =
        strictCast<IScenarioEntityInterface>(host::ServiceHelper::getRootManager()->getEntity(scenario));
    if (!currentScenario_) {
        return scenariotree::failed();
    }
    const auto status =
        strictCast<ISimulationStatusEntityInterface>(currentScenario_->getSimulationStatusEntity());
    if (!status) {
        return scenariotree::failed();
    }
    status->setSimulationStatus(StatusRunning);
    if (const auto access = softCast<IValidationContainerAccessInterface>(currentScenario_)) {
        (void)access->prepareValidationContainer();
    }
    Zyn::ZynResult_22_3 result = scenariotree::failed();
    const auto object = softCast<Zyn::EOM::IEOMScenarioInterface>(currentScenario_);
    if (currentScenario_->getTypeName() == host::entitytype::ModesScenario && object) {
        if (const auto settings = object->getSimulationSettings()) {
            settings->setChannel(host::Simulation::simulationChannel());
        }
        runner_.setScenario(object);
        runner_.setCmdCommand(command_);
        runner_.setNalvUserQuery(Zyn::ZynSmartPointer<Zyn::Nalv::ZynINalvUserQueryInterface>(this));
        runner_.setSolutionDoneHandler(this);
        result = runner_.run(outcome);
        // The runner asks only while it runs; its counted hold on this object would keep the
        // object alive after the registry lets it go.
        runner_.setNalvUserQuery({});
    }
    currentScenario_->update();
    return result;
}

Zyn::ZynResult_22_3 ScenarioBizLogic::runClearanceScenario(const host::EntityReference& scenario,
                                                           Zyn::Nalv::SimulationResult& outcome) {
    const auto clearance =
        softCast<Zyn::EOM::IEOMScenarioInterface>(host::ServiceHelper::getRootManager()->getEntity(scenario));
    const auto steps = clearance ? clearance->getSteps() : Zyn::EOM::IEOMScenarioSequence();
    if (steps.empty()) {
        return scenariotree::failed();
    }
    const auto& firstStep = steps[0];
    ClearanceSolutionDoneHandler handler(firstStep->getSimulationStatus(), runDoneHandler_, *this);
    // The status object is seen through its entity, made when the tree has not made it yet.
    const auto status = strictCast<ISimulationStatusEntityInterface>(
        scenariotree::entityOfObject(firstStep->getSimulationStatus()));
    if (!status) {
        return scenariotree::failed();
    }
    status->setSimulationStatus(StatusRunning);
    if (const auto settings = firstStep->getSimulationSettings()) {
        settings->setChannel(host::Simulation::simulationChannel());
    }
    host::ClearanceScenarioRunImp runner(strictCast<Zyn::EOM::IEOMClearanceScenarioInterface>(clearance));
    runner.setSolutionDoneHandler(&handler);
    runner.setCmdCommand(command_);
    auto result = runner.runWithQuery(outcome);
    host::EditEntityHelper::refreshEntity(strictCast<appfw::IEntityInterface>(clearance));
    return result;
}

void ScenarioBizLogic::solutionDone(const Zyn::Nalv::SimulationResult& outcome) {
    if (currentScenario_) {
        currentScenario_->update();
    }
    if (auto* handler = std::exchange(runDoneHandler_, nullptr)) {
        handler->solutionDone(outcome);
    }
}

void ScenarioBizLogic::solutionDoneWithoutResult() {
    if (currentScenario_) {
        currentScenario_->update();
    }
    if (auto* handler = std::exchange(runDoneHandler_, nullptr)) {
        handler->solutionDoneWithoutResult();
    }
}

}  // namespace drovek::vorla::plugin::modeling
