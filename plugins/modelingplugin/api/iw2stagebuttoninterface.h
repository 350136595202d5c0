#pragma once
// The state of a staged tool's stage buttons.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class IW2StageButtonInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IW2StageButton",
                                                        {0x63ebd6c27ff13cde, 0x81c62048aee9ca12}};
};

}  // namespace drovek::vorla::plugin::modeling
