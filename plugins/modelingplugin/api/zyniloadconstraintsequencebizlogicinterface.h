#pragma once
// The service that associates loads and constraints with the steps of sequential scenarios.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynILoadConstraintSequenceBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynILoadConstraintSequenceBizLogic",
        {0x3bf8275a1d25344d, 0xbf682247c9be2ac8}};
};

}  // namespace drovek::vorla::plugin::modeling
