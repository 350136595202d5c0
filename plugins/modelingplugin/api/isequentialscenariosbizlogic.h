#pragma once
// The feature object behind sequential scenarios ("RunSeqScenario", "CreateSequentialScenarios"):
// it builds a sequential scenario's browser tree, runs the scenario through the host's runner under
// the command it was given, and tells a one-shot handler when the run ends.

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/commands/icmdcommandinterface.h"
#include "host/api/entity/entityreference.h"
#include "host/api/model/scenario.h"
#include "host/api/solver/simulation.h"

namespace drovek::vorla::plugin::modeling {

class ISequentialScenariosBizLogic {
  public:
    using ScenarioObject = Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>;

    virtual ~ISequentialScenariosBizLogic() = default;
    // The whole tree of a scenario object: its containers, and each step with its results and
    // validation container, every step announced. A step or event object gets its entity alone.
    virtual Zyn::ZynResult_22_3 buildSequentialScenarioEntities(const ScenarioObject& scenario,
                                                                EntityPointer& scenarioEntity) = 0;
    // Completes the tree of a scenario object that has its entity: makes only the containers it
    // lacks, marked as new, and links its steps' entities; `touched` lists every entity it handled.
    virtual Zyn::ZynResult_22_3 restoreSequentialScenarioEntities(const ScenarioObject& scenario,
                                                                  EntityPointer& scenarioEntity,
                                                                  appfw::IEntities& touched) = 0;
    // Refused for a reference that names no sequential scenario; else the runner's answer.
    virtual Zyn::ZynResult_22_3 runSequentialScenario(const host::EntityReference& scenario,
                                                      Zyn::Nalv::SimulationResult& outcome) = 0;
    virtual void setCmdCommand(const Zyn::ZynSmartPointer<appfw::ICmdCommandInterface>& command) = 0;
    // Told once when the next run ends; null forgets the one set.
    virtual void setRunDoneHandler(host::ISolutionDoneHandler* handler) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
