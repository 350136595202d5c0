#pragma once
// What the tools ask of the meshes in the model through entity references: node locations and
// whether elements use a node, element centres and normals, whether a node or element is still
// there, and node ids for new points. Every answer comes from a mesh's indexes.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/base/entityreference.h"
#include "host/api/mesh/mesh.h"
#include "host/api/model/eomobject.h"

namespace Zyn::EOM {
class IEOMPointInterface;
}  // namespace Zyn::EOM

namespace host {

class MeshHelper {
  public:
    // The reference a pick of a whole geometry body or mesh body carries, as the view shows the
    // part's instances; an empty one for any other object.
    static EntityReference getBodyReference(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& body);
    // True when the reference names a node of a mesh in the model that at least one element uses.
    static bool isConnectedNode(const EntityReference& node);
    // True when the node or element, or its mesh, is no longer in the model.
    static bool isDeleted(const EntityReference& item);
    static std::optional<Zyn::ZynDouble3DPoint> getNodeLocation(const EntityReference& node);
    // An element's centre and its normal (zero for an element that is not a shell); false when the
    // reference names no element in the model.
    static bool getElemLocNormal(const EntityReference& element, Zyn::ZynDouble3DPoint& location,
                                 Zyn::ZynDouble3DPoint& normal);
    // The centre of one side of an element and its outward normal; false when the reference names
    // no side of an element in the model.
    static bool getElemFaceLocNormal(const EntityReference& elementFace, Zyn::ZynDouble3DPoint& location,
                                     Zyn::ZynDouble3DPoint& normal);
    // The centre and the normal of each element of the face's shell mesh, in the mesh's order;
    // false when the reference names no face or the face has no shell mesh.
    static bool getDistributedPointsOnExistMesh(const EntityReference& face,
                                                std::vector<Zyn::ZynDouble3DPoint>& points,
                                                std::vector<Zyn::ZynDouble3DPoint>& normals);
    // Node ids of an element, or of every node of a mesh body.
    static std::vector<NodeId> getNodes(const EntityReference& elementOrMesh);
    // The same nodes as references, in the same order.
    static EntityReferenceSequence getNodeReferences(const EntityReference& elementOrMesh);

    // A node id no mesh uses and no point was given, for a new point; the model keeps the count,
    // so undo takes it back. Releasing the last id handed out makes it free again; releasing any
    // other changes nothing.
    static std::int64_t getNextAvailableNodeId();
    static void releaseNodeId(std::int64_t id);
    // Gives a point without a node id the next free one; a point with one keeps it.
    static void setEOMPointId(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointInterface>& point);
    // The element id a new element gets: one past the highest in the model's meshes and reservations.
    static std::int32_t getNextAvailableElementId();
    // Hands out an element id for an object that is no mesh's element: the requested one while it
    // is free, else the next free one; kept by the model like the node ids. Releasing makes it free.
    static std::int32_t reserveElementId(std::int32_t requested = 0);
    static void releaseElementId(std::int32_t id);
};

class GeometryHelp {
  public:
    // A vertex's point, an edge's or face's middle, a body's centre; a node's location; none for
    // anything else, so that no caller takes the origin for a place.
    static std::optional<Zyn::ZynDouble3DPoint> getLocation(const EntityReference& reference);
    // A face's outward normal at its middle; none for anything else.
    static std::optional<Zyn::ZynDouble3DPoint> getFaceNormal(const EntityReference& face);
    // Points spread over each face (a grid of its surface, kept where it lies on the face) with the
    // outward normal at each; references that name no face are left out.
    static void getDistributedPointsMap(
        const std::vector<EntityReference>& faces,
        std::map<EntityReference, std::vector<Zyn::ZynDouble3DPoint>>& points,
        std::map<EntityReference, std::vector<Zyn::ZynDouble3DPoint>>& normals);
    // True when two vertices or nodes (or one of each) lie within `tolerance` of each other.
    static bool isDuplicateVertexNode(const EntityReference& a, const EntityReference& b,
                                      double tolerance = Coincidence);
    // True when the reference names a facet body of the model (`BodyGeometry::isFaceted`) or a
    // face, edge or vertex of one.
    static bool isFacetBody(const EntityReference& reference);
    // Takes the references of facet bodies and their pieces out of the list, keeping the order of
    // the rest; true when it took any.
    static bool removeFacetBody(EntityReferenceSequence& references);

    static constexpr double Coincidence = 1e-6;
};

}  // namespace host
