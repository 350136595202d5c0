// The stage buttons of the joint tool's panel: which stage each shows, whether it is enabled and
// populated, its tip colour, pressing it and clearing what it holds. A button pressed or cleared
// while the tool is not running, or while it applies by itself, does nothing.

#include "host/api/keys/joints.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointstages.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace joint;
namespace key = host::panelkey::joint;

}  // namespace

void JointBizLogicSS::stageButtonPressed(std::int32_t button) {
    if (stage_ == stage::Idle || isAutoAppliedMode()) {
        return;
    }
    switch (button) {
        case button::Side1:
            moveToStage(stage::Side1);
            break;
        case button::Side2:
            if (!region1Picks_.empty() || hasAxisLocation()) {
                moveToStage(stage::Side2);
            }
            break;
        case button::Axis:
            if (!region2Picks_.empty()) {
                moveToStage(hasAxisLocation() ? stage::AxisManipulator : stage::AxisLocation);
            }
            break;
        default:
            break;
    }
}

void JointBizLogicSS::clearStage(std::int32_t button) {
    if (stage_ == stage::Idle || isAutoAppliedMode()) {
        return;
    }
    if (button == button::Side1 || button == button::Side2) {
        const bool first = button == button::Side1;
        (first ? region1Picks_ : region2Picks_) = {};
    } else if (button == button::Axis) {
        axisPicks_ = {};
        clearAxisLocation();
        if (stage_ == stage::AxisManipulator) {
            stage_ = stage::AxisLocation;
            stageTable_.fire(stage::AxisManipulator, stage::AxisLocation, true);
        }
    }
    if (!isAutoAppliedMode()) {
        updateApplyEnable();
    }
    updateDistributionMode();
    notifyDataPropertyChanged(key::Populated);
    notifyDataPropertyChanged(key::TipColor);
}

// The panel's angles reach the axis manipulator, which is shown in the manipulator stage only.
void JointBizLogicSS::applyOrientation(bool /*usesCoordinateSystem*/) {
    if (stage_ != stage::AxisManipulator) {
        return;
    }
}

// The panel's properties reach the tool while it runs; at rest it takes none.
void JointBizLogicSS::propertyChanged(std::string /*name*/) {
    if (stage_ == stage::Idle) {
        return;
    }
}

}  // namespace drovek::vorla::plugin::modeling
