#pragma once
// How a displacement constraint's Euler angles become the frame it is held in. Axial, symmetry
// and pinned constraints are snapped: their angles turn a frame that the host snaps to the first
// region at the region point nearest the regions' middle, and the event keeps both that frame and
// the orientation relative to it. The other kinds keep the Euler frame alone.

#include <cstdint>
#include <optional>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynpoint3d.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/utmposition.h"
#include "host/api/loads/constraints.h"
#include "plugins/modelingplugin/bizlogic/toolkit/referenceconstraint.h"

namespace drovek::vorla::plugin::modeling {

// An angle of the panel's angle quantity that is not set, as the units service makes it.
SettedFloatValueWraper unsetAngle();
// Of the points of the regions, the one nearest their mean; none without points.
std::optional<Zyn::ZynDouble3DPoint> nearestRegionPoint(const host::EntityReferenceSequence& regions);
// The frame a constraint of the kind snaps to on the regions, turned by the angles; the identity
// when the regions have no point.
host::UTMPosition snapFrame(std::int32_t kindCode, const host::EntityReferenceSequence& regions,
                            double alpha = 0.0, double beta = 0.0, double gamma = 0.0);
// Writes the orientation of `angles` onto the event, relative to the snap frame for a snapped kind.
void writeAngleOrientation(Zyn::EOM::IEOMModelConstraintEventInterface& event, std::int32_t kindCode,
                           const host::UTMPosition& angles, const host::EntityReferenceSequence& regions);

}  // namespace drovek::vorla::plugin::modeling
