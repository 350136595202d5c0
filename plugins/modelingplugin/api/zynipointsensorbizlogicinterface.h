#pragma once
// The service behind the point-sensor tool.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIPointSensorBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIPointSensorBizLogic", {0xab47c88395ad3208, 0x908c7deced34e4d6}};
};

}  // namespace drovek::vorla::plugin::modeling
