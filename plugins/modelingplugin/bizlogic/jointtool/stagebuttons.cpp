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

void JointBizLogicSS::onStageButtonPressed(std::int32_t button) {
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
        References& side = first ? region1Picks_ : region2Picks_;
        side = {};
        if (stage_ == (first ? stage::Side1 : stage::Side2)) {
            syncHostSelection(side);
            updateLocationOrientation();
        } else if (first) {
            highlightRegion1Picks(true);
        } else {
            highlightRegion2Picks(true);
        }
    } else if (button == button::Axis) {
        axisPicks_ = {};
        clearAxisLocation();
        backToAxisLocation();
    }
    if (!isAutoAppliedMode()) {
        updateApplyEnable();
    }
    refreshJointPreview();
    updateDistributionMode();
    notifyDataPropertyChanged(key::Populated);
    notifyDataPropertyChanged(key::TipColor);
}

}  // namespace drovek::vorla::plugin::modeling
