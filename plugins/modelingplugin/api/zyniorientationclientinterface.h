#pragma once
// A tool that takes its orientation from the shared orientation panel.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIOrientationClientInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynIOrientationClient",
                                                        {0x4c20f59ed8093b5e, 0x92468fdad8d7e0f8}};
};

}  // namespace drovek::vorla::plugin::modeling
