#pragma once
// The service behind the force/moment load tool.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIForceMomentBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIForceMomentBizLogic", {0xe6de144f05cc3d0d, 0xb10487d126910ed8}};
};

}  // namespace drovek::vorla::plugin::modeling
