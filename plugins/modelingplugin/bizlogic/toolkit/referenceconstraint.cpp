/*
 * Reads from a constraint event the freedoms it holds and the angles it gives. The angles come
 * from the event's own orientation, combined with the snap frame for snapped kinds, or else from
 * the snap frame alone. The event is only read, and a null one is accepted wherever it is passed
 * by pointer.
 */
#include "plugins/modelingplugin/bizlogic/toolkit/referenceconstraint.h"

namespace drovek::vorla::plugin::modeling {

host::DegreeFreedom heldByReferenceConstraint(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface>& event) {
    const auto fixed =
        event ? event->getFixedConstraint() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMFixedConstraintInterface>();
    return fixed ? host::DegreeFreedom(static_cast<std::uint32_t>(fixed->getDofCode()))
                 : host::DegreeFreedom();
}

bool isSnappedKind(std::int32_t kindCode) {
    using Kind = host::ConstraintKind;
    const auto kind = static_cast<Kind>(kindCode);
    return kind == Kind::Axial || kind == Kind::Symmetry || kind == Kind::Pinned;
}

host::UTMPosition heldOrientationFrame(Zyn::EOM::IEOMModelConstraintEventInterface& event) {
    host::UTMPosition relative;
    relative.setMatrix3(event.getOrientationMatrix());
    // A constraint made general keeps the frame it was snapped to, but no longer stands in it.
    const auto fixed = event.getFixedConstraint();
    // All three conditions must hold; otherwise the orientation already stands alone and is
    // returned as it is.
    if (!event.hasSnapFrame() || !fixed || !isSnappedKind(fixed->getType())) {
        return relative;
    }
    host::UTMPosition frame;
    frame.setMatrix3(event.getSnapFrameMatrix());
    // The snap frame comes first and the relative orientation is pushed onto it; rotations do not
    // commute, so swapping the two would give other angles.
    frame.push(relative);
    return frame;
}

std::optional<host::EulerAngles> referenceConstraintAngles(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface>& event) {
    if (!event) {
        return std::nullopt;
    }
    const bool own = event->hasOrientation();
    // The event's own orientation wins; the snap frame counts only when there is none and no
    // coordinate system is set.
    if (!own && !(event->hasSnapFrame() && !event->getCoordinateSystem())) {
        return std::nullopt;
    }
    if (own) {
        return heldOrientationFrame(*event).getEulerAngle();
    }
    host::UTMPosition frame;
    frame.setMatrix3(event->getSnapFrameMatrix());
    return frame.getEulerAngle();
}

}  // namespace drovek::vorla::plugin::modeling
