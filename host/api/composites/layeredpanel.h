#pragma once
// The layered panel of a composite (`objectclass::LayeredPanel`): a sheet body of a part made into
// a stack of plies. The panel owns its plies, in stack order, and its zones; it carries the
// optional values the whole stack shares (orientation, offset, allowable bond stress, damping) and
// a description. A part makes its panels (`IEOMCompositePartInterface`).

#include <array>
#include <cstdint>

#include "host/api/composites/compositezone.h"
#include "host/api/composites/plies.h"
#include "host/api/model/eomobject.h"
#include "host/api/properties/properties.h"

namespace host::paneltype {
// The kinds of panel a part makes. A layered panel lays its plies on the faces of its body in the
// panel's material frame. A laminate panel takes its stack as one laminate that has no frame of its
// own on the body: there are no material axes, offset arrow or warp/weft lines to draw for it.
inline constexpr std::uint32_t Layered = 0;
inline constexpr std::uint32_t Laminate = 1;
}  // namespace host::paneltype

namespace Zyn::EOM {

class IEOMLayeredPanelInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMLayeredPanel",
                                                   {0xf13acbaed4754ede, 0xbb860991e7981ef2}};
    // The sheet body the panel lies on (`IEOMGeomBodyInterface`), or empty.
    virtual ZynSmartPointer<IEOMObjectInterface> getGeomBody() = 0;
    virtual void setGeomBody(const ZynSmartPointer<IEOMObjectInterface>& body) = 0;

    // The plies in stack order, and a new one at the top of the stack.
    virtual IEOMPlySequence getPlies() = 0;
    virtual ZynSmartPointer<IEOMPlyInterface> addPly() = 0;
    // Moves the ply past its next (up) or previous (down) neighbour in the zone's stack and in the
    // panel's; answers the zones whose stack changed, none when the ply has no such neighbour.
    virtual IEOMCompositeZoneSequence movePlyUp(const ZynSmartPointer<IEOMCompositeZoneInterface>& zone,
                                                const ZynSmartPointer<IEOMPlyInterface>& ply) = 0;
    virtual IEOMCompositeZoneSequence movePlyDown(const ZynSmartPointer<IEOMCompositeZoneInterface>& zone,
                                                  const ZynSmartPointer<IEOMPlyInterface>& ply) = 0;

    // The zones in the order they were made, and a new one.
    virtual IEOMCompositeZoneSequence getZones() = 0;
    virtual ZynSmartPointer<IEOMCompositeZoneInterface> createZone(const icu::UnicodeString& name) = 0;

    // The panel's material orientation as z-x-z Euler angles in radians.
    virtual bool hasOrientation() = 0;
    virtual std::array<double, 3> getOrientationAngles() = 0;
    virtual void setOrientationAngles(const std::array<double, 3>& angles) = 0;
    virtual void unsetOrientation() = 0;
    // The coordinate system (`IEOMCoordSystemInterface`) that orients the panel instead, or empty.
    virtual ZynSmartPointer<IEOMObjectInterface> getCoordSystem() = 0;
    virtual void setCoordSystem(const ZynSmartPointer<IEOMObjectInterface>& system) = 0;
    // Whether the panel moves its zones off their faces, and by how much.
    virtual bool hasOffset() = 0;
    virtual SectionValue getOffset() = 0;
    virtual void setOffset(SectionValue offset) = 0;
    virtual void unsetOffset() = 0;
    virtual bool hasAllowableInterLaminarBondStress() = 0;
    virtual SectionValue getAllowableInterLaminarBondStress() = 0;
    virtual void setAllowableInterLaminarBondStress(SectionValue stress) = 0;
    virtual void unsetAllowableInterLaminarBondStress() = 0;
    virtual bool hasStructuralDampingCoefficient() = 0;
    virtual SectionValue getStructuralDampingCoefficient() = 0;
    virtual void setStructuralDampingCoefficient(SectionValue coefficient) = 0;
    virtual void unsetStructuralDampingCoefficient() = 0;
    virtual icu::UnicodeString getDescription() = 0;
    virtual void setDescription(const icu::UnicodeString& description) = 0;
    ~IEOMLayeredPanelInterface() override = default;
};

// What a part answers besides being a part: it makes the layered panels that lie on its bodies.
class IEOMCompositePartInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMCompositePart",
                                                   {0x91f4c06b2e7d4a38, 0xc0d95a3e7b1f8264}};
    // A new layered panel of the part under `name`, not yet on a body.
    virtual ZynSmartPointer<IEOMLayeredPanelInterface> createLayeredPanel(const icu::UnicodeString& name) = 0;
    // A new panel of one of the kinds of `host::paneltype`; empty for any other kind.
    virtual ZynSmartPointer<IEOMLayeredPanelInterface> createPanelOfType(const icu::UnicodeString& name,
                                                                         std::uint32_t panelType) = 0;
    ~IEOMCompositePartInterface() override = default;
};

}  // namespace Zyn::EOM
