#pragma once
// How a pointer's move through the camera becomes a move or a turn of a manipulator: the
// distance along an axis, the move in the view's plane at the manipulator's depth, and the angle
// the pointer sweeps about an axis through the manipulator's origin.

#include <cstdint>

#include "framework/bindings/zynpoint3d.h"

namespace host::drag {

// How far along the axis through `origin` the point nearest the ray under the pixel lies; 0 when
// the axis points at the viewer, since the pointer cannot move along it.
double alongAxis(const Zyn::ZynDouble3DPoint& origin, const Zyn::ZynDouble3DPoint& axis, std::int32_t x,
                 std::int32_t y);

// The move of the pointer from one pixel to another, at the depth of `origin`.
Zyn::ZynDouble3DPoint inViewPlane(const Zyn::ZynDouble3DPoint& origin, std::int32_t fromX, std::int32_t fromY,
                                  std::int32_t toX, std::int32_t toY);

// The angle, right-handed about `axis`, that the pointer sweeps around the pixel of `origin` from
// one pixel to the other; 0 when either pixel is the origin's.
double sweptAngle(const Zyn::ZynDouble3DPoint& origin, const Zyn::ZynDouble3DPoint& axis, std::int32_t fromX,
                  std::int32_t fromY, std::int32_t toX, std::int32_t toY);

}  // namespace host::drag
