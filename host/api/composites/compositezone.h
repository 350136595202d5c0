#pragma once
// A zone of a composite panel (`objectclass::CompositeZone`): an edge-connected patch of the
// panel's faces on which one stack of plies lies. As a section of the model, the faces it is
// assigned to take its thickness, and its offset from its layered panel.

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/composites/plies.h"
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
    // The zone's stack, in the order given.
    virtual IEOMPlySequence getPlies() = 0;
    virtual void setPlies(const IEOMPlySequence& plies) = 0;
    // The zone's application region (`IEOMApplicationRegionInterface`), or empty.
    virtual ZynSmartPointer<IEOMObjectInterface> getRegion() = 0;
    virtual void setRegion(const ZynSmartPointer<IEOMObjectInterface>& region) = 0;
    // The zone's attribute id; 0 until one is given.
    virtual std::uint32_t getZoneId() = 0;
    virtual void setZoneId(std::uint32_t id) = 0;
    // Whether the zone is sampled by a probe at a picked point (its panel's body bears no mesh),
    // rather than by markers at the nodes of its mesh.
    virtual bool isProbeMode() = 0;
    ~IEOMCompositeZoneInterface() override = default;
};

using IEOMCompositeZoneSequence = ZynSequence<ZynSmartPointer<IEOMCompositeZoneInterface>>;

}  // namespace Zyn::EOM
