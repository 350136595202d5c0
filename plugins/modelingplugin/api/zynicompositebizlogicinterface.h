#pragma once
// The service behind the composite panel, ply and zone tools.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynICompositeBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynICompositeBizLogic",
                                                        {0x9cd60f806a2a3b6d, 0x86aa7494fe4ec49c}};
};

}  // namespace drovek::vorla::plugin::modeling
