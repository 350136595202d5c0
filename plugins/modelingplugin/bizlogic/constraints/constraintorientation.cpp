/*
 * Turns a constraint's Euler angles into the matrices that its event stores. writeAngleOrientation
 * either stores the Euler matrix as it stands or, for a kind that isSnappedKind accepts, gets a
 * frame from snapFrame and stores both that frame and the angles relative to it. snapFrame in turn
 * takes its location from nearestRegionPoint. unsetAngle stands apart from this path and makes the
 * value of an angle nobody has set.
 */
#include "plugins/modelingplugin/bizlogic/constraints/constraintorientation.h"

#include "host/api/base/servicehelper.h"
#include "host/api/connections/connections.h"
#include "host/api/geometry/entitysnapping.h"
#include "host/api/loads/regions.h"
#include "host/api/units/unitcodes.h"
#include "host/api/units/zyniunitsinterface.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr std::int32_t AnglePrecision = 12;

}  // namespace

SettedFloatValueWraper unsetAngle() {
    SettedFloatValue value(0.0, host::UnitCode::Angle);
    Zyn::ZynSmartPointer<host::ZynIUnitsInterface> units;
    units.narrowFrom(host::ServiceHelper::getUtilUnitsService().target(), false);
    // Without a units service the plain 0.0 built above is returned.
    if (units) {
        (void)units->getFloatValue(0.0, host::UnitCode::Angle, host::UnitCode::Angle, AnglePrecision, false,
                                   value);
    }
    return {false, value};
}

std::optional<Zyn::ZynDouble3DPoint> nearestRegionPoint(const host::EntityReferenceSequence& regions) {
    const auto points = host::RegionHelper::getRegionPoints(regions);
    if (points.empty()) {
        return std::nullopt;
    }
    return host::RegionHelper::getNearestPoint(points);
}

host::UTMPosition snapFrame(std::int32_t kindCode, const host::EntityReferenceSequence& regions, double alpha,
                            double beta, double gamma) {
    host::UTMPosition frame;
    const auto point = nearestRegionPoint(regions);
    if (!point) {
        return frame;
    }
    // Symmetry alone names a snap mode; the other kinds pass an empty name.
    const bool symmetry = static_cast<host::ConstraintKind>(kindCode) == host::ConstraintKind::Symmetry;
    // regions[0] is read only after a point was found.
    frame.setMatrix4(host::EntitySnapping::getSnapMatrix(symmetry ? host::EntitySnapping::SymmetrySnap : "",
                                                         regions[0], *point, alpha, beta, gamma));
    return frame;
}

void writeAngleOrientation(Zyn::EOM::IEOMModelConstraintEventInterface& event, std::int32_t kindCode,
                           const host::UTMPosition& angles, const host::EntityReferenceSequence& regions) {
    if (!isSnappedKind(kindCode)) {
        event.setOrientationMatrix(angles.getMatrix3());
        return;
    }
    // The angles are left at their zero defaults here, because the turn belongs in the relative
    // matrix; passing them too would count it twice.
    const host::UTMPosition frame = snapFrame(kindCode, regions);
    host::UTMPosition relative = frame;
    // Inverse of the frame, then the angles: a frame and angles that are both 90 degrees about Z
    // give the identity, and an identity frame gives the angles unchanged.
    relative.inverse();
    relative.push(angles);
    event.setOrientationMatrix(relative.getMatrix3());
    event.setSnapFrameMatrix(frame.getMatrix3());
}

}  // namespace drovek::vorla::plugin::modeling
