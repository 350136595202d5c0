#pragma once
// The data behind the coordinate-input panel that several tools share.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class IW2CoordInputPanelDSInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IW2CoordInputPanelDS",
                                                        {0xe013dfd7df1f36df, 0x85f2464cfad0154c}};
};

}  // namespace drovek::vorla::plugin::modeling
