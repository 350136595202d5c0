#pragma once
// The feature object behind sequential scenarios ("RunSeqScenario", "CreateSequentialScenarios"):
// it runs a sequential scenario through the host's runner under the command it was given, and
// tells a one-shot handler when the run ends.

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/commands/icmdcommandinterface.h"
#include "host/api/entity/entityreference.h"
#include "host/api/solver/simulation.h"

namespace drovek::vorla::plugin::modeling {

class ISequentialScenariosBizLogic {
  public:
    virtual ~ISequentialScenariosBizLogic() = default;
    // Refused for a reference that names no sequential scenario; else the runner's answer.
    virtual Zyn::ZynResult_22_3 runSequentialScenario(const host::EntityReference& scenario,
                                                      Zyn::Nalv::SimulationResult& outcome) = 0;
    virtual void setCmdCommand(const Zyn::ZynSmartPointer<appfw::ICmdCommandInterface>& command) = 0;
    // Told once when the next run ends; null forgets the one set.
    virtual void setRunDoneHandler(host::ISolutionDoneHandler* handler) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
