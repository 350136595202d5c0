/*
 * Checks what a Mesh reports about itself: element quality, the corner shapes behind higher-order
 * elements, cuts by a plane, and the edits that return a changed copy. The quality and shape tests
 * build one-element meshes by hand from listed corners, so the expected figures can be worked out
 * on paper. The cut and edit tests take regular grids that StructuredMesher lays on plates and
 * blocks, where cell sizes are round numbers and counts follow from the grid. Queries take
 * zero-based element and node indices, while ids start at 1 in these meshes unless renumbered.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/geometry/bodyqueries.h"
#include "host/geometry/shapebuilder.h"
#include "host/mesh/structuredmesher.h"
#include "tests/geometry/required.h"

namespace host {
namespace {

// Builds a mesh of one element with id 1. The order of the points becomes the connectivity, so it
// decides orientation: swapping two corners can fold or invert the element. Pass as many points as
// the shape has nodes, corners first and mid-edge nodes after them.
Mesh singleElement(ElementShape shape, std::vector<Zyn::ZynDouble3DPoint> corners) {
    Mesh::Arrays a;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Ids count from 1 and connectivity from 0: the third point gets id 3 and is referred to
        // as node 2.
        a.nodeIds.push_back(static_cast<NodeId>(i + 1));
        a.coordinates.insert(a.coordinates.end(), {corners[i].x, corners[i].y, corners[i].z});
        a.connectivity.push_back(static_cast<std::uint32_t>(i));
    }
    a.elementIds = {1};
    a.shapes = {shape};
    return Mesh(std::move(a));
}

TEST(MeshMeasures, QualityOfShapes) {
    struct Case {
        const char* name;
        ElementShape shape;
        std::vector<Zyn::ZynDouble3DPoint> corners;
        ElementQuality expected;
    };
    // Height of an equilateral triangle of side 1, about 0.866; the slanted sides below then have
    // length 1, since 0.25 + 0.75 = 1.
    const double s60 = std::sqrt(3.0) / 2;
    // Each row ends in aspect ratio, skew, warp and Jacobian ratio. The rhombus has corners of 60
    // and 120 degrees, both 30 away from a right angle, hence its skew of 30. The eight-node
    // rectangle lifts one mid-edge node by 0.3 and must still show no warp.
    const Case cases[] = {
        {"unit square", ElementShape::Quad4, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, 0, 0, 1}},
        {"2 x 1 rectangle", ElementShape::Quad4, {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}, {2, 0, 0, 1}},
        {"rhombus of 60 degrees",
         ElementShape::Quad4,
         {{0, 0, 0}, {1, 0, 0}, {1.5, s60, 0}, {0.5, s60, 0}},
         {1, 30, 0, 1}},
        {"equilateral triangle", ElementShape::Tri3, {{0, 0, 0}, {1, 0, 0}, {0.5, s60, 0}}, {1, 0, 0, 1}},
        // Higher-order elements are measured by their corners, whatever their edges' middles.
        {"2 x 1 rectangle of eight nodes",
         ElementShape::Quad8,
         {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}, {1, 0, 0.3}, {2, 0.5, 0}, {1, 1, 0}, {0, 0.5, 0}},
         {2, 0, 0, 1}},
        {"equilateral triangle of six nodes",
         ElementShape::Tri6,
         {{0, 0, 0}, {1, 0, 0}, {0.5, s60, 0}, {0.5, 0, 0}, {0.75, s60 / 2, 0}, {0.25, s60 / 2, 0}},
         {1, 0, 0, 1}},
        {"unit cube",
         ElementShape::Hex8,
         {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
         {1, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ElementQuality q = singleElement(c.shape, c.corners).quality(0);
        EXPECT_NEAR(q.aspectRatio, c.expected.aspectRatio, 1e-9);
        EXPECT_NEAR(q.skewDegrees, c.expected.skewDegrees, 1e-9);
        EXPECT_NEAR(q.warpDegrees, c.expected.warpDegrees, 1e-9);
        EXPECT_NEAR(q.jacobianRatio, c.expected.jacobianRatio, 1e-9);
    }
    // A warped quadrilateral: one corner lifted.
    EXPECT_GT(singleElement(ElementShape::Quad4, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0.5}, {0, 1, 0}})
                  .quality(0)
                  .warpDegrees,
              10.0);
    // A folded ("bow tie") quadrilateral and an inverted hexahedron.
    EXPECT_LE(singleElement(ElementShape::Quad4, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}})
                  .quality(0)
                  .jacobianRatio,
              0.0);
    // The base runs clockwise seen from above, so the edges leaving node 0 give (0,1,0) x (1,0,0)
    // . (0,0,1) = -1, strictly negative. The bow tie is held only to at most 0, because its
    // corners turn one way twice and the other way twice and its signed area is zero.
    EXPECT_LT(singleElement(
                  ElementShape::Hex8,
                  {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1}})
                  .quality(0)
                  .jacobianRatio,
              0.0);
}

// A six-node triangle, eight-node quadrilateral and ten-node tetrahedron hold all their nodes, and
// take their dimension, sides, normal and corners from the shape of their corners.
TEST(MeshMeasures, HigherOrderShapesAreTheirCornersShapes) {
    struct Case {
        ElementShape shape;
        ElementShape corners;
        std::uint32_t nodes;
        std::uint32_t sides;
    };
    for (const auto& [shape, corners, nodes, sides] :
         {Case{ElementShape::Tri6, ElementShape::Tri3, 6, 1},
          Case{ElementShape::Quad8, ElementShape::Quad4, 8, 1},
          Case{ElementShape::Tet10, ElementShape::Tet4, 10, 4}}) {
        EXPECT_EQ(cornerShapeOf(shape), corners);
        EXPECT_EQ(nodeCountOf(shape), nodes);
        EXPECT_EQ(sideCountOf(shape), sides);
        EXPECT_EQ(dimensionOf(shape), dimensionOf(corners));
    }
    const Mesh quad = singleElement(
        ElementShape::Quad8,
        {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}, {1, 0, 0}, {2, 0.5, 0}, {1, 1, 0}, {0, 0.5, 0}});
    EXPECT_EQ(quad.elementNodes(0).size(), 8U);
    EXPECT_EQ(quad.elementCorners(0).size(), 4U);
    EXPECT_NEAR(quad.normal(0).z, 1.0, 1e-12);
    // A shell element has one side, the element itself, and the side lists the four corners
    // without the mid-edge nodes.
    EXPECT_EQ(quad.sideNodes(0, 0), (std::vector<std::uint32_t>{0, 1, 2, 3}));
    const Mesh tetra = singleElement(ElementShape::Tet10, {{0, 0, 0},
                                                           {1, 0, 0},
                                                           {0, 1, 0},
                                                           {0, 0, 1},
                                                           {0.5, 0, 0},
                                                           {0.5, 0.5, 0},
                                                           {0, 0.5, 0},
                                                           {0, 0, 0.5},
                                                           {0.5, 0, 0.5},
                                                           {0, 0.5, 0.5}});
    EXPECT_EQ(tetra.dimension(), 3);
    EXPECT_EQ(tetra.sideNodes(0, 1).size(), 3U);
}

TEST(MeshMeasures, PlaneCutsOfShellAndSolidMeshes) {
    const auto plate = ShapeBuilder::plate({100, 50, 2});
    // Ten by five cells on the 100 x 50 face measure 10 x 10 each, with the first count running
    // along x.
    const Mesh shell =
        StructuredMesher::quads(*plate, required(queries::faceFacing(*plate, {0, 0, 1})).index, 10, 5);
    // x = 35 lies inside the column from 30 to 40, away from every node, so each of its five
    // elements is crossed once over its full 10 in y.
    const auto cuts = shell.cutByPlane({35, 0, 0}, {1, 0, 0});
    ASSERT_EQ(cuts.size(), 5U) << "one column of elements";
    for (const auto& cut : cuts) {
        ASSERT_EQ(cut.points.size(), 2U);
        EXPECT_NEAR(cut.points[0].x, 35, 1e-9);
        EXPECT_NEAR(std::abs(cut.points[0].y - cut.points[1].y), 10, 1e-9);
    }
    EXPECT_TRUE(shell.cutByPlane({0, 0, 5}, {0, 0, 1}).empty());

    const auto block = ShapeBuilder::block({10, 10, 10});
    const Mesh solid = StructuredMesher::hexes(*block, 2, 2, 2);
    // Cells are 5 x 5 x 5, so z = 2.5 halves the lower layer and gives one 5 x 5 square for each
    // of its four cells.
    const auto slices = solid.cutByPlane({0, 0, 2.5}, {0, 0, 1});
    ASSERT_EQ(slices.size(), 4U);
    for (const auto& slice : slices) {
        ASSERT_EQ(slice.points.size(), 4U);
        // Consecutive corners of the cut square are neighbours, 5 apart.
        for (std::size_t i = 0; i < 4; ++i) {
            // The remainder closes the loop from the last corner to the first. Corners listed out
            // of order would put a diagonal, about 7.07, between two of them.
            EXPECT_NEAR(slice.points[i].distanceTo(slice.points[(i + 1) % 4]), 5, 1e-9);
        }
    }
}

// A plane through a layer of nodes cuts the face (or, in a shell, the edge) the layer's elements
// share once, inside the mesh and at its border alike; one that only touches an element, or holds a
// whole shell, cuts nothing.
TEST(MeshMeasures, PlaneCutsAlongElementFacesOnce) {
    const auto plate = ShapeBuilder::plate({100, 50, 2});
    const Mesh shell =
        StructuredMesher::quads(*plate, required(queries::faceFacing(*plate, {0, 0, 1})).index, 10, 5);
    const auto block = ShapeBuilder::block({10, 10, 10});
    const Mesh solid = StructuredMesher::hexes(*block, 2, 2, 2);
    struct Case {
        const char* what;
        const Mesh* mesh;
        Zyn::ZynDouble3DPoint origin;
        Zyn::ZynDouble3DPoint normal;
        std::size_t cuts;
        std::size_t pointsEach;
    };
    // Read from the mesh so that the plane lies exactly in the shell, wherever the plate puts its
    // top face.
    const double shellHeight = shell.nodeLocation(0).z;
    // x = 30 borders two columns: one piece per element would give 10, the shared edges give 5.
    // Likewise z = 5 separates two layers of four cells and gives 4 faces, not 8. The two border
    // cases have elements on one side of the plane and must still yield one piece for each of
    // them.
    const Case cases[] = {
        {"shell along element sides", &shell, {30, 0, 0}, {1, 0, 0}, 5, 2},
        {"shell along its border", &shell, {100, 0, 0}, {-1, 0, 0}, 5, 2},
        {"solid through its middle layer", &solid, {0, 0, 5}, {0, 0, 1}, 4, 4},
        {"solid along its bottom face", &solid, {0, 0, 0}, {0, 0, 1}, 4, 4},
        {"solid touched at a corner", &solid, {10, 10, 10}, {1, 1, 1}, 0, 0},
        {"solid touched along an edge", &solid, {10, 10, 0}, {1, 1, 0}, 0, 0},
        {"shell lying in the plane", &shell, {0, 0, shellHeight}, {0, 0, 1}, 0, 0},
    };
    for (const Case& c : cases) {
        const auto cuts = c.mesh->cutByPlane(c.origin, c.normal);
        ASSERT_EQ(cuts.size(), c.cuts) << c.what;
        for (const auto& cut : cuts) {
            ASSERT_EQ(cut.points.size(), c.pointsEach) << c.what;
            for (const auto& point : cut.points) {
                // The dot product with the unit normal is the distance from the plane, so the
                // tolerance is a length however long the given normal is.
                EXPECT_NEAR((point - c.origin).dot(c.normal.normalized()), 0, 1e-9) << c.what;
            }
        }
    }
}

TEST(MeshMeasures, EditsMakeNewMeshes) {
    const auto plate = ShapeBuilder::plate({100, 50, 2});
    const std::uint32_t top = required(queries::faceFacing(*plate, {0, 0, 1})).index;
    const Mesh mesh = StructuredMesher::quads(*plate, top, 4, 2);
    // The arguments are offsets added to the ids: node 1 becomes 1001 and elements 1 to 8 become
    // 501 to 508, so 509 is the next free one. Positions do not move, but the hash covers the ids
    // and therefore changes.
    const Mesh moved = mesh.renumbered(1000, 500);
    EXPECT_EQ(moved.nodeIds().front(), 1001);
    EXPECT_EQ(moved.nextFreeElementId(), 509);
    EXPECT_EQ(moved.nodeLocationById(1001), mesh.nodeLocationById(1));
    EXPECT_NE(moved.contentHash(), mesh.contentHash());

    // These are indices, not ids: 0 and 5 are the elements with ids 1 and 6.
    const std::vector<std::uint32_t> gone{0, 5};
    const Mesh fewer = mesh.withoutElements(gone);
    EXPECT_EQ(fewer.elementCount(), 6U);
    EXPECT_EQ(fewer.nodeCount(), mesh.nodeCount());
    EXPECT_FALSE(fewer.elementIndex(1).has_value());
    EXPECT_FALSE(fewer.isConnectedNode(0)) << "the corner of the first element is free now";
    EXPECT_EQ(fewer.elementsOfFace(top).size(), 6U);
    // Removal closes the gap in the indices but keeps the ids, so element 2 is found through its
    // id and must still have the nodes it had at index 1 of the source.
    EXPECT_EQ(fewer.elementNodeIds(required(fewer.elementIndex(2))), mesh.elementNodeIds(1));
    EXPECT_THROW(mesh.withoutElements(std::vector<std::uint32_t>{8}), std::out_of_range);

    EXPECT_EQ(mesh.contentHash(), StructuredMesher::quads(*plate, top, 4, 2).contentHash());
    // 4 x 2 and 2 x 4 cells have equal counts, 8 elements and 15 nodes, so a hash of the counts
    // alone would fail here.
    EXPECT_NE(mesh.contentHash(), StructuredMesher::quads(*plate, top, 2, 4).contentHash());
}

}  // namespace
}  // namespace host
