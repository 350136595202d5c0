#pragma once
// What a load or motion tool reads of the constraint event its load refers to: the degrees of
// freedom its constraint holds, which no load may act on, and the orientation it lends the load.

#include <cstdint>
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

// Axial, symmetry and pinned constraints are snapped: they hold their orientation relative to the
// frame the host snaps to their region, and keep that frame beside it.
bool isSnappedKind(std::int32_t kindCode);

// The frame of the Euler angles the event was given: the orientation it holds, turned into its
// snap frame while it is of a snapped kind.
host::UTMPosition heldOrientationFrame(Zyn::EOM::IEOMModelConstraintEventInterface& event);

// The Euler angles of an orientation the event has of its own: the frame its orientation gives
// it, or else its reference frame when no coordinate system orients it; none in every other case.
std::optional<host::EulerAngles> referenceConstraintAngles(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface>& event);

}  // namespace drovek::vorla::plugin::modeling
