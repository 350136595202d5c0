#pragma once
// The service behind the joint tool.
// Its other operations are declared with the feature that implements it.

#include "framework/bindings/settedfloatvalue.h"
#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIJointBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynIJointBizLogic",
                                                        {0x4f09b6f12ff036b0, 0x82d79e42a6d351dc}};

    // The orientation panel's angles: each set one becomes the panel's, and the object follows.
    virtual void setOrientationAngles(const SettedFloatValueWraper& alpha, const SettedFloatValueWraper& beta,
                                      const SettedFloatValueWraper& gamma) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
