// Element shape measures, plane cuts, and the edits that make a new mesh from an old one.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <stdexcept>

#include "host/api/mesh/mesh.h"
#include "host/journal/fingerprint.h"

namespace host {

namespace {

constexpr double RightAngle = 90.0;
constexpr double Half = 0.5;
constexpr int SolidDimension = 3;
constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

using LocalEdge = std::array<std::uint8_t, 2>;
using Side = std::vector<std::uint8_t>;

// The edges and sides of an element shape by its local node numbers.
struct ShapeTopology {
    std::vector<LocalEdge> edges;
    std::vector<Side> sides;
};

// Relies on Hex8 being the last of the corner shapes in the enum, with their values running from 0
// without gaps; the table below has one row for each.
constexpr std::size_t ShapeCount = static_cast<std::size_t>(ElementShape::Hex8) + 1;

// A side's position in its list is the side number that `Mesh::sideNodes` takes, so reordering a
// list would make existing element face references name other sides.
const ShapeTopology& topologyOf(ElementShape shape) {
    // In the order of ElementShape.
    static const std::array<ShapeTopology, ShapeCount> Table{{
        {{{0, 1}}, {}},
        {{{0, 1}, {1, 2}, {2, 0}}, {{0, 1, 2}}},
        {{{0, 1}, {1, 2}, {2, 3}, {3, 0}}, {{0, 1, 2, 3}}},
        {{{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 3}, {2, 3}}, {{0, 2, 1}, {0, 1, 3}, {1, 2, 3}, {0, 3, 2}}},
        {{{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}, {0, 3}, {1, 4}, {2, 5}},
         {{0, 2, 1}, {3, 4, 5}, {0, 1, 4, 3}, {1, 2, 5, 4}, {0, 3, 5, 2}}},
        {{{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}},
         {{0, 4, 7, 3}, {1, 2, 6, 5}, {0, 1, 5, 4}, {3, 7, 6, 2}, {0, 3, 2, 1}, {4, 5, 6, 7}}},
    }};
    return Table.at(static_cast<std::size_t>(shape));
}

const std::vector<LocalEdge>& edgesOf(ElementShape shape) {
    // The table has rows for corner shapes only, so a shape is reduced to its corner shape first.
    return topologyOf(cornerShapeOf(shape)).edges;
}

const std::vector<Side>& sidesOf(ElementShape shape) {
    return topologyOf(cornerShapeOf(shape)).sides;
}

double degreesBetween(const Zyn::ZynDouble3DPoint& a, const Zyn::ZynDouble3DPoint& b) {
    const double la = a.length();
    const double lb = b.length();
    // A collapsed edge or triangle has no direction; the angle is taken as 0 instead of dividing
    // by zero.
    if (la == 0.0 || lb == 0.0) {
        return 0.0;
    }
    // Rounding can put the cosine of parallel vectors just above 1, where acos gives NaN, so it is
    // clamped.
    return std::acos(std::clamp(a.dot(b) / (la * lb), -1.0, 1.0)) * DegreesPerRadian;
}

// The angle between two lines, whichever way they run: 0 to 90 degrees.
double lineAngle(const Zyn::ZynDouble3DPoint& a, const Zyn::ZynDouble3DPoint& b) {
    const double angle = degreesBetween(a, b);
    // Lines have no direction, so 120 degrees counts as 60.
    return std::min(angle, 2 * RightAngle - angle);
}

double skewOf(const std::vector<Zyn::ZynDouble3DPoint>& p) {
    auto mid = [&p](std::size_t i, std::size_t j) { return (p[i] + p[j]) * Half; };
    if (p.size() == 4) {
        // For a quadrilateral, compares the two lines that join the middles of opposite edges.
        // They are square to each other in a rectangle, giving skew 0; a parallelogram with a 60
        // degree corner gives 30.
        return RightAngle - lineAngle(mid(2, 3) - mid(0, 1), mid(3, 0) - mid(1, 2));
    }
    double smallest = RightAngle;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t j = (i + 1) % 3;
        const std::size_t k = (i + 2) % 3;
        // At each corner, compares the median with the line between the middles of the two edges
        // that meet there, which runs parallel to the opposite edge. The worst corner counts: an
        // equilateral triangle gives 0, a right triangle with equal legs about 26.6 degrees.
        smallest = std::min(smallest, lineAngle(mid(j, k) - p[i], mid(i, j) - mid(i, k)));
    }
    return RightAngle - smallest;
}

double warpOf(const std::vector<Zyn::ZynDouble3DPoint>& p) {
    auto normal = [&p](std::size_t a, std::size_t b, std::size_t c) {
        return (p[b] - p[a]).cross(p[c] - p[a]);
    };
    // Splits the quadrilateral along each diagonal in turn and takes the larger angle between the
    // two triangles' normals. A flat convex one gives 0; a unit square with corner 2 lifted by 1
    // gives 60 degrees for one diagonal and about 54.7 for the other, so 60.
    return std::max(degreesBetween(normal(0, 1, 2), normal(0, 2, 3)),
                    degreesBetween(normal(1, 2, 3), normal(1, 3, 0)));
}

double ratioOf(const std::vector<double>& jacobians) {
    const auto [low, high] = std::minmax_element(jacobians.begin(), jacobians.end());
    // With no positive corner the division would mislead, as -2 / -1 would read as 2. Such
    // elements get -1, or 0 when the highest value is 0. The list must not be empty.
    if (*high <= 0.0) {
        return *high == 0.0 ? 0.0 : -1.0;
    }
    // Corner values 1, 1, 1 and 0.5 give 0.5; one inverted corner among positive ones makes the
    // ratio negative.
    return *low / *high;
}

double quadJacobianRatio(const std::vector<Zyn::ZynDouble3DPoint>& p, const Zyn::ZynDouble3DPoint& normal) {
    std::vector<double> corner;
    for (std::size_t i = 0; i < 4; ++i) {
        // The cross product of the two edges leaving a corner, measured along the element's
        // normal, turns negative where the corner points inward.
        corner.push_back((p[(i + 1) % 4] - p[i]).cross(p[(i + 3) % 4] - p[i]).dot(normal));
    }
    return ratioOf(corner);
}

double hexJacobianRatio(const std::vector<Zyn::ZynDouble3DPoint>& p) {
    // The three neighbours of each corner, in right-handed order.
    static constexpr std::array<std::array<std::uint8_t, 3>, 8> Neighbours{
        {{1, 3, 4}, {2, 0, 5}, {3, 1, 6}, {0, 2, 7}, {7, 5, 0}, {4, 6, 1}, {5, 7, 2}, {6, 4, 3}}};
    std::vector<double> corner;
    for (std::size_t i = 0; i < Neighbours.size(); ++i) {
        const auto& n = Neighbours[i];
        // The triple product of the three edges at a corner: 1 at each corner of a unit cube,
        // negative where the corner is turned inside out.
        corner.push_back((p[n[0]] - p[i]).cross(p[n[1]] - p[i]).dot(p[n[2]] - p[i]));
    }
    return ratioOf(corner);
}

// Orders a solid's cut points around their middle, seen along the plane's normal `n`, so that
// they run round the polygon.
void orderAroundMiddle(std::vector<Zyn::ZynDouble3DPoint>& points, const Zyn::ZynDouble3DPoint& n) {
    Zyn::ZynDouble3DPoint middle;
    for (const Zyn::ZynDouble3DPoint& p : points) {
        middle += p;
    }
    middle = middle / static_cast<double>(points.size());
    // The first point sets the zero direction, and `v` stands square to it in the plane. The
    // normal must have unit length, so that `u` and `v` have the same scale and the angles below
    // come out true. At least one point is needed.
    const Zyn::ZynDouble3DPoint u = (points.front() - middle).normalized();
    const Zyn::ZynDouble3DPoint v = n.cross(u);
    std::sort(points.begin(), points.end(),
              [&](const Zyn::ZynDouble3DPoint& a, const Zyn::ZynDouble3DPoint& b) {
                  return std::atan2((a - middle).dot(v), (a - middle).dot(u)) <
                         std::atan2((b - middle).dot(v), (b - middle).dot(u));
              });
}

// Where the plane runs along a face of solid elements, or an edge of shell elements, the nodes of
// that face lie in it and every other node of the element on one side: the face is the cut, and of
// the two elements that share it only the first is kept. Fewer nodes in the plane only touch it.
bool cutsAlongFace(const Mesh& mesh, std::uint32_t element, const std::vector<double>& side,
                   std::set<std::vector<std::uint32_t>>& facesSeen) {
    const int dimension = dimensionOf(mesh.shape(element));
    std::vector<std::uint32_t> inPlane;
    for (const std::uint32_t k : mesh.elementNodes(element)) {
        // An exact comparison: a node at the smallest distance from the plane already counts as
        // off it. `cutByPlane` tests in the same way, so both agree on which nodes lie in the
        // plane.
        if (side[k] == 0.0) {
            inPlane.push_back(k);
        }
    }
    // Two nodes make the edge of a shell and three the least face of a solid, hence the comparison
    // with the dimension. An element with all its nodes in the plane is left out, as no single
    // face of it is the cut.
    const bool spansFace = dimension > 1 && inPlane.size() >= static_cast<std::size_t>(dimension) &&
                           inPlane.size() < mesh.elementNodes(element).size();
    if (!spansFace) {
        return false;
    }
    // Neighbours list the nodes of a shared face in different orders; sorting gives both the same
    // key, so the second insertion fails and that element is skipped.
    std::sort(inPlane.begin(), inPlane.end());
    return facesSeen.insert(std::move(inPlane)).second;
}

}  // namespace

std::uint32_t sideCountOf(ElementShape shape) {
    return static_cast<std::uint32_t>(sidesOf(shape).size());
}

std::vector<std::uint32_t> Mesh::sideNodes(std::uint32_t element, std::uint32_t side) const {
    // These are positions in the node arrays, not node ids. They come back in the table's order
    // round the side, which `polygonPlane` callers receive as the corner order.
    const auto nodes = elementNodes(element);
    const auto& sides = sidesOf(shape(element));
    if (side >= sides.size()) {
        throw std::out_of_range("no side " + std::to_string(side) + " on element " + std::to_string(element));
    }
    std::vector<std::uint32_t> out;
    for (const std::uint8_t local : sides[side]) {
        out.push_back(nodes[local]);
    }
    return out;
}

ElementQuality Mesh::quality(std::uint32_t element) const {
    std::vector<Zyn::ZynDouble3DPoint> p;
    // Only corners are gathered, in the numbering that the edge table and the measures below use.
    for (const std::uint32_t n : elementCorners(element)) {
        p.push_back(nodeLocation(n));
    }
    ElementQuality q;
    double shortest = std::numeric_limits<double>::infinity();
    double longest = 0.0;
    for (const LocalEdge& e : edgesOf(shape(element))) {
        const double length = p[e[0]].distanceTo(p[e[1]]);
        shortest = std::min(shortest, length);
        longest = std::max(longest, length);
    }
    // An edge of zero length gives an infinite aspect ratio. Otherwise edges from 1 to 4 long give
    // 4.
    q.aspectRatio = shortest > 0.0 ? longest / shortest : std::numeric_limits<double>::infinity();
    switch (cornerShapeOf(shape(element))) {
        case ElementShape::Tri3:
            q.skewDegrees = skewOf(p);
            break;
        case ElementShape::Quad4:
            q.skewDegrees = skewOf(p);
            q.warpDegrees = warpOf(p);
            q.jacobianRatio = quadJacobianRatio(p, normal(element));
            break;
        case ElementShape::Hex8:
            q.jacobianRatio = hexJacobianRatio(p);
            break;
        // Other shapes get the aspect ratio alone; their remaining measures keep the initial
        // values of `ElementQuality`.
        default:
            break;
    }
    return q;
}

std::vector<ElementCut> Mesh::cutByPlane(const Zyn::ZynDouble3DPoint& origin,
                                         const Zyn::ZynDouble3DPoint& normal) const {
    std::vector<ElementCut> cuts;
    const Zyn::ZynDouble3DPoint n = normal.normalized();
    // Without a direction there is no plane, so the result is empty.
    if (n.length() == 0.0) {
        return cuts;
    }
    std::vector<double> side(nodeCount());
    for (std::uint32_t i = 0; i < nodeCount(); ++i) {
        // Signed distance to the plane, worked out once per node and shared by the elements around
        // it. This needs the unit normal.
        side[i] = (nodeLocation(i) - origin).dot(n);
    }
    std::set<std::vector<std::uint32_t>> facesSeen;
    for (std::uint32_t e = 0; e < elementCount(); ++e) {
        const auto nodes = elementNodes(e);
        const auto [low, high] =
            std::minmax_element(nodes.begin(), nodes.end(),
                                [&side](std::uint32_t a, std::uint32_t b) { return side[a] < side[b]; });
        // Both tests are strict, so an element that only touches the plane does not cross it. It
        // then goes to `cutsAlongFace`, which records faces only for such elements.
        const bool crosses = side[*low] < 0.0 && side[*high] > 0.0;
        if (!crosses && !cutsAlongFace(*this, e, side, facesSeen)) {
            continue;
        }
        ElementCut cut{e, {}};
        for (const std::uint32_t k : nodes) {
            // Nodes in the plane are added here, once each. The edge test below asks for strictly
            // opposite signs, so an edge ending on such a node does not add it again.
            if (side[k] == 0.0) {
                cut.points.push_back(nodeLocation(k));
            }
        }
        for (const LocalEdge& edge : edgesOf(shape(e))) {
            const std::uint32_t a = nodes[edge[0]];
            const std::uint32_t b = nodes[edge[1]];
            if ((side[a] < 0.0 && side[b] > 0.0) || (side[a] > 0.0 && side[b] < 0.0)) {
                // The share of the way from `a` to `b` where the distance reaches zero: distances
                // -1 and 3 give -1 / (-1 - 3) = 0.25. The opposite signs keep the divisor from
                // being zero.
                const double t = side[a] / (side[a] - side[b]);
                cut.points.push_back(nodeLocation(a) + (nodeLocation(b) - nodeLocation(a)) * t);
            }
        }
        // Points found edge by edge do not run round a solid's cut polygon, so they are sorted.
        // Cuts of line and shell elements keep the order in which they were found.
        if (dimensionOf(shape(e)) == SolidDimension) {
            orderAroundMiddle(cut.points, n);
        }
        cuts.push_back(std::move(cut));
    }
    return cuts;
}

Mesh Mesh::renumbered(NodeId nodeOffset, ElementId elementOffset) const {
    // Connectivity and facets refer to positions in the arrays, not to ids, so shifting the ids
    // leaves them valid.
    Arrays moved = a_;
    for (NodeId& id : moved.nodeIds) {
        id += nodeOffset;
    }
    for (ElementId& id : moved.elementIds) {
        id += elementOffset;
    }
    return Mesh(std::move(moved));
}

Mesh Mesh::withoutElements(std::span<const std::uint32_t> elements) const {
    // Marking by position makes repeated indices harmless and keeps the remaining elements in
    // their order.
    std::vector<bool> drop(elementCount(), false);
    for (const std::uint32_t e : elements) {
        if (e >= elementCount()) {
            throw std::out_of_range("no element at index " + std::to_string(e));
        }
        drop[e] = true;
    }
    Arrays kept;
    // All nodes stay, even those that no element uses any more. Their positions do not change, so
    // the connectivity can be copied as it is.
    kept.nodeIds = a_.nodeIds;
    kept.coordinates = a_.coordinates;
    std::vector<std::uint32_t> newIndex(elementCount(), 0);
    for (std::uint32_t e = 0; e < elementCount(); ++e) {
        if (drop[e]) {
            continue;
        }
        // Maps old positions to new ones: dropping element 1 of four sends 0, 2 and 3 to 0, 1 and
        // 2. A dropped element's entry stays 0 and must not be read.
        newIndex[e] = static_cast<std::uint32_t>(kept.elementIds.size());
        kept.elementIds.push_back(a_.elementIds[e]);
        kept.shapes.push_back(a_.shapes[e]);
        const auto nodes = elementNodes(e);
        kept.connectivity.insert(kept.connectivity.end(), nodes.begin(), nodes.end());
    }
    for (const ElementFacet& f : a_.facets) {
        // Facets name their element by position, so those kept are mapped to the new one and those
        // of dropped elements go with them.
        if (!drop[f.element]) {
            kept.facets.push_back({newIndex[f.element], f.side, f.face});
        }
    }
    return Mesh(std::move(kept));
}

std::uint64_t Mesh::contentHash() const {
    // The result is kept after the first call, which holds only as long as the arrays of a mesh do
    // not change afterwards.
    if (hash_) {
        return *hash_;
    }
    Fingerprint print;
    // Nodes, elements, connectivity and facets go in as they are stored, so the result depends on
    // their order too: the same elements listed differently count as other content.
    print.addAll(a_.nodeIds).add(a_.elementIds.size());
    for (const double c : a_.coordinates) {
        print.add(c);
    }
    for (std::uint32_t e = 0; e < elementCount(); ++e) {
        print.add(a_.elementIds[e]).add(a_.shapes[e]);
    }
    print.addAll(a_.connectivity);
    for (const ElementFacet& f : a_.facets) {
        print.add(f.element).add(f.side).add(f.face);
    }
    hash_ = print.word();
    return *hash_;
}

}  // namespace host
