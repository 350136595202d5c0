// How the point-sensor tool follows its panel: the apply mode restarts the pick, the angles turn
// the manipulator and the preview's frame, and the channels rewrite the preview's label.

#include "host/api/panels/pointsensorkeys.h"
#include "plugins/modelingplugin/bizlogic/sensors/pointsensorbizlogicss.h"

namespace drovek::vorla::plugin::modeling {

namespace {
namespace key = host::panelkey::pointsensor;
}  // namespace

void PointSensorBizLogicSS::addReactions() {
    reactions_.on(key::AutoApplied, [this](const std::string& /*key*/) { onApplyModeChanged(); });
    reactions_.on(key::Approach, [this](const std::string& /*key*/) { setStage(SensorRegionPick); });
    reactions_.on({key::Alpha, key::Beta, key::Gamma},
                  [this](const std::string& /*key*/) { onPanelAnglesChanged(); });
    reactions_.on(
        {key::Translational, key::XSet, key::YSet, key::Z, key::Rotational, key::RX, key::RY, key::RZ},
        [this](const std::string& /*key*/) { onChannelsChanged(); });
}

void PointSensorBizLogicSS::onApplyModeChanged() {
    showApplyModeInstruction();
    if (!editedSensor_) {
        setStage(SensorToolStarting);
        setStage(SensorRegionPick);
    }
}

void PointSensorBizLogicSS::onPanelAnglesChanged() {
    const host::UTMPosition panel = panelPosition();
    if (manipulator_) {
        host::UTMPosition position = manipulator_->getPosition();
        const host::EulerAngles angles = panel.getEulerAngle();
        position.setEulerAngle(angles.alpha, angles.beta, angles.gamma);
        manipulator_->setPosition(position);
    }
    preview_.setFrame(panel.getAxialX(), panel.getAxialY(), panel.getAxialZ());
    preview_.updateGraphs(false, true);
}

void PointSensorBizLogicSS::onChannelsChanged() {
    preview_.setLabel(buildChannelLabel());
    preview_.updateLabel(true);
}

}  // namespace drovek::vorla::plugin::modeling
