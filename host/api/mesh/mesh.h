#pragma once
// A finite-element mesh as flat arrays: node ids and coordinates, element ids, shapes and
// connectivity, and the faces of the body each element lies on. The indexes a tool asks for (node
// or element by id, elements at a node, elements of a face, faces of an element, next free ids, the
// box) are built once with the mesh and answer without a scan. Orders are those of creation. A mesh
// never changes once built: an edit makes a new one, so the model can share it between states.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/geometry/box3.h"

namespace host {

using NodeId = std::int32_t;
using ElementId = std::int32_t;

// Tri6, Quad8 and Tet10 have a node in the middle of each edge besides their corners; such an
// element lists its corners first, then its edges' middles in the order of its edges.
enum class ElementShape : std::uint8_t { Bar2, Tri3, Quad4, Tet4, Penta6, Hex8, Tri6, Quad8, Tet10 };

std::uint32_t nodeCountOf(ElementShape shape);
// The shape its corners make: a Tri6's a Tri3, a Quad8's a Quad4, a Tet10's a Tet4; any other
// shape's itself. Edges, sides and measures of an element are those of its corners.
ElementShape cornerShapeOf(ElementShape shape);
int dimensionOf(ElementShape shape);
// Sides of an element: a solid's faces, a shell's one side (the element itself), none for a bar.
std::uint32_t sideCountOf(ElementShape shape);

// Shape measures of one element. Aspect ratio: longest over shortest edge. Skew (quadrilaterals and
// triangles): 90 degrees less the smallest angle between the lines joining the middles of opposite
// sides (for a triangle, a side's middle and the opposite corner). Warp (quadrilaterals): the
// largest angle between the normals of the two triangles either diagonal cuts it into. Jacobian
// ratio (quadrilaterals, hexahedra): the smallest over the largest corner Jacobian; at or below 0 the
// element is folded. Measures that do not apply to a shape are 0 (1 for the Jacobian ratio).
struct ElementQuality {
    double aspectRatio = 1.0;
    double skewDegrees = 0.0;
    double warpDegrees = 0.0;
    double jacobianRatio = 1.0;
};

// Where a plane cuts one element: the points where it crosses the element's edges, in edge order
// (two for a shell element, a polygon's corners for a solid, a point for a bar).
struct ElementCut {
    std::uint32_t element = 0;
    std::vector<Zyn::ZynDouble3DPoint> points;
};

// Where an element meets a face of the body the mesh was made from: for a shell element the element
// itself (side 0), for a solid element one of its sides.
struct ElementFacet {
    std::uint32_t element = 0;  // element index
    std::uint8_t side = 0;
    std::uint32_t face = 0;  // face index in the body
};

class Mesh {
  public:
    static constexpr std::size_t CoordinatesPerNode = 3;

    struct Arrays {
        std::vector<NodeId> nodeIds;
        std::vector<double> coordinates;  // x, y, z per node
        std::vector<ElementId> elementIds;
        std::vector<ElementShape> shapes;
        std::vector<std::uint32_t> connectivity;  // node indices, nodeCountOf(shape) per element, in order
        std::vector<ElementFacet> facets;
    };

    Mesh() = default;
    // Checks the arrays (positive, unique ids; sizes that agree; node indices in range) and builds the
    // indexes; a fault throws std::invalid_argument.
    explicit Mesh(Arrays arrays);

    std::uint32_t nodeCount() const { return static_cast<std::uint32_t>(a_.nodeIds.size()); }
    std::uint32_t elementCount() const { return static_cast<std::uint32_t>(a_.elementIds.size()); }
    bool isEmpty() const { return a_.elementIds.empty() && a_.nodeIds.empty(); }
    // The highest dimension of its elements: 1 beams, 2 shells, 3 solids; 0 without elements.
    int dimension() const { return dimension_; }
    const Arrays& arrays() const { return a_; }

    std::span<const NodeId> nodeIds() const { return a_.nodeIds; }
    std::span<const ElementId> elementIds() const { return a_.elementIds; }
    NodeId nodeId(std::uint32_t node) const { return a_.nodeIds.at(node); }
    ElementId elementId(std::uint32_t element) const { return a_.elementIds.at(element); }
    std::optional<std::uint32_t> nodeIndex(NodeId id) const;
    std::optional<std::uint32_t> elementIndex(ElementId id) const;
    // True when the element ids run from the lowest up without a gap, in element order: an id's
    // index is then its distance from the lowest, found without reading the ids.
    bool elementIdsRunInOrder() const { return elementIndex_.dense; }

    Zyn::ZynDouble3DPoint nodeLocation(std::uint32_t node) const;
    std::optional<Zyn::ZynDouble3DPoint> nodeLocationById(NodeId id) const;

    ElementShape shape(std::uint32_t element) const { return a_.shapes.at(element); }
    std::span<const std::uint32_t> elementNodes(std::uint32_t element) const;
    // Its corner nodes: all its nodes but the middles of a higher-order element's edges.
    std::span<const std::uint32_t> elementCorners(std::uint32_t element) const;
    // The nodes of one side of an element, ordered so that the side's normal points out of it.
    // Sides of a hexahedron: -X, +X, -Y, +Y, -Z, +Z of its corner numbering; a shell's side 0 is itself.
    std::vector<std::uint32_t> sideNodes(std::uint32_t element, std::uint32_t side) const;
    std::vector<NodeId> elementNodeIds(std::uint32_t element) const;

    // Element indices at a node, ascending; empty for a free node.
    std::span<const std::uint32_t> elementsAtNode(std::uint32_t node) const;
    bool isConnectedNode(std::uint32_t node) const { return !elementsAtNode(node).empty(); }
    // Element indices on a face of the body, ascending; faces of the body an element lies on.
    std::span<const std::uint32_t> elementsOfFace(std::uint32_t face) const;
    std::span<const std::uint32_t> facesOfElement(std::uint32_t element) const;

    NodeId maxNodeId() const { return maxNode_; }
    ElementId maxElementId() const { return maxElement_; }
    // The lowest element id; 0 for a mesh without elements.
    ElementId minElementId() const { return minElement_; }
    NodeId nextFreeNodeId() const { return maxNode_ + 1; }
    ElementId nextFreeElementId() const { return maxElement_ + 1; }

    const Box3& bounds() const { return bounds_; }
    Zyn::ZynDouble3DPoint centroid(std::uint32_t element) const;
    // Unit normal of a shell element by its node order; zero for other elements.
    Zyn::ZynDouble3DPoint normal(std::uint32_t element) const;
    // Average of the normals of the shell elements at a node; zero when there are none.
    Zyn::ZynDouble3DPoint nodeNormal(std::uint32_t node) const;
    ElementQuality quality(std::uint32_t element) const;
    // The elements a plane cuts, in element order; a face it runs along counts once, a mere touch not.
    std::vector<ElementCut> cutByPlane(const Zyn::ZynDouble3DPoint& origin,
                                       const Zyn::ZynDouble3DPoint& normal) const;

    // The same mesh with every node and element id moved by an offset (for ids that clash on import).
    Mesh renumbered(NodeId nodeOffset, ElementId elementOffset) const;
    // The same mesh without the listed elements (indices); nodes stay, free ones too.
    Mesh withoutElements(std::span<const std::uint32_t> elements) const;

    // A hash of the whole content, for the model's fingerprint; computed on first use and kept.
    std::uint64_t contentHash() const;

  private:
    // A compressed index: the entries of key k are values[offsets[k] .. offsets[k + 1]).
    struct Csr {
        std::vector<std::uint32_t> offsets;
        std::vector<std::uint32_t> values;
        std::span<const std::uint32_t> of(std::uint32_t key) const;
    };
    // Ids that run without gaps map to indices by subtraction; others through a hash map.
    struct IdIndex {
        std::int64_t first = 0;
        bool dense = true;
        std::uint32_t size = 0;
        std::unordered_map<std::int32_t, std::uint32_t> sparse;
        void build(std::span<const std::int32_t> ids, const char* what);
        std::optional<std::uint32_t> find(std::int32_t id) const;
    };

    void checkArrays() const;
    void buildIndexes();
    void buildFacesOfElement();

    Arrays a_;
    std::vector<std::uint32_t> elementOffsets_;
    IdIndex nodeIndex_;
    IdIndex elementIndex_;
    Csr elementsAtNode_;
    Csr elementsOfFace_;
    Csr facesOfElement_;
    NodeId maxNode_ = 0;
    ElementId minElement_ = 0;
    ElementId maxElement_ = 0;
    int dimension_ = 0;
    Box3 bounds_;
    // The model is read on one thread; the hash is kept once computed.
    mutable std::optional<std::uint64_t> hash_;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace host
