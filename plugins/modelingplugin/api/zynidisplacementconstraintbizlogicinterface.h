#pragma once
// The service behind the displacement-constraint tool.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIDisplacementConstraintBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIDisplacementConstraintBizLogic",
        {0x81d2b8d065683879, 0xb96ed6f2e9921aa5}};
};

}  // namespace drovek::vorla::plugin::modeling
