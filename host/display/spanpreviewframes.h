#pragma once
// Where the ends of a span preview stand and how a manipulator's frame moves them: an end's frame
// runs along its path (X), its section's axes (Y, Z) turned by the end's orientation about the path
// and its origin moved across the path by the end's offsets along them. The handles stand at the
// frame's origin, on a circle about it and at the tips of its Y and Z axes.

#include <array>
#include <cstdint>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/base/utmposition.h"

namespace host::spanpreview {

struct EndPlacement {
    Zyn::ZynDouble3DPoint base;
    Zyn::ZynDouble3DPoint along;
    double orientation = 0.0;
    std::array<double, 2> offsets{};
};

// How far the axis tips and the circle stand from an end's centre, in model units.
inline constexpr double HandleReach = 10.0;

// The end's frame; a path without direction runs along X.
Matrix4 frameOf(const EndPlacement& end);

// What takes one end frame to another: the move across the path along the first frame's Y and Z,
// and the turn about its X.
struct SectionMove {
    double alongY = 0.0;
    double alongZ = 0.0;
    double turn = 0.0;
};
SectionMove moveBetween(const Matrix4& from, const Matrix4& to);

// Where the handle of this place in its end (0 centre, 1 circle, 2 Y tip, 3 Z tip) stands.
Zyn::ZynDouble3DPoint handlePlace(const Matrix4& frame, std::uint32_t place);

}  // namespace host::spanpreview
