// What a pick and a hover mean to the point-sensor tool in each stage, the pick filter, instruction
// and cursor of the stages, and the host's selection kept equal to the picked region.

#include <set>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/display/highlightentity.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/keys/mesh.h"
#include "host/api/keys/sensors.h"
#include "host/api/loads/regions.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/pointsensorkeys.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/session/icmhelper.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/gesture/entityconversion.h"
#include "plugins/modelingplugin/bizlogic/sensors/pointsensorbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// Turns picks and hovers into the sensor's region, kept in `regionEntities_`, and shows the user
// what each stage expects. `enterRegionSelecting` sets what can be picked, `previewHover` shows
// what a click would give, and `selectRegion` stores the picked list and then either applies at
// once or moves the tool on to orienting. An emptied region leads back to `SensorRegionPick`. The
// host's selection is a separate copy of the region, which the sync methods bring into line when
// they are called.
constexpr const char* RegionFilter = "POINTSENSOR.REGION_SELECTING";
constexpr const char* ToolIcon = "PointSensor.png";
constexpr const char* WarningIcon = "sim_status_executed_warning.png";
constexpr const char* StartCursor = "sensor_cursor.cur";
constexpr int AutoApplyInstruction = 270005;
constexpr int ManualApplyInstruction = 270006;
constexpr unsigned PartReductionText = 270013;
// How the region pick changes the selection, and how the host's selection is replaced.
constexpr std::int32_t RegionPickMode = 4;
constexpr std::int32_t SelectionReplace = 4;
constexpr std::int32_t HighlightOff = 1;
// The codes run opposite to a boolean: 0 switches the highlight on and 1 switches it off, so a
// flag cannot be passed in their place.
constexpr std::int32_t HighlightOn = 0;
constexpr std::uint32_t SelectionHighlight = 0;
// The preview's colour once the cursor has left; while something is hovered the preview is white.
constexpr std::uint32_t Magenta = 0xFF00FF;

// The test for what a region may consist of: `selectRegion` applies it to the picks,
// `previewHover` to the first hovered entity.
bool isNodeOrVertex(const host::EntityReference& reference) {
    return host::SelectFilter::isVertex(reference) || host::SelectFilter::isNode(reference);
}

}  // namespace

// Both conditions must hold. In this state `canApply` refuses and the instruction at the mouse
// becomes a warning.
bool PointSensorBizLogicSS::isPartReducedPostMode() const {
    const auto& mode = host::ICMHelper::instance();
    return mode.isInPostMode() && mode.isCurrentScenarioPartReductionEnable();
}

bool PointSensorBizLogicSS::canApply() {
    if (isPartReducedPostMode()) {
        return false;
    }
    // In automatic mode the region itself is tested, since `selectRegion` then applies straight
    // from the picking stage without moving to a later one. In manual mode the stage tells that a
    // region has been picked.
    if (dataService_ && dataService_->getIsAutoAppliedMode()) {
        return !regionEntities_.empty();
    }
    return currentStage_ == SensorRegionPicked || currentStage_ == SensorOrienting;
}

void PointSensorBizLogicSS::showPickableTopology() {
    host::SelectFilter::instance().showNode(true);
    // In post mode vertices are left as they are, here and in `hidePickableTopology`, just as the
    // pick filter leaves them out.
    if (!host::ICMHelper::instance().isInPostMode()) {
        host::SelectFilter::instance().showHideVertex(true);
    }
}

void PointSensorBizLogicSS::hidePickableTopology() {
    host::SelectFilter::instance().showNode(false);
    if (!host::ICMHelper::instance().isInPostMode()) {
        host::SelectFilter::instance().showHideVertex(false);
    }
}

void PointSensorBizLogicSS::enterRegionSelecting() {
    Zyn::ZynSequence<std::uint32_t> types;
    types.push_back(host::filterTypeId(icu::UnicodeString(host::entitytype::FEMNode)));
    if (!host::ICMHelper::instance().isInPostMode()) {
        types.push_back(host::filterTypeId(icu::UnicodeString(host::GeometryTypeKeys::Vertex)));
    }
    // Sensors and their glyphs pass the filter so that a double click can open one for modifying;
    // `selectRegion` turns them away as region picks.
    types.push_back(host::filterTypeId(icu::UnicodeString(host::entitytype::PointSensor)));
    types.push_back(host::filterTypeId(icu::UnicodeString(host::sensortype::PointSensorGlyph)));
    auto& filter = host::SelectFilter::instance();
    filter.initStageFilterByID(types, false, RegionFilter);
    filter.setPickMode(true, RegionPickMode, false);
}

void PointSensorBizLogicSS::announceApplyEnable() {
    panel_.notifyApplyEnable();
}

void PointSensorBizLogicSS::showApplyModeInstruction() {
    auto& instruction = host::AtMouseInstruction::instance();
    // Part reduction is tested first because it rules out applying in both modes; neither of the
    // two normal instructions would then be true.
    if (isPartReducedPostMode()) {
        instruction.setInstructionIcon(WarningIcon);
        instruction.show(static_cast<int>(PartReductionText));
        host::MessageHandler::showMessage(PartReductionText, host::Severity::Error);
        return;
    }
    instruction.setInstructionIcon(ToolIcon);
    const bool automatic = dataService_ && dataService_->getIsAutoAppliedMode();
    instruction.show(automatic ? AutoApplyInstruction : ManualApplyInstruction);
}

void PointSensorBizLogicSS::showStageInstruction() {
    auto& instruction = host::AtMouseInstruction::instance();
    switch (currentStage_) {
        // Undoes what the other stages put at the mouse, the start cursor included, and clears the
        // filter's highlights as well.
        case SensorToolIdle:
            instruction.resetCursor();
            instruction.terminate();
            instruction.close(host::AtMouseInstruction::CloseAll);
            host::SelectFilter::instance().cleanHightlights();
            break;
        case SensorToolStarting:
            instruction.setCursorIcon(StartCursor);
            break;
        case SensorRegionPick:
        case SensorRegionPicked:
            showApplyModeInstruction();
            break;
        default:
            break;
    }
}

// The picked list replaces the region; it is not added to it. An empty list therefore means that
// the user has deselected everything.
PointSensorBizLogicSS::Result PointSensorBizLogicSS::selectRegion(const Event& /*event*/,
                                                                  const EntityList& picked) {
    const References picks = entRefListToSeq(picked);
    // One entity of another kind rejects the whole list: two nodes and a sensor glyph leave the
    // region and the stage unchanged. An empty list passes, so that the stages below can handle
    // it.
    for (const auto& pick : picks) {
        if (!isNodeOrVertex(pick)) {
            return {};
        }
    }
    switch (currentStage_) {
        case SensorRegionPick:
        case SensorEditRestoring:
            regionEntities_ = picks;
            if (regionEntities_.empty()) {
                return {};
            }
            // Automatic mode skips the orienting stage: the preview is cleared and the sensor is
            // made from this pick.
            if (dataService_ && dataService_->getIsAutoAppliedMode()) {
                preview_.clear();
                preview_.updateLabel(false);
                (void)apply();
                return {};
            }
            break;
        // Here only the region is exchanged; a pick that is not empty leaves the stage as it is.
        case SensorRegionPicked:
            regionEntities_ = picks;
            if (regionEntities_.empty()) {
                setStage(SensorRegionPick);
            }
            return {};
        case SensorOrienting:
            regionEntities_ = picks;
            if (regionEntities_.empty()) {
                setStage(SensorRegionPick);
                return {};
            }
            break;
        default:
            return {};
    }
    // Reached from picking, from restoring an edited sensor and from orienting. Even a region
    // changed while orienting goes through `SensorRegionPicked` again, so both stages are entered
    // with the new entities.
    setStage(SensorRegionPicked);
    setStage(SensorOrienting);
    showRegionInPreview(regionEntities_);
    return {};
}

void PointSensorBizLogicSS::showRegionInPreview(const References& region) {
    preview_.setSecondaryPoints(host::RegionHelper::getRegionPoints(region));
    preview_.setLabel(buildChannelLabel());
    preview_.updateMaker(false, true);
    preview_.updateLabel(true);
}

PointSensorBizLogicSS::Result PointSensorBizLogicSS::previewHover(const Event& /*event*/,
                                                                  const References& hovered) {
    // Stored before the stage is tested, so the member follows the cursor in stages that show no
    // hover preview too.
    hoverEntities_ = hovered;
    if (currentStage_ != SensorRegionPick && currentStage_ != SensorRegionPicked) {
        return {};
    }
    if (!hovered.empty()) {
        if (!isNodeOrVertex(hovered[0])) {
            return {};
        }
        // The proposal is the region as a click would leave it, with the hovered entity toggled.
        // With A and B picked, hovering B proposes A alone, and hovering C proposes A, B and C.
        // `regionEntities_` itself stays unchanged.
        References proposal;
        bool present = false;
        for (const auto& each : regionEntities_) {
            if (each == hovered[0]) {
                present = true;
            } else {
                proposal.push_back(each);
            }
        }
        if (!present) {
            proposal.push_back(hovered[0]);
        }
        const auto points = host::RegionHelper::getRegionPoints(proposal);
        preview_.setSecondaryPoints(points);
        (void)placePreviewFrame(host::RegionHelper::getNearestPoint(points));
        preview_.setColor(White);
        preview_.setLabel(buildChannelLabel());
        preview_.updateMaker(true, true);
        preview_.updateGraphs(true, true);
        preview_.updateLabel(true);
        return {};
    }
    // The cursor is over nothing, so the proposal gives way to the region actually picked, or to
    // an empty preview if there is none.
    preview_.setColor(Magenta);
    if (regionEntities_.empty()) {
        preview_.clear();
        preview_.updateLabel(false);
        return {};
    }
    const auto points = host::RegionHelper::getRegionPoints(regionEntities_);
    showRegionInPreview(regionEntities_);
    if (!points.empty()) {
        (void)placePreviewFrame(host::RegionHelper::getNearestPoint(points));
        preview_.updateGraphs(false, true);
    }
    return {};
}

void PointSensorBizLogicSS::syncHostSelection(const References& list) {
    const auto selection =
        strictCast<host::ISelectionManagerInterface>(host::ServiceHelper::getSelectionManager());
    const References current = host::EntConvert::toEntRefSeq(selection->getSelection());
    // Compared as sets, so order and duplicates do not count: A, B equals B, A, A. An equal
    // selection is not issued again.
    if (std::set<host::EntityReference>(current.begin(), current.end()) ==
        std::set<host::EntityReference>(list.begin(), list.end())) {
        return;
    }
    selection->selectEntities(SelectionReplace, strictCast<host::IEntityReferenceConstListInterface>(
                                                    host::EntConvert::toEntRefList(list)));
    if (const auto display =
            softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager())) {
        // `current` was read before the selection was replaced, so it names the old entities. They
        // are switched off first; in the reverse order an entity in both lists would end up
        // without its highlight.
        display->highlightEntitySequence(SelectionHighlight, HighlightOff, current);
        display->highlightEntitySequence(SelectionHighlight, HighlightOn, list);
    }
}

void PointSensorBizLogicSS::clearHostSelection() {
    // Only the host's selection is emptied; the picked region stays, so
    // `syncHostSelectionToRegion` can bring it back.
    syncHostSelection({});
}

// Back from the manipulator, the host's selection shows the picked region again.
void PointSensorBizLogicSS::syncHostSelectionToRegion() {
    syncHostSelection(regionEntities_);
}

// A new sensor's pick starts from no region.
void PointSensorBizLogicSS::clearRegionEntities() {
    // The host's selection and the preview are not touched here.
    regionEntities_.clear();
}

// True only if at least one reference has a part and all parts found are the same. References
// without a part are skipped, so P, none, P gives P, while an empty list gives false. For P, Q the
// result is false although `part` still holds P, so the return value must be checked before `part`
// is used.
bool PointSensorBizLogicSS::findCommonPart(const References& references, EntityPointer& part) const {
    part.release();
    for (const auto& reference : references) {
        const EntityPointer found = host::DisplayNodeManager::instance().getCurrentPart(reference);
        if (!found) {
            continue;
        }
        if (!part) {
            part = found;
        } else if (part.target() != found.target()) {
            return false;
        }
    }
    return static_cast<bool>(part);
}

}  // namespace drovek::vorla::plugin::modeling
