#pragma once
// Turns a direction by dragging a point over a sphere: the pointer's pixel casts the view's ray, and
// the direction from the sphere's centre to where the ray meets the sphere, on the side facing the
// viewer, is the target. A ray that passes beside the sphere takes the point of the sphere's outline
// nearest to it, so that dragging past the edge keeps turning the direction instead of losing it.

#include "framework/bindings/zynpoint3d.h"

namespace host {

class RotationHelper {
  public:
    void setCenter(const Zyn::ZynDouble3DPoint& center) { center_ = center; }
    const Zyn::ZynDouble3DPoint& center() const { return center_; }
    void setRadius(double radius) { radius_ = radius; }
    double radius() const { return radius_; }

    // Drags to the pixel (x, y); answers whether the ray met the sphere. Without a radius the target
    // stays where it was and the answer is false.
    bool dragTo(float x, float y);
    // The unit direction from the centre to the last dragged point; along X before any drag.
    const Zyn::ZynDouble3DPoint& targetDirection() const { return target_; }

  private:
    Zyn::ZynDouble3DPoint center_;
    double radius_ = 0.0;
    Zyn::ZynDouble3DPoint target_{1, 0, 0};
};

}  // namespace host
