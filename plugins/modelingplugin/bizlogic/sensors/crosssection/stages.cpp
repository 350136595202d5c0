// What each stage of the cross-section sensor tool shows: the instruction at the mouse, the pick
// filter and mode, the highlights of the targets and of the plane's references, the host's
// selection, and the panel's values a reset takes back.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/xsensorkeys.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/units/unitcodes.h"
#include "plugins/modelingplugin/bizlogic/sensors/crosssection/xsensorbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace panelkey = host::panelkey::xsensor;
using Filter = host::SelectFilterType;

constexpr int TargetsInstruction = 271004;
constexpr int PlaneInstruction = 271005;
constexpr int CloseInstruction = 2;
constexpr const char* ToolIcon = "X-section_sensor_icon.png";
constexpr const char* ToolCursor = "X-section_sensor.cur";
constexpr const char* InstructionIcon = "sim_status_executed_warning.png";
constexpr const char* TargetFilter = "XSensor.Target";
constexpr const char* PlaneFilter = "XSensor.Plane.Feature";
// Targets toggle in the selection; a plane reference is one pick that replaces the last.
constexpr std::int32_t TogglePickMode = 2;
constexpr std::int32_t ReplacePickMode = 4;
constexpr std::int32_t ExclusiveHighlight = static_cast<std::int32_t>(host::HighlightMode::Exclusive);
// The stage properties the panel asks again after each change.
constexpr std::array StageProperties{"Stage", "IsPopulated", "IsActive", "IsEnabled", "TipColor"};
constexpr const char* ApplyEnable = "IsApplyEnable";

// May be null; the highlight methods below test the result and do nothing without a display
// manager.
Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> displayManager() {
    return softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
}

Zyn::ZynSequence<std::uint32_t> types(std::initializer_list<Filter> filters) {
    Zyn::ZynSequence<std::uint32_t> out;
    for (const Filter filter : filters) {
        out.push_back(static_cast<std::uint32_t>(filter));
    }
    return out;
}

}  // namespace

void XSensorBizLogicSS::updateMouseInstruction() {
    auto& instruction = host::AtMouseInstruction::instance();
    // Reads the stored stage and takes no argument, so as a stage action it relies on the table
    // having stored the new stage by the time it runs.
    switch (currentStage) {
        case XSensorStage::Inactive:
            instruction.resetCursor();
            instruction.terminate();
            instruction.close(CloseInstruction);
            host::SelectFilter::instance().cleanHightlights();
            break;
        // Reset sets only the icon and the cursor. The instruction text comes from the stage
        // entered next, within the same call.
        case XSensorStage::Reset:
            instruction.setIcon(ToolIcon);
            instruction.setCursorIcon(ToolCursor);
            break;
        case XSensorStage::SelectTargets:
            instruction.show(TargetsInstruction);
            instruction.setInstructionIcon(InstructionIcon);
            break;
        // DefinePlane and PlacePlane share one instruction.
        default:
            instruction.show(PlaneInstruction);
            instruction.setInstructionIcon(InstructionIcon);
            break;
    }
}

void XSensorBizLogicSS::notifyApplyEnable() {
    panel_.notify(ApplyEnable);
}

void XSensorBizLogicSS::notifyStageProperties() {
    for (const char* key : StageProperties) {
        panel_.notify(key);
    }
}

void XSensorBizLogicSS::initTargetFilter() {
    // The same four types as TargetTypes in picking.cpp, and the two lists must change together: a
    // type allowed only here could be picked, but pickTargets would then drop it.
    host::SelectFilter::instance().initStageFilter(
        types({Filter::Mesh, Filter::Mesh2D, Filter::Mesh3D, Filter::Body}), true, TargetFilter);
    host::SelectFilter::instance().setPickMode(false, TogglePickMode, false);
}

void XSensorBizLogicSS::initPlaneFeatureFilter() {
    // Matches PlaneTypes in picking.cpp for the same reason. The table runs this only on entry
    // from outside the plane stages, so pickPlaneReference calls it again after a pick in
    // PlacePlane.
    host::SelectFilter::instance().initStageFilter(
        types({Filter::Edge, Filter::Face, Filter::Vertex, Filter::AveragePoint}), false, PlaneFilter);
    host::SelectFilter::instance().setPickMode(true, ReplacePickMode, false);
}

void XSensorBizLogicSS::selectTargets() {
    // Replaces the host's selection with the current targets, so coming back to SelectTargets
    // shows the earlier choice again.
    setHostSelection(crossedEntities);
}

void XSensorBizLogicSS::clearTargetSelection() {
    // Empties only what the host shows as selected. crossedEntities is untouched, so the targets
    // survive leaving SelectTargets.
    setHostSelection({});
}

void XSensorBizLogicSS::highlightTargets() {
    // Lit once on entry to the plane stages and kept while the tool moves between DefinePlane and
    // PlacePlane. Targets changed in between are not lit again by this action.
    if (const auto display = displayManager()) {
        display->highlightEntitySequence(planeStagesHighlight, ExclusiveHighlight,
                                         host::PluginHelper::toInstanceEntRefs(crossedEntities));
    }
}

void XSensorBizLogicSS::highlightPlaneReferences() {
    if (const auto display = displayManager()) {
        // Has an index of its own, so a new pick in PlacePlane can clear and relight the
        // references while the targets stay lit.
        display->highlightEntitySequence(stageFourHighlight, ExclusiveHighlight, planeReferences);
    }
}

void XSensorBizLogicSS::markPlaneReferences() {
    if (const auto display = displayManager()) {
        // Despite the index's name, this lights plane references, not targets. It runs on the way
        // from PlacePlane back to SelectTargets, where the placed plane's references stay visible
        // until that stage is left.
        display->highlightEntitySequence(targetHighlight, ExclusiveHighlight, planeReferences);
    }
}

void XSensorBizLogicSS::clearHighlight(std::uint32_t index) {
    if (const auto display = displayManager()) {
        // The display manager takes a list of indices, so a single one is wrapped. Clearing one
        // highlight leaves the other two lit only as long as their indices differ.
        Zyn::ZynSequence<std::uint32_t> indices;
        indices.push_back(index);
        display->clearHighlights(indices, 0);
    }
}

void XSensorBizLogicSS::clearPlaneStagesHighlight() {
    clearHighlight(planeStagesHighlight);
}

void XSensorBizLogicSS::clearStageFourHighlight() {
    clearHighlight(stageFourHighlight);
}

void XSensorBizLogicSS::clearTargetHighlight() {
    clearHighlight(targetHighlight);
}

void XSensorBizLogicSS::dropManipulator() {
    // The manipulator goes together with the preview's plane, section and axes. This runs when
    // PlacePlane is left, ahead of the other stage actions, so none of them meets the old
    // manipulator.
    planeManipulator.reset();
    preview.updateAxes(
        XSectionPreview::PlaneEntity | XSectionPreview::SectionEntity | XSectionPreview::AxesEntity, false);
}

// With automatic apply each sensor starts from an empty plane; with every candidate taken the
// targets are all of them again, else none.
void XSensorBizLogicSS::resetPanelValues(bool clearTargets) {
    if (dataService) {
        // With manual apply the plane values survive a reset, so the next sensor can start from
        // the same location and angles.
        if (dataService->getIsAutoAppliedMode()) {
            resetPanelPlaneValues();
        }
        // Takes the targets from the select-all switch, not from the earlier picks, so a hand-made
        // choice does not survive Reset. Without a data service the old targets stay unless
        // clearTargets is set.
        crossedEntities = dataService->getIsSelectedAll() ? getCutCandidateRefs() : References();
    }
    // Overrides the line above. With select-all on, entering Reset passes false and keeps every
    // candidate, while entering Inactive passes true and ends with none.
    if (clearTargets) {
        crossedEntities.clear();
    }
    // Dropped in every case, so that no hover arrow or highlight is later drawn from references of
    // the previous round.
    hoveredEntities.clear();
    planeReferences.clear();
}

void XSensorBizLogicSS::resetPanelPlaneValues() {
    // Comes before the data service test, so the references are forgotten even when there is no
    // panel data to reset.
    planeReferences.clear();
    if (!dataService) {
        return;
    }
    const Number length(false, 0.0, host::UnitCode::Length);
    const Number angle(false, 0.0, host::UnitCode::Angle);
    // Six separate writes leave the panel half reset in between. The source tag keeps
    // propertyChanged from reacting to those states; a caller that needs another stage sets it
    // afterwards.
    dataService->setXCoord(ToolChangeSource, length);
    dataService->setYCoord(ToolChangeSource, length);
    dataService->setZCoord(ToolChangeSource, length);
    (void)dataService->setAlpha(ToolChangeSource, angle);
    (void)dataService->setBeta(ToolChangeSource, angle);
    (void)dataService->setGamma(ToolChangeSource, angle);
}

}  // namespace drovek::vorla::plugin::modeling
