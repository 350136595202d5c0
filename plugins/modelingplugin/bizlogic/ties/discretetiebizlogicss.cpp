// The discrete-tie tool's frame: what its constructor binds and registers, its stage table, its
// table of panel events, the stage setter, and its channels to the panel.

#include "plugins/modelingplugin/bizlogic/ties/discretetiebizlogicss.h"

#include "host/api/base/servicehelper.h"
#include "host/api/keys/ties.h"
#include "host/api/keys/tools.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectionmanager.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// Who sends the panel's named events to the tool.
constexpr const char* PanelEventSource = "DiscreteTiePanel";

// The order keys of the stage table: the shared ones, and the tool's own after the panel's.
namespace order {
using stageorder::Clear;
using stageorder::Manipulator;
using stageorder::Panel;
using stageorder::Plain;
using stageorder::Preview;
using stageorder::ReleaseManipulator;
// After the panel has its stage the pick filter is set, then the picks are selected, then the
// panel's rows are refreshed.
inline constexpr std::int32_t Filter = Panel - 1;
// Larger keys run earlier. The selection has to follow Filter, so that the picks are selected
// under the filter of the stage being entered.
inline constexpr std::int32_t Select = -20;
// The last of the three. fillCompliantDofRows enables the compliant button and tells the panel to
// begin editing, so the panel must already have its stage.
inline constexpr std::int32_t Rows = -30;
}  // namespace order

using Set = StageStateSet;

// The table works on plain integers, so a stage is cast to its enumerator's value here.
Set of(TieStage stage) {
    return Set(static_cast<std::int32_t>(stage));
}

const Set Any = Set::anyState();
// The stages in which a reference is being picked or has been given. CompliantDof is left out, so
// entering it counts as leaving this set.
const Set ReferenceStages{static_cast<std::int32_t>(TieStage::ReferencePick),
                          static_cast<std::int32_t>(TieStage::ReferenceGiven)};
// ReferenceStages plus CompliantDof. A move from ReferenceGiven to CompliantDof stays inside this
// set, so neither highlightPicks nor clearFirstHighlight runs, while keepReferenceHighlight does,
// because that move leaves ReferenceStages.
const Set PickedStages{static_cast<std::int32_t>(TieStage::ReferencePick),
                       static_cast<std::int32_t>(TieStage::ReferenceGiven),
                       static_cast<std::int32_t>(TieStage::CompliantDof)};

}  // namespace

// Only prepares the tool: gestures, stage actions, panel reactions and callbacks are bound here,
// and no stage is entered. The bound handlers and callbacks hold a bare pointer to this object, so
// they must not be called once it is destroyed.
DiscreteTieBizLogicSS::DiscreteTieBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access)
    : StagedToolFrame(access) {
    bindGestures();
    Zyn::ZynSmartPointer<host::ISelectionManagerInterface> selection;
    selection.narrowFrom(host::ServiceHelper::getSelectionManager().target(), true);
    selectionContextId_ = selection->getContextId(icu::UnicodeString(PluginNamespace));
    addTransitions();
    addPanelEvents();
    editEntityCallback_ = [this](const host::EntityReference& edited) { loadEditedTies(edited); };
    valuesCallback_ = [this](const Zyn::CmdParameters& values) { handleValuesChanged(values); };
    // Two previews are kept apart by this mode: one for the attachment points, and one for the
    // reference with its marker and spider.
    attachmentPreview_.setReferencePointMode(false);
    referencePreview_.setReferencePointMode(true);
}

DiscreteTieBizLogicSS::~DiscreteTieBizLogicSS() {
    // The host must not hand events to a tool that is gone.
    attachEventHandlers(false);
    // The observer is listed under the entity type as well as the object, so removal names both.
    // createNodeTie announces its changed tie through this same manager.
    host::EntityObserverManager::instance().removeObserver(
        this, icu::UnicodeString(host::entitytype::DiscreteTieRep));
    manipulator_.reset();
}

// Ties each gesture of the host to a member. Several slots share a handler on purpose: single,
// area and list picks all end in onPick, and most manipulator slots in onManipulatorMove, so a
// change to one of those handlers reaches every slot that names it.
void DiscreteTieBizLogicSS::bindGestures() {
    bindHandler(GestureSlot::Key, this, &DiscreteTieBizLogicSS::onKey);
    bindHandler(GestureSlot::ManipulatorStep, this, &DiscreteTieBizLogicSS::onManipulatorMove);
    bindHandler(GestureSlot::ManipulatorDragEnd, this, &DiscreteTieBizLogicSS::forwardToManipulator);
    bindHandler(GestureSlot::ManipulatorShown, this, &DiscreteTieBizLogicSS::onPickAdded, true, true);
    bindHandler(GestureSlot::PrimaryClick, this, &DiscreteTieBizLogicSS::onManipulatorMove);
    bindHandler(GestureSlot::ConfirmStage, this, &DiscreteTieBizLogicSS::onPickFinished, true, true);
    // Kept in a member instead of being bound to a slot, unlike the other gestures here.
    stepBackHandler_ = bindGestureHandler(this, &DiscreteTieBizLogicSS::returnToFirstStage);
    bindHandler(GestureSlot::MouseMove, this, &DiscreteTieBizLogicSS::onMouseMove);
    bindHandler(GestureSlot::HandlePick, this, &DiscreteTieBizLogicSS::onManipulatorMove);
    bindHandler(GestureSlot::TransformHandlePress, this, &DiscreteTieBizLogicSS::onManipulatorMove);
    bindHandler(GestureSlot::TransformHandleDrag, this, &DiscreteTieBizLogicSS::onMouseMoveSnapped);
    bindHandler(GestureSlot::TransformHandleRelease, this, &DiscreteTieBizLogicSS::onManipulatorMove);
    bindHandler(GestureSlot::Pick, this, &DiscreteTieBizLogicSS::onPick, true, true);
    bindHandler(GestureSlot::AreaPick, this, &DiscreteTieBizLogicSS::onPick, true, true);
    bindHandler(GestureSlot::PreSelection, this, &DiscreteTieBizLogicSS::onPreSelect);
    bindHandler(GestureSlot::PreSelectionList, this, &DiscreteTieBizLogicSS::onPreSelect);
    bindHandler(GestureSlot::PickList, this, &DiscreteTieBizLogicSS::onPick, true, true);
    bindHandler(GestureSlot::SelectionChanged, this, &DiscreteTieBizLogicSS::onCoordPanelSwitchEvent);
    bindHandler(GestureSlot::Start, this, &DiscreteTieBizLogicSS::startNodeTieTool, true, true);
    bindHandler(GestureSlot::Terminate, this, &DiscreteTieBizLogicSS::endNodeTieTool, true, true);
}

// The stage table, in the order its transitions are added: actions of one key run in this order.
void DiscreteTieBizLogicSS::addTransitions() {
    // An action runs when the old stage is in its first set and the new stage in its second.
    // ReferencePick to AttachmentPoints, for example, matches clearFirstHighlight, the
    // clearSelection of ReferencePick, selectAttachmentPicks, hideReferencePreview,
    // keepReferenceHighlight, the hiding of the coordinate input and the setting of
    // attachmentStage_, besides the actions listed for any move.
    auto& t = stageTable_;
    const Set attachmentStage = of(TieStage::AttachmentPoints);
    const Set referencePick = of(TieStage::ReferencePick);
    const Set referenceGiven = of(TieStage::ReferenceGiven);
    t.addTransition(!PickedStages, PickedStages,
                    StageAction::of(this, &DiscreteTieBizLogicSS::highlightPicks, order::Plain));
    t.addTransition(PickedStages, !PickedStages,
                    StageAction::of(this, &DiscreteTieBizLogicSS::clearFirstHighlight, order::Clear));
    // Shares its key with keepReferenceHighlight and clearSecondHighlight. Being added first it
    // also runs first, so the highlight is settled after the preview has been refreshed.
    t.addTransition(Any, Any,
                    StageAction::of(this, &DiscreteTieBizLogicSS::refreshReferencePreview, order::Preview));
    // The host's selection is emptied on leaving a picking stage, and the stage entered selects
    // its own stored picks again. Without this, attachment picks would still be selected while the
    // reference is picked.
    t.addTransition(attachmentStage, !attachmentStage,
                    StageAction::of(this, &DiscreteTieBizLogicSS::clearSelection, order::Clear));
    t.addTransition(referencePick, !referencePick,
                    StageAction::of(this, &DiscreteTieBizLogicSS::clearSelection, order::Clear));
    t.addTransition(Any, attachmentStage,
                    StageAction::of(this, &DiscreteTieBizLogicSS::selectAttachmentPicks, order::Select));
    t.addTransition(Any, referencePick,
                    StageAction::of(this, &DiscreteTieBizLogicSS::selectReferencePoint, order::Select));
    t.addTransition(Any, Any,
                    StageAction::of(this, &DiscreteTieBizLogicSS::refreshAttachmentMarker, order::Plain));
    t.addTransition(Any, Any,
                    StageAction::of(this, &DiscreteTieBizLogicSS::updateApplyEnabled, order::Plain));
    t.addTransition(Any, Any, StageAction::of(this, &DiscreteTieBizLogicSS::applyStageFilter, order::Filter));
    t.addTransition(Any, Any,
                    StageAction::of(this, &DiscreteTieBizLogicSS::showStageInstruction, order::Plain));
    t.addTransition(Any, of(TieStage::CompliantDof),
                    StageAction::of(this, &DiscreteTieBizLogicSS::fillCompliantDofRows, order::Rows));
    t.addTransition(Any, of(TieStage::Inactive),
                    StageAction::of(this, &DiscreteTieBizLogicSS::resetTool, order::Plain));
    // createFromPicks passes through Reset on its way back to AttachmentPoints, so the next tie
    // starts from a tool that resetTool has cleared.
    t.addTransition(Any, of(TieStage::Reset),
                    StageAction::of(this, &DiscreteTieBizLogicSS::resetTool, order::Plain));
    t.addTransition(Any, Any,
                    StageAction::of(this, &DiscreteTieBizLogicSS::refreshStageButtons, order::Panel));
    // Undoes the enabling done by fillCompliantDofRows, whichever stage comes next.
    t.addTransition(of(TieStage::CompliantDof), Any,
                    StageAction::of(this, &DiscreteTieBizLogicSS::disableCompliantDofButton, order::Plain));
    // This entry and the next are a pair: the manipulator is shown on entering ReferenceGiven and
    // released on leaving it. Another stage that needs the manipulator must be added to both.
    t.addTransition(
        Any, referenceGiven,
        StageAction::of(this, &DiscreteTieBizLogicSS::showReferenceManipulator, order::Manipulator));
    t.addTransition(
        referenceGiven, !referenceGiven,
        StageAction::of(this, &DiscreteTieBizLogicSS::releaseManipulator, order::ReleaseManipulator));
    // Applies only to stepping back from the reference pick. Going on to ReferenceGiven or
    // CompliantDof leaves the preview alone.
    t.addTransition(referencePick, attachmentStage,
                    StageAction::of(this, &DiscreteTieBizLogicSS::hideReferencePreview, order::Panel));
    // The two target sets here and below are complements, so every move matches exactly one of
    // them and the reference highlight is either kept or cleared.
    t.addTransition(Any, !ReferenceStages,
                    StageAction::of(this, &DiscreteTieBizLogicSS::keepReferenceHighlight, order::Preview));
    t.addTransition(Any, ReferenceStages,
                    StageAction::of(this, &DiscreteTieBizLogicSS::clearSecondHighlight, order::Preview));
    // A lambda, because the request needs an argument that a plain member action cannot carry.
    t.addTransition(
        referencePick, !referencePick,
        StageAction([this] { requestCoordInputPanel(host::panelkey::coordinput::Hide); }, order::Plain));
    // With the next entry this keeps the flag equal to being in AttachmentPoints. Both are needed,
    // since either one alone would leave the flag stuck after its first change.
    t.addTransition(Any, attachmentStage, StageAction([this] { attachmentStage_ = true; }, order::Plain));
    t.addTransition(Any, !attachmentStage, StageAction([this] { attachmentStage_ = false; }, order::Plain));
}

// The panel's events by name; a name may appear more than once, and every entry of it runs.
// The panel's events by name, each run with the view waiting as its row says; an event the tool has
// no row for is passed by.
void DiscreteTieBizLogicSS::addPanelEvents() {
    using T = DiscreteTieBizLogicSS;
    // Each row holds the event's name, its handler and the two flags handed to ScopeWait. Names
    // are compared as text, so a spelling such as "DiscereTiesEditDone" must match what the sender
    // uses. Rows with emptyHandler accept an event that needs no action of its own; the form's
    // values are fetched by readForm when they are wanted.
    const PanelEventEntry entries[] = {
        {"Name", &T::emptyHandler, true, false},
        {"Apply", &T::onApply, true, false},
        {"Description", &T::emptyHandler, true, false},
        {"IsAutoAppliedMode", &T::onAutoAppliedModeChanged, true, false},
        {"DistributionType", &T::onDistributionChanged, true, false},
        {"DistributionProperties", &T::onDistributionChanged, true, false},
        {"CompliantDofDone", &T::onCompliantDofDone, true, true},
        {"CompliantDofCancel", &T::onCompliantDofCancel, true, true},
        {"HighlightReferencePoint", &T::onHighlightReferencePoint, false, false},
        {"UnhighlightReferencePoint", &T::onUnhighlightReferencePoint, false, false},
        {"HighlightAttachPoint", &T::onHighlightAttachPoint, false, false},
        {"UnhighlightAttachPoint", &T::onUnhighlightAttachPoint, false, false},
        {"SetCoordinatePoint", &T::onSetCoordinatePoint, false, false},
        {"NodeTieName", &T::onNodeTieName, true, false},
        {"BeginEditCompliantDoF", &T::onBeginEditCompliantDoF, true, false},
        {"DiscreteTieName", &T::onDiscreteTieName, true, false},
        {"NodeTieReferDoF", &T::onNodeTieReferDoF, true, false},
        {"DiscreteTieReferDoF", &T::onDiscreteTieReferDoF, true, false},
        {"ModifyAttachmentId", &T::onModifyAttachmentId, true, false},
        {"ModifyReferId", &T::onModifyReferId, true, false},
        {"ModifyDof", &T::onModifyDof, true, false},
        {"NewDiscreteTie", &T::onNewDiscreteTie, true, false},
        {"DiscereTiesEditDone", &T::onEditDone, true, false},
        {"DeleteDiscreteTie", &T::onDeleteDiscreteTie, true, false},
        {"DeleteNodeTie", &T::onDeleteNodeTie, true, false},
        {"PreHighlightNodeTie", &T::onPreHighlightNodeTie, false, false},
        {"ClearPreHighlightNodeTie", &T::onClearPreHighlightNodeTie, false, false},
        {"PreHighlightDiscreteTie", &T::onPreHighlightDiscreteTie, false, false},
        {"ClearPreHighlightDiscreteTie", &T::onClearPreHighlightDiscreteTie, false, false},
        {"HighlightNodeTie", &T::onHighlightNodeTie, false, false},
        {"ClearHighlightNodeTie", &T::onClearHighlightNodeTie, false, false},
        {"HighlightDiscreteTie", &T::onHighlightDiscreteTie, false, false},
        {"ClearHighlightDiscreteTie", &T::onClearHighlightDiscreteTie, false, false},
        {"PreHighlightReferPoint", &T::onPreHighlightReferPoint, false, false},
        {"ClearPreHighlightReferPoint", &T::onClearPreHighlightReferPoint, false, false},
        {"PreHighlightAttachPoints", &T::onPreHighlightAttachPoints, false, false},
        {"ClearPreHighlightAttachPoints", &T::onClearPreHighlightAttachPoints, false, false},
        {"ClearHighlight", &T::onClearHighlight, false, false},
        {"ClearPreHighlight", &T::onClearPreHighlight, false, false},
        {"Try2CloseDiscreteTiesPanel", &T::onTryClosePanel, false, false},
        {"ChangeNodeTieVisibility", &T::onChangeNodeTieVisibility, false, false},
        {"ChangeDiscreteTieVisibility", &T::onChangeDiscreteTieVisibility, false, false},
    };
    for (const PanelEventEntry& entry : entries) {
        // The row is captured by value because the array is local to this function, while the
        // reactions run long after it has returned.
        reactions_.on(entry.name, [this, entry](const std::string& /*name*/) {
            // A named object, so that the wait lasts until the handler returns. As an unnamed
            // temporary it would end before the handler began.
            const host::ScopeWait wait(entry.firstWait, entry.secondWait);
            (this->*entry.handler)();
        });
    }
}

// Stage changes must go through here. Assigning stage_ directly would skip the table's actions and
// leave filter, selection, previews and buttons as the old stage had them.
void DiscreteTieBizLogicSS::setStage(TieStage stage) {
    stageTable_.moveTo(stage_, stage);
}

// Inward direction: a named event is run through the reactions registered by addPanelEvents. With
// no panel the event is dropped, and the locked panel is held until the reaction has finished.
void DiscreteTieBizLogicSS::firePanelEvent(std::string name) {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    (void)reactions_.react(PanelEventSource, name);
}

// Outward direction: the name goes to the panel's own sink and never touches the tool's reactions.
// onDistributionChanged uses it for a rigid tie in chosen degrees of freedom.
void DiscreteTieBizLogicSS::sendPanelEvent(const std::string& name) {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    // A panel may have no sink, and the event is then dropped silently.
    if (auto* sink = panel->getEventSink()) {
        sink->onEvent(name.c_str());
    }
}

// Gives the caller a copy, so changing it does not change the panel; code that must write to the
// panel, such as fillCompliantDofRows, takes getPanelData by reference instead. On false the
// output is untouched, and callers give up instead of working with a default form.
bool DiscreteTieBizLogicSS::readForm(Form& out) {
    const auto panel = lockDataService();
    if (!panel) {
        return false;
    }
    out = panel->getPanelData();
    return true;
}

}  // namespace drovek::vorla::plugin::modeling
