#pragma once
// The state of a tool panel's second stage button.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class IW2TwoStageButtonInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IW2TwoStageButton",
                                                        {0x8d7396a3ca22366b, 0xa312fde8480102b0}};
};

}  // namespace drovek::vorla::plugin::modeling
