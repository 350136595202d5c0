#pragma once
// The service that attaches solver results from result files to a scenario.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIHDFImportBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynIHDFImportBizLogic",
                                                        {0xba76727df4e33f48, 0x8f5fde00b56c959d}};
};

}  // namespace drovek::vorla::plugin::modeling
