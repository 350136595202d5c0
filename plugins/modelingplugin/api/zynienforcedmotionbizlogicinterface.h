#pragma once
// The service behind the enforced-motion tool.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIEnforcedMotionBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIEnforcedMotionBizLogic", {0x38036c4290ed3f43, 0x910e3230b8543f82}};
};

}  // namespace drovek::vorla::plugin::modeling
