#include "plugins/modelingplugin/bizlogic/toolkit/jointorientation.h"

#include "host/api/base/utmposition.h"

namespace drovek::vorla::plugin::modeling {

std::array<double, 3> turnedAxisAngles(Zyn::EOM::IEOMJointRepInterface& joint) {
    const std::array<double, 3> frame = joint.getAxisOrientation();
    if (!joint.hasRelativeOrientation()) {
        return frame;
    }
    // The joint's update stores the user's turn U as U times the inverse of the frame F; U is that
    // relative orientation times F again.
    const std::array<double, 3> relative = joint.getRelativeOrientation();
    host::UTMPosition turned(relative[0], relative[1], relative[2]);
    turned.push(host::UTMPosition(frame[0], frame[1], frame[2]));
    const host::EulerAngles angles = turned.getEulerAngle();
    return {angles.alpha, angles.beta, angles.gamma};
}

}  // namespace drovek::vorla::plugin::modeling
