#pragma once
// The readiness service the host's plug-in commands factory hands out
// (`ZynIPluginCommandsFactoryInterface::getAnalysisReadiness`): what a scenario's run asks of the
// readiness panel before its results arrive.

#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"

namespace drovek::vorla::plugin::modeling {

class ZynIAnalysisReadinessInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynIAnalysisReadiness",
                                                        {0x2f6b9d14a7c04e85, 0xb3e81c5d90a26f47}};
    // Whether the panel shows a run result for the scenario.
    virtual bool hasRunResult(const host::EntityReference& scenario) = 0;
    // A run of the scenario begins: the result the panel shows for it is out of date until the
    // run reports. Refused (0x7FFFFFFF) for a reference that names no scenario.
    virtual Zyn::ZynResult_22_3 beginScenarioRun(const host::EntityReference& scenario) = 0;
    ~ZynIAnalysisReadinessInterface() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
