#pragma once
// The panel data of the displacement-constraint tool.
// Its other operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"
#include "plugins/modelingplugin/api/iorientationanglesetters.h"

namespace drovek::vorla::plugin::modeling {

class IDisplacementConstraintDataInterface : public Zyn::ZynIServiceInterface,
                                             public IOrientationAngleSetters {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IDisplacementConstraintData", {0xf29433f84044350a, 0x81cd4c290265613e}};
};

}  // namespace drovek::vorla::plugin::modeling
