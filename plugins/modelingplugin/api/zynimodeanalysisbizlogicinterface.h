#pragma once
// The service behind the mode analysis.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIModeAnalysisBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIModeAnalysisBizLogic", {0x4d8618e794413d1f, 0x86350d6d76e49939}};
};

}  // namespace drovek::vorla::plugin::modeling
