#pragma once
// Follows the transform manipulator of the transform service while a tool drives it.
// Its operations are declared with the host code that calls them.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::appfw {

class ZynITransformObserverInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.ZynITransformObserver",
                                                        {0x5157494be91136bc, 0x8138e35b9d13aaeb}};
};

}  // namespace drovek::vorla::appfw
