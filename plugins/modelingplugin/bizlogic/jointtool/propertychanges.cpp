// The joint tool's reactions to its panel: the reaction table, each name with its handler, and the
// handlers of the kind, the automatic axis, the axis point and the axis orientation.

#include "host/api/keys/joints.h"
#include "host/api/panels/atmouseinstruction.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointstages.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace joint;
namespace key = host::panelkey::joint;
using ModelingServiceModule::JointPanelData;

// The source the panel's announcements are run under.
constexpr const char* PanelSource = "JointPanel";

}  // namespace

void JointBizLogicSS::addReactions() {
    using Tool = JointBizLogicSS;
    reactions_.on(key::AutoApplied, onRecord(&Tool::onAutoAppliedModeChanged));
    reactions_.on(key::ApplyCommand, onRecord(&Tool::onApplyCommand));
    reactions_.on(key::Kind, onRecord(&Tool::onJointTypeChanged));
    reactions_.on(key::AutoAxis, onRecord(&Tool::onAutoAxisChanged));
    reactions_.on(key::AxisLocation, onRecord(&Tool::onAxisLocationChanged));
    reactions_.on(key::AxisOrientation, onRecord(&Tool::onAxisOrientationChanged));
}

PanelReactionTable::Reaction JointBizLogicSS::onRecord(PropertyHandler handler) {
    return [this, handler](const std::string& /*key*/) {
        const auto service = lockDataService();
        if (!service) {
            return;
        }
        // The wait cursor shows, and the view and the panels wait, while the handler runs.
        const host::ScopeWait wait;
        (this->*handler)(service->getPanelData());
    };
}

// The panel's notifier hands back the tool's own announcements too ("ApplyCommand" among them),
// and the tool acts on them as on the user's, so every name runs under the panel's source.
void JointBizLogicSS::propertyChanged(std::string name) {
    if (stage_ != stage::Idle) {
        (void)reactions_.react(PanelSource, name);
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
