#pragma once
// The service behind the interface-point tool.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIInterfacePointBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIInterfacePointBizLogic", {0x8e7f77f0a6d9396c, 0xaa2d94acc98f755c}};
};

}  // namespace drovek::vorla::plugin::modeling
