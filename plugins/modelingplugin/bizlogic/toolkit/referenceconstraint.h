#pragma once
// What a load or motion tool reads of the constraint event its load refers to: the degrees of
// freedom its constraint holds, which no load may act on, and the orientation it lends the load.

#include <optional>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/utmposition.h"
#include "host/api/connections/degreefreedom.h"
#include "host/api/loads/constraints.h"

namespace drovek::vorla::plugin::modeling {

// The degrees of freedom held by the fixed constraint of the event; none without an event or a
// fixed constraint.
host::DegreeFreedom heldByReferenceConstraint(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface>& event);

// The Euler angles of an orientation the event has of its own: its orientation, or else its
// reference frame when no coordinate system orients it; none in every other case.
std::optional<host::EulerAngles> referenceConstraintAngles(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface>& event);

}  // namespace drovek::vorla::plugin::modeling
