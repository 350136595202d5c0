#pragma once
// The layered panel of a composite (`objectclass::LayeredPanel`). Its operations are declared with the
// composite tools; the scripting layer already lists the type.

#include "host/api/model/eomobject.h"

namespace Zyn::EOM {

class IEOMLayeredPanelInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMLayeredPanel",
                                                   {0xf13acbaed4754ede, 0xbb860991e7981ef2}};
    ~IEOMLayeredPanelInterface() override = default;
};

}  // namespace Zyn::EOM
