#pragma once
// The service behind the linear-static and buckling scenario panels.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIBucklingScenarioBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIBucklingScenarioBizLogic",
        {0xa79eed76871230a9, 0x97697c1bd44e808f}};
};

}  // namespace drovek::vorla::plugin::modeling
