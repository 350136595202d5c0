#pragma once
// The registry service's interface for the tool panels and the host: feature services and panel data
// services by command name, the lazily made mode-analysis and bulk-data import services, and the
// registry's lookup interface.

#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "plugins/modelingplugin/api/zyniimportbdfbizlogicinterface.h"
#include "plugins/modelingplugin/api/zynimodeanalysisbizlogicinterface.h"

namespace drovek::vorla::plugin::modeling {

class IBizlogicFactory;

// The namespace under which the host knows the plug-in, and so the client name of its
// selection context.
inline constexpr const char* PluginNamespace = "drovek.vorla.plugin.modeling";
// The name under which the component publishes its registry service, and the start of the name of
// every service it makes: that name, a colon and the service's class name.
inline constexpr const char* RegistryServiceName = "drovek.vorla.plugin.modeling.BizLogic";

class ZynIBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynIBizLogic",
                                                        {0xb5faf970d6ee3b21, 0xbc30f47d8d1a54a7}};

    // The one mode-analysis service, made on the first call.
    virtual Zyn::ZynSmartPointer<ZynIModeAnalysisBizLogicInterface> getModeAnalysisBizLogic() = 0;
    // The one bulk-data import service, made on the first call.
    virtual Zyn::ZynSmartPointer<ZynIImportBDFBizLogicInterface> getImportBDFBizLogic() = 0;
    // The lookup interface of the most recently made registry.
    virtual IBizlogicFactory* getBizlogicFactory() = 0;
    // The feature service filed under the command name; empty for a name that is not filed.
    virtual Zyn::ZynIService getFeatureService(std::string name) = 0;
    // The panel data service filed under the command name; empty for a name that is not filed.
    virtual Zyn::ZynIService getFeatureDataService(std::string name) = 0;
    // The service of the shared orientation panel ("ObjectOrientationCmd").
    virtual Zyn::ZynIService getObjectOrientationBizLogic() = 0;
};

}  // namespace drovek::vorla::plugin::modeling
