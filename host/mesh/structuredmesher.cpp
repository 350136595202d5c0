// Grids of nodes laid on faces and boxes, and the elements between them.

#include "host/mesh/structuredmesher.h"
#include "host/geometry/bodybuilders.h"
#include "host/geometry/bodymeasures.h"
#include "host/geometry/bodyqueries.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace host {

namespace {

// Relative to the box's volume, so the test does not depend on the model's size: a box of volume
// 1000 may differ by 1e-6.
constexpr double BoxVolumeTolerance = 1e-9;
constexpr std::uint32_t LargestGrid = 1U << 30U;
constexpr std::size_t BoxSides = 6;
constexpr double Half = 0.5;
// A cylinder solid: its side and its two caps.
constexpr std::uint32_t CylinderFaces = 3;
constexpr double QuarterTurn = std::numbers::pi / 2;

// Multiplies the node counts each way, one more than the divisions: {2, 3, 4} gives 3 * 4 * 5 = 60
// nodes, which is held against LargestGrid. Zero is refused because the callers divide by these
// numbers.
void requireDivisions(std::initializer_list<std::uint32_t> divisions) {
    std::uint64_t product = 1;
    for (const std::uint32_t d : divisions) {
        if (d == 0) {
            throw std::invalid_argument("a structured mesh needs at least one division each way");
        }
        product *= d + 1ULL;
    }
    if (product >= LargestGrid) {
        throw std::invalid_argument("a structured mesh of that many nodes is too large");
    }
}

// Adds the id and the three coordinates together, which keeps the arrays in step: node n has its
// coordinates from place 3n on.
void addNode(Mesh::Arrays& a, NodeId id, const Zyn::ZynDouble3DPoint& p) {
    a.nodeIds.push_back(id);
    a.coordinates.insert(a.coordinates.end(), {p.x, p.y, p.z});
}

// The nodes of a box's grid of nx by ny by nz cells, x fastest; the last layer each way lies on
// the box's far side exactly.
void addBoxNodes(Mesh::Arrays& a, const Box3& box, const std::array<std::uint32_t, 3>& cells,
                 NodeId firstNode) {
    const auto [nx, ny, nz] = cells;
    const Zyn::ZynDouble3DPoint step{box.size().x / nx, box.size().y / ny, box.size().z / nz};
    const std::size_t nodes = static_cast<std::size_t>(nx + 1) * (ny + 1) * (nz + 1);
    a.nodeIds.reserve(nodes);
    a.coordinates.reserve(nodes * Mesh::CoordinatesPerNode);
    for (std::uint32_t k = 0; k <= nz; ++k) {
        for (std::uint32_t j = 0; j <= ny; ++j) {
            for (std::uint32_t i = 0; i <= nx; ++i) {
                // The far layer takes the box's own maximum because min + n * step can miss it by
                // a rounding error.
                const Zyn::ZynDouble3DPoint p{i == nx ? box.max.x : box.min.x + i * step.x,
                                              j == ny ? box.max.y : box.min.y + j * step.y,
                                              k == nz ? box.max.z : box.min.z + k * step.z};
                // The id is worked out before the node is added, so the first node gets firstNode
                // itself and the rest follow without gaps.
                addNode(a, firstNode + static_cast<NodeId>(a.nodeIds.size()), p);
            }
        }
    }
}

// The nodes of a face grid; on a closed surface the last column is the first one again.
std::uint32_t addGridNodes(Mesh::Arrays& a, const FaceGrid& grid, NodeId firstNode) {
    // Eight cells round a closed surface need eight columns, while on an open one they need nine.
    // Laying the ninth on a closed surface would double the nodes along the seam and leave the
    // mesh unjoined there.
    const std::uint32_t columns = grid.uClosed ? grid.nu : grid.nu + 1;
    a.nodeIds.reserve(static_cast<std::size_t>(columns) * (grid.nv + 1));
    a.coordinates.reserve(a.nodeIds.capacity() * Mesh::CoordinatesPerNode);
    for (std::uint32_t j = 0; j <= grid.nv; ++j) {
        for (std::uint32_t i = 0; i < columns; ++i) {
            addNode(a, firstNode + static_cast<NodeId>(a.nodeIds.size()), grid.at(i, j));
        }
    }
    // The column count is the step from one row of nodes to the next, which cellCorners needs to
    // find its indices.
    return columns;
}

// The four corners of grid cell (i, j), counter-clockwise about the body's outward normal.
std::array<std::uint32_t, 4> cellCorners(const FaceGrid& grid, std::uint32_t columns, std::uint32_t i,
                                         std::uint32_t j) {
    // On a closed grid the last cell's right side wraps to column 0. On an open grid columns is nu
    // + 1, so i + 1 is at most nu and the remainder changes nothing.
    const std::uint32_t i1 = (i + 1) % columns;
    const std::uint32_t n00 = j * columns + i;
    const std::uint32_t n10 = j * columns + i1;
    const std::uint32_t n11 = (j + 1) * columns + i1;
    const std::uint32_t n01 = (j + 1) * columns + i;
    // Exchanging the second and fourth corners turns the cell round while its first corner stays,
    // so the element's normal points outward on a reversed face too.
    if (grid.reversed) {
        return {n00, n01, n11, n10};
    }
    return {n00, n10, n11, n01};
}

// Lays quadrilaterals or triangles on the same grid of nodes. The divisions are checked before the
// grid is built, and the face must fill its parameter rectangle because cells are laid over the
// whole of it with no trimming.
Mesh shellMesh(const BodyGeometry& body, std::uint32_t face, std::uint32_t nu, std::uint32_t nv,
               MeshNumbering numbering, bool triangles) {
    requireDivisions({nu, nv});
    const FaceGrid grid = builders::faceGrid(body, face, nu, nv);
    if (!grid.fillsFace) {
        throw std::invalid_argument(
            "a structured mesh is laid only on faces that fill their parameter rectangle");
    }
    Mesh::Arrays a;
    const std::uint32_t columns = addGridNodes(a, grid, numbering.firstNode);
    // A grid of 4 by 3 cells gives 12 quadrilaterals or 24 triangles.
    const std::size_t elements = static_cast<std::size_t>(nu) * nv * (triangles ? 2 : 1);
    a.elementIds.reserve(elements);
    a.shapes.reserve(elements);
    a.connectivity.reserve(elements * nodeCountOf(triangles ? ElementShape::Tri3 : ElementShape::Quad4));
    a.facets.reserve(elements);
    auto addElement = [&](ElementShape s, std::initializer_list<std::uint32_t> nodes) {
        const auto index = static_cast<std::uint32_t>(a.elementIds.size());
        a.elementIds.push_back(numbering.firstElement + static_cast<ElementId>(index));
        a.shapes.push_back(s);
        a.connectivity.insert(a.connectivity.end(), nodes);
        // Each element is tied to the body's face it lies on. The facet names the element by its
        // index in the arrays, not by its id.
        a.facets.push_back({index, 0, face});
    };
    for (std::uint32_t j = 0; j < nv; ++j) {
        for (std::uint32_t i = 0; i < nu; ++i) {
            const auto c = cellCorners(grid, columns, i, j);
            if (triangles) {
                // Both triangles share the diagonal from c[0] to c[2] and keep the cell's order of
                // corners, so their normals agree.
                addElement(ElementShape::Tri3, {c[0], c[1], c[2]});
                addElement(ElementShape::Tri3, {c[0], c[2], c[3]});
            } else {
                addElement(ElementShape::Quad4, {c[0], c[1], c[2], c[3]});
            }
        }
    }
    return Mesh(std::move(a));
}

// A solid with six faces counts as a box when it fills its bounding box. This also turns away
// boxes set askew to the axes: a unit cube turned 45 degrees about z has volume 1 in a bounding
// box of volume 2.
bool isBox(const BodyGeometry& body) {
    if (body.kind() != BodyKind::Solid || body.count(TopoKind::Face) != BoxSides) {
        return false;
    }
    const Zyn::ZynDouble3DPoint size = measures::boundingBox(body).size();
    const double boxVolume = size.x * size.y * size.z;
    return boxVolume > 0.0 && std::abs(measures::volume(body) - boxVolume) <= BoxVolumeTolerance * boxVolume;
}

// The body's faces on the six sides of its box, in the order of the hexahedron's sides:
// -X, +X, -Y, +Y, -Z, +Z.
std::array<std::uint32_t, BoxSides> boxFaces(const BodyGeometry& body) {
    // The place in this list doubles as the hexahedron's side number in hexes, so the order here
    // and that of onSide there must stay the same.
    const std::array<Zyn::ZynDouble3DPoint, BoxSides> directions{
        {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}}};
    std::array<std::uint32_t, BoxSides> faces{};
    for (std::size_t s = 0; s < directions.size(); ++s) {
        const auto face = queries::faceFacing(body, directions[s]);
        if (!face) {
            throw std::invalid_argument("a hexahedral mesh needs a box whose sides face the axes");
        }
        faces[s] = face->index;
    }
    return faces;
}

// The cylinder a body is: its side's axis (origin at the base, length the height) and the faces of
// its side and its two ends.
struct CylinderShape {
    Axis axis;
    std::uint32_t side = 0;
    std::uint32_t base = 0;
    std::uint32_t top = 0;
};

// Accepts only a solid of three faces, one of them cylindrical, with a flat end facing each way
// along the axis. Faces are numbered from 1, so a side of 0 still means that none was found.
CylinderShape cylinderOf(const BodyGeometry& body) {
    CylinderShape c;
    if (body.kind() == BodyKind::Solid && body.count(TopoKind::Face) == CylinderFaces) {
        for (std::uint32_t f = 1; f <= CylinderFaces; ++f) {
            if (measures::surfaceKind(body, f) == SurfaceKind::Cylinder) {
                c.side = f;
            }
        }
    }
    const auto axis = c.side != 0 ? measures::axis(body, TopoId::face(c.side)) : std::nullopt;
    if (!axis) {
        throw std::invalid_argument("a cylinder's hexahedral mesh is made of a cylinder only");
    }
    c.axis = *axis;
    // The base faces against the axis direction and the top along it. As the axis starts at the
    // base, node layer 0 lies on the base.
    const auto base = queries::faceFacing(body, -axis->direction);
    const auto top = queries::faceFacing(body, axis->direction);
    if (!base || !top) {
        throw std::invalid_argument("a cylinder's hexahedral mesh needs flat ends across the axis");
    }
    c.base = base->index;
    c.top = top->index;
    return c;
}

// One layer of the cylinder's cross-section: points in the plane (x, y) of the axis frame and the
// quadrilaterals between them, counter-clockwise about the axis.
struct Section {
    // The points of the core's grid come first, row by row, followed by the points of each spoke
    // from the core outwards.
    std::vector<std::pair<double, double>> points;
    std::vector<std::array<std::uint32_t, 4>> cells;
    std::vector<bool> onSide;  // per cell: its outer edge lies on the cylinder's side
};

// The nodes on the boundary of the core's grid of n by n cells, counter-clockwise from its corner
// at 45 degrees: along the top, down the left, along the bottom and up the right.
std::vector<std::uint32_t> coreBoundary(std::uint32_t n) {
    // Each run stops short of its last corner, which the next run begins with, so the list has 4n
    // nodes and none twice. For n = 2 it is 8, 7, 6, 3, 0, 1, 2, 5.
    auto core = [n](std::uint32_t i, std::uint32_t j) { return j * (n + 1) + i; };
    std::vector<std::uint32_t> boundary;
    for (std::uint32_t t = 0; t < n; ++t) {
        boundary.push_back(core(n - t, n));
    }
    for (std::uint32_t t = 0; t < n; ++t) {
        boundary.push_back(core(0, n - t));
    }
    for (std::uint32_t t = 0; t < n; ++t) {
        boundary.push_back(core(t, 0));
    }
    for (std::uint32_t t = 0; t < n; ++t) {
        boundary.push_back(core(n, t));
    }
    return boundary;
}

// Builds a square core of n by n cells and m rings of 4n cells between it and the circle. With n =
// 2 and m = 1 that is 9 + 8 = 17 points and 4 + 8 = 12 cells.
Section crossSection(double radius, std::uint32_t n, std::uint32_t m) {
    Section s;
    const double a = radius / (2.0 * std::numbers::sqrt2);  // the core's corners lie at half the radius
    auto core = [n](std::uint32_t i, std::uint32_t j) { return j * (n + 1) + i; };
    for (std::uint32_t j = 0; j <= n; ++j) {
        for (std::uint32_t i = 0; i <= n; ++i) {
            // The product 2 * a * i is a double before it is divided by n, so no fraction is lost
            // to integer division.
            s.points.emplace_back(-a + 2 * a * i / n, -a + 2 * a * j / n);
        }
    }
    for (std::uint32_t j = 0; j < n; ++j) {
        for (std::uint32_t i = 0; i < n; ++i) {
            s.cells.push_back({core(i, j), core(i + 1, j), core(i + 1, j + 1), core(i, j + 1)});
            s.onSide.push_back(false);
        }
    }
    const std::vector<std::uint32_t> boundary = coreBoundary(n);
    const auto round = static_cast<std::uint32_t>(boundary.size());
    const auto firstRing = static_cast<std::uint32_t>(s.points.size());
    // Gives the point at step r of spoke k. Step 0 is the core's own boundary node, so rings and
    // core share nodes, and k wraps so that the last spoke's neighbour is the first. With n = 2
    // and m = 3, firstRing is 9 and ring(1, 2) is 9 + 3 + 1 = 13.
    auto ring = [&](std::uint32_t k, std::uint32_t r) {
        return r == 0 ? boundary[k % round] : firstRing + (k % round) * m + (r - 1);
    };
    for (std::uint32_t k = 0; k < round; ++k) {
        // Spoke 0 starts at 45 degrees, like the boundary list, and each run of n spokes covers a
        // quarter turn. For n = 2, spoke 1 is at 90 degrees and leaves from the middle of the
        // core's top.
        const double angle = QuarterTurn * (Half + static_cast<double>(k) / n);
        // The pair is copied, not referred to, because the emplace_back below can move the
        // vector's storage.
        const auto [x0, y0] = s.points[boundary[k]];
        for (std::uint32_t r = 1; r <= m; ++r) {
            // Points go evenly from the core's boundary (t = 0, already there) to the circle (t =
            // 1), so the rings change gradually from square to round.
            const double t = static_cast<double>(r) / m;
            s.points.emplace_back(x0 + t * (radius * std::cos(angle) - x0),
                                  y0 + t * (radius * std::sin(angle) - y0));
        }
    }
    for (std::uint32_t k = 0; k < round; ++k) {
        for (std::uint32_t r = 0; r < m; ++r) {
            // The order goes outwards, round, and back inwards, which is counter-clockwise. It
            // also puts the outer edge between nodes 1 and 2, on which cylinderHexes relies for
            // its side number.
            s.cells.push_back({ring(k, r), ring(k, r + 1), ring(k + 1, r + 1), ring(k + 1, r)});
            s.onSide.push_back(r + 1 == m);
        }
    }
    return s;
}

}  // namespace

Mesh StructuredMesher::quads(const BodyGeometry& body, std::uint32_t face, std::uint32_t nu, std::uint32_t nv,
                             MeshNumbering numbering) {
    return shellMesh(body, face, nu, nv, numbering, false);
}

// Gives twice as many elements as quads for the same divisions, on the same nodes.
Mesh StructuredMesher::triangles(const BodyGeometry& body, std::uint32_t face, std::uint32_t nu,
                                 std::uint32_t nv, MeshNumbering numbering) {
    return shellMesh(body, face, nu, nv, numbering, true);
}

// Both shape checks come before any node is laid: isBox compares volumes, and boxFaces then finds
// the body's face for each side.
Mesh StructuredMesher::hexes(const BodyGeometry& body, std::uint32_t nx, std::uint32_t ny, std::uint32_t nz,
                             MeshNumbering numbering) {
    requireDivisions({nx, ny, nz});
    if (!isBox(body)) {
        throw std::invalid_argument("a hexahedral mesh is made of box-shaped solids only");
    }
    const auto faces = boxFaces(body);
    Mesh::Arrays a;
    addBoxNodes(a, measures::boundingBox(body), {nx, ny, nz}, numbering.firstNode);
    const std::size_t elements = static_cast<std::size_t>(nx) * ny * nz;
    a.elementIds.reserve(elements);
    // The shapes are filled in at once since they are all alike. Element indices are therefore
    // taken from the size of elementIds, which grows by one per cell.
    a.shapes.assign(elements, ElementShape::Hex8);
    a.connectivity.reserve(elements * nodeCountOf(ElementShape::Hex8));
    // Must follow the order in which addBoxNodes lays the nodes, x fastest and z slowest. With nx
    // = 2 and ny = 1, node (1, 1, 1) is (1 * 2 + 1) * 3 + 1 = 10.
    const auto node = [nx, ny](std::uint32_t i, std::uint32_t j, std::uint32_t k) {
        return (k * (ny + 1) + j) * (nx + 1) + i;
    };
    for (std::uint32_t k = 0; k < nz; ++k) {
        for (std::uint32_t j = 0; j < ny; ++j) {
            for (std::uint32_t i = 0; i < nx; ++i) {
                const auto index = static_cast<std::uint32_t>(a.elementIds.size());
                a.elementIds.push_back(numbering.firstElement + static_cast<ElementId>(index));
                // The four nodes of the lower layer go counter-clockwise seen from +Z, followed by
                // the four above them in the same order.
                a.connectivity.insert(a.connectivity.end(),
                                      {node(i, j, k), node(i + 1, j, k), node(i + 1, j + 1, k),
                                       node(i, j + 1, k), node(i, j, k + 1), node(i + 1, j, k + 1),
                                       node(i + 1, j + 1, k + 1), node(i, j + 1, k + 1)});
                const std::array<bool, BoxSides> onSide{i == 0,      i + 1 == nx, j == 0,
                                                        j + 1 == ny, k == 0,      k + 1 == nz};
                // A cell gives one facet for each side on the box's surface: none inside, three at
                // a corner of a finer grid, and all six when the grid is a single cell.
                for (std::size_t s = 0; s < onSide.size(); ++s) {
                    if (onSide[s]) {
                        a.facets.push_back({index, static_cast<std::uint8_t>(s), faces[s]});
                    }
                }
            }
        }
    }
    return Mesh(std::move(a));
}

Mesh StructuredMesher::cylinderHexes(const BodyGeometry& body, std::uint32_t nSide, std::uint32_t nRadial,
                                     std::uint32_t nAxial, MeshNumbering numbering) {
    // nSide counts twice for the square core. The product also covers the rings, as (nSide + 1)
    // squared is never less than 4 * nSide: for 4, 2 and 1 it is 5 * 5 * 3 * 2 = 150, against (25
    // + 32) * 2 = 114 nodes laid.
    requireDivisions({nSide, nSide, nRadial, nAxial});
    const CylinderShape c = cylinderOf(body);
    const Section section = crossSection(c.axis.radius, nSide, nRadial);
    // A right-handed frame with the axis as its third direction.
    const Zyn::ZynDouble3DPoint w = c.axis.direction.normalized();
    // The helper must not be parallel to the axis, or u would have no direction. X serves while
    // the axis leans little towards it, and otherwise y does: an axis along z gives u = x and v =
    // y.
    const Zyn::ZynDouble3DPoint helper =
        std::abs(w.x) < Half ? Zyn::ZynDouble3DPoint{1, 0, 0} : Zyn::ZynDouble3DPoint{0, 1, 0};
    const Zyn::ZynDouble3DPoint u = (helper - w * helper.dot(w)).normalized();
    const Zyn::ZynDouble3DPoint v = w.cross(u);
    Mesh::Arrays a;
    const auto perLayer = static_cast<std::uint32_t>(section.points.size());
    for (std::uint32_t l = 0; l <= nAxial; ++l) {
        // Layer 0 is at the axis origin on the base and layer nAxial is a full length away, so
        // nAxial layers of cells need nAxial + 1 layers of nodes.
        const Zyn::ZynDouble3DPoint level = c.axis.origin + w * (c.axis.length * l / nAxial);
        for (const auto& [x, y] : section.points) {
            addNode(a, numbering.firstNode + static_cast<NodeId>(a.nodeIds.size()), level + u * x + v * y);
        }
    }
    // Hexahedron sides of a cell: the cell's outer edge (nodes 1, 2) is side 1; the ends are 4 and 5.
    constexpr std::uint8_t OuterSide = 1;
    constexpr std::uint8_t BaseSide = 4;
    constexpr std::uint8_t TopSide = 5;
    for (std::uint32_t l = 0; l < nAxial; ++l) {
        for (std::size_t q = 0; q < section.cells.size(); ++q) {
            const auto& cell = section.cells[q];
            const auto index = static_cast<std::uint32_t>(a.elementIds.size());
            a.elementIds.push_back(numbering.firstElement + static_cast<ElementId>(index));
            a.shapes.push_back(ElementShape::Hex8);
            // The cell's four points are taken first in the lower layer and then in the upper one.
            // As they go counter-clockwise about the axis, this is the same node order as in
            // hexes.
            for (const std::uint32_t layer : {l, l + 1}) {
                for (const std::uint32_t p : cell) {
                    a.connectivity.push_back(layer * perLayer + p);
                }
            }
            // The three tests are independent: with a single axial layer, an outer cell gives
            // facets on the side, the base and the top. Core cells can only touch the two ends.
            if (section.onSide[q]) {
                a.facets.push_back({index, OuterSide, c.side});
            }
            if (l == 0) {
                a.facets.push_back({index, BaseSide, c.base});
            }
            if (l + 1 == nAxial) {
                a.facets.push_back({index, TopSide, c.top});
            }
        }
    }
    return Mesh(std::move(a));
}

Mesh StructuredMesher::bars(const BodyGeometry& body, std::uint32_t edge, std::uint32_t segments,
                            MeshNumbering numbering) {
    requireDivisions({segments});
    // The loop below joins point s to point s + 1, so it counts on segments + 1 points in order
    // along the edge.
    const auto points = builders::edgePoints(body, edge, segments);
    Mesh::Arrays a;
    for (const Zyn::ZynDouble3DPoint& p : points) {
        addNode(a, numbering.firstNode + static_cast<NodeId>(a.nodeIds.size()), p);
    }
    for (std::uint32_t s = 0; s < segments; ++s) {
        a.elementIds.push_back(numbering.firstElement + static_cast<ElementId>(s));
        a.shapes.push_back(ElementShape::Bar2);
        a.connectivity.insert(a.connectivity.end(), {s, s + 1});
    }
    return Mesh(std::move(a));
}

// The mesh has one node and no elements, so only the first node number of the numbering is used.
Mesh StructuredMesher::pointNode(const BodyGeometry& body, MeshNumbering numbering) {
    if (body.kind() != BodyKind::Point) {
        throw std::invalid_argument("only a point body is meshed with a single node");
    }
    constexpr std::uint32_t OnlyVertex = 1;
    Mesh::Arrays a;
    addNode(a, numbering.firstNode, measures::vertexLocation(body, OnlyVertex));
    return Mesh(std::move(a));
}

}  // namespace host
