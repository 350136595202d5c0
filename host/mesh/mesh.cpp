// The flat arrays of a mesh and the indexes built over them.

#include "host/api/mesh/mesh.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <string>

#include "host/mesh/polygonplane.h"

namespace host {

namespace {
// Holds a finite-element mesh as flat arrays and answers lookups over them in both directions: id
// to index, element to nodes, node to elements, and element to face and back. The constructor
// first checks the arrays and then builds the indexes, so the accessors can turn stored indexes
// into spans without checking them again. Shape helpers give the node count, corner shape and
// dimension that the checks, offsets and normals rest on. The one-to-many indexes share one
// layout, in which offsets[key] to offsets[key + 1] bounds a key's run in a single value array.
constexpr std::uint32_t PentaNodes = 6;
constexpr std::uint32_t HexNodes = 8;
constexpr std::uint32_t Tri6Nodes = 6;
constexpr std::uint32_t Quad8Nodes = 8;
constexpr std::uint32_t Tet10Nodes = 10;
// The corners of a shell element: a quadrilateral's four.
constexpr std::size_t ShellCornersAtMost = 4;
}  // namespace

std::uint32_t nodeCountOf(ElementShape shape) {
    switch (shape) {
        case ElementShape::Bar2:
            return 2;
        case ElementShape::Tri3:
            return 3;
        case ElementShape::Quad4:
        case ElementShape::Tet4:
            return 4;
        case ElementShape::Penta6:
        case ElementShape::Tri6:
            return shape == ElementShape::Tri6 ? Tri6Nodes : PentaNodes;
        case ElementShape::Quad8:
            return Quad8Nodes;
        case ElementShape::Tet10:
            return Tet10Nodes;
        case ElementShape::Hex8:
            // Hex8 leaves the switch and takes the final return, as would a value that matches no
            // enumerator.
            break;
    }
    return HexNodes;
}

// Drops the mid-side nodes: Quad8 becomes Quad4, while a shape made of corners alone comes back
// unchanged.
ElementShape cornerShapeOf(ElementShape shape) {
    switch (shape) {
        case ElementShape::Tri6:
            return ElementShape::Tri3;
        case ElementShape::Quad8:
            return ElementShape::Quad4;
        case ElementShape::Tet10:
            return ElementShape::Tet4;
        default:
            return shape;
    }
}

int dimensionOf(ElementShape shape) {
    // Reducing to the corner shape first lets Tri6 and Quad8 count as surfaces without cases of
    // their own; whatever is neither bar nor surface counts as a solid.
    switch (cornerShapeOf(shape)) {
        case ElementShape::Bar2:
            return 1;
        case ElementShape::Tri3:
        case ElementShape::Quad4:
            return 2;
        default:
            break;
    }
    return 3;
}

std::span<const std::uint32_t> Mesh::Csr::of(std::uint32_t key) const {
    // An index that was never filled has no offsets, so it gives an empty span for a key such as 0
    // instead of reading past the end.
    if (key + 1 >= offsets.size()) {
        return {};
    }
    return {values.data() + offsets[key], values.data() + offsets[key + 1]};
}

// Consecutive ids need no map: for 5, 6, 7 only first = 5 and size = 3 are kept, and id 6 is found
// at 6 - 5 = 1. One gap or one id out of order switches the whole index to the hash map.
void Mesh::IdIndex::build(std::span<const std::int32_t> ids, const char* what) {
    size = static_cast<std::uint32_t>(ids.size());
    first = ids.empty() ? 0 : ids.front();
    dense = true;
    for (std::uint32_t i = 0; i < size; ++i) {
        if (ids[i] <= 0) {
            throw std::invalid_argument(std::string(what) + " ids must be positive, not " +
                                        std::to_string(ids[i]));
        }
        if (ids[i] != first + i) {
            dense = false;
        }
    }
    // Cleared before the early return, so that a rebuild with consecutive ids keeps no entries of
    // an earlier one.
    sparse.clear();
    if (dense) {
        return;
    }
    sparse.reserve(ids.size());
    for (std::uint32_t i = 0; i < size; ++i) {
        // Repeats need checking only here, since consecutive ids cannot contain any.
        if (!sparse.emplace(ids[i], i).second) {
            throw std::invalid_argument(std::string(what) + " id " + std::to_string(ids[i]) +
                                        " is used twice");
        }
    }
}

std::optional<std::uint32_t> Mesh::IdIndex::find(std::int32_t id) const {
    if (dense) {
        // Widened to 64 bits because a very negative id minus first would overflow 32 bits.
        const std::int64_t at = static_cast<std::int64_t>(id) - first;
        if (at < 0 || at >= static_cast<std::int64_t>(size)) {
            return std::nullopt;
        }
        return static_cast<std::uint32_t>(at);
    }
    const auto it = sparse.find(id);
    if (it == sparse.end()) {
        return std::nullopt;
    }
    return it->second;
}

Mesh::Mesh(Arrays arrays) : a_(std::move(arrays)) {
    // Must come before buildIndexes, which uses node indexes and facet elements as array positions
    // unchecked.
    checkArrays();
    buildIndexes();
}

void Mesh::checkArrays() const {
    if (a_.coordinates.size() != a_.nodeIds.size() * CoordinatesPerNode) {
        throw std::invalid_argument("a mesh needs three coordinates per node");
    }
    if (a_.shapes.size() != a_.elementIds.size()) {
        throw std::invalid_argument("a mesh needs one shape per element");
    }
    // The connectivity has no separators, so its length must equal the sum over the shapes: a
    // Tet10 and a Hex8 need 10 + 8 = 18 entries.
    std::size_t expected = 0;
    for (const ElementShape s : a_.shapes) {
        expected += nodeCountOf(s);
    }
    if (a_.connectivity.size() != expected) {
        throw std::invalid_argument("the connectivity does not match the element shapes");
    }
    const auto nodes = static_cast<std::uint32_t>(a_.nodeIds.size());
    if (std::any_of(a_.connectivity.begin(), a_.connectivity.end(),
                    [nodes](std::uint32_t n) { return n >= nodes; })) {
        throw std::invalid_argument("an element refers to a node the mesh does not have");
    }
    for (std::size_t i = 0; i < a_.facets.size(); ++i) {
        const ElementFacet& f = a_.facets[i];
        // Several facets may name the same element, but the element may never decrease; fillCsr
        // and buildFacesOfElement both rely on that order.
        if (f.element >= a_.elementIds.size() || f.face == 0 ||
            (i > 0 && f.element < a_.facets[i - 1].element)) {
            throw std::invalid_argument("facets must name existing elements, in element order, and a face");
        }
    }
}

namespace {

// Fills a compressed index from (key, value) pairs given in ascending value order, without repeats.
template <typename Pairs>
void fillCsr(std::vector<std::uint32_t>& offsets, std::vector<std::uint32_t>& values, std::uint32_t keys,
             const Pairs& forEachPair) {
    // Two passes over the same pairs: count, then place. Each count goes one slot high so that the
    // running sum turns it into a start. With 3 keys and pairs (0,0), (2,0), (2,1), the counts
    // 0,1,0,2 become offsets 0,1,1,3 and the values 0,0,1.
    offsets.assign(static_cast<std::size_t>(keys) + 1, 0);
    std::vector<std::uint32_t> last(keys, UINT32_MAX);
    forEachPair([&](std::uint32_t key, std::uint32_t value) {
        // Ascending values bring repeats of a pair together within their key, so remembering the
        // last value is enough to drop them. Both passes must skip alike, or the values would not
        // fit the counted room.
        if (last[key] != value) {
            last[key] = value;
            ++offsets[key + 1];
        }
    });
    for (std::uint32_t k = 0; k < keys; ++k) {
        offsets[k + 1] += offsets[k];
    }
    values.resize(offsets[keys]);
    // Write positions are a copy, because the offsets must still mark the start of each run
    // afterwards.
    std::vector<std::uint32_t> cursor(offsets.begin(), offsets.end() - 1);
    std::fill(last.begin(), last.end(), UINT32_MAX);
    forEachPair([&](std::uint32_t key, std::uint32_t value) {
        if (last[key] != value) {
            last[key] = value;
            values[cursor[key]++] = value;
        }
    });
}

}  // namespace

void Mesh::buildIndexes() {
    nodeIndex_.build(a_.nodeIds, "node");
    elementIndex_.build(a_.elementIds, "element");
    // Ids need not be sorted, hence the search; 0 can stand for an empty mesh because build
    // accepts only positive ids.
    maxNode_ = a_.nodeIds.empty() ? 0 : *std::max_element(a_.nodeIds.begin(), a_.nodeIds.end());
    if (!a_.elementIds.empty()) {
        const auto [lowest, highest] = std::minmax_element(a_.elementIds.begin(), a_.elementIds.end());
        minElement_ = *lowest;
        maxElement_ = *highest;
    } else {
        minElement_ = 0;
        maxElement_ = 0;
    }

    // One entry more than there are elements, so the last one has an end too: a Tri3 followed by a
    // Quad4 gives 0, 3, 7. The elementsAtNode_ pass below reads these offsets.
    elementOffsets_.resize(a_.shapes.size() + 1);
    elementOffsets_[0] = 0;
    dimension_ = 0;
    for (std::size_t e = 0; e < a_.shapes.size(); ++e) {
        elementOffsets_[e + 1] = elementOffsets_[e] + nodeCountOf(a_.shapes[e]);
        // A mixed mesh takes the highest dimension among its elements, and an empty one stays at
        // 0.
        dimension_ = std::max(dimension_, dimensionOf(a_.shapes[e]));
    }
    fillCsr(elementsAtNode_.offsets, elementsAtNode_.values, nodeCount(), [this](auto&& add) {
        for (std::uint32_t e = 0; e < elementCount(); ++e) {
            for (std::uint32_t k = elementOffsets_[e]; k < elementOffsets_[e + 1]; ++k) {
                add(a_.connectivity[k], e);
            }
        }
    });
    // Sized by the highest face number, not by how many faces occur; numbers without facets get
    // empty runs, as does 0, which checkArrays rejects.
    std::uint32_t faces = 0;
    for (const ElementFacet& f : a_.facets) {
        faces = std::max(faces, f.face + 1);
    }
    fillCsr(elementsOfFace_.offsets, elementsOfFace_.values, faces, [this](auto&& add) {
        for (const ElementFacet& f : a_.facets) {
            add(f.face, f.element);
        }
    });
    buildFacesOfElement();
    bounds_ = {};
    for (std::uint32_t n = 0; n < nodeCount(); ++n) {
        bounds_.add(nodeLocation(n));
    }
}

// Faces of an element: keyed by element, each face once (the values need not ascend here).
void Mesh::buildFacesOfElement() {
    facesOfElement_.values.clear();
    // A mesh that lies on no face of a body, as an imported one, needs no index of its faces.
    if (a_.facets.empty()) {
        facesOfElement_.offsets.clear();
        return;
    }
    facesOfElement_.offsets.assign(static_cast<std::size_t>(elementCount()) + 1, 0);
    std::size_t next = 0;
    for (std::uint32_t e = 0; e < elementCount(); ++e) {
        const std::size_t begin = facesOfElement_.values.size();
        // A single cursor walks the facets alongside the elements, which works only because they
        // are in element order. With 3 elements, facets (0,3), (0,5), (0,3), (2,3) give values
        // 3,5,3 and offsets 0,2,2,3.
        for (; next < a_.facets.size() && a_.facets[next].element == e; ++next) {
            const std::uint32_t face = a_.facets[next].face;
            // The search starts at this element's own run, since another element may lie on the
            // same face.
            if (std::find(facesOfElement_.values.begin() + static_cast<std::ptrdiff_t>(begin),
                          facesOfElement_.values.end(), face) == facesOfElement_.values.end()) {
                facesOfElement_.values.push_back(face);
            }
        }
        facesOfElement_.offsets[e + 1] = static_cast<std::uint32_t>(facesOfElement_.values.size());
    }
}

std::optional<std::uint32_t> Mesh::nodeIndex(NodeId id) const {
    return nodeIndex_.find(id);
}
std::optional<std::uint32_t> Mesh::elementIndex(ElementId id) const {
    return elementIndex_.find(id);
}

Zyn::ZynDouble3DPoint Mesh::nodeLocation(std::uint32_t node) const {
    // Checking the first coordinate covers all three, as checkArrays ties the array's length to
    // the node count; an index past the end throws.
    const double* c = &a_.coordinates.at(static_cast<std::size_t>(node) * CoordinatesPerNode);
    return {c[0], c[1], c[2]};
}

std::optional<Zyn::ZynDouble3DPoint> Mesh::nodeLocationById(NodeId id) const {
    const auto index = nodeIndex(id);
    if (!index) {
        return std::nullopt;
    }
    return nodeLocation(*index);
}

std::span<const std::uint32_t> Mesh::elementNodes(std::uint32_t element) const {
    if (element >= elementCount()) {
        throw std::out_of_range("no element at index " + std::to_string(element));
    }
    return {a_.connectivity.data() + elementOffsets_[element],
            a_.connectivity.data() + elementOffsets_[element + 1]};
}

std::span<const std::uint32_t> Mesh::elementCorners(std::uint32_t element) const {
    // Relies on the connectivity listing an element's corners before its mid-side nodes: a Quad8
    // yields the first four of its eight.
    return elementNodes(element).first(nodeCountOf(cornerShapeOf(shape(element))));
}

std::vector<NodeId> Mesh::elementNodeIds(std::uint32_t element) const {
    std::vector<NodeId> ids;
    for (const std::uint32_t n : elementNodes(element)) {
        ids.push_back(a_.nodeIds[n]);
    }
    return ids;
}

std::span<const std::uint32_t> Mesh::elementsAtNode(std::uint32_t node) const {
    return elementsAtNode_.of(node);
}
std::span<const std::uint32_t> Mesh::elementsOfFace(std::uint32_t face) const {
    return elementsOfFace_.of(face);
}
std::span<const std::uint32_t> Mesh::facesOfElement(std::uint32_t element) const {
    return facesOfElement_.of(element);
}

Zyn::ZynDouble3DPoint Mesh::centroid(std::uint32_t element) const {
    Zyn::ZynDouble3DPoint sum;
    // The plain mean of all the element's nodes, mid-side ones included.
    const auto nodes = elementNodes(element);
    for (const std::uint32_t n : nodes) {
        sum += nodeLocation(n);
    }
    return sum / static_cast<double>(nodes.size());
}

Zyn::ZynDouble3DPoint Mesh::normal(std::uint32_t element) const {
    // Bars and solids have no single normal and give a default point, which also keeps corners
    // within the four places of the array below.
    if (dimensionOf(shape(element)) != 2) {
        return {};
    }
    const auto nodes = elementCorners(element);
    std::array<Zyn::ZynDouble3DPoint, ShellCornersAtMost> corners;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        corners.at(i) = nodeLocation(nodes[i]);
    }
    // Only the filled part is passed on, three points for a triangle, so the unused fourth cannot
    // tilt the plane.
    return polygonPlane(std::span(corners.data(), nodes.size())).normal;
}

Zyn::ZynDouble3DPoint Mesh::nodeNormal(std::uint32_t node) const {
    Zyn::ZynDouble3DPoint sum;
    // Computed afresh on each call from the elements that share the node.
    for (const std::uint32_t e : elementsAtNode(node)) {
        sum += normal(e);
    }
    return sum.normalized();
}

}  // namespace host
