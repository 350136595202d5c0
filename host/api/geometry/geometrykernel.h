#pragma once
// The geometry kernel's view of bodies and faces, as the display and measuring tools reach it: one
// 32-bit topology id per body and face, a face as a geometry object of its own (with its topology
// info and its body), the query tool that turns ids into kernel entities and owners, and the
// indexed tessellation of a body and its faces (vertex positions and normals shared by the body,
// triangles of each face as vertex and normal indices) from the kernel's triangulation.

#include <array>
#include <cstdint>
#include <optional>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/geometry/eomgeombody.h"
#include "host/api/model/topokey.h"

namespace host {

class ZynITevk1DProfileInterface;

// A list of topology ids, as the kernel passes faces and bodies.
using TevkLongList = Zyn::ZynSequence<std::int32_t>;

// The topology id of a body or one of its faces: the body's object id above the face index. Bodies
// past `MaxTopologyBody` and pieces of other kinds have none (0).
inline constexpr unsigned TopologyPieceBits = 12U;
inline constexpr std::uint32_t TopologyPieceMask = (1U << TopologyPieceBits) - 1U;
inline constexpr std::int64_t MaxTopologyBody = (std::int64_t{1} << (31U - TopologyPieceBits)) - 1;
std::int32_t topologyIdOf(const TopoKey& key);
// The topology id of the piece a reference names; 0 when it names no body or face.
std::int32_t topologyIdOf(const EntityReference& reference);
// The body or face of a topology id; nothing for 0 or a negative id.
std::optional<TopoKey> topoKeyOfTopologyId(std::int32_t topologyId);

// What the kernel tells of a piece: its topology id first.
struct TopologyInfo {
    std::int32_t topologyId = 0;
    std::uint8_t kind = 0;  // `TopoKind`
};

// A face (or body) of the model as a geometry object. Two objects of one piece have one persistent id.
class IGeometryInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.PersistenceFW.CAEData.IGeometry",
                                                        {0x7a04682e28250f97, 0x27943191fc41887e}};
    virtual Zyn::ZynResult_22_3 getTopologyInfo(TopologyInfo& info) = 0;
    virtual TopoKey topoKey() const = 0;
};

// The same piece as the entity object model sees it: it belongs to a body of the model.
class IEOMGeometryInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.EOM.IEOMGeometry",
                                                        {0x74fe3ca71e7713eb, 0xf9683159a1108edc}};
    // The body, or empty once it left the model.
    virtual Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface> getGeomBody() = 0;
};

using GeometryPointer = Zyn::ZynSmartPointer<IGeometryInterface>;
using GeometryObjectSequence = Zyn::ZynSequence<GeometryPointer>;

// A new geometry object of a body, face or edge (an edge's has no topology id: 0); empty for a
// piece of another kind.
GeometryPointer geometryObjectOf(const TopoKey& key);

// The triangulation of a whole body: positions and unit outward normals, one per vertex.
class ZynITevkTessellationBodyInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Tevk.ZynITevkTessellationBody",
                                                        {0xe68d65e30c973969, 0x163e376a5b5eb026}};
    virtual Zyn::ZynResult_22_3 getVertexPositions(Zyn::ZynSequence<Zyn::ZynFloat3DPoint>& positions) = 0;
    virtual Zyn::ZynResult_22_3 getVertexNormals(Zyn::ZynSequence<Zyn::ZynFloat3DPoint>& normals) = 0;
};

// Three vertex indices, then three normal indices, into the body's lists.
using TessTriangleRecord = std::array<std::int32_t, 6>;

class ZynITevkTessellationFaceInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Tevk.ZynITevkTessellationFace",
                                                        {0xffffcc28b83e0a92, 0x1638032bb02f077e}};
    // The face's triangles, wound along its outward normal.
    virtual Zyn::ZynResult_22_3 getTriangles(Zyn::ZynSequence<TessTriangleRecord>& triangles) = 0;
};

class ZynITevkBodyInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Tevk.ZynITevkBody",
                                                        {0x344122a859bb3ff0, 0xe989dd94d37989be}};
    virtual std::int32_t getTopologyId() = 0;
    // The body's triangulation (`ZynITevkTessellationBodyInterface`); failure once the body left.
    virtual Zyn::ZynResult_22_3 getTessellationBody(Zyn::ZynIService& tessellation) = 0;
    // True when the body encloses no volume: a sheet, a wire or a point body. A closed facet body
    // encloses one. False once the body left the model.
    virtual bool isNonSolid() = 0;
};

class ZynITevkFaceInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Tevk.ZynITevkFace",
                                                        {0x0967f25526e3ed3c, 0x5eb76b5d16e9979f}};
    virtual std::int32_t getTopologyId() = 0;
    virtual Zyn::ZynResult_22_3 getBody(Zyn::ZynSmartPointer<ZynITevkBodyInterface>& body) = 0;
    virtual Zyn::ZynResult_22_3 getTessellationFace(
        Zyn::ZynSmartPointer<ZynITevkTessellationFaceInterface>& tessellation) = 0;
    // Whether the face lies in one plane; false once its body left the model.
    virtual bool isPlanar() = 0;
};

// A piece of a body, known by its topology id, or a 1-D profile the kernel holds by its key
// (`host/api/geometry/profilekernel.h`), which has none (0).
class ZynITevkEntityInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Tevk.ZynITevkEntity",
                                                        {0xc3aceff4d7e56805, 0xf8a856193f46bde9}};
    virtual std::int32_t getTopologyId() = 0;
    // The face the entity is; failure and none for a body.
    virtual Zyn::ZynResult_22_3 getFace(Zyn::ZynSmartPointer<ZynITevkFaceInterface>& face) = 0;
};

class TevkIQueryToolInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Tevk.TevkIQueryTool",
                                                        {0xca1087b139f88b38, 0x2c370885693e0e0d}};
    // What an owner query asks for.
    static constexpr std::int32_t OwningBody = 6;

    // The entity of a body's or face's topology id; empty for an id that names nothing in the model.
    // A body's entity is also its `ZynITevkBodyInterface`.
    virtual Zyn::ZynSmartPointer<ZynITevkEntityInterface> getEntity(std::int32_t topologyId) = 0;
    // The topology id of the piece's owner of the given kind (`OwningBody`: the body of a face or
    // the body itself); 0 for an id that names nothing or a kind this host does not know.
    virtual std::int32_t getOwningEntity(std::int32_t topologyId, std::int32_t kind) = 0;

    // The axis of a cylindrical or conical face: the point of the axis at the middle of the face's
    // extent along it, the axis's unit direction and the face's radius.
    // Failure, the outputs untouched, for a face of another kind or a reference to no face.
    virtual Zyn::ZynResult_22_3 getFaceAxis(const EntityReference& face, Zyn::ZynDouble3DPoint& point,
                                            Zyn::ZynDouble3DPoint& direction, double& radius) = 0;
    // The axis of a circular edge: the circle's centre and its unit normal. Failure, the outputs
    // untouched, for an edge of another kind or a reference to no edge.
    virtual Zyn::ZynResult_22_3 getEdgeAxis(const EntityReference& edge, Zyn::ZynDouble3DPoint& point,
                                            Zyn::ZynDouble3DPoint& direction) = 0;
    // Whether the edge lies on the face: both pieces of one body and the edge within the face's
    // touch tolerance along its whole length. False for references to anything else.
    virtual bool isEdgeOnFace(const EntityReference& edge, const EntityReference& face) = 0;
    // The box round the bodies, faces, edges and vertices the references name (others are passed
    // by); failure, the corners untouched, when none names a piece in the model.
    virtual Zyn::ZynResult_22_3 getBoundingBox(const EntityReferenceSequence& pieces,
                                               Zyn::ZynDouble3DPoint& lower,
                                               Zyn::ZynDouble3DPoint& upper) = 0;
    // The 1-D profile a kernel entity is; failure, `profile` empty, for a body, a face or none.
    virtual Zyn::ZynResult_22_3 get1DProfile(const Zyn::ZynSmartPointer<ZynITevkEntityInterface>& entity,
                                             Zyn::ZynSmartPointer<ZynITevk1DProfileInterface>& profile) = 0;
    // Whether the profiles of the two tags draw one outline: as many polylines, each through the same
    // points within the kernel's tolerance, in the same order. False when either tag names no profile.
    virtual bool compare1DProfiles(std::int32_t tagA, std::int32_t tagB) = 0;
};

}  // namespace host
