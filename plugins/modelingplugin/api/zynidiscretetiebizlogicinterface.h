#pragma once
// The service behind the discrete-tie tool.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIDiscreteTieBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIDiscreteTieBizLogic", {0xf0e05c4d058b3050, 0x88a79da58a4d8109}};
};

}  // namespace drovek::vorla::plugin::modeling
