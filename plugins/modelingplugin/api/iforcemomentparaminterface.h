#pragma once
// The parameters of the force/moment tool that its panel shows and edits.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class IForceMomentParamInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IForceMomentParam",
                                                        {0xef4ca580321e398a, 0xb98d5143b21229ee}};
};

}  // namespace drovek::vorla::plugin::modeling
