#pragma once
// The panel data of the connection tool: the values its panel shows and edits.
// Its other operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"
#include "plugins/modelingplugin/api/iorientationanglesetters.h"

namespace drovek::vorla::plugin::modeling {

class IConnectionDataInterface : public Zyn::ZynIServiceInterface, public IOrientationAngleSetters {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IConnectionData",
                                                        {0x2418bf828d593f2b, 0x97898dfbfb8a3cbb}};
};

}  // namespace drovek::vorla::plugin::modeling
