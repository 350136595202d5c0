#pragma once
// Named properties common to the settings panels.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class IPropertyCommonInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IPropertyCommon",
                                                        {0xfd9c57e68a8333b5, 0x8045b9bb732d6cd7}};
};

}  // namespace drovek::vorla::plugin::modeling
