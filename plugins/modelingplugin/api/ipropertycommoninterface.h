#pragma once
// Named properties common to the settings panels: the panel tells its data service when it starts
// and stops showing it, so that a service that caches what it shows may refresh or let go.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class IPropertyCommonInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IPropertyCommon",
                                                        {0xfd9c57e68a8333b5, 0x8045b9bb732d6cd7}};
    // The panel of the data is shown or hidden. The one data service that has them, the simulation
    // settings', keeps nothing of its panel and leaves both empty, and no host panel sends them:
    // they stay for the application's panels.
    virtual void onPanelShown() = 0;
    virtual void onPanelHidden() = 0;
};

}  // namespace drovek::vorla::plugin::modeling
