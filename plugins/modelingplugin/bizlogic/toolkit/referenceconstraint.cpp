#include "plugins/modelingplugin/bizlogic/toolkit/referenceconstraint.h"

namespace drovek::vorla::plugin::modeling {

host::DegreeFreedom heldByReferenceConstraint(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface>& event) {
    const auto fixed =
        event ? event->getFixedConstraint() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMFixedConstraintInterface>();
    return fixed ? host::DegreeFreedom(static_cast<std::uint32_t>(fixed->getDofCode()))
                 : host::DegreeFreedom();
}

std::optional<host::EulerAngles> referenceConstraintAngles(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface>& event) {
    if (!event) {
        return std::nullopt;
    }
    const bool own = event->hasOrientation();
    if (!own && !(event->hasSnapFrame() && !event->getCoordinateSystem())) {
        return std::nullopt;
    }
    host::UTMPosition frame;
    frame.setMatrix3(own ? event->getOrientationMatrix() : event->getSnapFrameMatrix());
    return frame.getEulerAngle();
}

}  // namespace drovek::vorla::plugin::modeling
