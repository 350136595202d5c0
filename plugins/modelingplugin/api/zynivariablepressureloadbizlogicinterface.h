#pragma once
// The service behind the variable-pressure load tool.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIVariablePressureLoadBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIVariablePressureLoadBizLogic",
        {0x6b45e9df41693b68, 0x8739635e14b067db}};
};

}  // namespace drovek::vorla::plugin::modeling
