#pragma once
// The state of a tool panel's first stage button.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class IW2OneStageButtonInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IW2OneStageButton",
                                                        {0x39e7f4cff257385a, 0xafafe8c344ef2d0f}};
};

}  // namespace drovek::vorla::plugin::modeling
