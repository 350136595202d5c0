#pragma once
// Holds the listeners that follow the property changes of a panel's data.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class IW2PropertyChangeHolderInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IW2PropertyChangeHolder", {0x48688797168630af, 0xb824272f6bff445a}};
};

}  // namespace drovek::vorla::plugin::modeling
