#pragma once
// Application regions: what a load or constraint acts on. An application region
// (`objectclass::ApplicationRegion`) stands for picked faces, edges, vertices, nodes or elements of one
// part and lies on that part; a point region (`objectclass::Point`) is a remote point in space with a
// node id of its own and, when it was picked on the model, the application region it sits on.
// `RegionHelper` builds point regions and answers the instance a region lies on; the regions of a
// set of picks come from `PluginHelper::getEomRegionByRefs`. All state is journaled.

#include <cstdint>
#include <functional>
#include <optional>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/assembly/part.h"
#include "host/api/base/entityreference.h"
#include "host/api/model/eomobject.h"

// The persistence model lies in an area above the loads (`host/api/session/persistence.h`).
namespace Zyn::PersistenceFW::CAEData {
class IModelInterface;
}  // namespace Zyn::PersistenceFW::CAEData

namespace Zyn::EOM {

// A region of the model; its owner (`getOwner`) is the part or instance it lies on, empty for a
// point in space.
class IEOMRegionInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMRegion",
                                                   {0x6b0c4f2e91d84a57, 0x9e3d5c7a18b2f640}};
    ~IEOMRegionInterface() override = default;
};

class IEOMApplicationRegionInterface : public IEOMRegionInterface {
  public:
    using ZynParent = IEOMRegionInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMApplicationRegion",
                                                   {0x2f71d9a03c5e4b18, 0xa64e0b9d7c21f853}};
    // The picks the region stands for, in the order they were picked.
    virtual host::EntityReferenceSequence getEntities() = 0;
    // Replaces the picks the region stands for.
    virtual void setEntities(const host::EntityReferenceSequence& entities) = 0;
    // The geometry body the region's first pick lies on (`IEOMGeomBodyInterface`); empty when it
    // has no pick on a body.
    virtual ZynSmartPointer<IEOMObjectInterface> getBody() = 0;
    // The region's one boolean setting: a pressure acts on the region's surface as a whole.
    virtual bool getBooleanSetting() = 0;
    virtual void setBooleanSetting(bool value) = 0;
    ~IEOMApplicationRegionInterface() override = default;
};

class IEOMPointInterface : public IEOMRegionInterface {
  public:
    using ZynParent = IEOMRegionInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMPoint",
                                                   {0x83a5e1f47b0d4c92, 0xb1c7e60a5d39f24e}};
    virtual ZynDouble3DPoint getLocation() = 0;
    virtual void setLocation(const ZynDouble3DPoint& location) = 0;
    // The node id the point carries in the solver deck; 0 until one is given.
    virtual std::int64_t getNodeId() = 0;
    virtual void setNodeId(std::int64_t id) = 0;
    // The application region the point was picked on, or empty.
    virtual ZynSmartPointer<IEOMApplicationRegionInterface> getRegion() = 0;
    virtual void setRegion(const ZynSmartPointer<IEOMApplicationRegionInterface>& region) = 0;
    // True when the point was placed on the model, false when it was typed (as it was built).
    virtual bool isPicked() = 0;
    ~IEOMPointInterface() override = default;
};

using IEOMRegionSequence = ZynSequence<ZynSmartPointer<IEOMRegionInterface>>;
using IEOMApplicationRegionSequence = ZynSequence<ZynSmartPointer<IEOMApplicationRegionInterface>>;

}  // namespace Zyn::EOM

namespace host {

class RegionHelper {
  public:
    using PointPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointInterface>;
    using ModelPointer = Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IModelInterface>;
    using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;

    // A new point region at (x, y, z) in the open model; `picked` says it was placed on the model
    // rather than typed. Empty without a model.
    static PointPointer buildPointRegion(double x, double y, double z, bool picked,
                                         const ModelPointer& model);
    // The application regions over the picks, owned by `owner` when it is given, else by the part
    // of each region's first pick: one region over all of them (`PluginHelper::getEomRegionByRefs`),
    // or with `perPick` one region for each pick, in their order. Picks that name nothing in the
    // model are left out; none left gives no region.
    static Zyn::EOM::IEOMApplicationRegionSequence buildRegion(const EntityReferenceSequence& picks,
                                                               const ObjectPointer& owner, bool perPick);
    // The instance a region lies on: its owner when that is an instance, the first instance of its
    // part when it lies on a part, else empty. `index` picks among several instances of the part.
    static Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> getInstance(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& region, std::uint32_t index);
    // Where a region that stands for a point lies, in the model's frame: a point region's location,
    // or the place of the first point an application region's picks name (a vertex, a node, a
    // point body); nothing for a region of other pieces or none. A node tie's reference point is
    // a point region.
    static std::optional<Zyn::ZynDouble3DPoint> getPointLocation(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& region);
    // The first of an application region's picks, in the order they were picked, that `accepts`
    // takes, read where the region keeps them: a region over a whole mesh answers its first element
    // without a list of all of them. Nothing for another kind of region, or when it takes none.
    static std::optional<EntityReference> findPick(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& region,
        const std::function<bool(const EntityReference&)>& accepts);
    // The places of the picked pieces the regions are made of, in order: a vertex's point, a node's
    // location, the middle of anything else; a piece with no place is left out.
    static Zyn::ZynDouble3DPointSequence getRegionPoints(const EntityReferenceSequence& references);
    // The point of the list nearest to the list's centroid, where a glyph of the picks is anchored.
    // For no point it answers the origin, where a manipulator position that nothing anchors stands
    // (a default `UTMPosition`): the tools place their frame there until a region has a place. A
    // caller that must tell the two asks whether the list is empty, as it holds the list already.
    static Zyn::ZynDouble3DPoint getNearestPoint(const Zyn::ZynDouble3DPointSequence& points);
    // The centre of the box around the points; for no point the origin, for the same reason.
    static Zyn::ZynDouble3DPoint getBoundingBoxCenter(const Zyn::ZynDouble3DPointSequence& points);
    // The centre of the box around the picked pieces themselves: a face, edge or body with its whole
    // extent, a vertex, node or node-tie reference point at its place. False, and `centre` as it
    // was, when no pick has a place.
    static bool getBoundingBoxCenterByRefs(const EntityReferenceSequence& picks,
                                           Zyn::ZynDouble3DPoint& centre);
};

}  // namespace host
