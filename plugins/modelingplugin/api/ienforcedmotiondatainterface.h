#pragma once
// The panel data of the enforced-motion tool.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class IEnforcedMotionDataInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IEnforcedMotionData",
                                                        {0xb198c3d5e55432d4, 0xa5479e86ff4b74ce}};
};

}  // namespace drovek::vorla::plugin::modeling
