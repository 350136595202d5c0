#pragma once
// A place the user points at in the view, as the selection keeps it with a pick: what is there,
// the point on it, and the pixel of the camera that shows it (`host/api/picking/viewpicking.h`
// finds them).

#include <cstdint>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/base/entityreference.h"

namespace host {

// A pixel of the view, x to the right and y downwards from the top-left corner.
struct ViewPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// One place the user points at: what is there, the point on it, the pixel that shows the point and
// how deep the point lies along the view direction.
struct PointedPlace {
    EntityReference entity;
    Zyn::ZynDouble3DPoint point;
    ViewPoint pixel;
    double depth = 0.0;
};

}  // namespace host
