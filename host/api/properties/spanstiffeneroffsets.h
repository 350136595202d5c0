#pragma once
// Where a stiffener's section sits against its plate. A stiffener runs along an edge of a plate
// face and stands on one side of it; its section, centred on the edge and turned by the shape
// angle, is offset so that it clears the face by the boundary distance of each end: along the
// face's normal it is lifted ("shape offset"), across the face it is centred ("adjustable offset").
// The offsets are in the section's own axes, so a shape turned by a quarter turn is lifted along
// its x axis and centred along its y axis. Each value comes as a pair: at end A, at end B.
//
// The caller sets the public inputs, the angle, then `update` with the stiffener's edge and plate
// face; the getters then answer the offsets that follow. None follow before the edge, the face and
// both shapes are given; `message` says why none follow once they are (an edge off its face, a
// shape without an outline), and is empty otherwise.

#include <unicode/unistr.h>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/properties/beams.h"

namespace host {

class SpanStiffenerOffsets {
  public:
    using ShapePointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface>;

    // The clearance between the face and the section at each end.
    double boundaryDistanceA = 0.0;
    double boundaryDistanceB = 0.0;
    ShapePointer shapeA;
    ShapePointer shapeB;
    // True: the stiffener stands on the side the face's outward normal points to.
    bool plateSide = false;

    // The turn of the section about the edge, in radians.
    void setShapeAngle(double radians) { angle_ = radians; }
    // Computes the offsets for the stiffener along `edge` on `face`; `flipNormal` takes the plate's
    // sides against the face's outward normal (a face seen from its back).
    void update(const GeometryPointer& edge, const GeometryPointer& face, bool flipNormal);

    bool getShapeOffsetX(double& atA, double& atB) const { return read(shapeX_, atA, atB); }
    bool getShapeOffsetY(double& atA, double& atB) const { return read(shapeY_, atA, atB); }
    bool getAdjustableOffsetX(double& atA, double& atB) const { return read(adjustableX_, atA, atB); }
    bool getAdjustableOffsetY(double& atA, double& atB) const { return read(adjustableY_, atA, atB); }
    const icu::UnicodeString& message() const { return message_; }

  private:
    // Values at end A and end B; empty when none follows.
    using Pair = Zyn::ZynSequence<double>;
    static bool read(const Pair& pair, double& atA, double& atB);
    void clear();

    double angle_ = 0.0;
    Pair shapeX_;
    Pair shapeY_;
    Pair adjustableX_;
    Pair adjustableY_;
    icu::UnicodeString message_;
};

}  // namespace host
