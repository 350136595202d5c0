// Starting the thickness tool, going back to the first stage of its method, switching the method,
// and leaving: each puts the picks, the pick filter, the bodies shown and the colouring into a
// known state.

#include <algorithm>

#include "host/api/base/servicehelper.h"
#include "host/api/commands/geomoperationprogress.h"
#include "host/api/display/autothicknesshelper.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/thickness.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/observers/plugineventmanager.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/eventhandler.h"
#include "plugins/modelingplugin/bizlogic/thickness/autothicknessbizlogic.h"
#include "plugins/modelingplugin/bizlogic/thickness/pickkinds.h"
#include "plugins/modelingplugin/bizlogic/toolkit/hosttransaction.h"

namespace drovek::vorla::plugin::modeling {

namespace panelkeys = host::panelkey::thickness;
using thickness::isAutomaticStage;
using thickness::isFacePairStage;
using thickness::ThicknessStage;

namespace {

Zyn::ZynSequence<std::uint32_t> filterTypes(std::initializer_list<host::SelectFilterType> types) {
    Zyn::ZynSequence<std::uint32_t> out;
    for (const host::SelectFilterType type : types) {
        out.push_back(static_cast<std::uint32_t>(type));
    }
    return out;
}

host::PresentationModel& toolPanel() {
    return *host::IPMAccessManager::instance().getPresentationModel(host::commandname::thickness::Gesture);
}

}  // namespace

void AutoThicknessBizlogic::tellStageHasPicks(bool has) const {
    toolPanel().setPendingTargets(has);
}

// Called on start and on exit, so the range of one run does not carry into the next. The two
// maxima start differently: maxThickness_ from 0, maxThicknessType1_ from -NoRange.
void AutoThicknessBizlogic::resetRange() {
    maxThickness_ = 0.0;
    minThickness_ = NoRange;
    maxThicknessType1_ = -NoRange;
    minThicknessType1_ = NoRange;
}

void AutoThicknessBizlogic::emptyMidFace() {
    midFaceRef_ = host::EntityReference();
}

// Empties the picks of both methods, whichever one is running. pairRestored_ is reset together
// with the top and bottom faces, as in startTool and restartSelection. Measured data and colouring
// are left alone.
void AutoThicknessBizlogic::forgetPicks() {
    solidRefs_.clear();
    midSurfaceRefs_.clear();
    emptyMidFace();
    topFaceRefs_.clear();
    bottomFaceRefs_.clear();
    pairRestored_ = false;
}

// Sets only the filter, the pick mode and the instruction texts. The callers set stage_ and clear
// the picks themselves, and the same holds for setUpMidFacePicking.
void AutoThicknessBizlogic::setUpMidSurfacePicking() {
    using Type = host::SelectFilterType;
    auto& filter = host::SelectFilter::instance();
    filter.initStageFilter(filterTypes({Type::SheetBody, Type::GeneralBody, Type::Face}), true,
                           thickness::filter::MidSurface);
    // Toggle lets several mid-surfaces gather in a list, whereas the face pair method uses Replace
    // because it keeps a single mid face.
    filter.setPickMode(false, host::SelectionChangeMode::Toggle, false);
    host::AtMouseInstruction::instance().showWorkflow(thickness::text::Workflow,
                                                      thickness::text::WorkflowSolids);
    host::AtMouseInstruction::instance().show(thickness::text::PickMidSurfaces, {});
}

// The filter name is a parameter because restartSelection passes a different one from startTool
// and onMethodChanged.
void AutoThicknessBizlogic::setUpMidFacePicking(const char* filterName) {
    auto& filter = host::SelectFilter::instance();
    filter.initStageFilter(filterTypes({host::SelectFilterType::Face}), false, filterName);
    filter.setPickMode(true, host::SelectionChangeMode::Replace, false);
    host::AtMouseInstruction::instance().showWorkflow(thickness::text::Workflow,
                                                      thickness::text::WorkflowFaces);
    host::AtMouseInstruction::instance().show(thickness::text::PickMidFace, {});
}

// Brings the tool to the first stage of the method last chosen in the panel. It does not empty
// solidRefs_, midSurfaceRefs_ or measuredData_, but relies on exitTool having done so at the end
// of the previous run.
AutoThicknessBizlogic::Result AutoThicknessBizlogic::startTool() {
    toggleMeshFaces(true);
    publishSectionViewEvent(true);
    thicknessDisplay_.clear();
    resetRange();
    pendingSheetIds_.clear();
    pendingBodyIds_.clear();
    pendingFacePairs_ = {};
    lastSheetIds_.clear();
    lastBodyIds_.clear();
    emptyMidFace();
    topFaceRefs_.clear();
    bottomFaceRefs_.clear();
    pairRestored_ = false;
    host::AutoThicknessHelper::clearStoredBodyRefs();
    refreshColorRange(false);
    setShowThicknessButtonChecked(false);
    host::SelectFilter::instance().showHideVertex(true);
    host::AutoThicknessHelper::changeElementQualityODMCheck(false);
    tellStageHasPicks(false);
    restoreRenderStyles(host::AutoThicknessHelper::stackRenderStyle(), true);
    setSolidTransparency(thickness::SolidTransparency, true);
    applyStartRenderStyles();
    drawHighlightsOver(true);
    auto& instruction = host::AtMouseInstruction::instance();
    instruction.setInstructionIcon(thickness::InstructionIcon);
    instruction.setErrorIcon(thickness::ErrorIcon);
    // Automatic is preset for the case where the cached property holds no number.
    std::int32_t method = thickness::method::Automatic;
    (void)(getCachedPropertyValue(panelkeys::Method) >>= method);
    if (method == thickness::method::Automatic) {
        stage_ = ThicknessStage::MidSurface;
        setUpMidSurfacePicking();
    } else if (method == thickness::method::FacePairs) {
        stage_ = ThicknessStage::MidFace;
        setUpMidFacePicking(thickness::filter::MidFace);
    }
    // Both methods begin by picking on sheets, so the solids are hidden and the sheets shown
    // whichever branch ran.
    showSolidBodies(false);
    showSheetBodies(true);
    // From here on the object is told about shell section properties. exitTool must remove it with
    // the same entity type, or it would stay registered after the tool is left.
    host::EntityObserverManager::instance().addObserver(this, host::entitytype::ShellSectionProperty);
    return {};
}

// Goes back to the first stage of the current method, keeping the measured data and any thickness
// colouring. Only the picks of that method are dropped, in contrast to onMethodChanged, which
// drops those of both.
AutoThicknessBizlogic::Result AutoThicknessBizlogic::restartSelection() {
    clearPickHighlights();
    restoreRenderStyles(host::AutoThicknessHelper::stackRenderStyle(), false);
    // Only a transparency within the tolerance of 0 is replaced by the tool's own; any other value
    // stands.
    if (std::abs(bodyTransparency_) < thickness::LengthTolerance) {
        setSolidTransparency(thickness::SolidTransparency, false);
    }
    // The colouring is rebuilt from the stored measurements only when none is displayed, so
    // colours already shown are not made twice.
    if (thicknessDisplay_.isEmpty() && !measuredData_.empty()) {
        colourMeasuredData(false);
    }
    hoveredFaceRef_ = host::EntityReference();
    editFaceRef_ = host::EntityReference();
    // When stage_ belongs to neither method, the stage, filter and picks stay as they are, but the
    // bodies shown and the edit panel are still reset below.
    if (isAutomaticStage(stage_)) {
        stage_ = ThicknessStage::MidSurface;
        setUpMidSurfacePicking();
        solidRefs_.clear();
        midSurfaceRefs_.clear();
    } else if (isFacePairStage(stage_)) {
        stage_ = ThicknessStage::MidFace;
        setUpMidFacePicking(thickness::filter::MidFaceOnRestart);
        emptyMidFace();
        topFaceRefs_.clear();
        bottomFaceRefs_.clear();
        pairRestored_ = false;
    }
    showSolidBodies(false);
    showSheetBodies(true);
    tellStageHasPicks(false);
    hideEditPanel(panelkeys::EditThickContainer);
    return {};
}

AutoThicknessBizlogic::Result AutoThicknessBizlogic::onMethodChanged(const std::string& /*key*/,
                                                                     const Zyn::ZynAny_22_3& value) {
    std::int32_t method = 0;
    if (!(value >>= method)) {
        return {};
    }
    // Choosing the method that is already running must return before the clean-up at the end;
    // otherwise setting the same value again would throw away the user's picks.
    if ((method == thickness::method::Automatic && isAutomaticStage(stage_)) ||
        (method == thickness::method::FacePairs && isFacePairStage(stage_))) {
        return {};
    }
    if (method == thickness::method::Automatic) {
        stage_ = ThicknessStage::MidSurface;
        showSolidBodies(false);
        showSheetBodies(true);
        setUpMidSurfacePicking();
        // The options of the method being left are saved before those of the new one are brought
        // back. The other way round, the restored options could be saved under the wrong method.
        host::AutoThicknessHelper::saveLastOpts(thickness::method::FacePairs);
        host::AutoThicknessHelper::restoreLastOpts(thickness::method::Automatic);
    } else if (method == thickness::method::FacePairs) {
        setUpMidFacePicking(thickness::filter::MidFace);
        stage_ = ThicknessStage::MidFace;
        showSolidBodies(false);
        showSheetBodies(true);
        host::AutoThicknessHelper::saveLastOpts(thickness::method::Automatic);
        host::AutoThicknessHelper::restoreLastOpts(thickness::method::FacePairs);
    }
    // Highlights are cleared while the pick lists are still filled, as in restartSelection and
    // exitTool. Once emptied, the lists could no longer tell which entities were highlighted.
    clearPickHighlights();
    forgetPicks();
    tellStageHasPicks(false);
    hideEditPanel(panelkeys::EditThickContainer);
    return {};
}

// Undoes what startTool set up and empties the state that the next start expects to be empty. A
// step added to startTool that changes the host's display, filter or observers needs its
// counterpart here.
AutoThicknessBizlogic::Result AutoThicknessBizlogic::exitTool() {
    // Lives until the method returns, so all the steps below run while it is open.
    const HostTransaction transaction;
    toggleMeshFaces(false);
    publishSectionViewEvent(false);
    hideEditPanel(panelkeys::EditThickContainer);
    refreshColorRange(false);
    clearPickHighlights();
    host::SelectFilter::instance().setPickMode(false, host::SelectionChangeMode::Toggle, false);
    restoreBodyTransparency();
    // This has to be read before the clear on the next line; afterwards the display is empty in
    // every case and the exit event below would never be sent.
    const bool coloured = !thicknessDisplay_.isEmpty();
    thicknessDisplay_.clear();
    setShowThicknessButtonChecked(false);
    host::AutoThicknessHelper::changeElementQualityODMCheck(true);
    if (coloured && isSectionViewShown()) {
        publishThicknessExit();
    }
    host::SelectFilter::instance().showHideVertex(false);
    resetRange();
    host::EntityObserverManager::instance().removeObserver(this, host::entitytype::ShellSectionProperty);
    host::IPMAccessManager::instance()
        .getPresentationModel(panelkeys::PropertyPalette)
        ->setValue(panelkeys::ToolOption, Zyn::ZynAny_22_3(false), true);
    stage_ = ThicknessStage::Idle;
    solidRefs_.clear();
    midSurfaceRefs_.clear();
    pendingSheetIds_.clear();
    pendingBodyIds_.clear();
    pendingFacePairs_ = {};
    lastSheetIds_.clear();
    lastBodyIds_.clear();
    topFaceRefs_.clear();
    bottomFaceRefs_.clear();
    emptyMidFace();
    // This is the point where the measurements are let go; restartSelection depends on them
    // lasting until then.
    measuredData_.clear();
    // Two stacks are unwound: the one held by the helper, which startTool and restartSelection
    // restore from as well, and the tool's own.
    restoreRenderStyles(host::AutoThicknessHelper::stackRenderStyle(), true);
    restoreRenderStyles(toolRenderStyleStack_, true);
    drawHighlightsOver(false);
    // The stages show solids or sheets selectively, so both kinds are turned on again whatever
    // stage the user left from.
    showSolidBodies(true);
    showSheetBodies(true);
    host::AutoThicknessHelper::clearStoredBodyRefs();
    const auto progress = softCast<host::ZynIGeomOperationProgressInterface>(host::getGeomOpeProgress());
    if (!progress.isNull()) {
        progress->setCommand({});
    }
    host::MessageHandler::showMessage(icu::UnicodeString(), host::Severity::Info, false);
    return {};
}

// Without a section view object the answer is no, so callers need no null test of their own.
bool AutoThicknessBizlogic::isSectionViewShown() const {
    return !sectionView_.isNull() && sectionView_->isSectionViewOn();
}

// Sends the started or ended event only while the section view is on. The view is asked anew at
// each call, so the state at that moment decides, not the one at the tool's start.
void AutoThicknessBizlogic::publishSectionViewEvent(bool starting) {
    if (!isSectionViewShown()) {
        return;
    }
    (void)host::PluginEventManager::instance().publishEvent(
        host::EventHandler::getGeomDomainId(),
        starting ? host::EventHandler::GeometryToolStarted : host::EventHandler::GeometryToolEnded,
        Zyn::ZynAny_22_3());
}

void AutoThicknessBizlogic::publishThicknessExit() {
    const Zyn::ZynSequence<std::string> payload{host::thicknesskey::ThicknessExit};
    (void)host::PluginEventManager::instance().publishEvent(host::EventHandler::getODMModeDomainId(),
                                                            host::EventHandler::DisplayModeLeft,
                                                            Zyn::ZynAny_22_3(payload));
}

// The picks' highlights of every channel show through the see-through solids while the tool runs;
// all three channels or none.
void AutoThicknessBizlogic::drawHighlightsOver(bool over) {
    const auto display =
        softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
    if (display.isNull()) {
        return;
    }
    // All adapters are gathered before any is changed. Checking each one inside the setting loop
    // would leave the earlier channels switched when a later one is missing.
    std::vector<Zyn::ZynSmartPointer<host::ZynI3DAttributesAdapterInterface>> adapters;
    for (const std::uint32_t channel : thickness::HighlightChannels) {
        adapters.push_back(display->getHighlightAttributes(channel));
    }
    if (std::any_of(adapters.begin(), adapters.end(), [](const auto& adapter) { return adapter.isNull(); })) {
        return;
    }
    for (const auto& adapter : adapters) {
        adapter->setDrawnOver(over);
    }
}

void AutoThicknessBizlogic::restoreBodyTransparency() {
    const auto display =
        softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
    if (!display.isNull()) {
        // Each body gets back its own saved value. The display takes opacity, so the saved
        // transparency is turned round: 0.3 is written as 0.7.
        for (const auto& [body, transparency] : savedBodyTransparency_) {
            display->setEntitiesDisplayValue(References{body}, 1.0F - transparency);
        }
    }
    savedBodyTransparency_.clear();
    // -1 lies outside the range of a transparency and so marks that none is in force. It is set,
    // and the saved values are dropped, even when there was no display to restore them to.
    bodyTransparency_ = -1.0;
}

}  // namespace drovek::vorla::plugin::modeling
