/*
 * Checks the grids StructuredMesher lays on faces, edges, points, blocks and cylinders. The tests
 * build a body with ShapeBuilder, mesh it, and compare counts, id numbering, orientation and the
 * links from body faces to elements with what the grid dimensions give by arithmetic. Areas,
 * volumes and Jacobians are recomputed from node positions, so a folded element shows even when
 * the counts are right. Where a certain face is needed it is looked up by direction or surface
 * kind, not by a fixed number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include "host/geometry/bodybuilders.h"
#include "host/geometry/bodymeasures.h"
#include "host/geometry/bodyqueries.h"
#include "host/geometry/shapebuilder.h"
#include "host/mesh/structuredmesher.h"
#include "tests/geometry/required.h"

namespace host {
namespace {

// Copies a span into a vector, because std::span has no operator== for EXPECT_EQ to use.
std::vector<std::uint32_t> asVector(std::span<const std::uint32_t> s) {
    return {s.begin(), s.end()};
}

TEST(StructuredMesher, QuadsOnAPlateFace) {
    const auto plate = ShapeBuilder::plate({100, 50, 2});
    struct Case {
        Zyn::ZynDouble3DPoint side;
        std::uint32_t nu, nv;
    };
    // The top, the bottom and an end face. On the bottom the cells must turn the other way round
    // than on top for their normals to point out of the plate.
    for (const Case& c : {Case{{0, 0, 1}, 10, 5}, Case{{0, 0, -1}, 10, 5}, Case{{1, 0, 0}, 5, 1}}) {
        SCOPED_TRACE(c.side.text());
        const std::uint32_t face = queries::faceFacing(*plate, c.side)->index;
        const Mesh mesh = StructuredMesher::quads(*plate, face, c.nu, c.nv);
        EXPECT_EQ(mesh.elementCount(), c.nu * c.nv);
        // There is one more line of nodes than of cells in each direction: 10 x 5 cells have 11 x
        // 6 = 66 nodes.
        EXPECT_EQ(mesh.nodeCount(), (c.nu + 1) * (c.nv + 1));
        EXPECT_EQ(mesh.nodeIds().front(), 1);
        EXPECT_EQ(mesh.nodeIds().back(), static_cast<NodeId>(mesh.nodeCount()));
        EXPECT_EQ(mesh.nextFreeElementId(), static_cast<ElementId>(c.nu * c.nv + 1));
        EXPECT_EQ(mesh.elementsOfFace(face).size(), mesh.elementCount());
        EXPECT_EQ(mesh.bounds(), measures::boundingBox(*plate, TopoId::face(face)));
        for (std::uint32_t e = 0; e < mesh.elementCount(); ++e) {
            ASSERT_TRUE(mesh.normal(e).isNear(c.side, 1e-12)) << e;
        }
    }
}

TEST(StructuredMesher, TopFaceGridNumberingAndNeighbours) {
    const auto plate = ShapeBuilder::plate({100, 50, 2});
    const std::uint32_t top = required(queries::faceFacing(*plate, {0, 0, 1})).index;
    // The pair gives the first node id and the first element id: 15 nodes take 101 to 115 and 8
    // elements take 11 to 18, so 116 and 19 come next.
    const Mesh mesh = StructuredMesher::quads(*plate, top, 4, 2, {101, 11});
    EXPECT_EQ(mesh.nodeIds().front(), 101);
    EXPECT_EQ(mesh.elementIds().front(), 11);
    EXPECT_EQ(mesh.nextFreeNodeId(), 116);
    EXPECT_EQ(mesh.nextFreeElementId(), 19);
    // Corner nodes carry one element, nodes on a side two, inner nodes four.
    std::map<std::size_t, int> byCount;
    for (std::uint32_t n = 0; n < mesh.nodeCount(); ++n) {
        ++byCount[mesh.elementsAtNode(n).size()];
    }
    // The grid has 5 x 3 nodes: 4 corners, 2 x 3 + 2 x 1 = 8 along the sides and 3 inside, 15 in
    // all.
    EXPECT_EQ(byCount, (std::map<std::size_t, int>{{1, 4}, {2, 8}, {4, 3}}));
    // Each element's four nodes bound a 25 x 25 cell.
    for (std::uint32_t e = 0; e < mesh.elementCount(); ++e) {
        Box3 cell;
        for (const std::uint32_t n : mesh.elementNodes(e)) {
            cell.add(mesh.nodeLocation(n));
        }
        EXPECT_EQ(cell.size(), (Zyn::ZynDouble3DPoint{25, 25, 0})) << e;
    }
}

TEST(StructuredMesher, TrianglesSplitEachCell) {
    const auto sheet = ShapeBuilder::sheet({100, 50});
    // Fifty cells split in two give 100 triangles on the same 11 x 6 nodes; the split adds no
    // node.
    const Mesh mesh = StructuredMesher::triangles(*sheet, 1, 10, 5);
    EXPECT_EQ(mesh.elementCount(), 100U);
    EXPECT_EQ(mesh.nodeCount(), 66U);
    EXPECT_EQ(mesh.shape(0), ElementShape::Tri3);
    double area = 0;
    for (std::uint32_t e = 0; e < mesh.elementCount(); ++e) {
        const auto n = mesh.elementNodes(e);
        const Zyn::ZynDouble3DPoint a = mesh.nodeLocation(n[0]);
        const Zyn::ZynDouble3DPoint cross = (mesh.nodeLocation(n[1]) - a).cross(mesh.nodeLocation(n[2]) - a);
        // A positive z means the corners run counter-clockwise seen from above, so no triangle is
        // turned over.
        EXPECT_GT(cross.z, 0.0) << e;
        area += cross.length() / 2;
    }
    EXPECT_NEAR(area, 5000, 1e-6);
}

TEST(StructuredMesher, ACylinderSideSharesItsSeam) {
    const auto cylinder = ShapeBuilder::cylinder({5, 10});
    std::uint32_t side = 1;
    // The order of the faces is not assumed: step on from 1 until the curved one turns up. The
    // loop relies on the body having such a face.
    while (measures::surfaceKind(*cylinder, side) != SurfaceKind::Cylinder) {
        ++side;
    }
    const Mesh mesh = StructuredMesher::quads(*cylinder, side, 12, 4);
    EXPECT_EQ(mesh.elementCount(), 48U);
    // Twelve columns of nodes, not 13: the grid closes on itself and its last cells reuse the
    // first column. With 5 rows that makes 60.
    EXPECT_EQ(mesh.nodeCount(), 12U * 5U);
    for (std::uint32_t n = 0; n < mesh.nodeCount(); ++n) {
        const Zyn::ZynDouble3DPoint p = mesh.nodeLocation(n);
        // The mesh ends at the two rims only. A seam with doubled nodes would leave nodes between
        // the rims with two elements instead of four.
        const std::size_t expected = (p.z < 1e-9 || p.z > 10 - 1e-9) ? 2 : 4;
        EXPECT_EQ(mesh.elementsAtNode(n).size(), expected) << p.text();
    }
    for (std::uint32_t e = 0; e < mesh.elementCount(); ++e) {
        const Zyn::ZynDouble3DPoint c = mesh.centroid(e);
        // The cylinder stands on the z axis, so the centroid without its z points radially
        // outward.
        EXPECT_GT(mesh.normal(e).dot(Zyn::ZynDouble3DPoint{c.x, c.y, 0}), 0.0) << "outward at element " << e;
    }
}

TEST(StructuredMesher, HexesFillABlock) {
    const auto block = ShapeBuilder::block({40, 30, 20}, {10, 0, 0});
    const Mesh mesh = StructuredMesher::hexes(*block, 4, 3, 2);
    EXPECT_EQ(mesh.elementCount(), 24U);
    EXPECT_EQ(mesh.nodeCount(), 60U);
    EXPECT_EQ(mesh.dimension(), 3);
    EXPECT_EQ(mesh.bounds(), measures::boundingBox(*block));
    // Ids run along x first, then y, then z: +1 for the next node, +5 for the next row and +20 for
    // the next layer of 5 x 4. The element lists its bottom corners counter-clockwise, then the
    // four above them.
    EXPECT_EQ(mesh.elementNodeIds(0), (std::vector<NodeId>{1, 2, 7, 6, 21, 22, 27, 26}));
    for (std::uint32_t e = 0; e < mesh.elementCount(); ++e) {
        const auto n = mesh.elementNodes(e);
        const Zyn::ZynDouble3DPoint o = mesh.nodeLocation(n[0]);
        // The triple product of the three edges leaving node 0 is positive for a right-handed
        // element, and 10 x 10 x 10 = 1000 for each cell here.
        const double jacobian =
            (mesh.nodeLocation(n[1]) - o).cross(mesh.nodeLocation(n[3]) - o).dot(mesh.nodeLocation(n[4]) - o);
        ASSERT_NEAR(jacobian, 1000, 1e-9) << e;
    }
    // Cells against each side: 4 x 3 on top and bottom, 3 x 2 at the ends in x and 4 x 2 at the
    // ends in y.
    const std::pair<Zyn::ZynDouble3DPoint, std::size_t> sides[] = {
        {{0, 0, 1}, 12}, {{0, 0, -1}, 12}, {{1, 0, 0}, 6}, {{-1, 0, 0}, 6}, {{0, 1, 0}, 8}, {{0, -1, 0}, 8}};
    for (const auto& [side, count] : sides) {
        EXPECT_EQ(mesh.elementsOfFace(queries::faceFacing(*block, side)->index).size(), count) << side.text();
    }
    EXPECT_EQ(mesh.facesOfElement(0).size(), 3U) << "a corner element touches three faces";
    EXPECT_EQ(asVector(mesh.elementsAtNode(0)), (std::vector<std::uint32_t>{0}));
    // Id 28 is 1 + 2 + 5 + 20: third in x, second in y and second in z, so it lies inside the
    // block with eight cells around it.
    EXPECT_EQ(mesh.elementsAtNode(*mesh.nodeIndex(28)).size(), 8U) << "an inner node";
}

TEST(StructuredMesher, RefusesWhatItCannotMesh) {
    const auto cylinder = ShapeBuilder::cylinder({5, 10});
    const auto plate = ShapeBuilder::plate({100, 50, 2});
    EXPECT_THROW(StructuredMesher::hexes(*cylinder, 2, 2, 2), std::invalid_argument);
    EXPECT_THROW(StructuredMesher::hexes(*ShapeBuilder::sheet({1, 1}), 2, 2, 2), std::invalid_argument);
    EXPECT_THROW(StructuredMesher::quads(*plate, 1, 0, 3), std::invalid_argument);
    // A plate has six faces. A face that does not exist is an out_of_range error, while an
    // unusable count or body is an invalid_argument.
    EXPECT_THROW(StructuredMesher::quads(*plate, 9, 2, 2), std::out_of_range);
    // This asks for 8,000,000,000 cells, more than 32-bit element indices can number.
    EXPECT_THROW(StructuredMesher::hexes(*plate, 2000, 2000, 2000), std::invalid_argument);
    // A cylinder's round end does not fill its parameter rectangle: no grid of nodes fits it.
    const std::uint32_t end = required(queries::faceFacing(*cylinder, {0, 0, 1})).index;
    // The grid itself is still returned and reports the misfit as a flag, where the mesher throws.
    EXPECT_FALSE(builders::faceGrid(*cylinder, end, 2, 2).fillsFace);
    EXPECT_THROW(StructuredMesher::quads(*cylinder, end, 2, 2), std::invalid_argument);
    EXPECT_THROW(StructuredMesher::triangles(*cylinder, end, 2, 2), std::invalid_argument);
}

TEST(StructuredMesher, BarsAlongAnEdge) {
    const auto line = ShapeBuilder::line({0, 0, 0}, {0, 100, 0});
    // Nodes take 50 to 54 and bars 7 to 10. Node 52 is the third of five and sits halfway along,
    // at y = 50.
    const Mesh mesh = StructuredMesher::bars(*line, 1, 4, {50, 7});
    EXPECT_EQ(mesh.dimension(), 1);
    EXPECT_EQ(mesh.elementCount(), 4U);
    EXPECT_EQ(mesh.nodeLocationById(52), (Zyn::ZynDouble3DPoint{0, 50, 0}));
    EXPECT_EQ(mesh.elementNodeIds(3), (std::vector<NodeId>{53, 54}));
    EXPECT_EQ(mesh.nextFreeElementId(), 11);
}

}  // namespace
}  // namespace host

namespace host {
namespace {

TEST(StructuredMesher, APointBodyTakesOneFreeNode) {
    const Mesh mesh = StructuredMesher::pointNode(*ShapeBuilder::point({1, 2, 3}), {12, 5});
    ASSERT_EQ(mesh.nodeCount(), 1U);
    EXPECT_EQ(mesh.elementCount(), 0U);
    EXPECT_EQ(mesh.nodeId(0), 12);
    EXPECT_EQ(mesh.nodeLocation(0), (Zyn::ZynDouble3DPoint{1, 2, 3}));
    EXPECT_FALSE(mesh.isConnectedNode(0));
    EXPECT_THROW(StructuredMesher::pointNode(*ShapeBuilder::line({0, 0, 0}, {1, 0, 0})),
                 std::invalid_argument);
}

TEST(StructuredMesher, HexesFillACylinder) {
    const auto post = ShapeBuilder::cylinder({5, 12}, {1, 2, 3});
    const std::uint32_t n = 4;
    const std::uint32_t m = 3;
    const std::uint32_t layers = 3;
    const Mesh mesh = StructuredMesher::cylinderHexes(*post, n, m, layers);
    // A layer is a core of n x n cells inside m rings of 4 n cells: 16 + 48 = 64. The rings share
    // the core's border nodes and close on themselves, so they add 4 n m nodes to the core's 25,
    // which makes 73.
    const std::uint32_t perLayerCells = n * n + 4 * n * m;
    EXPECT_EQ(mesh.elementCount(), perLayerCells * layers);
    EXPECT_EQ(mesh.nodeCount(), ((n + 1) * (n + 1) + 4 * n * m) * (layers + 1));
    double volume = 0;
    for (std::uint32_t e = 0; e < mesh.elementCount(); ++e) {
        ASSERT_GT(mesh.quality(e).jacobianRatio, 0.0) << "element " << e << " is folded";
        // Six tetrahedra of the hexahedron give its volume.
        const auto nd = mesh.elementNodes(e);
        auto p = [&](int i) { return mesh.nodeLocation(nd[static_cast<std::size_t>(i)]); };
        // All six share the diagonal from node 0 to node 6. Their volumes are signed, so an
        // inverted part lowers the sum instead of hiding in it.
        static constexpr int Tets[6][4] = {{0, 1, 2, 6}, {0, 2, 3, 6}, {0, 3, 7, 6},
                                           {0, 7, 4, 6}, {0, 4, 5, 6}, {0, 5, 1, 6}};
        for (const auto& t : Tets) {
            volume += (p(t[1]) - p(t[0])).cross(p(t[2]) - p(t[0])).dot(p(t[3]) - p(t[0])) / 6.0;
        }
    }
    // The side is cut into 4 n flat panels: the polygon's area is a little less than the circle's.
    const double polygon = 0.5 * 4 * n * 25 * std::sin(2 * std::numbers::pi / (4 * n));
    EXPECT_NEAR(volume, polygon * 12, 1e-6);
    std::uint32_t side = 1;
    while (measures::surfaceKind(*post, side) != SurfaceKind::Cylinder) {
        ++side;
    }
    EXPECT_EQ(mesh.elementsOfFace(side).size(), 4 * n * layers);
    EXPECT_EQ(mesh.elementsOfFace(queries::faceFacing(*post, {0, 0, 1})->index).size(), perLayerCells);
    EXPECT_EQ(mesh.elementsOfFace(queries::faceFacing(*post, {0, 0, -1})->index).size(), perLayerCells);
    for (const std::uint32_t e : mesh.elementsOfFace(side)) {
        // Side 1 of an element at the wall is its outer face, so its nodes must lie 5 away from
        // the axis through (1, 2).
        for (const std::uint32_t node : mesh.sideNodes(e, 1)) {
            const Zyn::ZynDouble3DPoint q = mesh.nodeLocation(node);
            EXPECT_NEAR(std::hypot(q.x - 1, q.y - 2), 5, 1e-9);
        }
    }
    EXPECT_EQ(mesh.bounds().min.z, 3.0);
    EXPECT_EQ(mesh.bounds().max.z, 15.0);
    EXPECT_THROW(StructuredMesher::cylinderHexes(*ShapeBuilder::block({1, 1, 1}), 2, 2, 2),
                 std::invalid_argument);
    EXPECT_THROW(StructuredMesher::cylinderHexes(*post, 0, 2, 2), std::invalid_argument);
}

}  // namespace
}  // namespace host
