#pragma once
// Unit vectors of the framework's points. A vector too short to have a direction gives (0, 0, 0), so
// that a glyph without a direction points nowhere rather than along a rounding error.

#include "framework/bindings/zynpoint3d.h"

namespace drovek::vorla::plugin::modeling {

// The shortest single-precision vector that still has a direction.
inline constexpr float ShortestFloatVector = 5e-5F;
// The shortest double-precision vector that still has a direction; one of exactly this length has.
inline constexpr double ShortestDoubleVector = 5e-9;

// The vector divided by its length (taken in single precision), or (0, 0, 0) below 5e-5.
Zyn::ZynFloat3DPoint normalize(const Zyn::ZynFloat3DPoint& vector);
// The vector divided by its length, or (0, 0, 0) below 5e-9.
Zyn::ZynDouble3DPoint normalizeVector(const Zyn::ZynDouble3DPoint& vector);
// a - b and the cross product a x b of double-precision vectors.
Zyn::ZynDouble3DPoint difference(const Zyn::ZynDouble3DPoint& a, const Zyn::ZynDouble3DPoint& b);
Zyn::ZynDouble3DPoint crossProduct(const Zyn::ZynDouble3DPoint& a, const Zyn::ZynDouble3DPoint& b);

}  // namespace drovek::vorla::plugin::modeling
