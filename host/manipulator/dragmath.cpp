#include "host/manipulator/dragmath.h"

#include <cmath>

#include "host/camera/virtualcamera.h"

namespace host::drag {

namespace {

// Below this, the squared sine between axis and ray counts as zero.
constexpr double ParallelTolerance = 1e-12;
// Pixels closer than this to the origin's pixel give no direction to sweep from.
constexpr double MinimumRadius = 1e-9;

}  // namespace

double alongAxis(const Zyn::ZynDouble3DPoint& origin, const Zyn::ZynDouble3DPoint& axis, std::int32_t x,
                 std::int32_t y) {
    const auto ray = VirtualCamera::rayAt({double(x), double(y)});
    const Zyn::ZynDouble3DPoint start = Zyn::ZynDouble3DPoint::of(ray.origin);
    const Zyn::ZynDouble3DPoint direction = Zyn::ZynDouble3DPoint::of(ray.direction);
    const double cosine = axis.dot(direction);
    const double denominator = 1.0 - cosine * cosine;
    if (denominator < ParallelTolerance) {
        return 0.0;
    }
    const Zyn::ZynDouble3DPoint offset = start - origin;
    return (offset.dot(axis) - offset.dot(direction) * cosine) / denominator;
}

Zyn::ZynDouble3DPoint inViewPlane(const Zyn::ZynDouble3DPoint& origin, std::int32_t fromX, std::int32_t fromY,
                                  std::int32_t toX, std::int32_t toY) {
    const double depth = VirtualCamera::depthOf(origin.array());
    const auto from =
        Zyn::ZynDouble3DPoint::of(VirtualCamera::toModel({double(fromX), double(fromY)}, depth));
    const auto to = Zyn::ZynDouble3DPoint::of(VirtualCamera::toModel({double(toX), double(toY)}, depth));
    return to - from;
}

double sweptAngle(const Zyn::ZynDouble3DPoint& origin, const Zyn::ZynDouble3DPoint& axis, std::int32_t fromX,
                  std::int32_t fromY, std::int32_t toX, std::int32_t toY) {
    const auto centre = VirtualCamera::toScreen(origin.array());
    const double ax = fromX - centre[0];
    const double ay = fromY - centre[1];
    const double bx = toX - centre[0];
    const double by = toY - centre[1];
    if (std::hypot(ax, ay) < MinimumRadius || std::hypot(bx, by) < MinimumRadius) {
        return 0.0;
    }
    // Screen y grows downwards, so this angle turns clockwise as the viewer sees it.
    const double clockwise = std::atan2(ax * by - ay * bx, ax * bx + ay * by);
    // A turn about an axis that points at the viewer looks anticlockwise.
    const Zyn::ZynDouble3DPoint view = Zyn::ZynDouble3DPoint::of(VirtualCamera::viewDirection());
    return axis.dot(view) < 0.0 ? -clockwise : clockwise;
}

}  // namespace host::drag
