#pragma once
// The service behind the connection tool.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIConnectionBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynIConnectionBizLogic",
                                                        {0x7f89d9942acd3145, 0x90391099df184b45}};
};

}  // namespace drovek::vorla::plugin::modeling
