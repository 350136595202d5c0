#pragma once
// The section values of a beam shape: what the beam panel shows and solvers read of a standard
// shape, computed from its form and dimensions (`host/geometry/beamsections.h` says how each
// value is found) and kept with the shape until its form or dimensions change.

#include <cstddef>
#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/urbase.h"
#include "host/api/properties/beams.h"
#include "host/api/properties/profiles.h"
#include "host/api/undo/urmacro.h"

namespace host {

struct BeamSectionProperties {
    double area = 0.0;
    // The second moments about the centroid's axes (x: the integral of y^2, y: of x^2) and their
    // product, and the torsional stiffness (the torsion constant).
    double inertia1 = 0.0;
    double inertia2 = 0.0;
    double productOfInertia = 0.0;
    double torsionalStiffness = 0.0;
    double centroidX = 0.0;
    double centroidY = 0.0;
    // Where the shear centre lies from the centroid.
    double shearCentreOffsetX = 0.0;
    double shearCentreOffsetY = 0.0;
    // From the x axis to the principal axis of the larger moment, in radians.
    double angle = 0.0;
};

// Where a swept section stands at the span's start: turned about the path by `orientation`
// (radians, from the section's x leaning on the model's Z, or on its Y for a path along Z) and
// moved across the path by the offsets along the turned section's x and y.
struct SweepEnd {
    double orientation = 0.0;
    double offsetX = 0.0;
    double offsetY = 0.0;
};

// What the kernel tells of the profile a 1-D profiling shape is drawn from. The extent is that of
// every point of the profile's outline (z is 0: the profile's plane); the section values are those
// of its closed polylines (the first the outline, the rest holes), as for `AreaProperties` of
// `host/geometry/profile.h`, and are filled only when asked for and the profile has a section.
struct TevkBeamShapeInfo {
    bool hasSection = false;
    double area = 0.0;
    double centroidX = 0.0;
    double centroidY = 0.0;
    double ixx = 0.0;
    double iyy = 0.0;
    double ixy = 0.0;
    double i1 = 0.0;
    double i2 = 0.0;
    double principalAngle = 0.0;
    // The length of all the outline's polylines together.
    double length = 0.0;
    std::int32_t segmentCount = 0;
    std::int32_t closedLoopCount = 0;
    std::int32_t openPolylineCount = 0;
    std::int32_t pointCount = 0;
    double minX = 0.0;
    double minY = 0.0;
    double minZ = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
    double maxZ = 0.0;
};
// Where the panel's records read the extent.
static_assert(offsetof(TevkBeamShapeInfo, minX) == 104 && offsetof(TevkBeamShapeInfo, minY) == 112);
static_assert(offsetof(TevkBeamShapeInfo, maxX) == 128 && offsetof(TevkBeamShapeInfo, maxY) == 136);

class BeamHelper {
  public:
    // The body swept by shape A's section along the edge, as a beam span of these shapes holds it:
    // a new body of the edge's part in the model (standing alone until a span takes it), its
    // reference in `body` and the macro command that takes it out again (undo) and brings it back
    // (redo) in `macro`. Shape B, the plate face, its side and the stiffener's quarter turns are the
    // span's; the section is placed by end A. Failure, with `body` and `macro` empty, when shape
    // A is no 1-D profiling shape with a closed section, the edge names no edge of a body, or the
    // sweep fails; `spanstatus::SelfIntersecting` when the swept body crosses itself.
    static Zyn::ZynResult_22_3 createSweepBody(
        const Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBeamShapeEntityInterface>& shapeA,
        const Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBeamShapeEntityInterface>& shapeB,
        const EntityReference& edge, bool onPlate, const SweepEnd& endA, const SweepEnd& endB,
        const EntityReference& plateFace, std::int32_t shapeSide, bool plateSide, bool keepOpen,
        EntityReference& body, Zyn::ZynSmartPointer<drovek::vorla::appfw::IURMacroInterface>& macro);
    // The body of a span swept again from its shape A, its first edge and its end A as it now
    // holds them, seen from the edge's other end when `reverse` (the section and its turn and
    // offset mirrored across the section's x axis; the span then stays reversed): a new
    // body the span made, attached to it, in `body`, and its command, which also takes the span's
    // own body out of the model (now, and on redo; undo brings it back). The span is given the new
    // body by the caller. Failure as above, changing nothing, and for a span of no such shape or edge.
    static Zyn::ZynResult_22_3 createSweepBody(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamSpanInterface>& span, bool reverse,
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>& body,
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>& command);

    // The values of a standard shape; the failure status, `out` untouched, for a shape without a
    // form of the catalogue or whose dimensions make no face of positive area.
    static Zyn::ZynResult_22_3 getAreaGeomProperties(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface>& shape, BeamSectionProperties& out);

    // The kernel's account of the shape's profile, its section values with `withSection`; false,
    // `info` reset, when the shape names no profile or its profile has no point.
    static bool getProfile1DShapeInfo(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeProfile1DInterface>& shape, TevkBeamShapeInfo& info,
        bool withSection);
};

}  // namespace host
