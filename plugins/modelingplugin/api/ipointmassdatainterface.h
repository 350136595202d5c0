#pragma once
// The panel data of the point-mass tool.
// Its other operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"
#include "plugins/modelingplugin/api/iorientationanglesetters.h"

namespace drovek::vorla::plugin::modeling {

class IPointMassDataInterface : public Zyn::ZynIServiceInterface, public IOrientationAngleSetters {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IPointMassData",
                                                        {0xbd3207307017378c, 0x8a2027e54263ecf0}};
};

}  // namespace drovek::vorla::plugin::modeling
