// Pieces of bodies in the live model, and the meshes made of them.

#include "host/api/geometry/geomtopo.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "host/api/base/pluginhelper.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/keys/parts.h"
#include "host/api/mesh/facemeshchecks.h"
#include "host/camera/virtualcamera.h"
#include "host/geometry/bodymeasures.h"
#include "host/geometry/bodyqueries.h"
#include "host/mesh/childmeshes.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"

namespace host {

namespace {

// Answers geometry and mesh questions about one piece of a body: the body itself, a face, an edge
// or a vertex. A GeomTopo works from a key of body id and piece, and looks the body up in the live
// model when asked, so the answers follow the model and a key may outlive its body. Geometric
// answers go to the body's measures and queries, while mesh answers walk the mesh bodies made of
// it and pick out the elements on the piece. The free functions and PluginHelper methods at the
// end build on these lookups to go from geometry to mesh and back.
std::vector<const MeshBodyObject*> meshesOf(const GeomBodyObject& body) {
    return MeshBodyObject::madeOf(body);
}

}  // namespace

// A reference that names no piece raises no error and leaves the key at its default, so callers
// with unchecked references ask isValid() first.
GeomTopo::GeomTopo(const EntityReference& reference) {
    if (const auto key = topoKeyOf(reference)) {
        key_ = *key;
    }
}

GeomTopo::GeomTopo(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>& body) {
    if (const auto* object = dynamic_cast<const GeomBodyObject*>(modelObjectOf(body))) {
        key_ = TopoKey{object->id(), TopoId::body()};
    }
}

// The reference also records whether the piece is a sheet body, which is read from the live
// geometry and not from the key.
EntityReference GeomTopo::reference() const {
    return topoReference(key_, is2DBody());
}

// Null when the model no longer holds the body. The methods below either check for this or first
// ask a question that settles it.
BodyGeometryPtr GeomTopo::geometry() const {
    const GeomBodyObject* body = GeomBodyObject::find(key_.body);
    return body == nullptr ? nullptr : body->geometry();
}

// Both parts of the key must hold: the body is in the model, and its present geometry still has
// the piece. A face index kept from before a change of geometry can fail the second.
bool GeomTopo::isValid() const {
    const auto g = geometry();
    return g != nullptr && g->contains(key_.id);
}

bool GeomTopo::is2DBody() const {
    // The order matters: isBody() has to hold before geometry() is dereferenced.
    return isBody() && geometry()->kind() == BodyKind::Sheet;
}
bool GeomTopo::is3DBody() const {
    return isBody() && geometry()->kind() == BodyKind::Solid;
}
// True for a point body and also for the vertex of one, since a pick may name either.
bool GeomTopo::isAcornBody() const {
    if (!key_.id.isBody() && !key_.id.isVertex()) {
        return false;
    }
    const auto g = geometry();
    return g != nullptr && g->contains(key_.id) && g->kind() == BodyKind::Point;
}

// The dimension is that of the body the piece belongs to, not of the piece: a face or an edge of a
// solid gives 3.
int GeomTopo::tryGetBodyDimension() const {
    constexpr int SolidDimension = 3;
    constexpr int SheetDimension = 2;
    constexpr int WireDimension = 1;
    constexpr int PointDimension = 0;
    const auto g = geometry();
    if (g == nullptr || !g->contains(key_.id)) {
        return NoBodyDimension;
    }
    switch (g->kind()) {
        case BodyKind::Solid:
            return SolidDimension;
        case BodyKind::Sheet:
            return SheetDimension;
        case BodyKind::Wire:
            return WireDimension;
        case BodyKind::Point:
            return PointDimension;
    }
    return NoBodyDimension;
}

std::vector<GeomTopo> GeomTopo::childrenOf(TopoKind kind) const {
    std::vector<GeomTopo> out;
    if (!isValid()) {
        return out;
    }
    for (const TopoId piece : geometry()->children(key_.id, kind)) {
        // The children keep this body's id, as a piece's index means something only within its own
        // body.
        out.emplace_back(TopoKey{key_.body, piece});
    }
    return out;
}

std::vector<GeomTopo> GeomTopo::getChildFaces() const {
    return childrenOf(TopoKind::Face);
}
std::vector<GeomTopo> GeomTopo::getChildEdges() const {
    return childrenOf(TopoKind::Edge);
}
std::vector<GeomTopo> GeomTopo::getChildVertices() const {
    return childrenOf(TopoKind::Vertex);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface> GeomTopo::getIGeomBody() const {
    return pointerTo<Zyn::EOM::IEOMGeomBodyInterface>(GeomBodyObject::find(key_.body));
}

std::optional<Zyn::ZynDouble3DPoint> GeomTopo::getMidPoint() const {
    if (!isValid()) {
        return std::nullopt;
    }
    return measures::midPoint(*geometry(), key_.id);
}

// Empty for anything but a face. The measures take the bare face index, so the kind of the piece
// must be checked before the call.
std::optional<Zyn::ZynDouble3DPoint> GeomTopo::getNormal() const {
    if (!isFace()) {
        return std::nullopt;
    }
    return measures::normal(*geometry(), key_.id.index);
}

std::optional<Zyn::ZynDouble3DPoint> GeomTopo::getNormal(const Zyn::ZynDouble3DPoint& near) const {
    if (!isFace()) {
        return std::nullopt;
    }
    return measures::normalNear(*geometry(), key_.id.index, near);
}

std::optional<double> GeomTopo::getArea() const {
    if (!isFace()) {
        return std::nullopt;
    }
    return measures::area(*geometry(), key_.id.index);
}

// Finds the point of the piece under a screen position, by sending the camera's ray at it. A face
// or body is hit where the ray meets it; an edge, or a surface the ray misses, gives its point
// nearest to the ray. The result is false, with `point` untouched, just when the piece is not
// valid.
bool GeomTopo::getNearestPoint(float x, float y, Zyn::ZynDouble3DPoint& point) const {
    if (!isValid()) {
        return false;
    }
    const BodyGeometryPtr g = geometry();
    const CameraRay ray = VirtualCamera::rayAt({static_cast<double>(x), static_cast<double>(y)});
    const Zyn::ZynDouble3DPoint origin = Zyn::ZynDouble3DPoint::of(ray.origin);
    const Zyn::ZynDouble3DPoint direction = Zyn::ZynDouble3DPoint::of(ray.direction);
    std::vector<std::uint32_t> faces;
    // For a body the list stays empty, which asks for hits on the body as a whole.
    if (key_.id.isFace()) {
        faces.push_back(key_.id.index);
    }
    if (key_.id.isFace() || key_.id.isBody()) {
        for (const RayHit& hit : queries::lineHits(*g, origin, direction, faces)) {
            // The hits are on the full line, so those behind the ray's origin have a negative
            // distance and are passed over: of hits at -4 and 7, the one at 7 is taken.
            if (hit.distance >= 0.0) {
                point = hit.point;
                return true;
            }
        }
    }
    // A vertex is its own answer, wherever the ray runs.
    point = key_.id.isVertex() ? measures::vertexLocation(*g, key_.id.index)
                               : queries::nearestToLine(*g, key_.id, origin, direction).point;
    return true;
}

// Asks about the whole body: a face without elements still counts as meshed when some mesh body
// was made of its body. getElementIds tells whether the face itself has any.
bool GeomTopo::isMeshed() const {
    const GeomBodyObject* body = GeomBodyObject::find(key_.body);
    return body != nullptr && !meshesOf(*body).empty();
}

bool GeomTopo::has2DMesh() const {
    return !get2DConMesh().isNull();
}

bool GeomTopo::has3DMesh() const {
    return !get3DConMesh().isNull();
}

namespace {

// The continuous mesh of the first mesh body made of the body whose elements are of the kind: the
// first one that mesh body holds (an imported or prepared body holds its own), else the mesh body
// itself as one piece.
ContinuousMeshPointer continuousMeshOf(const TopoKey& key, std::uint8_t kind) {
    const GeomBodyObject* body = GeomBodyObject::find(key.body);
    if (body == nullptr) {
        return {};
    }
    for (const MeshBodyObject* object : meshesOf(*body)) {
        // The first mesh body of the kind settles the answer; later ones of the same kind are not
        // looked at.
        if (object->mesh()->dimension() == kind) {
            return continuousPieceOf(*object);
        }
    }
    return {};
}

}  // namespace

// The piece within the body plays no part, so a face gets the shell mesh of its whole body.
ContinuousMeshPointer GeomTopo::get2DConMesh() const {
    return continuousMeshOf(key_, meshkind::Shells);
}

ContinuousMeshPointer GeomTopo::get3DConMesh() const {
    return continuousMeshOf(key_, meshkind::Solids);
}

// The first mesh body with elements on the piece. Without `anyDimension` it must also be a shell
// mesh. Edges and vertices get null.
Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IMeshBodyInterface> GeomTopo::getIMeshBody(
    bool anyDimension) const {
    constexpr int ShellDimension = 2;
    const GeomBodyObject* body = GeomBodyObject::find(key_.body);
    if (body == nullptr || !(key_.id.isFace() || key_.id.isBody())) {
        return {};
    }
    for (const MeshBodyObject* object : meshesOf(*body)) {
        const Mesh& mesh = *object->mesh();
        // A body needs a mesh with at least one element, a face needs one with elements on that
        // very face, so an empty mesh body is passed over in favour of a later one.
        const bool onPiece =
            key_.id.isBody() ? mesh.elementCount() > 0 : !mesh.elementsOfFace(key_.id.index).empty();
        if (onPiece && (anyDimension || mesh.dimension() == ShellDimension)) {
            // The list of mesh bodies is const, but the interface pointer is not, hence the cast;
            // the object itself belongs to the model.
            return pointerTo<Zyn::PersistenceFW::CAEData::IMeshBodyInterface>(
                const_cast<MeshBodyObject*>(object));
        }
    }
    return {};
}

// The ids are listed mesh body by mesh body, in the order each mesh gives them, and are not sorted
// as those of getNodes are. Pieces other than faces and bodies give an empty list.
std::vector<ElementId> GeomTopo::getElementIds() const {
    std::vector<ElementId> ids;
    const GeomBodyObject* body = GeomBodyObject::find(key_.body);
    if (body == nullptr || !(key_.id.isFace() || key_.id.isBody())) {
        return ids;
    }
    for (const MeshBodyObject* object : meshesOf(*body)) {
        const Mesh& mesh = *object->mesh();
        if (key_.id.isBody()) {
            ids.insert(ids.end(), mesh.elementIds().begin(), mesh.elementIds().end());
            continue;
        }
        for (const std::uint32_t e : mesh.elementsOfFace(key_.id.index)) {
            ids.push_back(mesh.elementId(e));
        }
    }
    return ids;
}

std::vector<NodeId> GeomTopo::getNodes() const {
    std::vector<NodeId> ids;
    const GeomBodyObject* body = GeomBodyObject::find(key_.body);
    if (body == nullptr || !(key_.id.isFace() || key_.id.isBody())) {
        return ids;
    }
    for (const MeshBodyObject* object : meshesOf(*body)) {
        const Mesh& mesh = *object->mesh();
        // Neighbouring elements share nodes, so each is marked by its position in the mesh when
        // first met. The marks are made afresh for each mesh body, because positions in one mesh
        // mean nothing in another.
        std::vector<bool> seen(mesh.nodeCount(), false);
        auto take = [&](std::uint32_t e) {
            for (const std::uint32_t n : mesh.elementNodes(e)) {
                if (!seen[n]) {
                    seen[n] = true;
                    ids.push_back(mesh.nodeId(n));
                }
            }
        };
        if (key_.id.isBody()) {
            // A body takes all the nodes of the mesh directly, including ones that no element
            // uses.
            ids.insert(ids.end(), mesh.nodeIds().begin(), mesh.nodeIds().end());
        } else {
            for (const std::uint32_t e : mesh.elementsOfFace(key_.id.index)) {
                take(e);
            }
        }
    }
    // Sorting brings equal ids together, as `unique` needs. This merges an id that several mesh
    // bodies use into one entry, so the list does not tell which mesh a node is from;
    // getNodeReferences does.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

namespace {

// The nodes of the mesh's elements on the faces, in id order; those of `onEdge` alone when it is a
// piece, as near the edge as the geometry's touching tolerance.
std::vector<NodeId> nodesOnFaces(const MeshBodyObject& object, const std::vector<TopoId>& faces,
                                 const BodyGeometry& body, const std::optional<TopoId>& onEdge) {
    const Mesh& mesh = *object.mesh();
    std::vector<bool> seen(mesh.nodeCount(), false);
    std::vector<NodeId> ids;
    for (const TopoId face : faces) {
        for (const std::uint32_t e : mesh.elementsOfFace(face.index)) {
            for (const std::uint32_t n : mesh.elementNodes(e)) {
                if (seen[n]) {
                    continue;
                }
                // Marked before the distance is tested, so that a node away from the edge is
                // measured once and not again for each element that shares it.
                seen[n] = true;
                if (!onEdge ||
                    queries::nearestPoint(body, *onEdge, mesh.nodeLocation(n)).distance <= TouchTolerance) {
                    ids.push_back(mesh.nodeId(n));
                }
            }
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace

// The nodes on a face or an edge, each named together with its mesh body, so equal ids in two
// meshes stay apart. Other pieces, bodies included, give an empty list.
EntityReferenceSequence GeomTopo::getNodeReferences() const {
    EntityReferenceSequence out;
    const GeomBodyObject* body = GeomBodyObject::find(key_.body);
    if (body == nullptr || !(isFace() || isEdge())) {
        return out;
    }
    const BodyGeometry& shape = *body->geometry();
    // Meshes are asked for elements by face, not by edge. An edge therefore goes through the faces
    // it bounds, and the nodes of their elements are then narrowed to those near the edge; an edge
    // without a face, as in a wire, gives none.
    const std::vector<TopoId> faces =
        isFace() ? std::vector<TopoId>{key_.id} : shape.parents(key_.id, TopoKind::Face);
    const auto onEdge = isEdge() ? std::optional<TopoId>(key_.id) : std::nullopt;
    for (const MeshBodyObject* mesh : meshesOf(*body)) {
        for (const NodeId id : nodesOnFaces(*mesh, faces, shape, onEdge)) {
            out.push_back(nodeReference(mesh->id(), id));
        }
    }
    return out;
}

// The node that stands for a point body: the first node of the first of its mesh bodies that has
// any, or an empty reference.
EntityReference GeomTopo::getAcornBodyNode() const {
    if (!isAcornBody()) {
        return {};
    }
    for (const MeshBodyObject* object : meshesOf(*GeomBodyObject::find(key_.body))) {
        if (object->mesh()->nodeCount() > 0) {
            return nodeReference(object->id(), object->mesh()->nodeId(0));
        }
    }
    return {};
}

// Bodies are opened into their faces and other pieces are dropped. Each face is listed once, where
// it is first met: face 3 followed by its whole body gives face 3, then the remaining faces.
std::vector<GeomTopo> GeomTopo::toGTFaces(const std::vector<EntityReference>& references) {
    std::vector<GeomTopo> faces;
    std::set<TopoKey> seen;
    auto add = [&](const GeomTopo& face) {
        if (seen.insert(face.key()).second) {
            faces.push_back(face);
        }
    };
    for (const EntityReference& ref : references) {
        const GeomTopo piece(ref);
        if (piece.isFace()) {
            add(piece);
        } else if (piece.isBody()) {
            for (const GeomTopo& face : piece.getChildFaces()) {
                add(face);
            }
        }
    }
    return faces;
}

// When there is no face in the list the result is false, and `point` and `normal` keep their
// values.
bool GeomTopo::getNearestPointAndNormal(const Zyn::ZynDouble3DPoint& from, const std::vector<GeomTopo>& faces,
                                        Zyn::ZynDouble3DPoint& point, Zyn::ZynDouble3DPoint& normal) {
    std::optional<NearestPoint> best;
    const GeomTopo* bestFace = nullptr;
    for (const GeomTopo& face : faces) {
        if (!face.isFace()) {
            continue;
        }
        const NearestPoint near = queries::nearestPoint(*face.geometry(), face.key().id, from);
        // A strict comparison, so of two faces equally near, as at a common edge, the earlier in
        // the list is kept, and the normal is that face's.
        if (!best || near.distance < best->distance) {
            best = near;
            bestFace = &face;
        }
    }
    if (!best) {
        return false;
    }
    point = best->point;
    // Taken at the point found on the face, not at `from`, so that on a curved face the normal
    // fits the returned point.
    normal = measures::normalNear(*bestFace->geometry(), bestFace->key().id.index, best->point);
    return true;
}

// Splits faces into connected groups. Connection is sought within a body, so faces of two bodies
// that touch still form separate groups. The groups come by ascending body id, not in the order of
// the input.
std::vector<std::vector<GeomTopo>> GeomTopo::getContinuousFaces(const std::vector<GeomTopo>& faces) {
    std::map<std::int64_t, std::vector<TopoId>> byBody;
    for (const GeomTopo& f : faces) {
        if (f.isFace()) {
            byBody[f.key().body].push_back(f.key().id);
        }
    }
    std::vector<std::vector<GeomTopo>> groups;
    for (const auto& [body, pieces] : byBody) {
        // The body is dereferenced without a check; this relies on the isFace() test above having
        // let through just faces the model holds.
        const BodyGeometryPtr g = GeomBodyObject::find(body)->geometry();
        for (const auto& group : queries::connectedFaceGroups(*g, pieces)) {
            auto& out = groups.emplace_back();
            for (const TopoId piece : group) {
                out.emplace_back(TopoKey{body, piece});
            }
        }
    }
    return groups;
}

// The mesh a tool asks of a picked body or face is one of the answers about its meshes.
Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> PluginHelper::getMeshForGeometry(
    const EntityReference& geometry) {
    Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> mesh;
    // Any dimension will do here, so a solid mesh is an answer too; callers that need shells ask
    // isSurfaceMesh afterwards.
    mesh.narrowFrom(GeomTopo(geometry).getIMeshBody(true).target(), false);
    return mesh;
}

Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> PluginHelper::getMeshForGeometry(
    const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& geometry) {
    GeometryPointer piece;
    piece.narrowFrom(geometry.target(), false);
    // An object that is not geometry ends here with null. Geometry is turned into its reference,
    // so both overloads give the same answer.
    return piece.isNull() ? Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>()
                          : getMeshForGeometry(getDisplayEnityReference(piece));
}

GeometryPointer PluginHelper::getMeshRelatedGeometry(const EntityReference& mesh) {
    // Through the mesh body the reference names, so that a mesh picked by its part counts too.
    const auto* object = dynamic_cast<const MeshBodyObject*>(modelObjectOf(getMeshBody(mesh)));
    // A mesh body may have been made without geometry, in which case there is nothing to relate it
    // to.
    if (object == nullptr || object->geomBodyId() == NoObject) {
        return {};
    }
    // The answer is the whole body, even when the reference names a single element on one of its
    // faces.
    return GeomTopo(TopoKey{object->geomBodyId(), TopoId::body()}).getIGeometry();
}

// Goes from an element to the face it lies on. When that fails, because the reference is no
// element, its mesh body is gone or the element is on no face, the reference comes back unchanged,
// so callers must be ready to receive an element.
EntityReference getFaceByElement(const EntityReference& element) {
    const auto item = meshItemOf(element);
    const MeshBodyObject* object =
        item && item->kind == MeshItemKind::Element ? MeshBodyObject::find(item->meshBody) : nullptr;
    const auto index = object == nullptr ? std::nullopt : object->mesh()->elementIndex(item->id);
    // The order is needed: `object` may be null, but then `index` is empty and the second test is
    // not reached.
    if (!index || object->mesh()->facesOfElement(*index).empty()) {
        return element;
    }
    // An element can lie on several faces, as a solid element in a corner does; the first one
    // listed is taken.
    const std::uint32_t face = object->mesh()->facesOfElement(*index).front();
    return topoReference(TopoKey{object->geomBodyId(), TopoId::face(face)});
}

bool isFacetBodyFace(const EntityReference& face) {
    const GeomTopo piece(face);
    return piece.isFace() && piece.geometry()->isFaceted();
}

// Tells how far shells cover a body or face: 0 when nothing is missing, NoFaceMesh when there are
// none, and otherwise the number of faces still without shells. A body of 6 faces with 4 meshed
// gives 2. A single face gives just 0 or NoFaceMesh.
std::int32_t checkFaceMeshForBody(const EntityReference& bodyOrFace) {
    const GeomTopo piece(bodyOrFace);
    const auto hasShellElements = [](const GeomTopo& face) {
        const auto mesh = PluginHelper::getMeshForGeometry(face.reference());
        // The mesh looked at is the first one with elements on the face, and it has to be a shell
        // mesh; the sides of solid elements do not count as a face mesh.
        return !mesh.isNull() && PluginHelper::isSurfaceMesh(mesh) && !face.getElementIds().empty();
    };
    if (piece.isFace()) {
        return hasShellElements(piece) ? 0 : NoFaceMesh;
    }
    if (!piece.isBody()) {
        return NoFaceMesh;
    }
    const auto faces = piece.getChildFaces();
    const auto meshed = std::count_if(faces.begin(), faces.end(), hasShellElements);
    // Must come before the subtraction, which would otherwise report a wholly unmeshed body as its
    // number of faces. A body without faces ends here too.
    if (meshed == 0) {
        return NoFaceMesh;
    }
    // The size is made signed first, to match the signed count it is reduced by.
    return static_cast<std::int32_t>(static_cast<std::ptrdiff_t>(faces.size()) - meshed);
}

// False for null and for objects that are not mesh bodies, so callers may pass what
// getMeshForGeometry returns without a check of their own.
bool PluginHelper::isSurfaceMesh(const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& mesh) {
    constexpr std::int32_t ShellDimension = 2;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshBodyInterface> body;
    body.narrowFrom(mesh.target(), false);
    return !body.isNull() && body->getMeshDimension() == ShellDimension;
}

}  // namespace host
