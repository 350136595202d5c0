// The tool's construction, its stage table, the actions the table runs and the stage buttons.

#include "plugins/modelingplugin/bizlogic/loads/enforcedmotion/enforcedmotionbizlogicss.h"

#include <set>
#include <string_view>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/tools.h"
#include "host/api/loads/nodetie.h"
#include "host/api/messages/localstr.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/api/iw2coordinputpaneldsinterface.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/loads/enforcedmotion/motionpanel.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/pickstate.h"
#include "plugins/modelingplugin/bizlogic/toolkit/toolpanels.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace stagekey = host::panelkey::stagebutton;

using Stage = MotionStage;
using S = StageStateSet;

// The order keys of the stage table: the shared ones, and the tool's own between them.
namespace order {
using stageorder::Clear;
using stageorder::Manipulator;
using stageorder::Panel;
using stageorder::Preview;
using stageorder::ReleaseManipulator;
// The regions picked are selected after the panel has its stage.
inline constexpr std::int32_t Select = Panel - 1;
// The graphs flag of the preview is set before it is drawn, the arrows are shown after.
inline constexpr std::int32_t GraphFlag = Preview + 1;
// Actions with a larger key run earlier. If `Preview` were 5, the graphs flag would be set at 6,
// the preview drawn at 5 and the arrows shown at 4.
inline constexpr std::int32_t Arrows = Preview - 1;
// Whether the region stage was entered is forgotten after everything else has read it.
inline constexpr std::int32_t Last = -20;
}  // namespace order

S stages(std::initializer_list<Stage> list) {
    return S::of(list);
}

// These names are also the lookup keys of `StageFilters`: `setStageFilter` compares their text,
// and a name without a row there changes nothing.
constexpr const char* RemoteFilter = "EnforcedMotion.Select.Remote";
constexpr const char* RegionGlyphFilter = "EnforcedMotion.Select.Region.Glyph";
constexpr const char* RegionArrowFilter = "EnforcedMotion.Select.Region.Manipulator";
constexpr const char* RegionTransformFilter = "EnforcedMotion.Select.Region.Transform";
constexpr const char* RemoteGlyphFilter = "EnforcedMotion.Select.Remote.Glyph";
constexpr const char* RemoteArrowFilter = "EnforcedMotion.Select.Remote.Manipulator";
constexpr const char* RemoteTransformFilter = "EnforcedMotion.Select.Remote.Transform";
constexpr const char* CoordInputPanel = "EnforcedMotion";
// The question whether that panel is shown.
constexpr const char* CoordInputPanelShown = "EnforcedMotion.visibility";
// The highlight style of the tool's picks, and the selection kind of its own selection.
constexpr std::int32_t PickHighlightStyle = 4;
// The same number serves `syncSelection` as the id under which it highlights and clears the
// selected entities.
constexpr std::int32_t ToolSelectionIndex = 0;

// The at-mouse instructions of the picking stages, by approach and mode.
constexpr int AutoRegionInstruction = 53001;
constexpr int ManualRegionInstruction = 53002;
constexpr int AutoRemoteInstruction = 53003;
constexpr int ManualRemoteInstruction = 53004;
constexpr const char* ToolIcon = "enforcedD.png";
constexpr const char* ToolCursor = "motion_cursors.cur";
constexpr const char* TransformErrorIcon = "sim_status_executed_warning.png";
constexpr int CloseInstruction = 2;

// A pick filter: the pick kinds it lets through, its flag and its pick mode.
struct StageFilter {
    const char* name;
    // `pickableTypeIds` turns the mask into the entity type ids that the selection filter takes.
    std::uint16_t mask;
    bool flag;
    // A pick takes one entity.
    bool singlePick;
    // Handed to `setPickMode` between `singlePick` and `modeFlag`; the three are set together
    // whenever the row is used.
    std::int32_t changeMode;
    bool modeFlag;
};

// Rows may share a mask and still differ by name, as the transform and glyph filters of the
// regions do. The first row is the one that allows several entities in a pick, for the regions of
// a remote motion.
constexpr StageFilter StageFilters[] = {
    {"EnforcedMotion.Select.Region.Remote", 0x4007, true, false, 2, true},
    {"EnforcedMotion.Select.Region.Direct", 0xC001, false, true, 4, false},
    {RemoteFilter, 0x0030, false, true, 4, false},
    {RegionTransformFilter, 0xC189, false, true, 4, false},
    {RemoteTransformFilter, 0x01B8, false, true, 4, false},
    {RegionGlyphFilter, 0xC189, false, true, 4, false},
    {RemoteGlyphFilter, 0x01B8, false, true, 4, false},
    {RegionArrowFilter, 0xFF89, false, true, 4, false},
    {RemoteArrowFilter, 0x3FB8, false, true, 4, false},
};
// This constant and the next take their names by position, so the first two rows must keep their
// places; a row inserted before them would give the region stages the wrong filter.
constexpr const char* RemoteRegionFilter = StageFilters[0].name;
constexpr const char* DirectRegionFilter = StageFilters[1].name;

// The stage table and `currentStage_` work with plain integers, so stages pass through here on
// their way in.
constexpr std::int32_t number(Stage stage) {
    return static_cast<std::int32_t>(stage);
}

// The cast gives null when the manager lacks this interface; the callers test for that before they
// highlight or clear.
Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> displayData() {
    return softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
}

}  // namespace

EnforcedMotionBizLogicSS::EnforcedMotionBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access)
    : RemotePointTool(access), session_(this) {
    // Several gestures share a handler: single, area and list picks go to `onGlyphEvent`, a
    // manipulator step and a primary click to `onPick`, a handle pick and a handle release to
    // `onTransformPick`. A change in one of these reaches all its gestures.
    bindHandler(GestureSlot::Start, this, &EnforcedMotionBizLogicSS::onToolStarted);
    bindHandler(GestureSlot::Terminate, this, &EnforcedMotionBizLogicSS::onToolFinished);
    bindHandler(GestureSlot::Pick, this, &EnforcedMotionBizLogicSS::onGlyphEvent);
    bindHandler(GestureSlot::AreaPick, this, &EnforcedMotionBizLogicSS::onGlyphEvent);
    bindHandler(GestureSlot::SelectionChanged, this, &EnforcedMotionBizLogicSS::onEventType31);
    bindHandler(GestureSlot::PickList, this, &EnforcedMotionBizLogicSS::onGlyphEvent);
    bindHandler(GestureSlot::ConfirmStage, this, &EnforcedMotionBizLogicSS::onEventType5Sub2);
    stepBackHandler_ = bindGestureHandler(this, &EnforcedMotionBizLogicSS::onStageBack);
    bindHandler(GestureSlot::CommandWithSelection, this, &EnforcedMotionBizLogicSS::onApplyCode);
    bindHandler(GestureSlot::Key, this, &EnforcedMotionBizLogicSS::onEventType1);
    bindHandler(GestureSlot::Drag, this, &EnforcedMotionBizLogicSS::onEventType2);
    bindHandler(GestureSlot::HandlePick, this, &EnforcedMotionBizLogicSS::onTransformPick);
    bindHandler(GestureSlot::ManipulatorDragEnd, this, &EnforcedMotionBizLogicSS::onDrag);
    bindHandler(GestureSlot::ManipulatorStep, this, &EnforcedMotionBizLogicSS::onPick);
    bindHandler(GestureSlot::PrimaryClick, this, &EnforcedMotionBizLogicSS::onPick);
    bindHandler(GestureSlot::TransformHandlePress, this, &EnforcedMotionBizLogicSS::onEventType13);
    bindHandler(GestureSlot::TransformHandleDrag, this, &EnforcedMotionBizLogicSS::onEventType14);
    bindHandler(GestureSlot::TransformHandleRelease, this, &EnforcedMotionBizLogicSS::onTransformPick);
    bindHandler(GestureSlot::MouseMove, this, &EnforcedMotionBizLogicSS::onEventType7);
    bindHandler(GestureSlot::Hover, this, &EnforcedMotionBizLogicSS::onHover);
    bindHandler(GestureSlot::PreSelection, this, &EnforcedMotionBizLogicSS::onPrePick);
    // Both callbacks capture `this`, so whoever is given one must let go of it before the tool is
    // destroyed.
    editEntityCallback_ = [this](const host::EntityReference& reference) { onEditEntity(reference); };
    valuesCallback_ = [this](const Zyn::CmdParameters& values) { onPanelValues(values); };
    bindHandler(GestureSlot::ManipulatorLeave, this, &EnforcedMotionBizLogicSS::onPickSecondary);
    bindHandler(GestureSlot::SnappedPick, this, &EnforcedMotionBizLogicSS::onEventCode103);
    bindHandler(GestureSlot::PropertyChanged, this, &EnforcedMotionBizLogicSS::onPanelValue);
    undoRedoHandler(UndoRedoSlot::UndoOrRedo) =
        bindGestureHandler(this, &EnforcedMotionBizLogicSS::onUndoRedoEvent);

    // `syncSelection` passes this id with its selections, so it has to be known before the first
    // stage change.
    selectionContextId_ = host::SelectionState::instance().contextId(PluginNamespace);
    // The table must be complete before a stage is set, because the work of a stage change is done
    // by its actions. They capture `this` as well.
    buildStageTable();
    addReactions();
}

EnforcedMotionBizLogicSS::~EnforcedMotionBizLogicSS() = default;

void EnforcedMotionBizLogicSS::setStage(Stage next) {
    // Moving through the table runs the actions that match the change; assigning `currentStage_`
    // directly would skip highlights, filters, panel updates and manipulators.
    stageTable_.moveTo(currentStage_, number(next));
}

// The detour through `Starting` is needed. Going from `RegionsPicked` straight to `PickRegions`
// would empty the regions but keep the remote point, which is reset on entering `NotRunning`,
// `Starting` or `PickRemote`. It also makes a restart from `PickRegions` count as entering that
// stage again.
void EnforcedMotionBizLogicSS::restartStages() {
    setStage(Stage::Starting);
    setStage(Stage::PickRegions);
}

// Without a data service this and `isRemoteApproach` answer false, so the tool then behaves as a
// manual, direct one.
bool EnforcedMotionBizLogicSS::isAutoApplied() const {
    return dataService_ && dataService_->isAutoAppliedMode();
}

bool EnforcedMotionBizLogicSS::isRemoteApproach() const {
    return dataService_ && dataService_->isRemoteApproach();
}

// The transitions run in the order they are added among actions of one order, so the three parts
// of the table are added one after the other.
void EnforcedMotionBizLogicSS::buildStageTable() {
    addPickTransitions();
    addFilterTransitions();
    addViewTransitions();
}

void EnforcedMotionBizLogicSS::addPickTransitions() {
    using Tool = EnforcedMotionBizLogicSS;
    const S any = S::anyState();
    // This set takes in every stage in which the regions are shown by the tool's own highlight
    // instead of by the selection; `remoteShown` below is the smaller set in which a remote point
    // is already placed.
    const S remoteWork = stages({Stage::PickRemote, Stage::OrientRegions, Stage::PlaceRemote,
                                 Stage::RemoteGlyph, Stage::RemoteTranslation, Stage::RemoteRotation});
    const S remoteShown =
        stages({Stage::PlaceRemote, Stage::RemoteGlyph, Stage::RemoteTranslation, Stage::RemoteRotation});
    const S picking = stages({Stage::PickRegions, Stage::RegionsPicked});
    const S regionsPicked = stages({Stage::RegionsPicked});
    auto& t = stageTable_;
    // `!` gives the complement of a set, so the action runs when the move crosses into the set and
    // not on a move inside it: `PickRegions` to `PickRemote` highlights, `PickRemote` to
    // `PlaceRemote` does not.
    t.addTransition(!remoteWork, remoteWork, StageAction::of(this, &Tool::highlightRegionPicks));
    t.addTransition(remoteWork, !remoteWork,
                    StageAction::of(this, &Tool::unhighlightRegionPicks, order::Clear));
    // The remote picks are highlighted on the way back to region picking from a stage with a
    // placed point. `PickRemote` is not among the sources, since entering it has reset the point.
    t.addTransition(remoteShown, picking, StageAction::of(this, &Tool::highlightRemotePicks));
    t.addTransition(picking, !picking, StageAction::of(this, &Tool::unhighlightRemotePicks, order::Clear));
    const S regionStart = stages({Stage::NotRunning, Stage::Starting, Stage::PickRegions});
    // The regions are dropped on entering this group from outside. `RegionsPicked` to
    // `PickRegions` empties them, while `Starting` to `PickRegions` stays inside the group and
    // leaves them alone.
    t.addTransition(!regionStart, regionStart, StageAction([this] { picks_.regions = {}; }));
    t.addTransition(any, stages({Stage::NotRunning, Stage::Starting, Stage::PickRemote}),
                    StageAction([this] { picks_.resetRemotePoint(); }));
    // `any` to `any` matches a move to the same stage too, so the instruction, the stage buttons
    // and the Apply state are brought up to date at each move, in the order they are added here.
    t.addTransition(any, any, StageAction::of(this, &Tool::showStageInstruction, order::Panel));
    t.addTransition(any, any, StageAction::of(this, &Tool::notifyStageProperties, order::Panel));
    t.addTransition(any, any, StageAction::of(this, &Tool::notifyApplyEnable, order::Panel));
    const StageAction clearSelection([this] { syncSelection({}); }, order::Clear);
    t.addTransition(regionsPicked, any, clearSelection);
    t.addTransition(stages({Stage::PickRemote}), any, clearSelection);
    t.addTransition(any, regionsPicked, StageAction::of(this, &Tool::selectRegionPicks, order::Select));
    // The region filter depends on the approach at the moment of entry, so it is looked up when
    // the action runs instead of being bound by name as in `addFilterTransitions`.
    t.addTransition(!picking, picking, StageAction::of(this, &Tool::setRegionPickFilter, order::Panel));
}

void EnforcedMotionBizLogicSS::addFilterTransitions() {
    const auto filter = [this](const char* name) {
        // The action keeps the bare pointer `name`, so the argument has to be a string that lives
        // as long as the table, like the constants above.
        return StageAction([this, name] { setStageFilter(name); }, order::Panel);
    };
    const auto entered = [this, &filter](const S& into, const char* name) {
        // A filter is set on entering its group. From `RegionTranslation` to `RegionRotation` the
        // arrow filter simply stays, as both are in one group.
        stageTable_.addTransition(!into, into, filter(name));
    };
    entered(stages({Stage::PickRemote, Stage::PlaceRemote}), RemoteFilter);
    entered(stages({Stage::RegionGlyph}), RegionGlyphFilter);
    entered(stages({Stage::RegionTranslation, Stage::RegionRotation}), RegionArrowFilter);
    entered(stages({Stage::OrientRegions}), RegionTransformFilter);
    entered(stages({Stage::RemoteGlyph}), RemoteGlyphFilter);
    entered(stages({Stage::RemoteTranslation, Stage::RemoteRotation}), RemoteArrowFilter);
    entered(stages({Stage::PlaceRemote}), RemoteTransformFilter);
}

void EnforcedMotionBizLogicSS::addViewTransitions() {
    using Tool = EnforcedMotionBizLogicSS;
    const S any = S::anyState();
    const S translationArrows = stages({Stage::RegionTranslation, Stage::RemoteTranslation});
    const S rotationArrows = stages({Stage::RegionRotation, Stage::RemoteRotation});
    const S orient = stages({Stage::OrientRegions});
    const S place = stages({Stage::PlaceRemote});
    const S remotePick = stages({Stage::PickRemote});
    const S regionPick = stages({Stage::PickRegions});
    const S regionsPicked = stages({Stage::RegionsPicked});
    const S pickStages = stages({Stage::PickRegions, Stage::PickRemote});
    auto& t = stageTable_;
    t.addTransition(!orient, orient,
                    StageAction::of(this, &Tool::createRegionTransformManipulator, order::Manipulator));
    // Both transform manipulators live in `transform_`. From `OrientRegions` to `PlaceRemote` this
    // release and the creation added next have the same order key, so the release runs first
    // because it is added first. Swapped, it would release the manipulator just made.
    t.addTransition(orient, !orient, StageAction([this] { transform_.release(); }, order::Manipulator));
    t.addTransition(!place, place,
                    StageAction::of(this, &Tool::createRemoteTransformManipulator, order::Manipulator));
    // The way from `PlaceRemote` to `OrientRegions` cannot rely on that: the creation for
    // `OrientRegions` was added earlier and would run first under the same key. Hence the separate
    // key for this release.
    t.addTransition(place, !place, StageAction([this] { transform_.release(); }, order::ReleaseManipulator));
    // Nodes and vertices are shown when the tool leaves rest and hidden when it returns to rest; a
    // restart in between passes through `Starting` from another stage and does not touch them.
    t.addTransition(stages({Stage::NotRunning}), stages({Stage::Starting}),
                    StageAction([this] { showNodes(true); }));
    t.addTransition(any, stages({Stage::NotRunning}), StageAction([this] { showNodes(false); }));
    // The coordinate input panel belongs to picking the remote point, so it goes with that stage,
    // whichever stage comes next.
    t.addTransition(remotePick, !remotePick,
                    StageAction([this] { showHideCoordInputPanel(host::panelkey::coordinput::Hide); }));
    t.addTransition(!regionPick, regionPick, StageAction::of(this, &Tool::updatePreview, order::Preview));
    t.addTransition(any, any, StageAction::of(this, &Tool::updatePreview, order::Preview));
    t.addTransition(!translationArrows, translationArrows,
                    StageAction::of(this, &Tool::showArrowManipulatorTranslation, order::Arrows));
    // Hiding runs at `Preview`, ahead of showing at `Arrows`. From `RegionTranslation` to
    // `RegionRotation` the translation arrows are hidden first and the rotation arrows shown
    // after; with the keys reversed the new arrows would vanish at once.
    t.addTransition(translationArrows, !translationArrows,
                    StageAction::of(this, &Tool::hideArrowManipulator, order::Preview));
    t.addTransition(!rotationArrows, rotationArrows,
                    StageAction::of(this, &Tool::showArrowManipulatorRotation, order::Arrows));
    t.addTransition(rotationArrows, !rotationArrows,
                    StageAction::of(this, &Tool::hideArrowManipulator, order::Preview));
    t.addTransition(any, regionsPicked, StageAction([this] { regionStageEntered_ = true; }));
    t.addTransition(any, !regionsPicked, StageAction([this] { regionStageEntered_ = false; }, order::Last));
    // The flag is off in the two stages that wait for a first pick and on in the others.
    // `RegionsPicked` therefore draws its preview with the flag on, `PickRegions` with it off.
    t.addTransition(any, !pickStages,
                    StageAction([this] { preview_.setGraphsFlag(true); }, order::GraphFlag));
    t.addTransition(any, pickStages,
                    StageAction([this] { preview_.setGraphsFlag(false); }, order::GraphFlag));
    // A drag ends with the stage it began in: leaving a stage that has handles clears the flag
    // even when no release event arrived.
    t.addTransition(stages({Stage::OrientRegions, Stage::PlaceRemote, Stage::RegionTranslation,
                            Stage::RegionRotation, Stage::RemoteTranslation, Stage::RemoteRotation}),
                    any, StageAction([this] { dragActive_ = false; }));
}

void EnforcedMotionBizLogicSS::highlightRegionPicks() {
    host::EntityReferenceSequence ties;
    // The call returns the picks that are no node ties and puts the ties into `ties`. The two
    // lists are highlighted under separate ids, so `unhighlightRegionPicks` has to clear both.
    const host::EntityReferenceSequence plain = host::TieAssistantTool::filterOutTies(picks_.regions, ties);
    const auto manager = displayData();
    if (!manager) {
        return;
    }
    if (!plain.empty()) {
        manager->highlightEntitySequence(regionHighlightId_, PickHighlightStyle, plain);
    }
    if (!ties.empty()) {
        manager->highlightEntitySequence(tieHighlightId_, PickHighlightStyle, ties);
    }
}

void EnforcedMotionBizLogicSS::unhighlightRegionPicks() {
    if (const auto manager = displayData()) {
        manager->clearHighlights({regionHighlightId_, tieHighlightId_}, 0);
    }
}

void EnforcedMotionBizLogicSS::highlightRemotePicks() {
    if (const auto manager = displayData()) {
        // The list is empty for a point taken from the coordinate input panel, which has no entity
        // to highlight.
        manager->highlightEntitySequence(remoteHighlightId_, PickHighlightStyle, picks_.remoteRegions);
    }
}

void EnforcedMotionBizLogicSS::unhighlightRemotePicks() {
    if (const auto manager = displayData()) {
        manager->clearHighlights({remoteHighlightId_}, 0);
    }
}

void EnforcedMotionBizLogicSS::setStageFilter(const char* name) {
    for (const StageFilter& entry : StageFilters) {
        // The `string_view` makes this a comparison of text, not of pointers. A name that matches
        // no row falls out of the loop and leaves the filter in use as it was.
        if (std::string_view(entry.name) != name) {
            continue;
        }
        auto& filter = host::SelectFilter::instance();
        Zyn::ZynSequence<std::uint32_t> types;
        for (const std::uint64_t id : pickableTypeIds(entry.mask)) {
            types.push_back(static_cast<std::uint32_t>(id));
        }
        filter.initStageFilterByID(types, entry.flag, entry.name);
        // The pick mode is set along with the types, so a single-pick row also undoes the multiple
        // picking left by the region filter of the remote approach.
        filter.setPickMode(entry.singlePick, entry.changeMode, entry.modeFlag);
        return;
    }
}

void EnforcedMotionBizLogicSS::setRegionPickFilter() {
    // Several regions can be picked at once for a remote motion, a single one for a direct motion.
    setStageFilter(isRemoteApproach() ? RemoteRegionFilter : DirectRegionFilter);
}

void EnforcedMotionBizLogicSS::showStageInstruction() {
    auto& instruction = host::AtMouseInstruction::instance();
    switch (currentStage()) {
        case Stage::NotRunning:
            instruction.close(CloseInstruction);
            instruction.resetCursor();
            return;
        // `Starting` gets the icon and the cursor but no text, since neither branch after the
        // switch names it.
        case Stage::Starting:
        case Stage::PickRegions:
        case Stage::RegionsPicked:
        case Stage::PickRemote:
            instruction.setIcon(ToolIcon);
            instruction.setCursorIcon(ToolCursor);
            break;
        // The transform stages return before the text is chosen; they set an error icon besides
        // the tool's own.
        case Stage::OrientRegions:
        case Stage::PlaceRemote:
            instruction.setIcon(ToolIcon);
            instruction.setErrorIcon(TransformErrorIcon);
            return;
        // What remains are the glyph, translation and rotation stages, where the instruction is
        // closed but the cursor is not reset.
        default:
            instruction.close(CloseInstruction);
            return;
    }
    if (currentStage() == Stage::PickRegions || currentStage() == Stage::RegionsPicked) {
        instruction.show(isAutoApplied() ? AutoRegionInstruction : ManualRegionInstruction);
    } else if (currentStage() == Stage::PickRemote) {
        instruction.show(isAutoApplied() ? AutoRemoteInstruction : ManualRemoteInstruction);
    }
}

void EnforcedMotionBizLogicSS::notifyPanelProperty(const char* key) {
    panel_.notify(key);
}

void EnforcedMotionBizLogicSS::notifyStageProperties() {
    panel_.notifyStageButtons();
}

void EnforcedMotionBizLogicSS::notifyApplyEnable() {
    panel_.notifyApplyEnable();
}

void EnforcedMotionBizLogicSS::showNodes(bool shown) {
    host::SelectFilter::instance().showNode(shown);
    host::SelectFilter::instance().showHideVertex(shown);
}

void EnforcedMotionBizLogicSS::showHideCoordInputPanel(const std::string& operation) {
    toolpanels::tellCoordInputPanel(CoordInputPanel, operation.c_str());
}

bool EnforcedMotionBizLogicSS::isCoordInputPanelVisible() {
    return toolpanels::isCoordInputPanelVisible(CoordInputPanelShown, toolpanels::VisibilityAnswer::Flag);
}

void EnforcedMotionBizLogicSS::useCoordInputPoint() {
    const auto input = softCast<IW2CoordInputPanelDSInterface>(dataService_);
    if (input) {
        // The panel's coordinates replace an earlier pick. The remote regions are emptied with it,
        // or the motion would still name an entity that the new point has nothing to do with.
        picks_.remotePoint = input->getCoordValue();
        picks_.remoteRegions = {};
        picks_.hasRemotePoint = true;
        // In automatic mode the queued work restarts the stages itself, so the stage must not be
        // moved on here.
        if (isAutoApplied()) {
            (void)apply();
            return;
        }
    }
    // The step through `RemoteGlyph` makes sure `PlaceRemote` is really entered. If the tool is
    // already in `PlaceRemote`, a direct move would not match the transition from outside it, and
    // the manipulator would stay where the old point was.
    setStage(Stage::RemoteGlyph);
    setStage(Stage::PlaceRemote);
}

// The stage buttons.

std::int32_t EnforcedMotionBizLogicSS::getCurrentStage() {
    // The stages fall into two groups, one for each button. `OrientRegions` and the region handle
    // stages count for the regions button, and so does a tool at rest.
    switch (currentStage()) {
        case Stage::PickRemote:
        case Stage::PlaceRemote:
        case Stage::RemoteGlyph:
        case Stage::RemoteTranslation:
        case Stage::RemoteRotation:
            return RemoteButton;
        default:
            return RegionsButton;
    }
}

void EnforcedMotionBizLogicSS::stageButtonPressed(std::int32_t index) {
    if (isAutoApplied()) {
        return;
    }
    host::WorkItemManager::instance().push([this, index] { pressStageButton(index); }, true);
}

void EnforcedMotionBizLogicSS::pressStageButton(std::int32_t index) {
    // Pressing the button of the group the tool is already in does nothing. Going back to the
    // regions keeps the picks: with some regions left the tool returns to `RegionsPicked`, with
    // none to `PickRegions`, and neither stage resets the remote point.
    if (index == RegionsButton && getCurrentStage() == RemoteButton) {
        setStage(picks_.regions.empty() ? Stage::PickRegions : Stage::RegionsPicked);
    } else if (index == RemoteButton &&
               (currentStage() == Stage::PickRegions || currentStage() == Stage::RegionsPicked)) {
        // A point that exists is opened again with its manipulator, by the same two steps as in
        // `useCoordInputPoint`. `PickRemote` would throw it away on entry.
        if (picks_.hasRemotePoint) {
            setStage(Stage::RemoteGlyph);
            setStage(Stage::PlaceRemote);
        } else {
            setStage(Stage::PickRemote);
        }
    }
}

void EnforcedMotionBizLogicSS::onStageButtonReset(std::int32_t index) {
    if (isAutoApplied()) {
        return;
    }
    host::WorkItemManager::instance().push([this, index] { clearStageWork(index); }, true);
}

void EnforcedMotionBizLogicSS::clearStageWork(std::int32_t index) {
    if (index == RegionsButton) {
        // If the tool is working in the group to be cleared, the stage change does the clearing
        // through the table. Otherwise the stage must not change, so the picks and their highlight
        // are removed by hand: clearing the regions while in `PlaceRemote` leaves the tool in
        // `PlaceRemote`.
        if (getCurrentStage() == RegionsButton) {
            setStage(Stage::PickRegions);
            return;
        }
        picks_.regions = {};
        unhighlightRegionPicks();
    } else if (index == RemoteButton) {
        if (getCurrentStage() == RemoteButton) {
            setStage(Stage::PickRemote);
            return;
        }
        unhighlightRemotePicks();
        picks_.resetRemotePoint();
    } else {
        // An unknown index changes nothing and so needs no refresh either.
        return;
    }
    // No stage change ran, so the preview and the buttons have to be told here; the table would
    // have done it on a move.
    updatePreview();
    notifyStageProperties();
}

void EnforcedMotionBizLogicSS::getStageMessages(Zyn::ZynSequence<std::string>& names) {
    names = {};
    // A direct motion has a single picking step, and its list of stage messages stays empty.
    if (isRemoteApproach()) {
        names.push_back("ENFORCED_MOTION_REMOTE_STAGE_1_MSG");
        names.push_back("ENFORCED_MOTION_REMOTE_STAGE_2_MSG");
    }
}

void EnforcedMotionBizLogicSS::getStageTooltips(Zyn::ZynSequence<std::string>& tooltips) {
    tooltips = {};
    tooltips.push_back("ToolTip_EnforcedMotionApproachs_StageButton_Stage0");
    tooltips.push_back("ToolTip_EnforcedMotionApproachs_StageButton_Stage1");
}

bool EnforcedMotionBizLogicSS::isStageEnabled(std::int32_t /*index*/) {
    // Both buttons follow the approach together, which is why the index is not looked at.
    return isRemoteApproach();
}

bool EnforcedMotionBizLogicSS::isStagePopulated(std::int32_t index) {
    if (index == RegionsButton) {
        return !picks_.regions.empty();
    }
    // The point itself counts, not the remote regions, so a position from the coordinate panel
    // fills the stage as well. An index of neither button gives false.
    return index == RemoteButton && picks_.hasRemotePoint;
}

void EnforcedMotionBizLogicSS::selectRegionPicks() {
    syncSelection(picks_.regions);
}

void EnforcedMotionBizLogicSS::syncSelection(const host::EntityReferenceSequence& entities) {
    auto& selection = host::SelectionState::instance();
    // The selection is copied before it is replaced, as the old entities are still needed for the
    // highlight below.
    host::EntityReferenceSequence current;
    for (const host::EntityReference& selected : selection.selection()) {
        current.push_back(selected);
    }
    // Sets are compared so that order and repeats do not matter: {A, B} selected and {B, A, A}
    // wanted count as the same, and the selection is left alone.
    const std::set<host::EntityReference> now(current.begin(), current.end());
    const std::set<host::EntityReference> wanted(entities.begin(), entities.end());
    const auto manager = displayData();
    if (now == wanted) {
        // With nothing selected and nothing wanted, a highlight may still be standing under the
        // tool's id, so it is cleared even though the selection does not change.
        if (entities.empty() && manager) {
            manager->clearHighlights({ToolSelectionIndex}, 0);
        }
        return;
    }
    selection.select(host::SelectionMode::Replace, entities, selectionContextId_);
    if (manager) {
        // The old entities get their style first and the new ones after. An entity in both lists
        // thus ends with the style of the new selection.
        manager->highlightEntitySequence(ToolSelectionIndex, 1, current);
        manager->highlightEntitySequence(ToolSelectionIndex, 0, entities);
    }
}

Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::onPanelValue(const std::string& key,
                                                           const Zyn::ZynAny_22_3& value) {
    // A value is refused when there is no data service to take it or when `typeIntoData` does not
    // accept the key and value.
    if (!dataService_ || !motionpanel::typeIntoData(*dataService_, key, value)) {
        return Zyn::ZynResult_22_3::failure();
    }
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
