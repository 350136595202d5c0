#pragma once
// The service behind the frequency-response simulation settings.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIFreqRespSimSettingBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIFreqRespSimSettingBizLogic",
        {0x0fbf35d3780c3f92, 0x8b9b5ca01ccb88d7}};
};

}  // namespace drovek::vorla::plugin::modeling
