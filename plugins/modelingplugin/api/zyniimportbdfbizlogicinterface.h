#pragma once
// The service that imports bulk-data input files into the model.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIImportBDFBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynIImportBDFBizLogic",
                                                        {0x4edf29c52a85392b, 0xb27ee8f53d4ba790}};
};

}  // namespace drovek::vorla::plugin::modeling
