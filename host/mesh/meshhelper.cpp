// Meshes and pieces of bodies, asked for by reference.

#include "host/api/mesh/meshhelper.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/mesh/distributionpoints.h"
#include "host/base/liveparts.h"
#include "host/geometry/geombodyobject.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/mesh/polygonplane.h"
#include "host/model/modelstore.h"

namespace host {

namespace {

// The mesh pointer is borrowed from the mesh body, so use it before the body's arrays are
// replaced. The index is a position in those arrays, not an id.
struct FoundItem {
    const Mesh* mesh = nullptr;
    std::uint32_t index = 0;
};

// Resolves a reference in three steps, any of which may fail: decode it, find the live mesh body,
// look the id up in its arrays. The decoded kind must equal the one asked for, so an element is
// not found as a face.
std::optional<FoundItem> find(const EntityReference& reference, MeshItemKind kind) {
    const auto item = meshItemOf(reference);
    if (!item || item->kind != kind) {
        return std::nullopt;
    }
    const MeshBodyObject* body = MeshBodyObject::find(item->meshBody);
    if (body == nullptr) {
        return std::nullopt;
    }
    const Mesh& mesh = *body->mesh();
    // An element face is looked up by its element's id. The side is not checked here;
    // `getElemFaceLocNormal` does that before using it.
    const auto index = kind == MeshItemKind::Node ? mesh.nodeIndex(item->id) : mesh.elementIndex(item->id);
    if (!index) {
        return std::nullopt;
    }
    return FoundItem{&mesh, *index};
}

}  // namespace

bool MeshHelper::isConnectedNode(const EntityReference& node) {
    const auto found = find(node, MeshItemKind::Node);
    return found && found->mesh->isConnectedNode(found->index);
}

EntityReference MeshHelper::getBodyReference(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& body) {
    ModelObject* object = modelObjectOf(body);
    // An object that is neither kind of body, or has no arrays or geometry yet, falls through both
    // tests and gives an empty reference.
    if (const auto* mesh = dynamic_cast<MeshBodyObject*>(object); mesh != nullptr && mesh->mesh()) {
        return meshReference(mesh->id(), mesh->mesh()->dimension());
    }
    if (const auto* geometry = dynamic_cast<GeomBodyObject*>(object);
        geometry != nullptr && geometry->geometry()) {
        return topoReference(TopoKey{geometry->id(), TopoId::body()},
                             geometry->geometry()->kind() == BodyKind::Sheet);
    }
    return {};
}

// Looks the item up again under its own kind. A reference that decodes to no node, element or
// face, such as one to a whole mesh, counts as deleted as well.
bool MeshHelper::isDeleted(const EntityReference& item) {
    const auto kind = meshItemOf(item);
    return !kind || !find(item, kind->kind);
}

std::optional<Zyn::ZynDouble3DPoint> MeshHelper::getNodeLocation(const EntityReference& node) {
    const auto found = find(node, MeshItemKind::Node);
    if (!found) {
        return std::nullopt;
    }
    return found->mesh->nodeLocation(found->index);
}

bool MeshHelper::getElemLocNormal(const EntityReference& element, Zyn::ZynDouble3DPoint& location,
                                  Zyn::ZynDouble3DPoint& normal) {
    const auto found = find(element, MeshItemKind::Element);
    if (!found) {
        return false;
    }
    location = found->mesh->centroid(found->index);
    normal = found->mesh->normal(found->index);
    return true;
}

bool MeshHelper::getDistributedPointsOnExistMesh(const EntityReference& face,
                                                 std::vector<Zyn::ZynDouble3DPoint>& points,
                                                 std::vector<Zyn::ZynDouble3DPoint>& normals) {
    // Cleared before any test, so a false return leaves both lists empty instead of holding an
    // earlier face's points.
    points.clear();
    normals.clear();
    const GeomTopo piece(face);
    const auto* body = piece.isFace()
                           ? dynamic_cast<const MeshBodyObject*>(modelObjectOf(piece.getIMeshBody(false)))
                           : nullptr;
    if (body == nullptr || !body->mesh()) {
        return false;
    }
    const Mesh& mesh = *body->mesh();
    // Each mesh element on the face gives one point and one normal, pushed together, so equal
    // positions in the two lists belong to the same element.
    for (const std::uint32_t element : mesh.elementsOfFace(piece.key().id.index)) {
        points.push_back(mesh.centroid(element));
        normals.push_back(mesh.normal(element));
    }
    return !points.empty();
}

bool MeshHelper::getElemFaceLocNormal(const EntityReference& elementFace, Zyn::ZynDouble3DPoint& location,
                                      Zyn::ZynDouble3DPoint& normal) {
    // The item is decoded here as well because `find` returns only the element's index, and the
    // side is needed below.
    const auto item = meshItemOf(elementFace);
    if (!item || item->kind != MeshItemKind::ElementFace) {
        return false;
    }
    const auto found = find(elementFace, MeshItemKind::ElementFace);
    // Four bits can carry a side up to 15, but a hexahedron has only sides 0 to 5. Without this
    // test `sideNodes` would throw for a side the shape lacks.
    if (!found || item->side >= sideCountOf(found->mesh->shape(found->index))) {
        return false;
    }
    const Mesh& mesh = *found->mesh;
    std::vector<Zyn::ZynDouble3DPoint> corners;
    for (const std::uint32_t node : mesh.sideNodes(found->index, item->side)) {
        corners.push_back(mesh.nodeLocation(node));
    }
    const PolygonPlane plane = polygonPlane(corners);
    location = plane.middle;
    normal = plane.normal;
    return true;
}

std::vector<NodeId> MeshHelper::getNodes(const EntityReference& elementOrMesh) {
    if (const auto found = find(elementOrMesh, MeshItemKind::Element)) {
        return found->mesh->elementNodeIds(found->index);
    }
    // Only a reference that names no item is taken as the whole mesh. One to a node, or to an
    // element that is gone, still decodes as an item and so gets an empty list, not all the nodes
    // of the body.
    if (const MeshBodyObject* body = MeshBodyObject::find(elementOrMesh.objectId());
        body != nullptr && !meshItemOf(elementOrMesh)) {
        const auto ids = body->mesh()->nodeIds();
        return {ids.begin(), ids.end()};
    }
    return {};
}

EntityReferenceSequence MeshHelper::getNodeReferences(const EntityReference& elementOrMesh) {
    EntityReferenceSequence out;
    for (const NodeId id : getNodes(elementOrMesh)) {
        // The object id is the mesh body's for an element and for a whole mesh alike, so it serves
        // for the node references too.
        out.push_back(nodeReference(elementOrMesh.objectId(), id));
    }
    return out;
}

std::int64_t MeshHelper::getNextAvailableNodeId() {
    // This takes the id: a second call gives another one until `releaseNodeId` hands it back.
    // `getNextAvailableElementId` only looks and reserves nothing, so two calls in a row can give
    // the same id.
    return reserveNodeId(LiveParts::store());
}

void MeshHelper::releaseNodeId(std::int64_t id) {
    // Tested before the narrowing cast, since 4294967301 would otherwise become 5 and release a
    // node id that somebody else holds.
    if (id > 0 && id <= INT32_MAX) {
        host::releaseNodeId(LiveParts::store(), static_cast<NodeId>(id));
    }
}

std::int32_t MeshHelper::reserveElementId(std::int32_t requested) {
    // The `host::` prefix is needed: the member of the same name hides the free function, and the
    // plain name would not reach it.
    return host::reserveElementId(LiveParts::store(), requested);
}

void MeshHelper::releaseElementId(std::int32_t id) {
    host::releaseElementId(LiveParts::store(), id);
}

std::int32_t MeshHelper::getNextAvailableElementId() {
    return nextFreeElementId(LiveParts::store());
}

std::optional<Zyn::ZynDouble3DPoint> GeometryHelp::getLocation(const EntityReference& reference) {
    // Geometry is tried first, then a mesh node. An element has no location here, because
    // `getNodeLocation` accepts nodes alone.
    if (const auto at = GeomTopo(reference).getMidPoint()) {
        return at;
    }
    return MeshHelper::getNodeLocation(reference);
}

void GeometryHelp::getDistributedPointsMap(
    const std::vector<EntityReference>& faces,
    std::map<EntityReference, std::vector<Zyn::ZynDouble3DPoint>>& points,
    std::map<EntityReference, std::vector<Zyn::ZynDouble3DPoint>>& normals) {
    PureGeomDistributionPointsCache& cache = *PureGeomDistributionPointsCache::instance();
    for (const EntityReference& ref : faces) {
        // References that are not faces get no entry in either map. The maps are not cleared, so
        // entries already there under other references stay.
        if (!GeomTopo(ref).isFace()) {
            continue;
        }
        FaceDistributionPoints found = cache.getPoints(ref);
        points[ref] = std::move(found.points);
        normals[ref] = std::move(found.normals);
    }
}

bool GeometryHelp::isDuplicateVertexNode(const EntityReference& a, const EntityReference& b,
                                         double tolerance) {
    auto locate = [](const EntityReference& r) -> std::optional<Zyn::ZynDouble3DPoint> {
        // Only a vertex may use its mid point. An edge or face goes on to the node lookup, unlike
        // in `getLocation`, where the mid point of a piece is accepted whatever its kind.
        if (const GeomTopo piece(r); piece.isVertex()) {
            return piece.getMidPoint();
        }
        return MeshHelper::getNodeLocation(r);
    };
    const auto pa = locate(a);
    const auto pb = locate(b);
    // Both places must be known; a distance equal to the tolerance still counts as a duplicate.
    return pa && pb && pa->distanceTo(*pb) <= tolerance;
}

std::optional<Zyn::ZynDouble3DPoint> GeometryHelp::getFaceNormal(const EntityReference& face) {
    return GeomTopo(face).getNormal();
}

bool GeometryHelp::isFacetBody(const EntityReference& reference) {
    const BodyGeometryPtr body = GeomTopo(reference).geometry();
    // A reference without geometry is not a facet body, so `removeFacetBody` keeps it.
    return body != nullptr && body->isFaceted();
}

bool GeometryHelp::removeFacetBody(EntityReferenceSequence& references) {
    EntityReferenceSequence kept;
    for (const EntityReference& reference : std::as_const(references)) {
        if (!isFacetBody(reference)) {
            kept.push_back(reference);
        }
    }
    // Nothing was dropped, so the caller's sequence is left untouched and false says so.
    if (kept.size() == references.size()) {
        return false;
    }
    references = std::move(kept);
    return true;
}

}  // namespace host
