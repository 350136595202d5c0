#pragma once
// The service behind the cross-section sensor tool.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIXSensorBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynIXSensorBizLogic",
                                                        {0x16750c984fc4310a, 0x8c427f8c433b59ca}};
};

}  // namespace drovek::vorla::plugin::modeling
