// How the cross-section sensor tool follows its panel: each change the panel tells (but the tool's
// own) is handled one work item later, when the panel holds the value.

#include "host/api/panels/xsensorkeys.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/bizlogic/sensors/crosssection/xsensorbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace panelkey = host::panelkey::xsensor;

}  // namespace

XSensorBizLogicSS::Result XSensorBizLogicSS::propertyChanged(const std::string& source,
                                                             const std::string& key) {
    if (source == ToolChangeSource) {
        return {};
    }
    host::WorkItemManager::instance().push([this, key] { handlePanelValueChanged(key); }, true);
    return {};
}

void XSensorBizLogicSS::handlePanelValueChanged(const std::string& key) {
    if (currentStage_ == XSensorInactive || !dataService_) {
        return;
    }
    if (key == panelkey::SelectedAll) {
        setStage(XSensorReset);
        setStage(XSensorSelectTargets);
        if (dataService_->getIsSelectedAll()) {
            crossedEntities_ = getCutCandidateRefs();
            setStage(planeStage());
        }
    } else if (key == panelkey::XCoord || key == panelkey::YCoord || key == panelkey::ZCoord) {
        onCoordinatesChanged();
    } else if (key == panelkey::Alpha || key == panelkey::Beta || key == panelkey::Gamma) {
        onAnglesChanged();
    } else if (key == panelkey::AutoApplied) {
        restartStages(false);
    }
}

void XSensorBizLogicSS::onCoordinatesChanged() {
    if (!hasPanelLocation()) {
        if (currentStage_ == XSensorPlacePlane) {
            setStage(XSensorDefinePlane);
        }
        return;
    }
    if (currentStage_ == XSensorDefinePlane) {
        if (!dataService_->getIsAutoAppliedMode()) {
            setStage(XSensorPlacePlane);
        } else if (hasAllPanelValues()) {
            (void)apply();
        }
    } else if (currentStage_ == XSensorPlacePlane) {
        updatePlanePreview(true);
    }
}

void XSensorBizLogicSS::onAnglesChanged() {
    if (currentStage_ == XSensorDefinePlane && dataService_->getIsAutoAppliedMode() && hasAllPanelValues()) {
        (void)apply();
    } else if (currentStage_ == XSensorPlacePlane) {
        updatePlanePreview(true);
    }
}

}  // namespace drovek::vorla::plugin::modeling
