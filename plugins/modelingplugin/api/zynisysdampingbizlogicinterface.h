#pragma once
// The service behind the damping tables and the global structural damping.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynISysDampingBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynISysDampingBizLogic",
                                                        {0x8e81eaf751763938, 0x85a4a8638b41996a}};
};

}  // namespace drovek::vorla::plugin::modeling
