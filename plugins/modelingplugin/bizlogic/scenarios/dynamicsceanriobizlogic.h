#pragma once
// The logic behind sequential scenarios: it makes a sequential scenario for the loads of a model
// representation or as a caller describes it, builds the browser tree of a sequential scenario
// object (the scenario's containers and its steps, each announced as it joins), or completes a
// tree that lost some of its entities; a run discards the results earlier runs left on the
// steps, points every step's settings at the simulation channel and hands the scenario to the
// host's sequential runner; a run whose checks found something shows the linear-statics step's
// validation container under it, named after the scenario. When the runner reports the end, the
// scenario's entity is brought up to date and the one-shot handler, if any, is told. The registry
// files one instance under "CreateSequentialScenarios" and "RunSeqScenario".

#include "host/api/scenarios/scenario.h"
#include "host/api/solver/simulation.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/isequentialscenariosbizlogic.h"

namespace drovek::vorla::plugin::modeling {

class DynamicSceanrioBizLogic final : public IBizlogic,
                                      public ISequentialScenariosBizLogic,
                                      public host::ISolutionDoneHandler {
  public:
    DynamicSceanrioBizLogic() = default;
    ~DynamicSceanrioBizLogic() override = default;
    DynamicSceanrioBizLogic(const DynamicSceanrioBizLogic&) = delete;
    DynamicSceanrioBizLogic& operator=(const DynamicSceanrioBizLogic&) = delete;

    void autoCreate(Zyn::ZynResult_22_3& result, const host::EntityReference& modelRep,
                    SequenceEntity& scenario) override;
    void createSequentialScenario(Zyn::ZynResult_22_3& result, const host::EntityReference& parent,
                                  const SequentialScenarioDescription& description,
                                  SequenceEntity& scenario) override;
    Zyn::ZynResult_22_3 buildSequentialScenarioEntities(const ScenarioObject& scenario,
                                                        EntityPointer& scenarioEntity) override;
    Zyn::ZynResult_22_3 restoreSequentialScenarioEntities(const ScenarioObject& scenario,
                                                          EntityPointer& scenarioEntity,
                                                          appfw::IEntities& touched) override;
    Zyn::ZynResult_22_3 runSequentialScenario(const host::EntityReference& scenario,
                                              Zyn::Nalv::SimulationResult& outcome) override;
    void setCmdCommand(const Zyn::ZynSmartPointer<appfw::ICmdCommandInterface>& command) override;
    void setRunDoneHandler(host::ISolutionDoneHandler* handler) override { nextHandler_ = handler; }

    void solutionDone(const Zyn::Nalv::SimulationResult& outcome) override;
    void solutionDoneWithoutResult() override;

    // Names the linear-statics step's validation container after the scenario, marks it and shows
    // it under the step; failure only for an empty scenario.
    void attachValidationContainer(Zyn::ZynResult_22_3& result, const SequenceEntity& scenario);

  private:
    Zyn::ZynSmartPointer<appfw::ICmdCommandInterface> command_;
    SequenceEntity scenario_;
    host::ISolutionDoneHandler* nextHandler_ = nullptr;
};

}  // namespace drovek::vorla::plugin::modeling
