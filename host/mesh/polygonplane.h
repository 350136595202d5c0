#pragma once
// The plane of a flat piece given by its corners in order round it, as a mesh's elements and
// their sides and a body's triangles are given: its middle (the mean of the corners) and its unit
// normal by Newell's sum, which is exact for a flat polygon and the best plane's normal for a
// warped one. The normal follows the corners' order (counter-clockwise seen from where it points)
// and is zero for fewer than three corners or corners on one line.

#include <span>

#include "framework/bindings/zynpoint3d.h"

namespace host {

struct PolygonPlane {
    Zyn::ZynDouble3DPoint middle;
    Zyn::ZynDouble3DPoint normal;
};

PolygonPlane polygonPlane(std::span<const Zyn::ZynDouble3DPoint> corners);

}  // namespace host
