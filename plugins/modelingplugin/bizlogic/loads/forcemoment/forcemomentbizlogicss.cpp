// The force/moment tool's frame: what its constructor binds and registers, its stage table, the
// stage setter and the actions of the table that belong to the tool as a whole, and how it follows
// the model, the session and undo and redo.

#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentbizlogicss.h"

#include "host/api/base/servicehelper.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/tools.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/parts/entitymanagers.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/pickstate.h"
#include "plugins/modelingplugin/bizlogic/toolkit/referenceconstraint.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace key = host::panelkey::forcemoment;

// The change kinds the tool tells apart.
constexpr std::int32_t EntityAdded = 1;
constexpr std::int32_t EntityUpdated = 2;
constexpr std::int32_t EntityRemoved = 3;
// Unlike the other kinds, this one matters only while the held load's remote point is a tie's
// reference point; entityChanged ignores it otherwise.
constexpr std::int32_t TiePointMoved = 109;
// The component code of a constraint that holds every degree of freedom.
constexpr std::uint32_t AllHeld = 123456;

// The order keys of the stage table: the shared ones, and the tool's own between them.
namespace order {
using stageorder::Clear;
using stageorder::Manipulator;
using stageorder::Panel;
using stageorder::Plain;
using stageorder::Preview;
using stageorder::ReleaseManipulator;
// The regions picked are selected just after the stage's plain work; the preview's graphs flag is
// set before the preview is drawn, the arrows are shown after it.
inline constexpr std::int32_t Select = Plain - 1;
// Larger keys come earlier within a stage change: the flag at Preview + 1 precedes the drawing at
// Preview, and the arrows at Preview - 1 follow it.
inline constexpr std::int32_t GraphFlag = Preview + 1;
inline constexpr std::int32_t Arrows = Preview - 1;
}  // namespace order

using Set = StageStateSet;

Set stages(std::initializer_list<std::int32_t> list) {
    return Set(list);
}

// The stages in which the remote point is picked or worked on. Moves within this set do not repeat
// the region highlighting tied to entering it.
const Set RemoteSide =
    stages({RemotePointPick, RemoteTransform, RemoteGlyph, RemoteForceArrow, RemoteMomentArrow});
const Set RegionPicking = stages({RegionPick, RegionsPicked});

// A constraint the tool may offer as a reference: one of the constraint kinds, or the model's own
// constraint event, which is what the list names.
bool isReferenceConstraintKind(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity) {
    // Either test is enough: the filter recognises the constraint kinds by type id, the second
    // comparison the model's constraint event by type name.
    return host::SelectFilter::isConstraint(host::filterTypeId(entity->getEntityReference())) ||
           entity->getTypeName() == host::entitytype::ModelConstraintEvent;
}

}  // namespace

// Hands the manipulators the two callbacks through which a drag reaches the tool, then binds the
// gestures and fills the stage table. Both callbacks capture this, so they are valid only as long
// as the tool lives.
ForceMomentBizLogicSS::ForceMomentBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access)
    : StagedTool(access),
      manipulators_(
          paramService_, [this](const host::UTMPosition& position) { onManipulatorPreview(position); },
          [this](host::UTMPosition& position) { onManipulatorTransform(position); }),
      session_(this) {
    manipulators_.takeArrow();
    bindGestures();
    Zyn::ZynSmartPointer<host::ISelectionManagerInterface> selection;
    selection.narrowFrom(host::ServiceHelper::getSelectionManager().target(), false);
    // The narrowing may yield nothing, in which case the tool does without the context id.
    if (selection) {
        (void)selection->getContextId(icu::UnicodeString(PluginNamespace));
    }
    // The table has to be filled before the first stage change, since setStage does its work
    // through these actions.
    addTransitions();
    addReactions();
}

// The session attachment and the observations withdraw themselves with their members.
ForceMomentBizLogicSS::~ForceMomentBizLogicSS() {
    // The observer is known to the manager by its address, so it must be withdrawn before the
    // object is gone.
    host::EntityObserverManager::instance().removeConstraintObserver(this);
    manipulators_.releaseTransform();
}

// The stage table, in the order its transitions are added: actions of one key run in this order.
void ForceMomentBizLogicSS::addTransitions() {
    // The order counts between groups too: the mouse instruction and the filters set on entry
    // share the Panel key, and the instruction runs first because its transition is added here.
    addPickTransitions();
    addManipulatorTransitions();
    addPreviewTransitions();
}

void ForceMomentBizLogicSS::addPickTransitions() {
    auto& t = stageTable_;
    // The first set names the stages left, the second those entered. While the user works on the
    // remote side, the regions already picked stay highlighted.
    t.addTransition(!RemoteSide, RemoteSide,
                    StageAction::of(this, &ForceMomentBizLogicSS::highlightRegions, order::Plain));
    t.addTransition(RemoteSide, !RemoteSide,
                    StageAction::of(this, &ForceMomentBizLogicSS::clearRegionHighlights, order::Clear));
    // RemotePointPick is left out of the stages here: coming back from it highlights no remote
    // entities.
    t.addTransition(stages({RemoteTransform, RemoteGlyph, RemoteForceArrow, RemoteMomentArrow}),
                    RegionPicking,
                    StageAction::of(this, &ForceMomentBizLogicSS::highlightRemoteEntities, order::Plain));
    t.addTransition(RegionPicking, !RegionPicking,
                    StageAction::of(this, &ForceMomentBizLogicSS::clearRemoteHighlight, order::Clear));
    // The regions are dropped on falling back from a later stage, so RegionsPicked to RegionPick
    // empties them. Moves among the three early stages, such as Started to RegionPick, leave them
    // alone.
    t.addTransition(!stages({NotRunning, Started, RegionPick}), stages({NotRunning, Started, RegionPick}),
                    StageAction([this] { picks_.regions.clear(); }, order::Plain));
    // RegionPick is not in this list, so going back to pick regions keeps the remote point.
    // Starting over or picking the remote point again resets it.
    t.addTransition(Set::anyState(), stages({NotRunning, Started, RemotePointPick}),
                    StageAction::of(this, &ForceMomentBizLogicSS::resetPickState, order::Plain));
    t.addTransition(Set::anyState(), Set::anyState(),
                    StageAction::of(this, &ForceMomentBizLogicSS::updateMouseInstruction, order::Panel));
    t.addTransition(Set::anyState(), Set::anyState(),
                    StageAction::of(this, &ForceMomentBizLogicSS::notifyStageProperties, order::Panel));
    t.addTransition(Set::anyState(), Set::anyState(),
                    StageAction::of(this, &ForceMomentBizLogicSS::notifyApplyEnable, order::Panel));
    // The counterpart of the selection made on entering RegionsPicked: on leaving, the host's
    // selection is emptied again.
    t.addTransition(stages({RegionsPicked}), Set::anyState(),
                    StageAction::of(this, &ForceMomentBizLogicSS::clearHostSelection, order::Clear));
    t.addTransition(stages({RemotePointPick}), Set::anyState(),
                    StageAction::of(this, &ForceMomentBizLogicSS::clearHostSelectionIfRemote, order::Clear));
    t.addTransition(Set::anyState(), stages({RegionsPicked}),
                    StageAction([this] { syncSelection(picks_.regions); }, order::Select));
    // The filter is set on entering the pair of stages; a move between RegionPick and
    // RegionsPicked does not set it again.
    t.addTransition(!RegionPicking, RegionPicking,
                    StageAction::of(this, &ForceMomentBizLogicSS::setRegionFilter, order::Plain));
    const Set remoteFilterStages = stages({RemotePointPick, RemoteTransform});
    t.addTransition(!remoteFilterStages, remoteFilterStages,
                    StageAction(&ForceMomentBizLogicSS::setRemoteFilter, order::Plain));
}

void ForceMomentBizLogicSS::addManipulatorTransitions() {
    auto& t = stageTable_;
    const Set regionTransform = stages({RegionTransform});
    const Set remoteTransform = stages({RemoteTransform});
    // Showing and releasing are paired on the same set, so the manipulator exists only within the
    // transform stage, whichever stage comes next.
    t.addTransition(
        !regionTransform, regionTransform,
        StageAction::of(this, &ForceMomentBizLogicSS::showRegionTransformManipulator, order::Manipulator));
    t.addTransition(
        regionTransform, !regionTransform,
        StageAction::of(this, &ForceMomentBizLogicSS::releaseTransformManipulator, order::Manipulator));
    t.addTransition(
        !remoteTransform, remoteTransform,
        StageAction::of(this, &ForceMomentBizLogicSS::showRemoteTransformManipulator, order::Manipulator));
    t.addTransition(remoteTransform, !remoteTransform,
                    StageAction::of(this, &ForceMomentBizLogicSS::releaseTransformManipulator,
                                    order::ReleaseManipulator));
    // The node and hidden vertex displays are switched on once, when the tool starts. Switching
    // them off is tied to entering NotRunning from any stage, so ending the tool midway also
    // restores them.
    t.addTransition(stages({NotRunning}), stages({Started}),
                    StageAction(
                        [] {
                            host::SelectFilter::instance().showNode(true);
                            host::SelectFilter::instance().showHideVertex(true);
                        },
                        order::Plain));
    t.addTransition(Set::anyState(), stages({NotRunning}),
                    StageAction(
                        [] {
                            host::SelectFilter::instance().showNode(false);
                            host::SelectFilter::instance().showHideVertex(false);
                        },
                        order::Plain));
    // Tied to leaving the stage rather than to a particular next one, so the coordinate panel does
    // not stay open after the remote point is done or abandoned.
    t.addTransition(
        stages({RemotePointPick}), !stages({RemotePointPick}),
        StageAction([] { showHideCoordInputPanel(host::panelkey::coordinput::Hide); }, order::Plain));
    t.addTransition(Set::anyState(), Set::anyState(),
                    StageAction::of(this, &ForceMomentBizLogicSS::updatePreview, order::Preview));
    // The two transitions below cover the set and its complement, so every stage change sets the
    // flag one way or the other before the preview is drawn.
    const Set withoutGraphs = stages({RegionPick, RemotePointPick});
    t.addTransition(Set::anyState(), !withoutGraphs,
                    StageAction([this] { preview_.glyphs().setGraphsFlag(true); }, order::GraphFlag));
    t.addTransition(Set::anyState(), withoutGraphs,
                    StageAction([this] { preview_.glyphs().setGraphsFlag(false); }, order::GraphFlag));
}

void ForceMomentBizLogicSS::addPreviewTransitions() {
    auto& t = stageTable_;
    // Sets a filter only when the group is entered from outside: going from the force arrow to the
    // moment arrow on the region side does not set it again.
    const auto filterOnEntry = [&](std::initializer_list<std::int32_t> entered, void (*filter)()) {
        const Set set = stages(entered);
        t.addTransition(!set, set, StageAction(filter, order::Panel));
    };
    filterOnEntry({RegionGlyph}, &ForceMomentBizLogicSS::setRegionGlyphFilter);
    filterOnEntry({RegionForceArrow, RegionMomentArrow}, &ForceMomentBizLogicSS::setRegionManipulatorFilter);
    filterOnEntry({RegionTransform}, &ForceMomentBizLogicSS::setRegionTransformFilter);
    filterOnEntry({RemoteGlyph}, &ForceMomentBizLogicSS::setRemoteGlyphFilter);
    filterOnEntry({RemoteForceArrow, RemoteMomentArrow}, &ForceMomentBizLogicSS::setRemoteManipulatorFilter);
    filterOnEntry({RemoteTransform}, &ForceMomentBizLogicSS::setRemoteTransformFilter);
    // Region and remote arrows form one group, so moving from one to the other neither hides nor
    // shows the arrow again.
    const Set forceArrow = stages({RegionForceArrow, RemoteForceArrow});
    const Set momentArrow = stages({RegionMomentArrow, RemoteMomentArrow});
    t.addTransition(!forceArrow, forceArrow,
                    StageAction::of(this, &ForceMomentBizLogicSS::showForceManipulator, order::Arrows));
    // Hiding runs at Preview and showing at the later Arrows key. On a change from force to moment
    // the old arrow therefore goes first; the other way round, the hiding would take away the new
    // one.
    t.addTransition(forceArrow, !forceArrow,
                    StageAction::of(this, &ForceMomentBizLogicSS::hideArrow, order::Preview));
    t.addTransition(!momentArrow, momentArrow,
                    StageAction::of(this, &ForceMomentBizLogicSS::showMomentManipulator, order::Arrows));
    t.addTransition(momentArrow, !momentArrow,
                    StageAction::of(this, &ForceMomentBizLogicSS::hideArrow, order::Preview));
    t.addTransition(Set::anyState(), stages({RegionsPicked}),
                    StageAction([this] { regionsPickedFlag_ = true; }, order::Plain));
    t.addTransition(Set::anyState(), !stages({RegionsPicked}),
                    StageAction([this] { regionsPickedFlag_ = false; }, order::Plain));
    // The drag mark belongs to the manipulator stage in which it was set; leaving that stage
    // clears it, so the next stage starts undragged.
    t.addTransition(stages({RegionTransform, RemoteTransform, RegionForceArrow, RegionMomentArrow,
                            RemoteForceArrow, RemoteMomentArrow}),
                    Set::anyState(), StageAction([this] { manipulators_.dragged = false; }, order::Plain));
}

// Stage changes go through here so that the table's actions run. Writing stage_ directly would
// skip the clearing, the filters and the preview.
void ForceMomentBizLogicSS::setStage(std::uint32_t next) {
    stageTable_.moveTo(stage_, next);
}

// The detour through Started matters: entering it resets the remote point, which entering
// RegionPick alone does not do. From RegionsPicked, the first step also clears the regions.
void ForceMomentBizLogicSS::restart() {
    setStage(Started);
    setStage(RegionPick);
}

// Without a parameter service the approach counts as not remote; isAutoApplied likewise answers
// false.
bool ForceMomentBizLogicSS::isRemoteApproach() const {
    return paramService_ && paramService_->isRemoteApproach();
}

bool ForceMomentBizLogicSS::isAutoApplied() const {
    return paramService_ && paramService_->isAutoAppliedMode();
}

void ForceMomentBizLogicSS::notifyPanel(const char* panelKey) {
    panel_.notify(panelKey);
}

void ForceMomentBizLogicSS::notifyStageProperties() {
    panel_.notifyStageButtons();
}

void ForceMomentBizLogicSS::notifyApplyEnable() {
    panel_.notifyApplyEnable();
}

// What the stage table and the stage buttons ask of the picks.
void ForceMomentBizLogicSS::resetPickState() {
    picks_.resetRemotePoint();
}

void ForceMomentBizLogicSS::setRegionFilter() {
    ForceMomentPicks::setRegionFilter(isRemoteApproach());
}

// Highlights of a visible transform manipulator are cleared first, so that they do not mix with
// those of the regions.
void ForceMomentBizLogicSS::highlightRegions() {
    if (manipulators_.transform() && manipulators_.transform()->isVisible()) {
        manipulators_.transform()->clearAllHighlights();
    }
    picks_.highlightRegions();
}

void ForceMomentBizLogicSS::highlightRemoteEntities() {
    if (isRemoteApproach()) {
        picks_.highlightRemoteEntities();
    }
}

void ForceMomentBizLogicSS::clearRegionHighlights() {
    picks_.clearRegionHighlights();
}

void ForceMomentBizLogicSS::clearRemoteHighlight() {
    picks_.clearRemoteHighlight();
}

void ForceMomentBizLogicSS::clearHostSelection() {
    syncSelection({});
}

void ForceMomentBizLogicSS::clearHostSelectionIfRemote() {
    if (isRemoteApproach()) {
        clearHostSelection();
    }
}

void ForceMomentBizLogicSS::setPickCursor() const {
    ForceMomentPicks::setPickCursor(isRemoteApproach());
}

void ForceMomentBizLogicSS::updateMouseInstruction() {
    ForceMomentPicks::updateMouseInstruction(stage_, isRemoteApproach(), isAutoApplied());
}

// The reset is queued instead of run at once, with the button index captured by value. In
// auto-applied mode the buttons do nothing.
void ForceMomentBizLogicSS::onStageButtonReset(std::int32_t index) {
    if (isAutoApplied()) {
        return;
    }
    host::WorkItemManager::instance().push([this, index] { resetStageButton(index); }, true);
}

// Runs after the panel's call has returned, so the stage is read as it is then.
void ForceMomentBizLogicSS::resetStageButton(std::int32_t button) {
    // Button 0 resets the regions and button 1 the remote point; other numbers have no effect.
    if (button == 0) {
        // In this stage the picks are cleared in place. No stage change takes place, so the
        // highlights, the panel properties and the preview have to be updated by hand.
        if (getCurrentStage() == 1) {
            picks_.regions.clear();
            clearRegionHighlights();
            notifyPanel(key::IsPopulated);
            notifyPanel(key::TipColor);
            updatePreview();
        } else {
            // Here the stage table does the work: falling back to RegionPick from a later stage
            // clears the regions and refreshes panel and preview.
            setStage(RegionPick);
        }
    } else if (button == 1) {
        // Entering RemotePointPick resets the remote point through the table. From any other stage
        // it is reset directly and the stage stays as it is.
        if (stage_ == RemoteTransform) {
            setStage(RemotePointPick);
        } else {
            clearRemoteHighlight();
            resetPickState();
            notifyPanel(key::IsPopulated);
            notifyPanel(key::TipColor);
        }
    }
}

// The selected reference constraint is dropped on any session change, whatever its kind.
void ForceMomentBizLogicSS::sessionChanged(std::int32_t /*change*/) {
    if (paramService_) {
        (void)paramService_->setSelectedConstraintReference(ToolChangeSource, {});
    }
}

// Sorts a change into three cases: a constraint rebuilds the reference list, the held load is read
// again or given up, and anything else is ignored. The answer is true in every case.
bool ForceMomentBizLogicSS::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    if (!entity) {
        return true;
    }
    // Constraints are dealt with first and return here, so this branch works whether or not a load
    // is held.
    if (isReferenceConstraintKind(entity)) {
        if (kind == EntityAdded || kind == EntityUpdated || kind == EntityRemoved) {
            rebuildReferenceConstraints();
        }
        return true;
    }
    // Changes that arrive while the tool applies its own edit are skipped, or the edit would
    // restart the tool. Both pointers are compared as the same interface, since different
    // interfaces of one object may have different addresses.
    if (applyingEdit_ || !editedLoad_ ||
        entity.target() != softCast<appfw::IEntityInterface>(editedLoad_).target()) {
        return true;
    }
    if (kind == EntityRemoved) {
        // The panel holds the load that went, and its definitions: the next Apply makes a new load
        // of its own instead of one on what is gone.
        endEditing();
        // Comes after endEditing, so the tool no longer holds the removed load when the panel is
        // initialised without one.
        startNewLoad();
    } else if (kind != TiePointMoved || remoteIsTiePoint_) {
        // An update, kind 2, gets here regardless of the tie flag; a moved tie point, kind 109,
        // only when the flag is set.
        restartAndReread();
    }
    return true;
}

ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::onUndoRedoDomainEvent() {
    // The undo tells no constraint observer what it made, took away or renamed.
    rebuildReferenceConstraints();
    // Runs even when no load is held: the restart then drops the current picks, which may refer to
    // objects that the undo or redo changed.
    restartAndReread();
    return {};
}

// Initialises the panel with no load, takes the stages back to picking regions and then brings the
// orientation in line with the reference constraint.
void ForceMomentBizLogicSS::startNewLoad() {
    if (paramService_) {
        paramService_->initialize(ToolChangeSource, {});
    }
    restart();
    syncReferenceConstraintOrientation();
}

// The held load may have changed under the tool: it is read again from the start.
void ForceMomentBizLogicSS::restartAndReread() {
    // The restart ends in RegionPick, which is just far enough for editLoad to accept the call.
    // The reference is that of the held load, so editLoad reads it again without marking it a
    // second time.
    restart();
    if (editedLoad_) {
        editLoad(editedReference_);
    }
}

void ForceMomentBizLogicSS::endEditing() {
    // Does nothing when no load is held, so it may be called repeatedly. The mark must be taken
    // off before the release, because the pointer is empty afterwards.
    if (editedLoad_) {
        editedLoad_->setBeingEdited(false);
        editedLoad_.release();
    }
}

// Only a constraint that leaves some degree of freedom free can be a reference constraint.
void ForceMomentBizLogicSS::rebuildReferenceConstraints() {
    // Builds two things from the model's constraint events: the map in which a constraint is found
    // by name, and the list of names for the panel. Both start empty, so removed or renamed
    // constraints disappear.
    preview_.referenceConstraints.clear();
    Zyn::ZynSequence<icu::UnicodeString> names;
    const auto events = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
        icu::UnicodeString(host::entitytype::ModelConstraintEvent));
    for (const auto& entity : events) {
        const auto event = softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(entity);
        // An event without a fixed constraint is passed over as well. A constraint whose code is
        // 123 differs from 123456 and is offered.
        if (!event || !event->getFixedConstraint() || heldByReferenceConstraint(event).toInt() == AllHeld) {
            continue;
        }
        // The list takes a name once, while the map keeps the last entity that has it: two events
        // with the same name give one entry, which leads to the second.
        if (preview_.referenceConstraints.find(entity->getName()) == preview_.referenceConstraints.end()) {
            names.push_back(entity->getName());
        }
        preview_.referenceConstraints[entity->getName()] = entity;
    }
    if (paramService_) {
        (void)paramService_->setConstraintReferences(ToolChangeSource, names);
    }
}

}  // namespace drovek::vorla::plugin::modeling
