/*
 * Checks the arithmetic behind a gravity load without a workbench: an index or a free vector
 * becomes a direction, a negative acceleration is moved into the direction, and the parameter
 * record passes through an any. computeDirection uses its last argument both as the previous value
 * and as the result. normalizeSign works on a record whose direction is already filled in, so a
 * direction has to be set or computed before it is called.
 */
#include "plugins/modelingplugin/bizlogic/loads/gravity/gravitydirection.h"

#include <gtest/gtest.h>

#include "framework/bindings/variantmarshalling.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using Zyn::ZynDouble3DPoint;

struct DirectionCase {
    std::int32_t index;
    ZynDouble3DPoint freeVector;
    ZynDouble3DPoint previous;
    ZynDouble3DPoint expected;
};

TEST(GravityDirection, FollowsTheIndexOrTheFreeVector) {
    const std::vector<DirectionCase> cases = {
        {0, {}, {}, {1, 0, 0}},
        {3, {}, {}, {0, -1, 0}},
        {5, {}, {}, {0, 0, -1}},
        {6, {0, 0, 2}, {}, {0, 0, 2}},  // the free vector is not normalised
        {6, {0, 0, 0}, {}, {0, 0, 0}},
        {7, {}, {}, {0, 0, 0}},
        {-1, {}, {}, {0, 0, 0}},
        {6, {1e-9, 0, 0}, {0, 3, 4}, {0, 0.6, 0.8}},  // a zero candidate keeps the unit previous value
        {9, {}, {1e-10, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        // The copy goes in as the previous direction and comes out as the result. For index 6 with
        // (1e-9, 0, 0) the candidate counts as zero, so the previous (0, 3, 4) of length 5 comes
        // back as (0, 0.6, 0.8). A previous value that is itself nearly zero gives zero.
        auto direction = c.previous;
        computeDirection(c.index, c.freeVector, direction);
        EXPECT_NEAR(direction.x, c.expected.x, 1e-12) << "index " << c.index;
        EXPECT_NEAR(direction.y, c.expected.y, 1e-12) << "index " << c.index;
        EXPECT_NEAR(direction.z, c.expected.z, 1e-12) << "index " << c.index;
    }
}

TEST(GravityDirection, NegativeAccelerationTurnsTheDirectionRound) {
    GravityLoadParaData param;
    param.acceleration = SettedFloatValue(-9.81, 236);
    param.directionIndex = 3;
    computeDirection(param.directionIndex, {}, param.direction);
    // Cleared first, so that the colour checked below must come from normalizeSign.
    param.color = 0;
    normalizeSign(param);
    EXPECT_DOUBLE_EQ(param.acceleration.value, 9.81);
    EXPECT_EQ(param.direction, (ZynDouble3DPoint{0, 1, 0}));
    EXPECT_EQ(param.directionIndex, 2);
    EXPECT_EQ(param.color, GravityGlyphColor);

    // A free direction has no opposite index: the vector is turned round at its full length and
    // the index stays 6.
    GravityLoadParaData free;
    free.acceleration = SettedFloatValue(-2.0, 236);
    free.directionIndex = 6;
    free.direction = {1, 2, 3};
    normalizeSign(free);
    EXPECT_EQ(free.directionIndex, 6);
    EXPECT_EQ(free.direction, (ZynDouble3DPoint{-1, -2, -3}));
}

TEST(GravityLoadParaData, TravelsInAnAnyAndRefusesAShortStream) {
    GravityLoadParaData param;
    param.name = "g";
    param.description = "description";
    param.direction = {0, 1, 0};
    param.acceleration = SettedFloatValue(9.81, 236, 1, 0);
    param.constant = SettedFloatValue(9.80665, 236);
    param.unitMode = 1;
    param.directionIndex = 2;

    Zyn::ZynAny_22_3 any;
    any <<= param;
    GravityLoadParaData back;
    ASSERT_TRUE(any >>= back);
    EXPECT_EQ(back, param);

    SettedFloatValue other;
    EXPECT_FALSE(any >>= other);

    Zyn::ZynAny_22_3 point;
    point <<= ZynDouble3DPoint{1, 2, 3};
    // Filled beforehand, so that a refused read which had written part of the record would show.
    GravityLoadParaData untouched = param;
    EXPECT_FALSE(point >>= untouched);
    EXPECT_EQ(untouched, param);
}

}  // namespace
}  // namespace drovek::vorla::plugin::modeling
