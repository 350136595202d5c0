/*
 * Finds where two meshes or bodies lie against each other by comparing their flat facets. Meshes
 * and bodies are first reduced to a FacetSet, whose boxes, middles, normals and tags are parallel
 * arrays under one facet index. The search builds a FacetTree over the first set, asks it for the
 * facets near each facet of the second, and then tests angle and distance. The tree sorts indices
 * and not facets, so what it returns indexes the set directly. Tags carry the result back to the
 * caller as element indices for a mesh and face indices for a body.
 */
#include "host/mesh/facetproximity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <set>
#include <utility>

#include "host/geometry/bodybuilders.h"
#include "host/geometry/proximity.h"
#include "host/mesh/polygonplane.h"

namespace host {

namespace {

constexpr std::uint32_t LeafSize = 4;
constexpr int ShellDimension = 2;
constexpr int SolidDimension = 3;
// Facets lie against each other when their planes are within this angle (radians) of parallel:
// room for the triangles of a curved face against the elements of the mesh that lies on it.
constexpr double FacingAngle = 0.25;
// No side of a solid element has more corners than a hexahedron's.
constexpr std::size_t SideCornersAtMost = 4;
// Pads the sides with fewer than four corners. As the largest value it sorts to the end, so a
// triangle on nodes 7, 2, 5 becomes 2, 5, 7, NoCorner and cannot equal a side with four corners.
constexpr std::uint32_t NoCorner = std::numeric_limits<std::uint32_t>::max();

// One side of a solid element, known by its corners in ascending order: two elements that share
// a side name the same corners.
struct SolidSide {
    std::array<std::uint32_t, SideCornersAtMost> corners{};
    std::uint32_t element = 0;
    std::uint32_t side = 0;
};

std::vector<SolidSide> sidesOfSolids(const Mesh& mesh) {
    std::vector<SolidSide> sides;
    for (std::uint32_t e = 0; e < mesh.elementCount(); ++e) {
        if (dimensionOf(mesh.shape(e)) != SolidDimension) {
            continue;
        }
        for (std::uint32_t s = 0; s < sideCountOf(mesh.shape(e)); ++s) {
            SolidSide side{{}, e, s};
            side.corners.fill(NoCorner);
            const auto nodes = mesh.sideNodes(e, s);
            // The copy does not check its length, so an element shape with larger sides needs a
            // larger SideCornersAtMost first.
            std::copy(nodes.begin(), nodes.end(), side.corners.begin());
            std::sort(side.corners.begin(), side.corners.end());
            sides.push_back(side);
        }
    }
    std::sort(sides.begin(), sides.end(),
              [](const SolidSide& a, const SolidSide& b) { return a.corners < b.corners; });
    return sides;
}

void addElementFacet(FacetSet& facets, const Mesh& mesh, std::uint32_t element,
                     const std::vector<std::uint32_t>& nodes, bool outward) {
    std::vector<Zyn::ZynDouble3DPoint> corners;
    corners.reserve(nodes.size());
    for (const std::uint32_t node : nodes) {
        corners.push_back(mesh.nodeLocation(node));
    }
    facets.add(corners, element, outward);
}

// How far the middle of facet `g` of one set lies from the plane of facet `f` of the other, when
// it lies within the tolerance of that plane and inside the box of `f`.
bool liesOn(const FacetSet& of, std::size_t g, const FacetSet& on, std::size_t f, double tolerance,
            double& distance) {
    // The offset between the middles, projected on the normal, is the distance from the plane,
    // provided the normal has unit length. The plane has no end, so the box test below keeps the
    // match near the facet; being a box, it can reach somewhat past a triangle's edges.
    const double away = std::abs((of.middle(g) - on.middle(f)).dot(on.normal(f)));
    if (away > tolerance || !on.box(f).contains(of.middle(g), tolerance)) {
        return false;
    }
    distance = away;
    return true;
}

// The cosine of 0.25 is about 0.969. Two outward normals must point against each other, with a
// product of -0.969 or less, so solid faces looking the same way do not match. If either facet has
// no outward side, both directions count.
bool faceEachOther(const FacetSet& first, std::size_t f, const FacetSet& second, std::size_t g) {
    const double alignment = first.normal(f).dot(second.normal(g));
    const double parallel = std::cos(FacingAngle);
    return first.outward(f) && second.outward(g) ? alignment <= -parallel : std::abs(alignment) >= parallel;
}

}  // namespace

// Each array gets exactly one entry per facet; a new one must be filled here too, or the indices
// drift apart.
void FacetSet::add(std::span<const Zyn::ZynDouble3DPoint> corners, std::uint32_t tag, bool outward) {
    const PolygonPlane plane = polygonPlane(corners);
    Box3 box;
    for (const Zyn::ZynDouble3DPoint& corner : corners) {
        box.add(corner);
    }
    bounds_.add(box);
    boxes_.push_back(box);
    middles_.push_back(plane.middle);
    normals_.push_back(plane.normal);
    tags_.push_back(tag);
    outward_.push_back(outward ? 1 : 0);
}

// Normals and tags stay as they are, since a translation turns nothing. An empty box has no real
// corners to move.
void FacetSet::shift(const Zyn::ZynDouble3DPoint& by) {
    const auto moved = [&by](Box3& box) {
        if (!box.isEmpty()) {
            box.min += by;
            box.max += by;
        }
    };
    for (Box3& box : boxes_) {
        moved(box);
    }
    for (Zyn::ZynDouble3DPoint& middle : middles_) {
        middle += by;
    }
    moved(bounds_);
}

// A shell element gives one facet without an outward side. A solid gives only the sides it shares
// with no other solid: two hexahedra with a common side have 12 sides, and 10 become facets.
FacetSet FacetSet::ofMesh(const Mesh& mesh) {
    FacetSet facets;
    for (std::uint32_t e = 0; e < mesh.elementCount(); ++e) {
        if (dimensionOf(mesh.shape(e)) == ShellDimension) {
            addElementFacet(facets, mesh, e, mesh.sideNodes(e, 0), false);
        }
    }
    // Sorted by their corners, the sides two solids share stand next to each other.
    const std::vector<SolidSide> sides = sidesOfSolids(mesh);
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const bool sharedBefore = i > 0 && sides[i - 1].corners == sides[i].corners;
        const bool sharedAfter = i + 1 < sides.size() && sides[i + 1].corners == sides[i].corners;
        if (!sharedBefore && !sharedAfter) {
            // The corners are read from the mesh again because the sorted ones have lost their
            // order round the side, which the plane is computed from.
            addElementFacet(facets, mesh, sides[i].element, mesh.sideNodes(sides[i].element, sides[i].side),
                            true);
        }
    }
    return facets;
}

// All triangles of a face carry that face's index as their tag, so a contact names faces, however
// finely the deflection splits them.
FacetSet FacetSet::ofBody(const BodyGeometry& body, double deflection) {
    FacetSet facets;
    const Tessellation tessellation = builders::tessellate(body, deflection);
    const bool outward = body.kind() == BodyKind::Solid;
    for (const Tessellation::FaceRange& face : tessellation.faces) {
        for (std::uint32_t t = face.firstTriangle; t < face.firstTriangle + face.triangleCount; ++t) {
            // The tessellation's triangles run round the way their face's outward normal points.
            const auto& corners = tessellation.triangles[t];
            const std::array points{tessellation.positions[corners[0]], tessellation.positions[corners[1]],
                                    tessellation.positions[corners[2]]};
            facets.add(points, face.face, outward);
        }
    }
    return facets;
}

// The tree owns its set, so shifting the caller's set later does not reach it. An empty set leaves
// the tree without nodes, which overlapping checks for.
FacetTree::FacetTree(FacetSet facets) : facets_(std::move(facets)) {
    order_.resize(facets_.size());
    std::iota(order_.begin(), order_.end(), 0U);
    if (!facets_.empty()) {
        nodes_.reserve(2 * facets_.size() / LeafSize + 1);
        (void)build(0, static_cast<std::uint32_t>(facets_.size()));
    }
}

std::uint32_t FacetTree::build(std::uint32_t first, std::uint32_t count) {
    const auto index = static_cast<std::uint32_t>(nodes_.size());
    nodes_.push_back({});
    Box3 box;
    for (std::uint32_t k = first; k < first + count; ++k) {
        box.add(facets_.box(order_[k]));
    }
    // The node is reached by index each time because the recursive calls append to nodes_ and may
    // move it; the space reserved is only an estimate. A reference kept across them could dangle.
    nodes_[index].box = box;
    if (count <= LeafSize) {
        nodes_[index].first = first;
        nodes_[index].count = count;
        return index;
    }
    const int axis = longestAxisOf(box);
    const std::uint32_t half = count / 2;
    const auto begin = order_.begin() + first;
    // Splits by count at the median middle, 9 facets into 4 and 5, so both halves shrink even when
    // all middles coincide. Only the order across the split matters, so a full sort is not needed.
    std::nth_element(begin, begin + half, begin + count, [&](std::uint32_t a, std::uint32_t b) {
        return alongAxis(facets_.middle(a), axis) < alongAxis(facets_.middle(b), axis);
    });
    const std::uint32_t left = build(first, half);
    const std::uint32_t right = build(first + half, count - half);
    nodes_[index].left = left;
    nodes_[index].right = right;
    return index;
}

std::vector<std::uint32_t> FacetTree::overlapping(const Box3& box, double by) const {
    std::vector<std::uint32_t> found;
    if (nodes_.empty()) {
        return found;
    }
    std::vector<std::uint32_t> pending{0};
    while (!pending.empty()) {
        const Node& node = nodes_[pending.back()];
        pending.pop_back();
        if (!node.box.intersects(box, by)) {
            continue;
        }
        // Only leaves have a count: a range is split only when it holds more than LeafSize facets,
        // so neither half is ever empty.
        if (node.count > 0) {
            for (std::uint32_t k = node.first; k < node.first + node.count; ++k) {
                if (facets_.box(order_[k]).intersects(box, by)) {
                    found.push_back(order_[k]);
                }
            }
            continue;
        }
        pending.push_back(node.left);
        pending.push_back(node.right);
    }
    // Sorting makes the answer independent of how the tree was split.
    std::sort(found.begin(), found.end());
    return found;
}

FacetContact findFacetContact(const FacetSet& first, const FacetSet& second, double tolerance) {
    FacetContact contact;
    const FacetTree tree(first);
    std::set<std::uint32_t> ofFirst;
    std::set<std::uint32_t> ofSecond;
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t g = 0; g < second.size(); ++g) {
        for (const std::uint32_t f : tree.overlapping(second.box(g), tolerance)) {
            double distance = 0.0;
            // Either middle may be the one that lies on the other facet. A small facet near the
            // corner of a large one has its middle inside the large box, while the large one's
            // middle can be far outside the small box.
            if (faceEachOther(first, f, second, g) && (liesOn(second, g, first, f, tolerance, distance) ||
                                                       liesOn(first, f, second, g, tolerance, distance))) {
                ofFirst.insert(first.tag(f));
                ofSecond.insert(second.tag(g));
                nearest = std::min(nearest, distance);
            }
        }
    }
    contact.ofFirst.assign(ofFirst.begin(), ofFirst.end());
    contact.ofSecond.assign(ofSecond.begin(), ofSecond.end());
    // No contact also gives 0, so callers must look at the tags to tell it from facets that touch
    // exactly.
    contact.distance = contact.ofFirst.empty() ? 0.0 : nearest;
    return contact;
}

FacetContact findFacetContact(const Mesh& first, const Mesh& second, double tolerance) {
    return findFacetContact(FacetSet::ofMesh(first), FacetSet::ofMesh(second), tolerance);
}

}  // namespace host
