#include "plugins/modelingplugin/bizlogic/toolkit/directionangles.h"

#include <gtest/gtest.h>

#include <numbers>

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Tolerance = 1e-9;

void expectNear(const Zyn::ZynDouble3DPoint& a, const Zyn::ZynDouble3DPoint& b,
                double tolerance = Tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(DirectionAngles, AnglesAreThoseOfTheProjectionsAgainstTheNegativeAxes) {
    struct Case {
        Zyn::ZynDouble3DPoint vector;
        double xy, yz, xz;
    };
    const Case cases[] = {
        // Along +Z the XY projection is too short to have an angle.
        {{0, 0, 5}, 0, Pi / 2, Pi},
        {{3, 0, 0}, Pi, 0, Pi / 2},
        {{-1, 0, 0}, 0, 0, Pi / 2},
        {{1, 1, 0}, 3 * Pi / 4, Pi, Pi / 2},
        // A vector without a direction has no angles.
        {{1e-10, 0, 0}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const DirectionAngles angles = makeDirectionAngles(c.vector, 7.5);
        EXPECT_DOUBLE_EQ(angles.magnitude, 7.5);
        EXPECT_NEAR(angles.angleXY, c.xy, Tolerance);
        EXPECT_NEAR(angles.angleYZ, c.yz, Tolerance);
        EXPECT_NEAR(angles.angleXZ, c.xz, Tolerance);
    }
    expectNear(makeDirectionAngles({0, 3, 4}, 1).direction, {0, 0.6, 0.8});
    expectNear(makeDirectionAngles({1e-10, 0, 0}, 1).direction, {0, 0, 0});
}

TEST(DirectionAngles, ATurnMakesTheTypedAngleOnTheSameSideOfTheAxis) {
    using Rotation = void (*)(DirectionAngles&, double);
    struct Case {
        Zyn::ZynDouble3DPoint vector;
        Rotation rotate;
        double angle;
        double DirectionAngles::*measured;
    };
    const Case cases[] = {
        {{0, 1, 0}, rotateToAngleXY, Pi / 4, &DirectionAngles::angleXY},
        {{0, -1, 0.5}, rotateToAngleXY, Pi / 3, &DirectionAngles::angleXY},
        {{0.2, 0, 1}, rotateToAngleYZ, Pi / 6, &DirectionAngles::angleYZ},
        {{1, 0.3, -1}, rotateToAngleXZ, 2.0, &DirectionAngles::angleXZ},
    };
    for (const Case& c : cases) {
        DirectionAngles angles = makeDirectionAngles(c.vector, 2.0);
        const DirectionAngles before = angles;
        c.rotate(angles, c.angle);
        // The record keeps its magnitude and the angles it was made with.
        EXPECT_DOUBLE_EQ(angles.magnitude, before.magnitude);
        EXPECT_DOUBLE_EQ(angles.angleXY, before.angleXY);
        EXPECT_NEAR(angles.direction.length(), 1.0, Tolerance);
        EXPECT_NEAR(makeDirectionAngles(angles.direction, 1).*c.measured, c.angle, 1e-4);
    }
    // Turning +Y in the XY plane keeps it on the +Y side of the X axis.
    DirectionAngles up = makeDirectionAngles({0, 1, 0}, 1);
    rotateToAngleXY(up, Pi / 4);
    EXPECT_GT(up.direction.y, 0.0);
}

TEST(DirectionAngles, AProjectionAlongTheAxisTurnsAboutThePlanesNormal) {
    // Along +X and along -X the XY turn is about +Z; the plane's third component stays.
    for (const double x : {1.0, -1.0}) {
        DirectionAngles angles = makeDirectionAngles({x, 0, 0.5}, 1);
        rotateToAngleXY(angles, angles.angleXY - Pi / 2);
        // A quarter turn about +Z takes X to Y.
        expectNear(angles.direction,
                   Zyn::ZynDouble3DPoint{0, x, 0.5} / Zyn::ZynDouble3DPoint{x, 0, 0.5}.length());
    }
}

TEST(DirectionAngles, ComponentsNearZeroAfterATurnBecomeZero) {
    DirectionAngles angles = makeDirectionAngles({0, 1, 0}, 1);
    // A turn that leaves a remainder of about 3e-5 along X.
    rotateToAngleXY(angles, Pi / 2 - 3e-5);
    EXPECT_EQ(angles.direction.x, 0.0);
    EXPECT_NEAR(angles.direction.y, 1.0, 1e-9);
}

TEST(DirectionAngles, RadianIsTheAngleBetweenTwoVectors) {
    EXPECT_NEAR(radian({1, 0, 0}, {0, 2, 0}), Pi / 2, Tolerance);
    EXPECT_NEAR(radian({1, 0, 0}, {-3, 0, 0}), Pi, Tolerance);
    EXPECT_NEAR(radian({1, 1e-12, 0}, {1, 0, 0}), 0.0, Tolerance);
    EXPECT_EQ(radian({0, 0, 0}, {1, 0, 0}), 0.0);
}

}  // namespace
}  // namespace drovek::vorla::plugin::modeling
