#pragma once
// The layered panel of a composite (`objectclass::LayeredPanel`): what its zones read of it. Its other
// operations are declared with the composite tools; the scripting layer already lists the type.

#include "host/api/model/eomobject.h"
#include "host/api/properties/properties.h"

namespace Zyn::EOM {

class IEOMLayeredPanelInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMLayeredPanel",
                                                   {0xf13acbaed4754ede, 0xbb860991e7981ef2}};
    // Whether the panel moves its zones off their faces, and by how much.
    virtual bool hasOffset() = 0;
    virtual SectionValue getOffset() = 0;
    ~IEOMLayeredPanelInterface() override = default;
};

}  // namespace Zyn::EOM
