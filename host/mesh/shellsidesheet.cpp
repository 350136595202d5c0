// The modify tool's sheet through the moved nodes of a meshed sheet: the shell elements of the
// face's mesh become the triangles of a facet body (a quadrilateral two), whose corners are the
// nodes moved along their unit normals by their distances. The body is a new one in the part.

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/geometry/modifytool.h"
#include "host/geometry/geombodyobject.h"
#include "host/geometry/shapebuilder.h"
#include "host/mesh/meshbodyobject.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

constexpr int ShellDimension = 2;
// A normal shorter than this has no direction to move along.
constexpr double NoLength = 1e-12;
constexpr const char16_t* SideSheetName = u"Shell side";

using Corner = std::array<double, 3>;

// Finds the mesh lying on a face given by its topology id. The result is null when the id is
// unknown or names something other than a face, when the face's mesh is no MeshBodyObject, and
// when that mesh is not two-dimensional.
const MeshBodyObject* shellMeshOf(std::int32_t sheet) {
    const auto key = topoKeyOfTopologyId(sheet);
    if (!key || !key->id.isFace()) {
        return nullptr;
    }
    const auto* meshBody =
        dynamic_cast<const MeshBodyObject*>(modelObjectOf(GeomTopo(*key).getIMeshBody(true)));
    return meshBody != nullptr && meshBody->mesh()->dimension() == ShellDimension ? meshBody : nullptr;
}

// Each node of the mesh at its moved position; none when a node has no point or a point no node.
std::optional<std::vector<Zyn::ZynDouble3DPoint>> movedNodes(const Mesh& mesh, const PointSequence& points,
                                                             const PointSequence& normals,
                                                             const Zyn::ZynSequence<double>& distances) {
    // Points are matched to nodes by equal coordinates with no tolerance, so a point that differs
    // from its node in the last digit is not found. The stored number k also picks the point's
    // normal and distance.
    std::map<Corner, std::size_t> pointAt;
    for (std::size_t k = 0; k < points.size(); ++k) {
        // For two points at the same place emplace keeps the first, and the normal and distance of
        // the second are not used.
        pointAt.emplace(Corner{points[k].x, points[k].y, points[k].z}, k);
    }
    std::vector<Zyn::ZynDouble3DPoint> moved;
    moved.reserve(mesh.nodeCount());
    std::size_t matched = 0;
    for (std::uint32_t node = 0; node < mesh.nodeCount(); ++node) {
        const Zyn::ZynDouble3DPoint at = mesh.nodeLocation(node);
        const auto found = pointAt.find(Corner{at.x, at.y, at.z});
        if (found == pointAt.end()) {
            return std::nullopt;
        }
        const Zyn::ZynDouble3DPoint& n = normals[found->second];
        const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        if (length < NoLength) {
            return std::nullopt;
        }
        // Dividing by the length lets the normals come in any scale: a normal (0, 0, 2) with
        // distance 3 gives step 1.5 and moves the node by 3 along z. A negative distance moves it
        // the other way.
        const double step = distances[found->second] / length;
        moved.push_back({at.x + n.x * step, at.y + n.y * step, at.z + n.z * step});
        ++matched;
    }
    // Every node has found a point by now, so the sizes tell the rest: more distinct points than
    // nodes means some point lies on no node, and fewer means that two nodes share a place.
    if (matched != mesh.nodeCount() || pointAt.size() != mesh.nodeCount()) {
        return std::nullopt;
    }
    return moved;
}

// The triangles hold node indices, which fit the list from movedNodes because that list is in node
// order. Elements whose corner shape is neither a triangle nor a quadrilateral are passed over, so
// the result can be empty.
std::vector<std::array<std::uint32_t, 3>> shellTriangles(const Mesh& mesh) {
    std::vector<std::array<std::uint32_t, 3>> triangles;
    for (std::uint32_t e = 0; e < mesh.elementCount(); ++e) {
        const auto nodes = mesh.elementCorners(e);
        const ElementShape corners = cornerShapeOf(mesh.shape(e));
        if (corners == ElementShape::Tri3) {
            triangles.push_back({nodes[0], nodes[1], nodes[2]});
        } else if (corners == ElementShape::Quad4) {
            // The quadrilateral is cut along its diagonal from corner 0 to corner 2, and both
            // halves keep its turning direction.
            triangles.push_back({nodes[0], nodes[1], nodes[2]});
            triangles.push_back({nodes[0], nodes[2], nodes[3]});
        }
    }
    return triangles;
}

// The part a new body joins: that of `partBody`, or that of the sheet.
ObjectId partFor(std::int32_t partBody, std::int32_t sheet) {
    // A partBody of 0 means that none was given, and the sheet's own body then decides. If no body
    // is found the result is NoObject, which the tool takes as a failure.
    const auto key = topoKeyOfTopologyId(partBody == 0 ? sheet : partBody);
    const GeomBodyObject* body = key ? GeomBodyObject::find(key->body) : nullptr;
    return body == nullptr ? NoObject : body->parentId();
}

class ModifyTool final : public Zyn::Framework::ZynObjectImpl<TevkIModifyToolInterface> {
  public:
    Zyn::ZynResult_22_3 buildSheetThroughOffsetNodes(std::int32_t partBody, std::int32_t sheet,
                                                     const PointSequence& points,
                                                     const PointSequence& normals,
                                                     const Zyn::ZynSequence<double>& distances,
                                                     std::int32_t& body, std::int32_t& faces) override {
        const MeshBodyObject* meshBody = shellMeshOf(sheet);
        const ObjectId part = partFor(partBody, sheet);
        ModelStore* store = ModelStore::live();
        // The three sequences run in parallel, entry k of each describing one node, so their
        // lengths must agree before movedNodes indexes normals and distances by a point's number.
        if (meshBody == nullptr || part == NoObject || store == nullptr || points.empty() ||
            normals.size() != points.size() || distances.size() != points.size()) {
            return Zyn::ZynResult_22_3::failure();
        }
        const Mesh& mesh = *meshBody->mesh();
        const auto moved = movedNodes(mesh, points, normals, distances);
        const auto triangles = shellTriangles(mesh);
        if (!moved || triangles.empty()) {
            return Zyn::ZynResult_22_3::failure();
        }
        BodyGeometryPtr geometry;
        // Facets that the builder refuses become a failure result instead of an exception leaving
        // the interface. The store is changed only after this step, so a failed call adds no body
        // and leaves both outputs unwritten.
        try {
            geometry = ShapeBuilder::facets(*moved, triangles);
        } catch (const std::invalid_argument&) {
            return Zyn::ZynResult_22_3::failure();
        }
        const GeomBodyObject& made = GeomBodyObject::add(*store, geometry, SideSheetName, part);
        body = topologyIdOf(made.key(TopoId::body()));
        // The faces are counted on the finished body, not taken from the number of triangles.
        faces = static_cast<std::int32_t>(GeomTopo(made.key(TopoId::body())).getChildFaces().size());
        return {};
    }
};

}  // namespace

Zyn::ZynIService getTevkModifyTool() {
    return Zyn::Framework::makeObject<ModifyTool>();
}

}  // namespace host
