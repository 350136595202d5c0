#pragma once
// The arrow manipulator of the load and motion tools: one arrow at a location, in a frame, along a
// direction, with a magnitude and three axis labels, and the sphere about its location on which the
// user turns the arrow by dragging its tail. The host has one; a tool takes `instance()` when it
// starts, sets it up as it enters its arrow stages, hides it as it leaves them and releases it when
// it ends. What a tool writes (the mode among it) the manipulator keeps without reading; all of it is
// view state and can be read back.
//
// While it is shown the arrow offers its parts to picks: the body, the tail, the arcs and component
// arrows of its dimensions and its axis triad, each an entity reference of the part's type key.

#include <unicode/unistr.h>

#include <array>
#include <cstdint>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/utmposition.h"

namespace host {

// The parts of the arrow a pick can hit; a part's reference carries the part as its piece.
enum class ArrowPart : std::int64_t {
    Body = 1,
    Arc = 2,
    Tail = 3,
    ComponentArrow = 4,
    AxisTriad = 5,
};

class ForceMomentManipulator {
  public:
    // The length of the arrow on screen, in pixels, whatever the view's zoom.
    static constexpr double ArrowPixels = 100.0;

    // The live host's manipulator; it outlives every tool that holds it.
    static ForceMomentManipulator* instance();
    static void startFresh();

    // Forgets what the last tool set: hidden, at the origin, along X, unlabelled.
    void release();

    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    void setSphereVisible(bool visible) { sphereVisible_ = visible; }
    bool isSphereVisible() const { return sphereVisible_; }

    // The frame the arrow's axes are drawn in; with `moveToLocation` the manipulator also moves to the
    // transform's location, else it keeps its own.
    void setOrientation(const Matrix4& orientation, bool moveToLocation);
    const Matrix3& orientation() const { return orientation_; }

    void setMagnitude(double magnitude) { magnitude_ = magnitude; }
    double magnitude() const { return magnitude_; }
    // The arrow's direction; its length does not matter, and one without a direction keeps the last.
    void setArrowDirection(const Zyn::ZynFloat3DPoint& direction);
    const Zyn::ZynDouble3DPoint& arrowDirection() const { return direction_; }
    void setLocation(const Zyn::ZynFloat3DPoint& location);
    const Zyn::ZynDouble3DPoint& location() const { return location_; }
    // The arrow as a vector: its unit direction times its magnitude.
    Zyn::ZynDouble3DPoint currentVector() const { return direction_ * magnitude_; }
    // The same vector along the axes of the arrow's frame: the components a load or motion drawn in
    // a turned frame holds.
    Zyn::ZynDouble3DPoint currentVectorInFrame() const;

    void setAxisLabels(const icu::UnicodeString& x, const icu::UnicodeString& y, const icu::UnicodeString& z);
    const std::array<icu::UnicodeString, 3>& axisLabels() const { return labels_; }
    // The tool's own number for what the arrow stands for; the manipulator keeps it as written.
    void setMode(std::uint16_t mode) { mode_ = mode; }
    std::uint16_t mode() const { return mode_; }

    // The radius, in model units, of the sphere the tail is dragged on: the arrow's length at the
    // view's scale.
    double getPreviewSphereRadius() const;
    // Where the tail lies: at the sphere's surface along the arrow.
    Zyn::ZynDouble3DPoint tailPoint() const;
    // The reference a pick of `part` names; the tail's piece is the number the tools compare.
    static EntityReference partReference(ArrowPart part);

  private:
    bool visible_ = false;
    bool sphereVisible_ = false;
    Matrix3 orientation_ = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double magnitude_ = 0.0;
    Zyn::ZynDouble3DPoint direction_{1, 0, 0};
    Zyn::ZynDouble3DPoint location_;
    std::array<icu::UnicodeString, 3> labels_;
    std::uint16_t mode_ = 0;
};

}  // namespace host
