// Element normals at a node: which corners a triangle and a quadrilateral use, their length, and the
// elements that give none.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "plugins/modelingplugin/bizlogic/thicknessdisplay/nodenormals.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using Positions = std::vector<Zyn::ZynDouble3DPoint>;
using Ids = std::vector<std::uint64_t>;

const Positions Square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
const Ids SquareIds{11, 12, 13, 14};

// The normal, or a point of no numbers that fails every comparison.
Zyn::ZynDouble3DPoint valueOf(const std::optional<Zyn::ZynDouble3DPoint>& normal) {
    const double none = std::nan("");
    return normal.value_or(Zyn::ZynDouble3DPoint{none, none, none});
}

TEST(NodeNormals, EveryCornerOfAFlatQuadrilateralGivesTheSameShortenedNormal) {
    for (const std::uint64_t node : SquareIds) {
        const auto normal = modeling::elementNormalAtNode(SquareIds, Square, node);
        ASSERT_TRUE(normal.has_value()) << node;
        EXPECT_NEAR(valueOf(normal).x, 0.0, 1e-12);
        EXPECT_NEAR(valueOf(normal).y, 0.0, 1e-12);
        // Its corner's edge and the diagonal to the opposite neighbour meet at 45 degrees.
        EXPECT_NEAR(valueOf(normal).z, std::sqrt(0.5), 1e-12) << node;
    }
}

TEST(NodeNormals, ATriangleUsesItsFirstCornersAndKeepsTheSineOfTheirAngle) {
    const Positions triangle{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const auto normal = modeling::elementNormalAtNode({1, 2, 3}, triangle, 3);
    ASSERT_TRUE(normal.has_value());
    EXPECT_NEAR(valueOf(normal).z, std::sqrt(0.5), 1e-12);

    // Opposite winding points the other way, so the two cancel in an average.
    const auto reversed =
        modeling::elementNormalAtNode({1, 3, 2}, {triangle[0], triangle[2], triangle[1]}, 1);
    ASSERT_TRUE(reversed.has_value());
    EXPECT_NEAR(valueOf(reversed).z, -std::sqrt(0.5), 1e-12);
}

TEST(NodeNormals, AQuadrilateralUsesTheNodesCornerAndItsNeighbours) {
    // Lifting corner 13 warps the element: the normals at 11 and 13 differ.
    const Positions warped{{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 0}};
    const auto at11 = modeling::elementNormalAtNode(SquareIds, warped, 11);
    const auto at13 = modeling::elementNormalAtNode(SquareIds, warped, 13);
    ASSERT_TRUE(at11.has_value() && at13.has_value());
    EXPECT_NEAR(valueOf(at11).z, std::sqrt(0.5), 1e-12);
    EXPECT_GT(std::fabs(valueOf(at13).z - std::sqrt(0.5)), 0.1);
}

TEST(NodeNormals, NoneForOtherShapesUnequalListsOrAMissingNode) {
    EXPECT_FALSE(modeling::elementNormalAtNode({1, 2}, {{0, 0, 0}, {1, 0, 0}}, 1).has_value());
    EXPECT_FALSE(modeling::elementNormalAtNode(SquareIds, {Square[0], Square[1], Square[2]}, 11).has_value());
    EXPECT_FALSE(modeling::elementNormalAtNode(SquareIds, Square, 99).has_value());
    // A degenerate triangle (two nodes at one place) gives the zero vector, still a normal.
    const auto degenerate = modeling::elementNormalAtNode({1, 2, 3}, {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, 1);
    ASSERT_TRUE(degenerate.has_value());
    EXPECT_EQ(valueOf(degenerate), (Zyn::ZynDouble3DPoint{0, 0, 0}));
}

TEST(NodeNormals, NodePositionsAnswerByIdWhetherIdsRunCloseOrFarApart) {
    const std::map<std::uint64_t, Zyn::ZynDouble3DPoint> close{
        {4, {1, 0, 0}}, {5, {2, 0, 0}}, {7, {3, 0, 0}}};
    const std::map<std::uint64_t, Zyn::ZynDouble3DPoint> apart{{4, {1, 0, 0}}, {90'000, {2, 0, 0}}};
    const modeling::NodePositions dense(close);
    const modeling::NodePositions sparse(apart);
    const modeling::NodePositions none({});
    const Zyn::ZynDouble3DPoint origin{0, 0, 0};
    EXPECT_EQ(dense.at(5), (Zyn::ZynDouble3DPoint{2, 0, 0}));
    EXPECT_EQ(dense.at(7), (Zyn::ZynDouble3DPoint{3, 0, 0}));
    for (const std::uint64_t missing : {0U, 3U, 6U, 8U, 1'000U}) {
        EXPECT_EQ(dense.at(missing), origin) << missing;
        EXPECT_EQ(sparse.at(missing), origin) << missing;
    }
    EXPECT_EQ(sparse.at(4), (Zyn::ZynDouble3DPoint{1, 0, 0}));
    EXPECT_EQ(sparse.at(90'000), (Zyn::ZynDouble3DPoint{2, 0, 0}));
    EXPECT_EQ(none.at(4), origin);
}

}  // namespace
