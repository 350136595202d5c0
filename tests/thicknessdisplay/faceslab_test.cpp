// The slab of an unmeshed face: top and bottom along the corner normals, walls only along edges that
// one triangle uses, and triangles whose indices leave the tessellation left out.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "plugins/modelingplugin/bizlogic/thicknessdisplay/faceslab.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

// A unit square of two triangles sharing the diagonal 0-2, all normals up.
modeling::FaceTessellation square() {
    modeling::FaceTessellation face;
    face.positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    face.normals = {{0, 0, 1}};
    face.triangles = {{0, 1, 2, 0, 0, 0}, {0, 2, 3, 0, 0, 0}};
    return face;
}

TEST(FaceSlab, TopAndBottomFollowTheNormalsAndTheSharedEdgeHasNoWall) {
    const modeling::FaceTessellation face = square();
    modeling::EdgeUses edges;
    edges.countTriangles(face.triangles);
    EXPECT_EQ(edges.uses(2, 0), 2);
    EXPECT_EQ(edges.uses(0, 1), 1);

    modeling::SlabGeometry slab;
    EXPECT_EQ(modeling::appendFaceSlab(face, edges, 2.0, 0.5, 4, slab), 2U);
    ASSERT_EQ(slab.points.size(), 12U);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(slab.points[i].z, 1.5F);
        EXPECT_FLOAT_EQ(slab.points[6 + i].z, -0.5F);
    }
    EXPECT_EQ(slab.triangles, (std::vector<int>{4, 5, 6, 10, 11, 12, 7, 8, 9, 13, 14, 15}));
    // Four boundary edges, one wall each: 0-1 and 1-2 of the first triangle, 2-3 and 3-0 of the second.
    EXPECT_EQ(slab.quadrilaterals,
              (std::vector<int>{4, 5, 11, 10, 5, 6, 12, 11, 8, 9, 15, 14, 9, 7, 13, 15}));
}

TEST(FaceSlab, ASingleTriangleHasThreeWallsAndAFaceWithoutThicknessNothing) {
    modeling::FaceTessellation face = square();
    face.triangles.resize(1);
    modeling::EdgeUses edges;
    edges.countTriangles(face.triangles);
    modeling::SlabGeometry slab;
    modeling::appendFaceSlab(face, edges, 2.0, 0.0, 0, slab);
    EXPECT_EQ(slab.quadrilaterals.size(), 12U);

    modeling::SlabGeometry none;
    EXPECT_EQ(modeling::appendFaceSlab(face, edges, 0.0, 1.0, 0, none), 0U);
    EXPECT_TRUE(none.points.empty());
}

TEST(FaceSlab, TrianglesWithIndicesOutsideTheTessellationAreLeftOut) {
    modeling::FaceTessellation face = square();
    face.triangles.push_back({0, 1, 9, 0, 0, 0});
    face.triangles.push_back({0, 1, 2, 0, 0, 5});
    modeling::EdgeUses edges;
    edges.countTriangles(face.triangles);
    modeling::SlabGeometry slab;
    EXPECT_EQ(modeling::appendFaceSlab(face, edges, 2.0, 0.0, 0, slab), 2U);
    EXPECT_EQ(slab.points.size(), 12U);
    for (const int index : slab.triangles) {
        EXPECT_LT(index, 12);
    }
}

TEST(FaceSlab, EdgeUsesAreCountedWhateverTheIndicesAndAcrossCalls) {
    modeling::EdgeUses edges;
    // Indices a tessellation numbers, a negative one and one far past any count go to one tally.
    edges.countTriangles({{0, 1, 2, 0, 0, 0}, {2, 1, 3, 0, 0, 0}, {-4, 1, 2, 0, 0, 0}});
    edges.countTriangles({{1'000'000, 2, 3, 0, 0, 0}, {-4, 1'000'000, 3, 0, 0, 0}, {1, 0, 2, 0, 0, 0}});
    const struct {
        std::int32_t a;
        std::int32_t b;
        int uses;
    } cases[] = {{0, 1, 2},  {1, 2, 4},  {2, 0, 2},          {3, 1, 1},         {2, 3, 2},
                 {-4, 1, 1}, {2, -4, 1}, {-4, 1'000'000, 1}, {1'000'000, 3, 2}, {3, -4, 1},
                 {0, 3, 0},  {5, 6, 0},  {-7, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(edges.uses(c.a, c.b), c.uses) << c.a << "-" << c.b;
    }
}

}  // namespace
