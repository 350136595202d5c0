#pragma once
// The service behind the beam-span tool.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynISpanBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynISpanBizLogic",
                                                        {0xddfce8cee257354b, 0xab647b77691498e6}};
};

}  // namespace drovek::vorla::plugin::modeling
