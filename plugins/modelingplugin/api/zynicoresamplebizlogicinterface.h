#pragma once
// The service behind the core-sample probe of composites.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynICoreSampleBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynICoreSampleBizLogic",
                                                        {0x44ad0f09d7363db8, 0xa9436935cd7d38d0}};
};

}  // namespace drovek::vorla::plugin::modeling
