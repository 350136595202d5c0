// The tool's construction, its stage table and the actions the table runs.

#include "plugins/modelingplugin/bizlogic/constraints/displacementconstraintbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/constraints/picktypes.h"

#include "host/api/base/servicehelper.h"
#include "host/api/connections/connections.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/tools.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/constraints/constraintorientation.h"
#include "plugins/modelingplugin/bizlogic/constraints/constraintpanel.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/pickstate.h"
#include "plugins/modelingplugin/bizlogic/toolkit/toolpanels.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace stagekey = host::panelkey::stagebutton;

using Stage = ConstraintStage;

constexpr const char* RegionFilterName = "DisplacementConstraint.Select.Region";
constexpr const char* RemoteFilterName = "DisplacementConstraint.Select.Remote";
constexpr const char* RegionManipulatorName = "Drovek.Vorla.Modeling.DisplacementConstraint.Region";
constexpr const char* RemoteManipulatorName = "Drovek.Vorla.Modeling.DisplacementConstraint.Remote.Transform";
constexpr const char* RegionManipulatorMode = host::RotateMode;
constexpr const char* RemoteManipulatorMode = host::TranslateRotateMode;
constexpr int RegionManipulatorMessage = 55000;
constexpr int RemoteManipulatorMessage = 55001;
// The at-mouse instructions of the picking stages.
// What the mouse tells the user while the regions or the remote point are awaited, as the tool
// applies by itself or on request.
constexpr int PickRegionsAutoMessage = 51001;
constexpr int PickRegionsMessage = 51002;
constexpr int PickRemoteAutoMessage = 51003;
constexpr int PickRemoteMessage = 51004;
constexpr const char* InstructionIcon = "displacement_constraint.png";
constexpr const char* CoordInputPanel = "DisplacementConstraint";
// The question whether that panel is shown.
constexpr const char* CoordInputPanelShown = "DisplacementConstraint.visibility";

// Positions in highlightIndices. The remote regions are drawn under both RemoteSlot and GlyphSlot,
// so those two are set and cleared as a pair.
enum HighlightSlot : std::size_t { RemoteSlot = 0, RegionSlot = 1, GlyphSlot = 2 };

// The order keys of the stage table: the shared ones, and the tool's own between them.
namespace order {
using stageorder::Clear;
using stageorder::Manipulator;
using stageorder::Panel;
using stageorder::Plain;
using stageorder::Preview;
using stageorder::ReleaseManipulator;
// A stage's pick filter is set before the clearing of the stage it leaves; the regions picked are
// selected just before the stage's plain work.
inline constexpr std::int32_t Filter = Clear + 1;
inline constexpr std::int32_t Select = Plain + 1;
// Leaving the picked regions clears the selection first, as a manipulator is let go.
inline constexpr std::int32_t ClearFirst = ReleaseManipulator;
}  // namespace order

// The stage sets and transitions of the table work on plain numbers, while the rest of the tool
// uses the enum; this is the bridge between them.
constexpr std::int32_t stageNumber(Stage stage) {
    return static_cast<std::int32_t>(stage);
}

constexpr std::int32_t Started = stageNumber(Stage::Started);
constexpr std::int32_t PickRegions = stageNumber(Stage::PickRegions);
constexpr std::int32_t RegionsPicked = stageNumber(Stage::RegionsPicked);
constexpr std::int32_t PickRemote = stageNumber(Stage::PickRemote);
constexpr std::int32_t OrientRegions = stageNumber(Stage::OrientRegions);
constexpr std::int32_t PlaceRemote = stageNumber(Stage::PlaceRemote);

// Can answer an empty pointer, so the callers test it and leave out the highlighting when there is
// no display manager.
Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> displayData() {
    Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> manager;
    manager.narrowFrom(host::ServiceHelper::getDisplayDataManager().target(), false);
    return manager;
}

}  // namespace

// Binds the gestures to the tool's methods, takes the selection id and builds the stage table.
// Several slots share one handler, so a handler cannot tell from being called which slot fired.
DisplacementConstraintBizLogicSS::DisplacementConstraintBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access)
    : RemotePointTool(access) {
    bindHandler(GestureSlot::Start, this, &DisplacementConstraintBizLogicSS::onToolStart);
    bindHandler(GestureSlot::Terminate, this, &DisplacementConstraintBizLogicSS::onToolEnd);
    bindHandler(GestureSlot::Pick, this, &DisplacementConstraintBizLogicSS::onSelection);
    bindHandler(GestureSlot::AreaPick, this, &DisplacementConstraintBizLogicSS::onSelection);
    bindHandler(GestureSlot::ConfirmStage, this, &DisplacementConstraintBizLogicSS::onAdvance);
    // The step-back handler is kept in a member of its own instead of being bound to a slot.
    stepBackHandler_ = bindGestureHandler(this, &DisplacementConstraintBizLogicSS::onBack);
    bindHandler(GestureSlot::CommandWithSelection, this, &DisplacementConstraintBizLogicSS::onApplyRequest);
    bindHandler(GestureSlot::Key, this, &DisplacementConstraintBizLogicSS::onKey);
    bindHandler(GestureSlot::PickList, this, &DisplacementConstraintBizLogicSS::onPanelSwitch);
    bindHandler(GestureSlot::SelectionChanged, this, &DisplacementConstraintBizLogicSS::onPanelSwitch);
    bindHandler(GestureSlot::Drag, this, &DisplacementConstraintBizLogicSS::forwardToManipulator);
    // These four slots count as the same manipulator movement and end in one handler.
    for (const GestureSlot slot : {GestureSlot::ManipulatorStep, GestureSlot::PrimaryClick,
                                   GestureSlot::HandlePress, GestureSlot::TransformHandleRelease}) {
        bindHandler(slot, this, &DisplacementConstraintBizLogicSS::onManipulatorDrag);
    }
    bindHandler(GestureSlot::ManipulatorDragEnd, this, &DisplacementConstraintBizLogicSS::onDragEnd);
    bindHandler(GestureSlot::HandlePick, this, &DisplacementConstraintBizLogicSS::onMouseMove);
    bindHandler(GestureSlot::TransformHandleDrag, this, &DisplacementConstraintBizLogicSS::onMouseMove);
    bindHandler(GestureSlot::PropertyChanged, this, &DisplacementConstraintBizLogicSS::onPanelValue);
    bindHandler(GestureSlot::MouseMove, this, &DisplacementConstraintBizLogicSS::onMouseFollow);
    bindHandler(GestureSlot::Hover, this, &DisplacementConstraintBizLogicSS::onMouseFollow);
    bindHandler(GestureSlot::PreSelection, this, &DisplacementConstraintBizLogicSS::onPreselection);
    bindHandler(GestureSlot::ManipulatorLeave, this, &DisplacementConstraintBizLogicSS::onPickSecondary);
    undoRedoHandler(UndoRedoSlot::UndoOrRedo) =
        bindGestureHandler(this, &DisplacementConstraintBizLogicSS::onUndoRedo);
    // Captures this, so the callback must not be called after the tool is gone.
    editEntityCallback_ = [this](const host::EntityReference& reference) { onEditEntity(reference); };

    Zyn::ZynSmartPointer<host::ISelectionManagerInterface> selection;
    selection.narrowFrom(host::ServiceHelper::getSelectionManager().target(), true);
    // syncSelection passes this id with each selection change, so it has to be set before the
    // first stage action that selects or clears.
    selectionClientId = host::SelectionState::instance().contextId(PluginNamespace);
    // The actions of a stage change come from this table, so it must be filled before the first
    // setStage.
    buildStageTable();
    addReactions();
}

DisplacementConstraintBizLogicSS::~DisplacementConstraintBizLogicSS() = default;

// Stage changes in this code go through here. The table runs the actions that belong to the move,
// and writing stage directly would leave filters, highlights, selection and manipulators as the
// old stage had them.
void DisplacementConstraintBizLogicSS::setStage(Stage next) {
    stageTable_.moveTo(stage, static_cast<std::uint32_t>(next));
}

// The detour through Started matters. From RegionsPicked, a direct move to PickRegions stays
// inside the region stages, so it would neither reset the remote point nor set the region filter
// again. Entering Started does the first, and coming from Started to PickRegions does the second.
void DisplacementConstraintBizLogicSS::restartPicking() {
    setStage(Stage::Started);
    setStage(Stage::PickRegions);
}

// A row applies when the stage left is in its first set and the stage entered is in its second; a
// negated set is every stage outside it. Several rows can apply to one move, and their order keys
// rank them. PickRemote to PlaceRemote, for example, clears the selection, shows the remote
// manipulator and hides the coordinate panel, besides the rows for any move; the remote filter
// stays, since both stages use it.
void DisplacementConstraintBizLogicSS::buildStageTable() {
    using Tool = DisplacementConstraintBizLogicSS;
    const auto action = [this](void (Tool::*operation)(), std::int32_t order) {
        return StageAction::of(this, operation, order);
    };
    const StageAction clearSelectionFirst = action(&Tool::clearToolSelection, order::ClearFirst);
    const StageAction clearSelection = action(&Tool::clearToolSelection, order::Clear);
    const StageStateSet any = StageStateSet::anyState();
    // The sets overlap on purpose: PickRegions belongs to both the region stages and the start
    // stages, so entering it can trigger rows of either.
    const StageStateSet remoteStages = StageStateSet{PickRemote, OrientRegions, PlaceRemote};
    const StageStateSet regionStages = StageStateSet{PickRegions, RegionsPicked};
    const StageStateSet startStages = StageStateSet{Started, PickRegions};

    auto& t = stageTable_;
    // Applies only when the remote stages are entered from outside. A move between two of them,
    // such as PickRemote to OrientRegions, does not highlight again.
    t.addTransition(!remoteStages, remoteStages, action(&Tool::highlightRemoteStage, order::Plain));
    t.addTransition(remoteStages, !remoteStages, action(&Tool::clearRemoteStageHighlights, order::Clear));
    // Only the way back from PlaceRemote highlights the regions in their own slot. Coming back
    // from PickRemote to RegionsPicked shows them through the selection instead.
    t.addTransition(stageNumber(Stage::PlaceRemote), regionStages,
                    action(&Tool::highlightRegionStage, order::Plain));
    t.addTransition(regionStages, !regionStages, action(&Tool::clearRegionStageHighlights, order::Clear));
    t.addTransition(stageNumber(Stage::PickRemote), !StageStateSet(stageNumber(Stage::PickRemote)),
                    clearSelection);
    // Started to PickRegions keeps the regions, since both are start stages, while RegionsPicked
    // to PickRegions empties them. Stepping back to PickRegions therefore means picking anew.
    t.addTransition(!startStages, startStages, action(&Tool::clearRegions, order::Plain));
    // Entering PickRemote drops the remote point whatever stage came before. Code that wants to
    // keep a point already picked has to go straight to PlaceRemote, as stageButtonPressed does.
    t.addTransition(any, StageStateSet{Started, PickRemote}, action(&Tool::resetRemotePick, order::Plain));
    t.addTransition(any, any, action(&Tool::updateMouseInstruction, order::Panel));
    t.addTransition(any, any, action(&Tool::notifyStageProperties, order::Panel));
    t.addTransition(any, any, action(&Tool::notifyApplyEnable, order::Panel));
    // Leaving RegionsPicked empties only the selection in the host. The picked regions stay in
    // picks_, from where selectRegions restores them on return.
    t.addTransition(stageNumber(Stage::RegionsPicked), any, clearSelectionFirst);
    t.addTransition(stageNumber(Stage::PlaceRemote), any, clearSelection);
    t.addTransition(any, stageNumber(Stage::RegionsPicked), action(&Tool::selectRegions, order::Select));
    // Moving between PickRegions and RegionsPicked leaves the filter alone; it is set when the
    // pair is entered from outside.
    t.addTransition(!regionStages, regionStages, action(&Tool::setRegionFilter, order::Filter));
    const StageStateSet remotePicking = StageStateSet{PickRemote, PlaceRemote};
    t.addTransition(!remotePicking, remotePicking, action(&Tool::setRemoteFilter, order::Filter));
    const StageStateSet orient(stageNumber(Stage::OrientRegions));
    t.addTransition(!orient, orient, action(&Tool::showRegionManipulator, order::Manipulator));
    t.addTransition(orient, !orient, action(&Tool::releaseManipulator, order::Manipulator));
    const StageStateSet place(stageNumber(Stage::PlaceRemote));
    t.addTransition(!place, place, action(&Tool::showRemoteManipulator, order::Manipulator));
    // A move from PlaceRemote to OrientRegions matches this release as well as the row that shows
    // the region manipulator; the separate order key keeps the two apart.
    t.addTransition(place, !place, action(&Tool::releaseManipulator, order::ReleaseManipulator));
    // Tied to the start of the tool alone, so the pass through Started in restartPicking does not
    // switch nodes and vertices on again. The row below undoes it when the tool stops.
    t.addTransition(stageNumber(Stage::NotRunning), stageNumber(Stage::Started),
                    action(&Tool::showNodesAndVertices, order::Plain));
    t.addTransition(any, stageNumber(Stage::NotRunning), action(&Tool::hideNodesAndVertices, order::Plain));
    const StageStateSet remotePick(stageNumber(Stage::PickRemote));
    // Covers every way out of PickRemote, so no handler has to remember to take the panel away.
    t.addTransition(remotePick, !remotePick, action(&Tool::hideCoordInputPanel, order::Plain));
    const StageAction glyph = action(&Tool::updateGlyph, order::Preview);
    const StageStateSet pickStage(PickRegions);
    t.addTransition(!pickStage, pickStage, glyph);
    t.addTransition(any, any, glyph);
}

void DisplacementConstraintBizLogicSS::highlightRemoteStage() {
    // There is a manipulator only in some stages, so its highlights are cleared only if it exists.
    if (transform_.get()) {
        transform_.get()->clearAllHighlights();
    }
    if (const auto manager = displayData()) {
        manager->highlightEntitySequence(highlightIndices[RemoteSlot], 0, picks_.remoteRegions);
        manager->highlightEntitySequence(highlightIndices[GlyphSlot], 0, picks_.remoteRegions);
    }
}

void DisplacementConstraintBizLogicSS::clearRemoteStageHighlights() {
    if (const auto manager = displayData()) {
        // Clears both slots that highlightRemoteStage fills; leaving one out would keep the remote
        // regions lit after the stage.
        manager->clearHighlights({highlightIndices[RemoteSlot], highlightIndices[GlyphSlot]}, 0);
    }
}

void DisplacementConstraintBizLogicSS::highlightRegionStage() {
    if (const auto manager = displayData()) {
        manager->highlightEntitySequence(highlightIndices[RegionSlot], 0, picks_.regions);
    }
}

void DisplacementConstraintBizLogicSS::clearRegionStageHighlights() {
    if (const auto manager = displayData()) {
        manager->clearHighlights({highlightIndices[RegionSlot]}, 0);
    }
}

void DisplacementConstraintBizLogicSS::clearRegions() {
    picks_.regions = {};
}

void DisplacementConstraintBizLogicSS::resetRemotePick() {
    picks_.resetRemotePoint();
}

// Runs on any stage change and chooses by the stage current at that moment. Started sets the icon
// and cursor without a text, and the picking stages show a text that depends on whether the tool
// applies by itself.
void DisplacementConstraintBizLogicSS::updateMouseInstruction() {
    auto& instruction = host::AtMouseInstruction::instance();
    const bool automatic = isAutoApplied();
    switch (currentStage()) {
        case Stage::Started:
            instruction.setIcon(InstructionIcon);
            setKindCursor();
            return;
        case Stage::PickRegions:
        case Stage::RegionsPicked:
            setKindCursor();
            instruction.show(automatic ? PickRegionsAutoMessage : PickRegionsMessage);
            return;
        case Stage::PickRemote:
            setKindCursor();
            instruction.show(automatic ? PickRemoteAutoMessage : PickRemoteMessage);
            return;
        // Nothing is done here because showManipulatorAt puts up the instruction of these two
        // stages, and showing another would replace it.
        case Stage::OrientRegions:
        case Stage::PlaceRemote:
            return;
        // Stages not listed, NotRunning among them, take the instruction away and give the cursor
        // back.
        default:
            instruction.close(host::AtMouseInstruction::CloseAll);
            instruction.resetCursor();
            return;
    }
}

void DisplacementConstraintBizLogicSS::notifyStageProperties() {
    panel_.notifyStageButtons();
}

void DisplacementConstraintBizLogicSS::notifyApplyEnable() {
    panel_.notifyApplyEnable();
}

void DisplacementConstraintBizLogicSS::notifyPanel(std::initializer_list<const char*> keys) const {
    for (const char* key : keys) {
        panel_.notify(key);
    }
}

// Replacing the selection with an empty sequence is what clears it.
void DisplacementConstraintBizLogicSS::clearToolSelection() {
    syncSelection({});
}

void DisplacementConstraintBizLogicSS::selectRegions() {
    syncSelection(picks_.regions);
}

// Replaces instead of adding, so the selection under this tool's id ends up exactly as the
// sequence given.
void DisplacementConstraintBizLogicSS::syncSelection(const host::EntityReferenceSequence& entities) {
    host::SelectionState::instance().select(host::SelectionMode::Replace, entities, selectionClientId);
}

void DisplacementConstraintBizLogicSS::setRegionFilter() {
    auto& filter = host::SelectFilter::instance();
    // The remote approach accepts another set of entity types for its regions than the direct one.
    // Without a data service the direct set is used.
    const bool remote = dataService && dataService->isRemoteApproach();
    filter.initStageFilterByID(
        constraintpicks::getPickableTypeIDs(remote ? constraintpicks::RemoteRegionMask
                                                   : constraintpicks::DirectRegionMask),
        true, RegionFilterName);
    // Several entities a pick, each toggled in the selection.
    filter.setPickMode(false, host::SelectionChangeMode::Toggle, true);
}

void DisplacementConstraintBizLogicSS::setRemoteFilter() {
    auto& filter = host::SelectFilter::instance();
    filter.initStageFilterByID(constraintpicks::getPickableTypeIDs(constraintpicks::RemotePointMask), false,
                               RemoteFilterName);
    // One point, the pick replacing the selection.
    filter.setPickMode(true, host::SelectionChangeMode::Replace, false);
}

// Closes the instruction that is still up before showing the manipulator's own, then places the
// manipulator. The two callers differ only in name, mode, message and location.
void DisplacementConstraintBizLogicSS::showManipulatorAt(const char* name, const char* mode, int messageId,
                                                         const Zyn::ZynDouble3DPoint& location) {
    auto& instruction = host::AtMouseInstruction::instance();
    instruction.close(host::AtMouseInstruction::CloseInstruction);
    instruction.show(messageId);
    transform_.show(name, mode, location);
}

// Reads the values whether or not the angles are set, so an unset angle takes part with the value
// it holds. Without a data service the angles are default-made.
host::EulerAngles DisplacementConstraintBizLogicSS::panelAngles() const {
    if (!dataService) {
        return {};
    }
    return {dataService->getAlpha().value.value, dataService->getBeta().value.value,
            dataService->getGamma().value.value};
}

// Uses the same point as snapFrame, so the manipulator stands where the constraint's frame is
// snapped. Regions without points give a default-made point instead.
void DisplacementConstraintBizLogicSS::showRegionManipulator() {
    // Where the glyph stands on the regions, and where every turn of the manipulator ends.
    showManipulatorAt(RegionManipulatorName, RegionManipulatorMode, RegionManipulatorMessage,
                      nearestRegionPoint(picks_.regions).value_or(Zyn::ZynDouble3DPoint{}));
}

// Takes the picked point as it is, so the point must be in picks_ before the tool moves to
// PlaceRemote.
void DisplacementConstraintBizLogicSS::showRemoteManipulator() {
    showManipulatorAt(RemoteManipulatorName, RemoteManipulatorMode, RemoteManipulatorMessage,
                      picks_.remotePoint);
}

void DisplacementConstraintBizLogicSS::releaseManipulator() {
    transform_.release();
}

void DisplacementConstraintBizLogicSS::showNodesAndVertices() {
    host::SelectFilter::instance().showNode(true);
    host::SelectFilter::instance().showHideVertex(true);
}

void DisplacementConstraintBizLogicSS::hideNodesAndVertices() {
    host::SelectFilter::instance().showNode(false);
    host::SelectFilter::instance().showHideVertex(false);
}

// Hide and not Switch: leaving the stage with the panel already away must not bring it up.
void DisplacementConstraintBizLogicSS::hideCoordInputPanel() {
    toolpanels::tellCoordInputPanel(CoordInputPanel, host::panelkey::coordinput::Hide);
}

// A click that picks nothing while the remote point is awaited shows the panel for typing it, or
// takes the panel away again.
Zyn::ZynResult_22_3 DisplacementConstraintBizLogicSS::onPanelSwitch(
    const host::GestureEventParameter& /*event*/, const EntityList& picks) {
    // A missing pick list counts as an empty one. Any real pick, or any stage but PickRemote,
    // leaves the panel as it is.
    if ((picks && picks->count() != 0) || currentStage() != Stage::PickRemote) {
        return {};
    }
    toolpanels::tellCoordInputPanel(CoordInputPanel, host::panelkey::coordinput::Switch);
    return {};
}

bool DisplacementConstraintBizLogicSS::isCoordInputPanelVisible() const {
    return toolpanels::isCoordInputPanelVisible(CoordInputPanelShown, toolpanels::VisibilityAnswer::Flag);
}

// The stage buttons.

std::int32_t DisplacementConstraintBizLogicSS::getCurrentStage() {
    // OrientRegions counts under the regions button here, although the stage table groups it with
    // the remote stages. Stages in which nothing is picked yet also answer the regions button.
    return currentStage() == Stage::PickRemote || currentStage() == Stage::PlaceRemote ? RemoteButton
                                                                                       : RegionsButton;
}

// Moves between the two halves of the tool, and does nothing when the button pressed is that of
// the half already active. With automatic application the buttons have no effect.
void DisplacementConstraintBizLogicSS::stageButtonPressed(std::int32_t index) {
    if (isAutoApplied()) {
        return;
    }
    const Stage now = currentStage();
    if (index == RegionsButton && (now == Stage::PickRemote || now == Stage::PlaceRemote)) {
        // RegionsPicked and not PickRegions, because entering PickRegions from a remote stage
        // would empty the regions the user wants to return to.
        setStage(Stage::RegionsPicked);
    } else if (index == RemoteButton && (now == Stage::PickRegions || now == Stage::RegionsPicked)) {
        // A point already picked leads straight to PlaceRemote; passing through PickRemote would
        // reset it.
        setStage(hasRemotePick() ? Stage::PlaceRemote : Stage::PickRemote);
    }
}

// Drops the picks behind one button. Where that calls for a stage change the table does the
// clearing; where the stage stays, the same work is done by hand.
void DisplacementConstraintBizLogicSS::onStageButtonReset(std::int32_t index) {
    if (isAutoApplied()) {
        return;
    }
    const Stage now = currentStage();
    const bool inRemoteStage = now == Stage::PickRemote || now == Stage::PlaceRemote;
    if (index == RegionsButton) {
        // From RegionsPicked or OrientRegions the move to PickRegions runs clearRegions through
        // the table.
        if (!inRemoteStage) {
            // Picking the regions again starts with none.
            setStage(Stage::PickRegions);
            return;
        }
        // The user is busy with the remote point and stays there, so no transition runs: regions,
        // highlight, button state and glyph are each brought up to date here.
        picks_.regions.clear();
        clearRegionStageHighlights();
        notifyPanel({stagekey::IsPopulated, stagekey::TipColor});
        updateGlyph();
    } else if (index == RemoteButton) {
        // Entering PickRemote resets the point through the table and leaves the tool waiting for a
        // new one.
        if (now == Stage::PlaceRemote) {
            setStage(Stage::PickRemote);
            return;
        }
        // Reached from the region stages too: a remote point picked earlier can be dropped without
        // leaving the regions.
        clearRemoteStageHighlights();
        resetRemotePick();
        notifyPanel({stagekey::IsPopulated, stagekey::TipColor});
    }
}

void DisplacementConstraintBizLogicSS::getStageMessages(Zyn::ZynSequence<std::string>& names) {
    names = {};
    // The direct approach has the regions alone: no stage names.
    if (!dataService || !dataService->isRemoteApproach()) {
        return;
    }
    for (const char* key : {"CONSTRAINT_CREATION_STAGE_1_MSG", "CONSTRAINT_CREATION_STAGE_2_MSG"}) {
        // toUTF8String appends to its argument and returns it, so the string has to be new in each
        // round; a shared one would carry the first name into the second.
        std::string text;
        names.push_back(host::LocalStr(key).getUStr().toUTF8String(text));
    }
}

// Unlike the stage names, both tooltips are given whatever the approach.
void DisplacementConstraintBizLogicSS::getStageTooltips(Zyn::ZynSequence<std::string>& tooltips) {
    tooltips = {};
    for (const char* key : {"ToolTip_ConstraintApproachs_StageButton_Stage0",
                            "ToolTip_ConstraintApproachs_StageButton_Stage1"}) {
        std::string text;
        tooltips.push_back(host::LocalStr(key).getUStr().toUTF8String(text));
    }
}

bool DisplacementConstraintBizLogicSS::isStageEnabled(std::int32_t index) {
    const Stage now = currentStage();
    // Depends on the order of the enum: stages from PickRegions on count as running. A stage added
    // to ConstraintStage has to go on the proper side of PickRegions.
    const bool running = now >= Stage::PickRegions;
    if (index == RegionsButton) {
        return running;
    }
    // The remote button is off while the regions are being oriented, and the regions button stays
    // on. An index that is neither button answers false.
    return index == RemoteButton && running && now != Stage::OrientRegions;
}

// Answers from the picks and not from the stage, so a button stays populated while the user works
// in the other half.
bool DisplacementConstraintBizLogicSS::isStagePopulated(std::int32_t index) {
    if (index == RegionsButton) {
        return !picks_.regions.empty();
    }
    return index == RemoteButton && hasRemotePick();
}

void DisplacementConstraintBizLogicSS::stageButtonsShown() {
    notifyStageProperties();
}

// Only ever hides. With a coordinate system in charge writeOrientation ignores the angles, so
// turning the manipulator would change nothing; when the argument is false the manipulator is left
// as it is and not shown again from here.
void DisplacementConstraintBizLogicSS::applyOrientation(bool usesCoordinateSystem) {
    if (transform_.get() && usesCoordinateSystem) {
        transform_.get()->hide();
    }
}

}  // namespace drovek::vorla::plugin::modeling
