#pragma once
// The orientation a joint's axis shows. A joint keeps the frame its two sides give as its axis
// orientation, and the turn the user gave the axis (in the joint panel, the orientation panel or
// with the manipulator) as an orientation relative to that frame. The panels show, and send back,
// the angles of the frame so turned: sent back unchanged they give the same relative orientation.

#include <array>

#include "host/api/connections/joints.h"

namespace drovek::vorla::plugin::modeling {

// The Euler angles of the joint's axis frame turned by its relative orientation; the axis
// orientation itself when the joint has no relative orientation.
std::array<double, 3> turnedAxisAngles(Zyn::EOM::IEOMJointRepInterface& joint);

}  // namespace drovek::vorla::plugin::modeling
