#pragma once
// The panel data of the damping tables.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ISysDampingDataInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ISysDampingData",
                                                        {0x52f98c5082a23d4e, 0xadad684faf0b1a32}};
};

}  // namespace drovek::vorla::plugin::modeling
