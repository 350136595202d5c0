/*
 * Checks the fixed virtual camera's mapping between model and screen, and the float-based plugin
 * functions for the same conversions. A screen position together with a depth stands for one model
 * point, so the tests go out and back and compare within a tolerance. The plugin functions take
 * the model's bounds from a provider that outlasts the call setting it, so the test that installs
 * one clears it again.
 */
#include "host/api/camera/pluginmath.h"
#include "host/camera/virtualcamera.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace host {
namespace {

double dot(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

TEST(VirtualCamera, TheOriginIsInTheViewportCentreOnTheFocalPlane) {
    const auto centre = VirtualCamera::toScreen({0, 0, 0});
    EXPECT_DOUBLE_EQ(centre[0], VirtualCamera::ViewportWidth / 2.0);
    EXPECT_DOUBLE_EQ(centre[1], VirtualCamera::ViewportHeight / 2.0);
    EXPECT_NEAR(VirtualCamera::depthOf({0, 0, 0}), 0.0, 1e-12);
}

TEST(VirtualCamera, ModelAxesAppearWhereAViewFromFrontRightAboveShowsThem) {
    const auto origin = VirtualCamera::toScreen({0, 0, 0});
    const auto up = VirtualCamera::toScreen({0, 0, 10});
    const auto x = VirtualCamera::toScreen({10, 0, 0});
    EXPECT_NEAR(up[0], origin[0], 1e-9);  // Z is straight up on screen
    // Screen y grows downwards, so a higher point has the smaller value.
    EXPECT_LT(up[1], origin[1]);
    EXPECT_GT(x[0], origin[0]);  // X goes to the right
    // A point nearer the viewer has the smaller depth.
    EXPECT_LT(VirtualCamera::depthOf({10, -10, 10}), VirtualCamera::depthOf({-10, 10, -10}));
}

TEST(VirtualCamera, ScreenAndModelRoundTripAtEveryDepth) {
    const std::array<double, 3> points[] = {{0, 0, 0}, {100, 50, 2}, {-3.5, 12.25, -40}};
    for (const auto& p : points) {
        const auto screen = VirtualCamera::toScreen(p);
        // The screen position alone fits a whole line of points; the depth picks the one to
        // return.
        const auto back = VirtualCamera::toModel(screen, VirtualCamera::depthOf(p));
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(back[i], p[i], 1e-9);
        }
    }
}

TEST(VirtualCamera, TheRayUnderAPointPassesThroughIt) {
    const std::array<double, 3> p{100, 50, 2};
    const auto ray = VirtualCamera::rayAt(VirtualCamera::toScreen(p));
    // The walk below uses a depth difference as a distance along the ray, which needs a direction
    // of unit length.
    EXPECT_NEAR(dot(ray.direction, ray.direction), 1.0, 1e-12);
    // Walking along the ray from its origin to p's depth lands on p.
    const double t = VirtualCamera::depthOf(p) - VirtualCamera::depthOf(ray.origin);
    // Depth grows away from the viewer, so a positive t means the ray starts on the viewer's side
    // of p.
    EXPECT_GT(t, 0.0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(ray.origin[i] + t * ray.direction[i], p[i], 1e-6);
    }
}

TEST(PluginMath, TheMousePointLiesOnThePlaneThroughTheModelsCentre) {
    Zyn::ZynFloat3DPoint lower;
    Zyn::ZynFloat3DPoint upper{7, 7, 7};
    PluginMath::setBoundsProvider({});
    EXPECT_FALSE(PluginMath::modelBoundingBox(lower, upper));
    EXPECT_EQ(upper.x, 7.0F);  // untouched without a model

    PluginMath::setBoundsProvider([](Zyn::ZynDouble3DPoint& low, Zyn::ZynDouble3DPoint& high) {
        low = {0, 0, 0};
        high = {100, 50, 2};
        return true;
    });
    ASSERT_TRUE(PluginMath::modelBoundingBox(lower, upper));
    EXPECT_EQ(upper.y, 50.0F);
    const Zyn::ZynFloat3DPoint centre{50, 25, 1};
    float x = 0;
    float y = 0;
    float depth = 0;
    PluginMath::modelPoint2ScreenPoint(centre, x, y);
    PluginMath::modelPointDepth(centre, depth);
    // Rounding to whole pixels shifts the point sideways by up to half a pixel, so its depth is
    // compared with the centre's and not its coordinates.
    const auto under =
        PluginMath::mousePoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    float underDepth = 0;
    PluginMath::modelPointDepth(under, underDepth);
    EXPECT_NEAR(underDepth, depth, 1e-3);
    Zyn::ZynFloat3DPoint back;
    // The unrounded x and y lead back to the centre itself, (50, 25, 1) for a box from (0, 0, 0)
    // to (100, 50, 2).
    PluginMath::screenPoint2ModelPoint(x, y, depth, back);
    EXPECT_NEAR(back.x, 50.0F, 1e-3);
    EXPECT_NEAR(back.z, 1.0F, 1e-3);
    PluginMath::setBoundsProvider({});
}

}  // namespace
}  // namespace host
