/*
 * Gives the section values of a beam shape as plain numbers, taken from the shape's model object,
 * which works them out itself.
 */
#include "host/api/properties/beamhelper.h"

#include "host/model/frameworkobject.h"
#include "host/properties/beamobjects.h"

namespace host {

Zyn::ZynResult_22_3 BeamHelper::getAreaGeomProperties(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamShapeInterface>& shape, BeamSectionProperties& out) {
    const auto* object = dynamic_cast<const BeamShapeObject*>(modelObjectOf(shape));
    const std::optional<SectionValues>* computed = object == nullptr ? nullptr : &object->sectionValues();
    // A pointer to something other than a beam shape and a shape without computable values fail
    // alike, and `out` is then left untouched.
    if (computed == nullptr || !computed->has_value()) {
        return Zyn::ZynResult_22_3::failure();
    }
    const SectionValues& values = computed->value();
    out.area = values.area.area;
    out.inertia1 = values.area.ixx;
    out.inertia2 = values.area.iyy;
    out.productOfInertia = values.area.ixy;
    out.torsionalStiffness = values.torsion;
    out.centroidX = values.area.centroid.x;
    out.centroidY = values.area.centroid.y;
    // Measured from the centroid: a shear centre at 5 with the centroid at 2 gives 3.
    out.shearCentreOffsetX = values.shearCentre.x - values.area.centroid.x;
    out.shearCentreOffsetY = values.shearCentre.y - values.area.centroid.y;
    out.angle = values.area.principalAngle;
    return {};
}

}  // namespace host
