#pragma once
// Screen and model coordinates through the view's camera (VirtualCamera): the model point under
// a pixel, the pixel of a model point, depths, and the model's bounding box. Screen positions are
// pixels; the mouse point lies on the plane through the centre of the model's box that faces the
// viewer (through the origin while the model has no box).

#include <functional>

#include "framework/bindings/zynpoint3d.h"

namespace host {

class PluginMath {
  public:
    // The model point under a screen position.
    static Zyn::ZynFloat3DPoint mousePoint(int x, int y);
    static bool modelPoint2ScreenPoint(const Zyn::ZynFloat3DPoint& point, float& x, float& y);
    static bool screenPoint2ModelPoint(float x, float y, float depth, Zyn::ZynFloat3DPoint& point);
    static bool modelPointDepth(const Zyn::ZynFloat3DPoint& point, float& depth);
    // The corners of the model's bounding box; false, and the corners untouched, without a model.
    static bool modelBoundingBox(Zyn::ZynFloat3DPoint& lower, Zyn::ZynFloat3DPoint& upper);

    // Who knows the model's box: the model store's side installs it; none answers no box.
    using BoundsProvider = std::function<bool(Zyn::ZynDouble3DPoint& lower, Zyn::ZynDouble3DPoint& upper)>;
    static void setBoundsProvider(BoundsProvider provider);
};

}  // namespace host
