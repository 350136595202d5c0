#pragma once
// The panel data of the point-sensor tool.
// Its other operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"
#include "plugins/modelingplugin/api/iorientationanglesetters.h"

namespace drovek::vorla::plugin::modeling {

class IPointSensorDataInterface : public Zyn::ZynIServiceInterface, public IOrientationAngleSetters {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IPointSensorData",
                                                        {0x532d7301cf183240, 0xbbb093ad5b761c85}};
};

}  // namespace drovek::vorla::plugin::modeling
