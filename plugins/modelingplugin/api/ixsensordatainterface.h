#pragma once
// The panel data of the cross-section sensor tool.
// Its other operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"
#include "plugins/modelingplugin/api/iorientationanglesetters.h"

namespace drovek::vorla::plugin::modeling {

class IXSensorDataInterface : public Zyn::ZynIServiceInterface, public IOrientationAngleSetters {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IXSensorData",
                                                        {0x09039aee54293063, 0x8f9e39327249baa5}};
};

}  // namespace drovek::vorla::plugin::modeling
