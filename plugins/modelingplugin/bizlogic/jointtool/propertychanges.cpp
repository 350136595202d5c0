// The joint tool's reactions to its panel: the property table, each name with its handler, and the
// handlers of the kind, the automatic axis, the axis point and the axis orientation.

#include <algorithm>

#include "host/api/keys/joints.h"
#include "host/api/panels/atmouseinstruction.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointstages.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace joint;
namespace key = host::panelkey::joint;
using ModelingServiceModule::JointPanelData;

}  // namespace

void JointBizLogicSS::buildPropertyTable() {
    using Tool = JointBizLogicSS;
    propertyTable_ = {
        {key::AutoApplied, &Tool::onAutoAppliedModeChanged},
        {key::ApplyCommand, &Tool::onApplyCommand},
        {key::Kind, &Tool::onJointTypeChanged},
        {key::Name, nullptr},
        {key::Description, nullptr},
        {key::Distribution1, nullptr},
        {key::Distribution2, nullptr},
        {key::AutoAxis, &Tool::onAutoAxisChanged},
        {key::AxisLocation, &Tool::onAxisLocationChanged},
        {key::AxisOrientation, &Tool::onAxisOrientationChanged},
    };
}

void JointBizLogicSS::propertyChanged(std::string name) {
    if (stage_ == stage::Idle) {
        return;
    }
    const auto service = lockDataService();
    if (!service) {
        return;
    }
    const auto entry = std::find_if(propertyTable_.begin(), propertyTable_.end(),
                                    [&name](const PropertyTableEntry& each) { return each.name == name; });
    if (entry != propertyTable_.end() && entry->handler != nullptr) {
        // The wait cursor shows, and the view and the panels wait, while the handler runs.
        const host::ScopeWait wait;
        (this->*entry->handler)(service->getPanelData());
    }
}

void JointBizLogicSS::onJointTypeChanged(JointPanelData& /*data*/) {
    updateAtMouseInstruction();
    refreshJointPreview();
}

// The axis stage with its manipulator, now that the axis is placed.
void JointBizLogicSS::forwardToAxisManipulator() {
    stage_ = stage::AxisManipulator;
    stageTable_.fire(stage::AxisLocation, stage::AxisManipulator, true);
}

void JointBizLogicSS::onAutoAxisChanged(JointPanelData& data) {
    axisPicks_ = {};
    clearAxisLocation();
    backToAxisLocation();
    updateLocationOrientation();
    refreshJointPreview();
    if (data.autoAxis) {
        if (data.autoAppliedMode) {
            notifyDataPropertyChanged(key::ApplyCommand);
        } else if (stage_ == stage::AxisLocation) {
            forwardToAxisManipulator();
        }
    }
    notifyStageButtons();
    updateAxisLocationEnable();
}

void JointBizLogicSS::onAxisLocationChanged(JointPanelData& data) {
    if (stage_ == stage::AxisLocation && data.axisLocationSet && !region1Picks_.empty() &&
        !region2Picks_.empty()) {
        if (data.autoAppliedMode) {
            notifyDataPropertyChanged(key::ApplyCommand);
        } else {
            forwardToAxisManipulator();
        }
        notifyDataPropertyChanged(key::LocationOrientation);
        return;
    }
    if (stage_ == stage::AxisManipulator) {
        axisPicks_ = {};
        refreshJointPreview();
        showAxisManipulator();
        if (data.autoAxis) {
            data.autoAxis = false;
            notifyDataPropertyChanged(key::AutoAxis);
            notifyStageButtons();
        }
    }
    notifyDataPropertyChanged(key::LocationOrientation);
}

void JointBizLogicSS::onAxisOrientationChanged(JointPanelData& /*data*/) {
    refreshJointPreview();
    if (stage_ == stage::AxisManipulator) {
        showAxisManipulator();
    }
}

}  // namespace drovek::vorla::plugin::modeling
