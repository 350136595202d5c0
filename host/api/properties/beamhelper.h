#pragma once
// The section values of a beam shape: what the beam panel shows and solvers read of a standard
// shape, computed from its form and dimensions (`host/geometry/beamsections.h` says how each
// value is found) and kept with the shape until its form or dimensions change.

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/properties/beams.h"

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

class BeamHelper {
  public:
    // The values of a standard shape; the failure status, `out` untouched, for a shape without a
    // form of the catalogue or whose dimensions make no face of positive area.
    static Zyn::ZynResult_22_3 getAreaGeomProperties(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface>& shape, BeamSectionProperties& out);
};

}  // namespace host
