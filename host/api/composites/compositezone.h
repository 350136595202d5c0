#pragma once
// A zone of a composite panel (`objectclass::CompositeZone`) as a section of the model: the faces
// it is assigned to take its thickness, and its offset from its layered panel.

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/composites/layeredpanel.h"
#include "host/api/properties/properties.h"

namespace Zyn::EOM {

class IEOMCompositeZoneInterface : public IEOMSectionPropertyInterface {
  public:
    using ZynParent = IEOMSectionPropertyInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMCompositeZone",
                                                   {0xe3f1a7d7e3cc3ad9, 0xa6a7bf0ca7c16626}};
    // The thickness of the zone's plies together.
    virtual SectionValue getThickness() = 0;
    // The layered panel the zone belongs to (`IEOMLayeredPanelInterface`); empty for a zone of none.
    virtual ZynIService getLayeredPanel() = 0;
    ~IEOMCompositeZoneInterface() override = default;
};

}  // namespace Zyn::EOM
