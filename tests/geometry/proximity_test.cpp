/*
 * Checks distance and contact queries on shapes whose answers follow from their sizes by hand. The
 * tests build blocks, plates, cylinders or a sheet, ask a query with a tolerance or a direction,
 * and compare the faces and distances it gives. Expected faces are looked up by their outward
 * direction with queries::faceFacing, so no test depends on how a builder numbers them. Result
 * sizes are asserted before elements are read, because an ASSERT ends the test where an EXPECT
 * would go on to index past the end.
 */
#include <gtest/gtest.h>

#include <set>

#include "host/geometry/bodyqueries.h"
#include "host/geometry/proximity.h"
#include "host/geometry/shapebuilder.h"
#include "tests/geometry/required.h"

namespace host {
namespace {

using Indices = std::pair<std::size_t, std::size_t>;
// Drops the distance, so that one comparison covers both indices; where the distance matters it is
// checked by itself.
Indices of(const TouchingPair& p) {
    return {p.first, p.second};
}

TEST(Proximity, TouchingPairsWithinTheTolerance) {
    // A row of blocks: 0 and 1 touch, 1 and 2 are 0.5 apart, 3 is far away, 4 overlaps 0.
    const std::vector<BodyGeometryPtr> bodies = {
        ShapeBuilder::block({10, 10, 10}),
        ShapeBuilder::block({10, 10, 10}, {10, 0, 0}),
        ShapeBuilder::block({10, 10, 10}, {20.5, 0, 0}),
        ShapeBuilder::block({10, 10, 10}, {100, 0, 0}),
        ShapeBuilder::cylinder({2, 20}, {5, 5, -5}),
    };
    // The post spans z from -5 to 15 and so runs right through block 0, which counts as touching.
    // Its x range of 3 to 7 leaves it 3 away from block 1.
    const auto tight = findTouchingPairs(bodies, 0.1);
    ASSERT_EQ(tight.size(), 2U);
    EXPECT_EQ(of(tight[0]), Indices(0, 1));
    EXPECT_EQ(of(tight[1]), Indices(0, 4));
    const auto loose = findTouchingPairs(bodies, 1.0);
    ASSERT_EQ(loose.size(), 3U);
    // Pairs come ordered by first and then second index, so the pair gained by the wider tolerance
    // is last.
    EXPECT_EQ(of(loose[2]), Indices(1, 2));
    EXPECT_NEAR(loose[2].distance, 0.5, 1e-9);
    EXPECT_TRUE(findTouchingPairs(std::span<const BodyGeometryPtr>(bodies).subspan(3, 1), 1.0).empty());
}

TEST(Proximity, ContactFacesOfTwoBlocks) {
    const auto a = ShapeBuilder::block({10, 10, 10});
    const auto b = ShapeBuilder::block({10, 10, 10}, {10, 2, 0});
    const auto faces = findContactFaces(*a, *b, 0.01);
    // The shift of 2 in y leaves the faces at x = 10 overlapping for y from 2 to 10; partial cover
    // is enough for a contact.
    ASSERT_EQ(faces.size(), 1U);
    EXPECT_EQ(faces[0].faceOfFirst, required(queries::faceFacing(*a, {1, 0, 0})).index);
    EXPECT_EQ(faces[0].faceOfSecond, required(queries::faceFacing(*b, {-1, 0, 0})).index);
    // The top faces meet the other block only along an edge.
    const auto withEdges = findContactFaces(*a, *b, 0.01, true);
    EXPECT_GT(withEdges.size(), faces.size());
    EXPECT_TRUE(findContactFaces(*a, *ShapeBuilder::block({1, 1, 1}, {20, 0, 0}), 0.01).empty());

    // A cylinder standing on the block, lifted by less than the tolerance: its base lies on the top.
    const auto post = ShapeBuilder::cylinder({2, 5}, {5, 5, 10.005});
    const auto onTop = findContactFaces(*a, *post, 0.01);
    ASSERT_EQ(onTop.size(), 1U);
    EXPECT_EQ(onTop[0].faceOfFirst, required(queries::faceFacing(*a, {0, 0, 1})).index);
    EXPECT_NEAR(onTop[0].distance, 0.005, 1e-9);
    // The gap of 0.005 is unchanged, but it now exceeds the tolerance.
    EXPECT_TRUE(findContactFaces(*a, *post, 0.001).empty());
}

TEST(Proximity, OpposedFacesOfAPlate) {
    const auto plate = ShapeBuilder::plate({100, 50, 2});
    const auto pairs = findOpposedFaces(*plate, 5.0);
    ASSERT_EQ(pairs.size(), 1U) << "only top and bottom are close enough";
    // Either face may be named first, so the two are compared as a set.
    const std::set<std::uint32_t> both{pairs[0].face, pairs[0].opposite};
    EXPECT_EQ(both, (std::set<std::uint32_t>{required(queries::faceFacing(*plate, {0, 0, 1})).index,
                                             required(queries::faceFacing(*plate, {0, 0, -1})).index}));
    EXPECT_NEAR(pairs[0].distance, 2.0, 1e-9);
    // The gaps are 2, 50 and 100, so all three fit under 200, and a pair is listed once, not once
    // from either side.
    EXPECT_EQ(findOpposedFaces(*plate, 200.0).size(), 3U);
    EXPECT_TRUE(findOpposedFaces(*ShapeBuilder::cylinder({5, 10}), 5.0).empty());
}

TEST(Proximity, TwoSidedDistancesThroughTheWall) {
    const auto plate = ShapeBuilder::plate({100, 50, 2});
    const std::vector<Zyn::ZynDouble3DPoint> points = {{50, 25, 1}, {50, 25, 0.5}, {150, 25, 1}, {50, 25, 0}};
    const std::vector<Zyn::ZynDouble3DPoint> up(points.size(), {0, 0, 1});
    // The first distance runs along the direction and the second against it: from z = 0.5 in a
    // plate 2 thick they are 1.5 and 0.5. A side with no hit gives -1.
    const auto d = queries::twoSidedDistances(*plate, points, up);
    ASSERT_EQ(d.size(), 4U);
    EXPECT_NEAR(d[0].first, 1.0, 1e-9);
    EXPECT_NEAR(d[0].second, 1.0, 1e-9);
    EXPECT_NEAR(d[1].first, 1.5, 1e-9);
    EXPECT_NEAR(d[1].second, 0.5, 1e-9);
    EXPECT_EQ(d[2], (std::pair(-1.0, -1.0))) << "beside the plate";
    EXPECT_NEAR(d[3].first, 2.0, 1e-9) << "a point on the bottom sees through to the top";
    // The face the point lies on is not counted as a hit at distance 0.
    EXPECT_EQ(d[3].second, -1.0);
    // Four points need four directions; two are refused.
    EXPECT_THROW(queries::twoSidedDistances(*plate, points, std::span(up).first(2)), std::invalid_argument);

    const std::uint32_t top = required(queries::faceFacing(*plate, {0, 0, 1})).index;
    // The whole line is searched, so a face behind the start gives a negative distance: 2 - 10 =
    // -8. The face list keeps out the bottom, which the line also crosses.
    const auto onlyTop = queries::lineHits(*plate, {50, 25, 10}, {0, 0, 1}, std::vector{top});
    ASSERT_EQ(onlyTop.size(), 1U);
    EXPECT_NEAR(onlyTop[0].distance, -8.0, 1e-9);
}

TEST(Proximity, PointsInsideAndOutside) {
    const auto block = ShapeBuilder::block({10, 10, 10});
    EXPECT_EQ(queries::classify(*block, {5, 5, 5}), PointPlacement::Inside);
    EXPECT_EQ(queries::classify(*block, {15, 5, 5}), PointPlacement::Outside);
    EXPECT_EQ(queries::classify(*block, {10, 5, 5}), PointPlacement::OnBoundary);
    // A sheet encloses no volume, so a point is either on it or outside.
    const auto sheet = ShapeBuilder::sheet({10, 10});
    EXPECT_EQ(queries::classify(*sheet, {5, 5, 0}), PointPlacement::OnBoundary);
    EXPECT_EQ(queries::classify(*sheet, {5, 5, 1}), PointPlacement::Outside);
}

}  // namespace
}  // namespace host
