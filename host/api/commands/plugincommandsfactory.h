#pragma once
// The host's factory of the services its plug-in commands use (`ServiceHelper::getCommandFactory`).

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIPluginCommandsFactoryInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIPluginCommandsFactory", {0x81d4f0a63e9b4c27, 0x9a5c2e07b1d86f34}};
    // The readiness service (`ZynIAnalysisReadinessInterface`,
    // host/api/readiness/analysisreadinessservice.h).
    virtual Zyn::ZynIService getAnalysisReadiness() = 0;
    ~ZynIPluginCommandsFactoryInterface() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
