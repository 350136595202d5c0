#pragma once
// The parameters of the interface-point tool that its panel shows and edits.
// Its other operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"
#include "plugins/modelingplugin/api/iorientationanglesetters.h"

namespace drovek::vorla::plugin::modeling {

class IInterfacePointParamInterface : public Zyn::ZynIServiceInterface, public IOrientationAngleSetters {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IInterfacePointParam",
                                                        {0x16081e9923643251, 0xbf315a0fa01df7d3}};
};

}  // namespace drovek::vorla::plugin::modeling
