#pragma once
// The panel data of a scenario's simulation settings.
// Its operations are declared with the feature that implements it.

#include "plugins/modelingplugin/api/ipropertycommoninterface.h"

namespace drovek::vorla::plugin::modeling {

class ISimulationSettingsInterface : public IPropertyCommonInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ISimulationSettings",
                                                        {0xbdbd19a6767f3860, 0x929e1de9d33456cc}};
    using ZynParent = IPropertyCommonInterface;
};

}  // namespace drovek::vorla::plugin::modeling
