#pragma once
// The service behind the coordinate-system tool.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynICoordinateSystemBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynICoordinateSystemBizLogic",
        {0x05d5831706573783, 0x91d18d85e5b00794}};
};

}  // namespace drovek::vorla::plugin::modeling
