// The joint tool's side of its panel: the values it derives from the picks (whether Apply can run,
// whether the axis can be placed, the sides' distribution, the axis point and orientation), the
// announcements of the stage buttons, and the axis point kept in the panel's record.

#include <cmath>

#include "host/api/keys/joints.h"
#include "host/api/loads/locationhelper.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointstages.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace joint;
namespace key = host::panelkey::joint;
using ModelingServiceModule::JointPanelData;

// A coordinate from the panel or a manipulator that differs by less is no change.
constexpr double SamePlaceTolerance = 5e-9;
// A side's one point this near the axis point, in each coordinate, stands on the axis.
constexpr double OnAxisTolerance = 1e-4;
constexpr const char* StageKeys[] = {"Stages", "IsPopulated", "IsActive", "IsEnabled", "TipColor"};

bool onAxis(const JointBizLogicSS::References& side, const double (&axis)[3]) {
    if (side.size() != 1) {
        return false;
    }
    const auto at = host::LocationHelper::getLocation(side[0]);
    if (!at) {
        return false;
    }
    const double place[] = {at->x, at->y, at->z};
    for (std::size_t i = 0; i < std::size(place); ++i) {
        if (std::abs(place[i] - axis[i]) >= OnAxisTolerance) {
            return false;
        }
    }
    return true;
}

}  // namespace

void JointBizLogicSS::updateApplyEnable() {
    const auto service = lockDataService();
    if (!service) {
        return;
    }
    JointPanelData& data = service->getPanelData();
    data.applyEnabled =
        !region1Picks_.empty() && !region2Picks_.empty() && data.axisLocationSet && !data.autoAppliedMode;
    notifyDataPropertyChanged(key::ApplyEnable);
}

void JointBizLogicSS::updateAxisLocationEnable() {
    const auto service = lockDataService();
    if (!service) {
        return;
    }
    JointPanelData& data = service->getPanelData();
    data.axisLocationEnabled = !data.autoAxis || stage_ == stage::AxisManipulator;
    notifyDataPropertyChanged(key::AxisLocationEnable);
}

void JointBizLogicSS::updateDistributionMode() {
    const auto service = lockDataService();
    if (!service || !service->getPanelData().axisLocationSet) {
        return;
    }
    JointPanelData& data = service->getPanelData();
    data.side1None = onAxis(region1Picks_, data.axisLocation);
    data.side2None = onAxis(region2Picks_, data.axisLocation);
    notifyDataPropertyChanged(key::DistributionMode);
}

void JointBizLogicSS::setAxisLocation(const Zyn::ZynDouble3DPoint& point) {
    const auto service = lockDataService();
    if (!service) {
        return;
    }
    JointPanelData& data = service->getPanelData();
    const double given[] = {point.x, point.y, point.z};
    for (std::size_t i = 0; i < std::size(given); ++i) {
        if (std::abs(given[i] - data.axisLocation[i]) >= SamePlaceTolerance) {
            data.axisLocation[i] = given[i];
        }
    }
    data.axisLocationSet = true;
    notifyDataPropertyChanged(key::LocationOrientation);
}

void JointBizLogicSS::clearAxisLocation() {
    const auto service = lockDataService();
    if (!service) {
        return;
    }
    service->getPanelData().axisLocationSet = false;
    notifyDataPropertyChanged(key::LocationOrientation);
}

void JointBizLogicSS::notifyStageButtons() {
    for (const char* name : StageKeys) {
        notifyDataPropertyChanged(name);
    }
}

}  // namespace drovek::vorla::plugin::modeling
