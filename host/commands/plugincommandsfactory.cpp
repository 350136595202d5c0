#include "host/api/commands/plugincommandsfactory.h"

#include "host/api/base/servicehelper.h"
#include "host/model/frameworkobject.h"
#include "host/readiness/readinessservice.h"

namespace host {
namespace {

class PluginCommandsFactory final : public Zyn::Framework::ZynObjectImpl<
                                        drovek::vorla::plugin::modeling::ZynIPluginCommandsFactoryInterface> {
  public:
    Zyn::ZynIService getAnalysisReadiness() override { return analysisReadinessService(); }
};

}  // namespace

Zyn::ZynIService ServiceHelper::getCommandFactory() {
    return Zyn::Framework::makeObject<PluginCommandsFactory>();
}

}  // namespace host
