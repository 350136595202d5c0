#pragma once
// Receives the property changes of a tool panel.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class IW2PropertyChangeHandlerInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IW2PropertyChangeHandler", {0xa5d71a325fad3879, 0xa48e0919b95f4f72}};
};

}  // namespace drovek::vorla::plugin::modeling
