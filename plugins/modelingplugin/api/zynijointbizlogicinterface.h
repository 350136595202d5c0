#pragma once
// The service behind the joint tool.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIJointBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynIJointBizLogic",
                                                        {0x4f09b6f12ff036b0, 0x82d79e42a6d351dc}};
};

}  // namespace drovek::vorla::plugin::modeling
