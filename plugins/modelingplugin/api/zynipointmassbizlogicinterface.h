#pragma once
// The service behind the point-mass tool.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIPointMassBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynIPointMassBizLogic",
                                                        {0x93e0cf98f9c9364f, 0x8763c40afe999ed6}};
};

}  // namespace drovek::vorla::plugin::modeling
