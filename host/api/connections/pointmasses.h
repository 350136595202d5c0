#pragma once
// The point mass as the host keeps it. Its model object ("Part::PointMassInertia") holds where it
// stands (its location region: a point, a region or a tie's reference point), the regions it is
// attached to, the coordinate system that orients it and its solver element id; it lies in the
// point-mass container ("Part::PointMassInertiaContainer") of the instance it belongs to, one
// container an instance, which the container manager finds or makes. Its entity in the model
// browser (`host::entitytype::PointMass`) holds its
// common values (name, description, whether it is attached to regions, its mass and inertia), the
// option it was created with (1 attached to regions, 0 at its location alone), its orientation as
// intrinsic z-x-z Euler angles, and whether it stands on a point of its own. The common values
// travel as a `PointMassCommonData` under the property "ObjEdit.PointMass.XCommonData", the option
// as an integer under "ObjEdit.PointMass.CreateOption".

#include <array>
#include <cstdint>

#include "host/api/base/utmposition.h"
#include "host/api/connections/pointmassrecords.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/loads/regions.h"
#include "host/api/model/baseentity.h"

namespace Zyn::EOM {

class IEOMPointMassInertiaInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMPointMassInertia",
                                                   {0x7d2a91c4e05b3f68, 0xb3e8047a6c1d925f}};
    // The region the point mass stands on; it holds the region from then on, and lets a former one go.
    virtual ZynSmartPointer<IEOMRegionInterface> getLocationRegion() = 0;
    virtual void setLocationRegion(const ZynSmartPointer<IEOMRegionInterface>& region) = 0;
    // The regions it is attached to, held the same way.
    virtual IEOMObjectSequence getAttachmentRegions() = 0;
    virtual void setAttachmentRegions(const IEOMObjectSequence& regions) = 0;
    // The coordinate system that orients it; empty for its own Euler angles.
    virtual ZynSmartPointer<IEOMCoordSystemInterface> getCoordinateSystem() = 0;
    virtual void setCoordinateSystem(const ZynSmartPointer<IEOMCoordSystemInterface>& system) = 0;
    // The solver's element id; 0 until one is given.
    virtual std::int64_t getElementId() = 0;
    virtual void setElementId(std::int64_t id) = 0;
    ~IEOMPointMassInertiaInterface() override = default;
};

}  // namespace Zyn::EOM

namespace drovek::vorla::plugin::modeling {

// The creation option of a point mass.
namespace pointmassoption {
inline constexpr std::int32_t Alone = 0;
inline constexpr std::int32_t Attached = 1;
}  // namespace pointmassoption

// How a point mass stands, as an edit names it: nowhere, on a picked entity, at a typed point, at a
// point picked on the model.
namespace pointmassend {
inline constexpr std::int32_t None = 0;
inline constexpr std::int32_t Referenced = 1;
inline constexpr std::int32_t Point = 2;
inline constexpr std::int32_t PickedPoint = 3;
}  // namespace pointmassend

class IPointMassEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IPointMassEntity",
                                                        {0x5f0c2e9a7b3d4186, 0xa4d17c3e90b25f6e}};
    virtual PointMassCommonData getCommonData() = 0;
    virtual void setCommonData(const PointMassCommonData& data) = 0;
    virtual std::int32_t getCreateOption() = 0;
    virtual void setCreateOption(std::int32_t option) = 0;
    virtual std::array<double, 3> getEulerAngles() = 0;
    virtual void setEulerAngles(const std::array<double, 3>& angles) = 0;
    // The rotation of the Euler angles; its columns are the point mass's axes.
    virtual host::Matrix3 getOrientation() = 0;
    // True when the point mass stands on a point of its own, on its own or among its regions.
    virtual bool isPointLocated() = 0;
    virtual void setPointLocated(bool located) = 0;
    // Gives a new point mass its display name and its place among the kinds of the browser.
    virtual void setUp() = 0;
    // The regions of its model object: where it stands, and what it is attached to.
    virtual Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> getEndPointRegion() = 0;
    virtual Zyn::EOM::IEOMObjectSequence getApplicationRegions() = 0;
    // The instance (as its entity) whose container holds the point mass; empty outside one.
    virtual Zyn::ZynSmartPointer<appfw::IEntityInterface> getOwner() = 0;
    // Puts the point mass into a container, entity and model object alike.
    virtual void attachToContainer(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& container) = 0;
    ~IPointMassEntityInterface() override = default;
};

// The browser group of an instance's point masses (`host::entitytype::PointMassContainer`).
class IPointMassContainerEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IPointMassContainerEntity", {0x29e4b7d01c8a3f56, 0x8f1a6c2e4b7d9035}};
    // Names a new container after the kind it groups.
    virtual void setUp() = 0;
    // Files a point mass under the name it is listed by; false for no point mass.
    virtual bool addPointMass(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& pointMass,
                              const icu::UnicodeString& name) = 0;
    // The names it lists its point masses by, in the order they were added.
    virtual Zyn::ZynSequence<icu::UnicodeString> getPointMassNames() = 0;
    ~IPointMassContainerEntityInterface() override = default;
};

// Finds or makes the one point-mass container of an instance (given as its entity or its model
// object; a part is taken as its first instance).
class IPointMassContainerEntityManagerInterface : public Zyn::ZynIServiceInterface {
  public:
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IPointMassContainerEntityManager",
        {0x4c7e0a93d2b15f68, 0x9d30e5a7c81b4f27}};
    // The owner's container; empty when it has none or is no instance.
    virtual EntityPointer getContainer(const Zyn::ZynIService& owner) = 0;
    // A new container under the owner; empty when it has one already or is no instance.
    virtual EntityPointer createContainer(const Zyn::ZynIService& owner) = 0;
    ~IPointMassContainerEntityManagerInterface() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
