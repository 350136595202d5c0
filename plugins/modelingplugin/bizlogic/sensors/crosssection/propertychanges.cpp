// How the cross-section sensor tool follows its panel: each change the panel tells (but the tool's
// own) runs the reaction table one work item later, when the panel holds the value.

#include "host/api/panels/xsensorkeys.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/bizlogic/sensors/crosssection/xsensorbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace panelkey = host::panelkey::xsensor;

}  // namespace

// Returns success at once either way; the reaction runs outside the panel's call, so its outcome
// never reaches the panel.
XSensorBizLogicSS::Result XSensorBizLogicSS::propertyChanged(const std::string& source,
                                                             const std::string& key) {
    // Values the tool writes itself, as resetPanelPlaneValues does, carry this source. Treating
    // them as edits would queue the coordinate reaction, which can change the stage again.
    if (source == ToolChangeSource) {
        return {};
    }
    // The source and key are captured by copy, because the item runs after this call has returned
    // and the caller's strings may be gone by then.
    host::WorkItemManager::instance().push([this, source, key] { handlePanelValueChanged(source, key); },
                                           true);
    return {};
}

void XSensorBizLogicSS::addReactions() {
    reactions_.on(panelkey::SelectedAll, runs(this, &XSensorBizLogicSS::onSelectAllChanged));
    reactions_.on({panelkey::XCoord, panelkey::YCoord, panelkey::ZCoord},
                  runs(this, &XSensorBizLogicSS::onCoordinatesChanged));
    reactions_.on({panelkey::Alpha, panelkey::Beta, panelkey::Gamma},
                  runs(this, &XSensorBizLogicSS::onAnglesChanged));
    // Switching automatic apply either way starts over. With every candidate taken, `false` leads
    // to DefinePlane even if the panel still holds a location.
    reactions_.on(panelkey::AutoApplied, [this](const std::string& /*key*/) { restartStages(false); });
}

void XSensorBizLogicSS::handlePanelValueChanged(const std::string& sender, const std::string& key) {
    // Tested here and not when the item is queued, because the tool may have ended in between. The
    // reactions below use dataService without a test of their own and rely on this one.
    if (currentStage == XSensorStage::Inactive || !dataService) {
        return;
    }
    (void)reactions_.react(sender, key);
}

void XSensorBizLogicSS::onSelectAllChanged() {
    setStage(XSensorStage::Reset);
    setStage(XSensorStage::SelectTargets);
    if (dataService->getIsSelectedAll()) {
        // The targets must be filled before the stage moves on, since entering a plane stage
        // highlights what crossedEntities holds at that moment.
        crossedEntities = getCutCandidateRefs();
        setStage(planeStage());
    }
}

void XSensorBizLogicSS::onCoordinatesChanged() {
    // Without a location there is nothing to place: PlacePlane falls back to DefinePlane, whose
    // transition drops the manipulator. Other stages stay as they are.
    if (!hasPanelLocation()) {
        if (currentStage == XSensorStage::PlacePlane) {
            setStage(XSensorStage::DefinePlane);
        }
        return;
    }
    if (currentStage == XSensorStage::DefinePlane) {
        // A location typed in DefinePlane moves a manual tool on to PlacePlane. With automatic
        // apply the stage stays, and Apply runs only once hasAllPanelValues agrees.
        if (!dataService->getIsAutoAppliedMode()) {
            setStage(XSensorStage::PlacePlane);
        } else if (hasAllPanelValues()) {
            (void)apply();
        }
    } else if (currentStage == XSensorStage::PlacePlane) {
        updatePlanePreview(true);
    }
}

void XSensorBizLogicSS::onAnglesChanged() {
    // Angles alone never change the stage; in DefinePlane with manual apply they have no effect
    // here until a location moves the tool on.
    if (currentStage == XSensorStage::DefinePlane && dataService->getIsAutoAppliedMode() &&
        hasAllPanelValues()) {
        (void)apply();
    } else if (currentStage == XSensorStage::PlacePlane) {
        updatePlanePreview(true);
    }
}

}  // namespace drovek::vorla::plugin::modeling
