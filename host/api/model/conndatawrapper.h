#pragma once
// What the connection tools read of a connector's geometry: the frame of the axis through its two
// end points.

#include "framework/bindings/zynpoint3d.h"
#include "host/api/manipulator/utmposition.h"

namespace host {

class ConnDataWrapper {
  public:
    // The frame of the axis from `from` to `to`: X along the axis, Y square to X and to the model's
    // Z axis (to its Y axis when the connector stands along Z), Z completing a right-handed frame.
    // Two equal points give the model's frame.
    static ZynDoubleMatrix33 mat3x3(const Zyn::ZynDouble3DPoint& to, const Zyn::ZynDouble3DPoint& from);
};

}  // namespace host
