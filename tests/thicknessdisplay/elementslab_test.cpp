// The slab of one shell element: where its top and bottom faces lie for a thickness and offset, which
// faces and walls it has, and that a right-angled or equilateral triangle gets its full thickness.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plugins/modelingplugin/bizlogic/thicknessdisplay/elementslab.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using Corners = std::vector<Zyn::ZynDouble3DPoint>;

// The corners run anticlockwise seen from above, so the normal points along +z and the first half
// of a slab's points is the upper face.
const Corners RightTriangle{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
// Its unit edges meet at 60 degrees and their product is only 0.866 long. Unless the normal is
// brought to length one, the top would lie at 1.3 instead of 1.5.
const Corners Equilateral{{0, 0, 0}, {1, 0, 0}, {0.5, std::sqrt(3.0) / 2.0, 0}};
const Corners Square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

// One row of the table below. The corners are pointed to, not copied, which is fine for the
// constants above; points counts both faces, top and bottom are heights in z.
struct SlabCase {
    const char* name;
    const Corners* corners;
    std::uint32_t shape;
    double thickness;
    double offset;
    std::size_t points;
    float top;
    float bottom;
};

TEST(ElementSlab, TopAndBottomLieAtTheFullDistancesAlongTheUnitNormal) {
    const std::vector<SlabCase> cases{
        {"right triangle", &RightTriangle, modeling::TriangleShape, 2.0, 0.5, 6, 1.5F, -0.5F},
        {"equilateral triangle", &Equilateral, modeling::TriangleShape, 2.0, 0.5, 6, 1.5F, -0.5F},
        {"quadrilateral", &Square, modeling::QuadrilateralShape, 2.0, 0.5, 8, 1.5F, -0.5F},
        {"no thickness, an offset", &Square, modeling::QuadrilateralShape, 0.0, 1.0, 8, 1.0F, 1.0F},
        {"negative offset", &RightTriangle, modeling::TriangleShape, 2.0, -0.5, 6, 0.5F, -1.5F},
    };
    for (const SlabCase& c : cases) {
        modeling::SlabGeometry slab;
        EXPECT_EQ(modeling::appendElementSlab(*c.corners, c.shape, c.thickness, c.offset, 0, slab), c.points)
            << c.name;
        ASSERT_EQ(slab.points.size(), c.points) << c.name;
        // The first half of the points is the top, the second half the bottom in the same corner
        // order, so corner i has its partner at n + i.
        const std::size_t n = c.points / 2;
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_NEAR(slab.points[i].z, c.top, 1e-6F) << c.name;
            EXPECT_NEAR(slab.points[n + i].z, c.bottom, 1e-6F) << c.name;
            EXPECT_FLOAT_EQ(slab.points[i].x, static_cast<float>((*c.corners)[i].x)) << c.name;
        }
    }
}

TEST(ElementSlab, TriangleHasTwoFacesAndThreeWallsQuadrilateralSixQuadrilaterals) {
    modeling::SlabGeometry slab;
    modeling::appendElementSlab(RightTriangle, modeling::TriangleShape, 2.0, 0.5, 10, slab);
    // The start index 10 is added to every index, so slabs can be joined in one point list. The
    // top uses 10 to 12, the bottom 13 to 15.
    EXPECT_EQ(slab.triangles, (std::vector<int>{10, 11, 12, 13, 14, 15}));
    // Each wall goes along a top edge and back along the bottom: edge 0-1 gives 10, 11, 14, 13.
    // The last wall wraps round from corner 2 to corner 0.
    EXPECT_EQ(slab.quadrilaterals, (std::vector<int>{10, 11, 14, 13, 11, 12, 15, 14, 12, 10, 13, 15}));

    modeling::SlabGeometry quad;
    modeling::appendElementSlab(Square, modeling::QuadrilateralShape, 2.0, 0.5, 0, quad);
    EXPECT_TRUE(quad.triangles.empty());
    EXPECT_EQ(quad.quadrilaterals,
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 5, 4, 1, 2, 6, 5, 2, 3, 7, 6, 3, 0, 4, 7}));
}

TEST(ElementSlab, NothingWithoutThicknessOrCornersAndNoIndicesForAnUnknownShape) {
    modeling::SlabGeometry slab;
    // Both thickness and offset are zero here. Zero thickness with an offset of 1 still gives a
    // flat slab of eight points in the table above.
    EXPECT_EQ(modeling::appendElementSlab(Square, modeling::QuadrilateralShape, 0.0, 0.0, 0, slab), 0U);
    // Three corners are too few for a quadrilateral, so the call adds nothing and returns 0.
    EXPECT_EQ(modeling::appendElementSlab(RightTriangle, modeling::QuadrilateralShape, 2.0, 0.0, 0, slab),
              0U);
    EXPECT_TRUE(slab.points.empty());

    constexpr std::uint32_t UnknownShape = 7;
    // An unknown shape still gets its 2 x 3 points and only the indices are missing, so a caller
    // can't take a non-zero result as proof that there is something to draw.
    EXPECT_EQ(modeling::appendElementSlab(RightTriangle, UnknownShape, 2.0, 0.0, 0, slab), 6U);
    EXPECT_EQ(slab.points.size(), 6U);
    EXPECT_TRUE(slab.triangles.empty());
    EXPECT_TRUE(slab.quadrilaterals.empty());
}

}  // namespace
