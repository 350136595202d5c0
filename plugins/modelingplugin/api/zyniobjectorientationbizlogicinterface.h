#pragma once
// The service behind the orientation panel shared by the tools that place oriented objects.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIObjectOrientationBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIObjectOrientationBizLogic",
        {0x5f2dbc6510d53fd9, 0x98ba89c4094a9f0f}};
};

}  // namespace drovek::vorla::plugin::modeling
