// The interface-point tool's construction: its gesture handlers, its stage table and the actions of
// the table that belong to the stages themselves (pick filters, highlights, the host's selection,
// the instruction at the mouse, the node and vertex display), and the upkeep of the stage.

#include "plugins/modelingplugin/bizlogic/interfacepoints/interfacepointbizlogicss.h"

#include "host/api/base/servicehelper.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/keys/interfacepoints.h"
#include "host/api/keys/tools.h"
#include "host/api/loads/nodetie.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/utilities/entitycompare.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/interfacepoints/interfacepointstages.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/pickstate.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace interfacepoint;
namespace textid = host::textid::interfacepoint;

// The order keys of the table: the shared ones, and the tool's own between them. A stage's pick
// filter is set before the clearing of the stage it leaves, and the regions picked are selected
// just before the stage's plain work; leaving the picked regions clears the selection first, as a
// manipulator is let go.
namespace order {
using namespace stageorder;
// Placed one step from a shared key, so this relies on the shared keys leaving a gap there; a
// shared key of the same value would fall together with it.
inline constexpr std::int32_t Filter = Clear + 1;
inline constexpr std::int32_t Select = Plain + 1;
// Sharing the value of ReleaseManipulator causes no clash: this key is used on leaving
// RegionsPicked, the other on leaving TurnRegions or PlaceRemote, and a move leaves one stage
// only.
inline constexpr std::int32_t ClearFirst = ReleaseManipulator;
}  // namespace order

// The pick filters of the stages.
constexpr const char* RegionRemoteFilter = "InterfacePoint.Select.Region.Remote";
constexpr const char* RegionDirectFilter = "InterfacePoint.Select.Region.Direct";
// Set when PickRemote or PlaceRemote is entered from outside the pair.
constexpr const char* RemoteFilter = "InterfacePoint.Select.Remote";
constexpr const char* RegionTransformFilter = "InterfacePoint.Select.Region.Transform";
constexpr const char* RemoteGlyphFilter = "InterfacePoint.Select.Remote.Glyph";
// Set on each entry to PlaceRemote, also from PickRemote, where the filter of the pair is not set
// again.
constexpr const char* RemoteTransformFilter = "InterfacePoint.Select.Remote.Transform";
// The region stages toggle one entity a pick in the selection; the others take one point.
constexpr std::int32_t RegionPickMode = static_cast<std::int32_t>(host::SelectionChangeMode::Toggle);
// A new pick takes the place of the one before, as a remote point is a single thing.
constexpr std::int32_t OnePickMode = static_cast<std::int32_t>(host::SelectionChangeMode::Replace);

constexpr const char* InstructionIcon = "Interfacepoint_Tool.png";
constexpr const char* ErrorIcon = "sim_status_executed_warning.png";
constexpr const char* RemoteCursor = "Interface_point_remote.cur";
constexpr const char* DirectCursor = "Interface_Point_Direct.cur";
constexpr std::int32_t AllInstructions = host::AtMouseInstruction::CloseAll;
// The change the host reports when an entity's edit state changes; it reloads an edited point only
// while that point's remote point is a free one.
constexpr std::int32_t EditStateChange = 109;

// The result can be null, so each caller tests it and skips its highlighting in that case.
Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> displayData() {
    return softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
}

}  // namespace

// Handlers and stage actions are bound to this object by its address, so it has to stay in place
// for as long as they can be called.
InterfacePointBizLogicSS::InterfacePointBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access)
    : RemotePointTool(access) {
    bindGestures();
    Zyn::ZynSmartPointer<host::ISelectionManagerInterface> selection;
    selection.narrowFrom(host::ServiceHelper::getSelectionManager().target(), true);
    // syncSelection passes this id with the selections it makes, so it must be set before the
    // first stage move.
    selectionContextId_ = host::SelectionState::instance().contextId(PluginNamespace);
    addStageTransitions();
    addReactions();
}

InterfacePointBizLogicSS::~InterfacePointBizLogicSS() = default;

// Several slots share one handler, and the handlers sort out stage and approach themselves; a
// handler bound to another slot therefore has to keep its own stage test.
void InterfacePointBizLogicSS::bindGestures() {
    using Tool = InterfacePointBizLogicSS;
    bindHandler(GestureSlot::Start, this, &Tool::onInitialize);
    bindHandler(GestureSlot::Terminate, this, &Tool::onFinish);
    // Single, area and list picks all go through the same selection handler.
    for (const GestureSlot slot : {GestureSlot::Pick, GestureSlot::AreaPick, GestureSlot::PickList}) {
        bindHandler(slot, this, &Tool::onSelection);
    }
    bindHandler(GestureSlot::ConfirmStage, this, &Tool::onStageAdvance);
    // Kept in a member of its own instead of a gesture slot, unlike the handlers around it.
    stepBackHandler_ = bindGestureHandler(this, &Tool::onLeaveRemoteStage);
    bindHandler(GestureSlot::CommandWithSelection, this, &Tool::onApplyKey);
    bindHandler(GestureSlot::Key, this, &Tool::onKeyEvent);
    bindHandler(GestureSlot::Drag, this, &Tool::forwardToManipulatorIfActive<OutsideManipulator::Succeed>);
    for (const GestureSlot slot : {GestureSlot::HandlePress, GestureSlot::ManipulatorStep,
                                   GestureSlot::PrimaryClick, GestureSlot::ManipulatorDragEnd}) {
        bindHandler(slot, this, &Tool::forwardToManipulator);
    }
    // Reports of a non-empty selection arrive here as well; onEmptyPick turns them away by their
    // count.
    bindHandler(GestureSlot::SelectionChanged, this, &Tool::onEmptyPick);
    bindHandler(GestureSlot::MouseMove, this, &Tool::onMouseMove);
    // Both forms can share the handler because it reads the entities from the event and not from
    // the pick list.
    bindHandler(GestureSlot::PreSelection, this, &Tool::onPreselection);
    bindHandler(GestureSlot::PreSelectionList, this, &Tool::onPreselection);
    bindHandler(GestureSlot::ManipulatorLeave, this, &Tool::hideGraphsWhilePicking);
    // loadInterfacePoint ignores a reference that arrives while the stage is below PickRegions, so
    // the callback needs no test here.
    editEntityCallback_ = [this](const host::EntityReference& reference) { loadInterfacePoint(reference); };
    bindHandler(GestureSlot::TransformHandlePress, this, &Tool::onManipulatorPress);
    // In direct region picking a handle drag moves the previewed point, and otherwise it reaches
    // the manipulator.
    bindHandler(GestureSlot::TransformHandleDrag, this, &Tool::onMouseMoveDirect);
    constexpr auto Refuse = OutsideManipulator::Refuse;
    bindHandler(GestureSlot::HandlePick, this, &Tool::forwardToManipulatorIfActive<Refuse>);
    bindHandler(GestureSlot::TransformHandleRelease, this, &Tool::forwardToManipulatorIfActive<Refuse>);
    bindHandler(GestureSlot::SnappedPick, this, &Tool::onSnapOrMove);
    undoRedoHandler(UndoRedoSlot::UndoOrRedo) = bindGestureHandler(this, &Tool::restartAfterUndoRedo);
}

// Each entry gives the stages left, the stages entered and an action with its order key; ! stands
// for all other stages. One move can match many entries. RegionsPicked to TurnRegions, for
// example, clears the selection and the remote highlight, highlights the regions, creates the
// region manipulator, sets its filter and refreshes panel and preview.
void InterfacePointBizLogicSS::addStageTransitions() {
    using Tool = InterfacePointBizLogicSS;
    // Wraps a member function without parameters. Inside the lambda the parameter order hides the
    // namespace of the same name.
    const auto action = [this](void (Tool::*operation)(), std::int32_t order) {
        return StageAction::of(this, operation, order);
    };
    // The stages that take one point or one handle, each under a filter of its own.
    const auto selectStage = [this](const char* filter, std::uint32_t mask, std::int32_t order) {
        // Filter and mask are captured by value, because the action runs long after this method
        // has returned.
        return StageAction([this, filter, mask] { enterSelectStage(filter, mask, false, OnePickMode); },
                           order);
    };
    const StageStateSet any = StageStateSet::anyState();
    const StageStateSet remoteStages{stage::PickRemote, stage::TurnRegions, stage::PlaceRemote};
    const StageStateSet regionStages{stage::PickRegions, stage::RegionsPicked};
    // Moves between these three stages keep the regions; they are cleared only when one of them is
    // entered from a later stage.
    const StageStateSet startStages{stage::Idle, stage::Restart, stage::PickRegions};
    const StageStateSet remotePicking{stage::PickRemote, stage::PlaceRemote};
    const StageStateSet turn(stage::TurnRegions);
    const StageStateSet place(stage::PlaceRemote);
    const StageStateSet typed(stage::TypedRemote);
    const StageStateSet pickRemote(stage::PickRemote);

    auto& t = stageTable_;
    t.addTransition(!remoteStages, remoteStages, action(&Tool::highlightRegionsForRemote, order::Plain));
    t.addTransition(remoteStages, !remoteStages, action(&Tool::clearRegionHighlights, order::Clear));
    // PickRemote is not among the stages left here, since entering it has already reset the remote
    // pick.
    t.addTransition(StageStateSet{stage::PlaceRemote, stage::TypedRemote}, regionStages,
                    action(&Tool::highlightRemotePicks, order::Plain));
    t.addTransition(regionStages, !regionStages, action(&Tool::clearRemoteHighlight, order::Clear));
    // RegionsPicked is not a start stage. That lets loadInterfacePoint fill the picks first and
    // then set RegionsPicked without losing them.
    t.addTransition(!startStages, startStages, action(&Tool::clearRegions, order::Plain));
    // PlaceRemote is left out on purpose of the set entered: a remote point that is known before
    // the move has to survive it.
    t.addTransition(any, StageStateSet{stage::Idle, stage::Restart, stage::PickRemote},
                    action(&Tool::resetPickState, order::Plain));
    // This and the next two entries match every move, so instruction, stage buttons and Apply
    // state follow each change of stage.
    t.addTransition(any, any, action(&Tool::updateMouseInstruction, order::Panel));
    t.addTransition(any, any, StageAction([this] { notifyStageButtons(); }, order::Panel));
    t.addTransition(any, any, StageAction([this] { notifyApplyEnable(); }, order::Panel));
    // Only the host's selection is emptied. The regions stay in picks_, from which the entry to
    // RegionsPicked selects them again.
    t.addTransition(stage::RegionsPicked, any, action(&Tool::clearSelection, order::ClearFirst));
    t.addTransition(pickRemote, any, action(&Tool::clearRemoteSelection, order::Clear));
    // picks_ is read when the action runs, so the selection shows the regions as they are at that
    // moment.
    t.addTransition(any, stage::RegionsPicked,
                    StageAction([this] { syncSelection(picks_.regions); }, order::Select));
    // Matches moves between the two region stages too, so the filter is set afresh for the
    // approach then in force.
    t.addTransition(any, regionStages, action(&Tool::enterRegionStage, order::Filter));
    t.addTransition(!remotePicking, remotePicking,
                    selectStage(RemoteFilter, pick::RemotePoints, order::Filter));
    // Creation and release come in pairs, here and for PlaceRemote below. A stage that gains a
    // manipulator needs both entries, or the old one would outlive its stage.
    t.addTransition(!turn, turn, action(&Tool::createRegionManipulator, order::Manipulator));
    t.addTransition(turn, !turn, StageAction([this] { transform_.release(); }, order::ReleaseManipulator));
    t.addTransition(!place, place, action(&Tool::createRemoteManipulator, order::Manipulator));
    t.addTransition(place, !place, StageAction([this] { transform_.release(); }, order::ReleaseManipulator));
    // Switched on only by the step from Idle to Restart and off by any move to Idle, so restarts
    // in between leave the display alone.
    t.addTransition(stage::Idle, stage::Restart,
                    StageAction([this] { showNodesAndVertices(true); }, order::Plain));
    t.addTransition(any, stage::Idle, StageAction([this] { showNodesAndVertices(false); }, order::Plain));
    // Covers every way out of PickRemote, such as a pick, a step back or Escape, so the panel for
    // typing the point does not stay open without its stage.
    t.addTransition(
        pickRemote, !pickRemote,
        StageAction([this] { showHideCoordInputPanel(host::panelkey::coordinput::Hide); }, order::Plain));
    t.addTransition(any, any, action(&Tool::refreshPreview, order::Preview));
    // These three filters use the Panel key instead of Filter. A move from RegionsPicked to
    // PlaceRemote matches both the general remote filter and the transform filter, and the
    // differing keys settle their order.
    t.addTransition(!turn, turn, selectStage(RegionTransformFilter, pick::RegionTransform, order::Panel));
    t.addTransition(!typed, typed, selectStage(RemoteGlyphFilter, pick::RemotePoints, order::Panel));
    t.addTransition(!place, place, selectStage(RemoteTransformFilter, pick::RemotePoints, order::Panel));
}

// Setting the present stage again is no move and runs no action. Without this test the entries
// from any stage to any stage would run on it.
void InterfacePointBizLogicSS::setStage(Stage next) {
    if (next != stage_) {
        stageTable_.moveTo(stage_, next);
    }
}

// The detour through Restart makes a real move even when the tool already stands in PickRegions,
// where setting that stage alone would do nothing. Entering Restart also resets the remote pick.
void InterfacePointBizLogicSS::restart() {
    setStage(stage::Restart);
    setStage(stage::PickRegions);
}

// Without parameters the tool counts as direct.
bool InterfacePointBizLogicSS::isRemote() const {
    return parameters_ && parameters_->getApproach();
}

bool InterfacePointBizLogicSS::isAutoApplied() const {
    return parameters_ && parameters_->getAutoAppliedMode();
}

// Only changes of the point being edited matter, and the answer is false on every path, also after
// the change has been acted on.
bool InterfacePointBizLogicSS::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    if (!editedPoint_ ||
        !host::EntityCompare::equals(entity, softCast<appfw::IEntityInterface>(editedPoint_))) {
        return false;
    }
    if (kind == host::ChangeKind::Removed) {
        // The point being edited is gone, by an undo of its creation or a deletion: the panel is made
        // ready for a new point, as after an Apply that makes one, so that neither the gone point's
        // values nor the orientation taken up for it pass to the next point made.
        releaseEditedPoint();
        if (parameters_) {
            parameters_->initParams(ToolChangeSource, Zyn::ZynIService());
        }
        // Returns right after this, as the reload further down would look up an entity that is
        // gone.
        setStage(stage::PickRegions);
        return false;
    }
    // An edit state change on a point whose remote point is not free is skipped; any other kind of
    // change gets through whatever freeRemotePoint_ holds.
    if (kind != EditStateChange || freeRemotePoint_) {
        // The restart comes first because it clears picks. It also leaves the stage at
        // PickRegions, which is far enough for loadInterfacePoint to accept the reload.
        restart();
        reloadEditedPoint();
    }
    return false;
}

// Stage actions.

void InterfacePointBizLogicSS::highlightRegionsForRemote() {
    // A visible manipulator drops its own highlights before those of the regions are set.
    if (transform_.get() && transform_.get()->isVisible()) {
        transform_.get()->clearAllHighlights();
    }
    // The call returns the ordinary regions and puts the tie points into tiePoints, because the
    // two are highlighted in separate groups.
    References tiePoints;
    const References others = host::TieAssistantTool::filterOutTies(picks_.regions, tiePoints);
    if (const auto manager = displayData()) {
        manager->highlightEntitySequence(regionHighlight_,
                                         static_cast<std::int32_t>(host::HighlightMode::Exclusive), others);
        manager->highlightEntitySequence(
            glyphHighlight_, static_cast<std::int32_t>(host::HighlightMode::Exclusive), tiePoints);
    }
}

// Does nothing in the direct approach, where the point stands on its regions and has no remote
// picks to show.
void InterfacePointBizLogicSS::highlightRemotePicks() {
    if (!isRemote()) {
        return;
    }
    if (const auto manager = displayData()) {
        manager->highlightEntitySequence(remoteHighlight_,
                                         static_cast<std::int32_t>(host::HighlightMode::Exclusive),
                                         picks_.remoteRegions);
    }
}

// Both groups set by highlightRegionsForRemote go together; a further group added there has to be
// listed here as well.
void InterfacePointBizLogicSS::clearRegionHighlights() {
    if (const auto manager = displayData()) {
        manager->clearHighlights({regionHighlight_, glyphHighlight_}, 0);
    }
}

// Clears without asking for the approach, so a highlight made in the remote approach also goes
// after a switch to direct.
void InterfacePointBizLogicSS::clearRemoteHighlight() {
    if (const auto manager = displayData()) {
        manager->clearHighlights({remoteHighlight_}, 0);
    }
}

// The regions are left to clearRegions, because PickRemote is entered with regions that are still
// needed.
void InterfacePointBizLogicSS::resetPickState() {
    picks_.resetRemotePoint();
}

// Runs on every change of stage. Idle and TypedRemote close the instruction and give the cursor
// back; other stages set the icons first and then choose one of four texts by stage button and
// apply mode.
void InterfacePointBizLogicSS::updateMouseInstruction() {
    auto& instruction = host::AtMouseInstruction::instance();
    if (stage_ == stage::Idle || stage_ == stage::TypedRemote) {
        instruction.close(AllInstructions);
        instruction.resetCursor();
        return;
    }
    setInstructionIcons();
    // During a restart, or while the manipulator is active, the icons are renewed but no new text
    // is shown.
    if (stage_ == stage::Restart || (transform_.get() && transform_.get()->isActive())) {
        return;
    }
    const bool remoteButton = getCurrentStage() == button::Remote;
    if (remoteButton) {
        instruction.show(isAutoApplied() ? textid::RemoteAuto : textid::RemoteManual);
    } else {
        instruction.show(isAutoApplied() ? textid::RegionsAuto : textid::RegionsManual);
    }
}

void InterfacePointBizLogicSS::setInstructionIcons() const {
    auto& instruction = host::AtMouseInstruction::instance();
    instruction.setIcon(InstructionIcon);
    instruction.setErrorIcon(ErrorIcon);
    // The cursor is the one icon that depends on the approach, so it is chosen anew at each call.
    instruction.setCursorIcon(isRemote() ? RemoteCursor : DirectCursor);
}

// In the direct approach the host's selection is left untouched when PickRemote is left.
void InterfacePointBizLogicSS::clearRemoteSelection() {
    if (isRemote()) {
        clearSelection();
    }
}

// Replaces what was selected instead of adding to it, so the caller passes the complete set.
void InterfacePointBizLogicSS::syncSelection(const References& entities) {
    host::SelectionState::instance().select(host::SelectionMode::Replace, entities, selectionContextId_);
}

// The mask is turned into entity type ids for the filter, then the pick mode is set. The region
// stages pass flag as true with toggling picks, the one-point stages false with replacing picks.
void InterfacePointBizLogicSS::enterSelectStage(const char* name, std::uint32_t mask, bool flag,
                                                std::int32_t mode) {
    auto& filter = host::SelectFilter::instance();
    filter.initStageFilterByID(entityTypeIdsForPickMask(mask), flag, name);
    filter.setPickMode(true, mode, false);
}

// The approach is read on entry, and name and mask are chosen together so that they match.
void InterfacePointBizLogicSS::enterRegionStage() {
    if (isRemote()) {
        enterSelectStage(RegionRemoteFilter, pick::RemoteRegionFilter, true, RegionPickMode);
    } else {
        enterSelectStage(RegionDirectFilter, pick::DirectRegionFilter, true, RegionPickMode);
    }
}

// Nodes and vertices are switched together, so the step from Idle to Restart and the return to
// Idle stay exact opposites.
void InterfacePointBizLogicSS::showNodesAndVertices(bool shown) {
    host::SelectFilter::instance().showNode(shown);
    host::SelectFilter::instance().showHideVertex(shown);
}

}  // namespace drovek::vorla::plugin::modeling
