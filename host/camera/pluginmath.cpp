/*
 * Gives float-based access to VirtualCamera, which computes in doubles, and to the model's bounds.
 * The bounds come from a provider that has to be installed first; until then there is no box.
 */
#include "host/api/camera/pluginmath.h"

#include <utility>

#include "host/camera/virtualcamera.h"

namespace host {

namespace {

// Starts out empty, and is created on first use, so it can be set during static initialization.
PluginMath::BoundsProvider& boundsProvider() {
    static PluginMath::BoundsProvider provider;
    return provider;
}

Zyn::ZynFloat3DPoint toFloat(const std::array<double, 3>& p) {
    return {static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])};
}

std::array<double, 3> toArray(const Zyn::ZynFloat3DPoint& p) {
    return {p.x, p.y, p.z};
}

bool modelBox(Zyn::ZynDouble3DPoint& lower, Zyn::ZynDouble3DPoint& upper) {
    const auto& provider = boundsProvider();
    // The provider is tested before it is called; unset or reporting failure, it means no box.
    return provider && provider(lower, upper);
}

}  // namespace

Zyn::ZynFloat3DPoint PluginMath::mousePoint(int x, int y) {
    double depth = 0.0;
    Zyn::ZynDouble3DPoint lower;
    Zyn::ZynDouble3DPoint upper;
    if (modelBox(lower, upper)) {
        // A pixel fixes only a line through the scene, so the box's middle supplies the depth. For
        // a box from (0,0,0) to (2,4,6) in the home view, the middle (1,2,3) lies at -2/√3, about
        // -1.15. Without a box the depth stays 0, the focal plane.
        depth = VirtualCamera::depthOf(((lower + upper) * 0.5).array());
    }
    return toFloat(VirtualCamera::toModel({static_cast<double>(x), static_cast<double>(y)}, depth));
}

// Points outside the viewport succeed too, with coordinates beyond its edges.
bool PluginMath::modelPoint2ScreenPoint(const Zyn::ZynFloat3DPoint& point, float& x, float& y) {
    const auto screen = VirtualCamera::toScreen(toArray(point));
    x = static_cast<float>(screen[0]);
    y = static_cast<float>(screen[1]);
    return true;
}

bool PluginMath::screenPoint2ModelPoint(float x, float y, float depth, Zyn::ZynFloat3DPoint& point) {
    point = toFloat(VirtualCamera::toModel({x, y}, depth));
    return true;
}

bool PluginMath::modelPointDepth(const Zyn::ZynFloat3DPoint& point, float& depth) {
    depth = static_cast<float>(VirtualCamera::depthOf(toArray(point)));
    return true;
}

bool PluginMath::modelBoundingBox(Zyn::ZynFloat3DPoint& lower, Zyn::ZynFloat3DPoint& upper) {
    Zyn::ZynDouble3DPoint low;
    Zyn::ZynDouble3DPoint high;
    // On failure both outputs keep the caller's values.
    if (!modelBox(low, high)) {
        return false;
    }
    lower = toFloat(low.array());
    upper = toFloat(high.array());
    return true;
}

void PluginMath::setBoundsProvider(BoundsProvider provider) {
    boundsProvider() = std::move(provider);
}

}  // namespace host
