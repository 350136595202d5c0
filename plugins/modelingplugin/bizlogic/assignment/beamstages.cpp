// The beam assignment tool's stages: what entering and leaving each does, the parameters it starts
// from, the beam chosen in the panel, the spans it shows as selected, its pick filters and
// instructions, and what it does when the model changes under it.

#include <algorithm>

#include "host/api/base/servicehelper.h"
#include "host/api/keys/assignment.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/propertykeys.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/properties/association.h"
#include "host/api/properties/properties.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/utilities/modelcompare.h"
#include "plugins/modelingplugin/bizlogic/assignment/assignbeambizlogic.h"
#include "plugins/modelingplugin/bizlogic/previews/odmvisibility.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// Runs the tool as a state machine: setStage is where stage_ changes, calling leaveStage for the
// old stage and enterStage for the new one. onInitialize goes through Starting, which consumes the
// collected parameters, and on to ChoosingBeam or PickingEdges; onLeave returns to Inactive, which
// undoes what Starting set up. selectedSpans_ holds the spans shown as selected, and touchedSpans_
// also those shown so earlier in the run, so that leaving can release them all. Panel choices
// arrive through setCurrentEntity and model changes through entityChanged, and both may change
// stage and selection.
constexpr const char* PreselectedBeamKey = host::panelkey::beamassignment::PreselectedBeam;
constexpr const char* EditAssignKey = host::panelkey::beamassignment::EditAssignment;
constexpr const char* EditAssignPartKey = host::panelkey::beamassignment::EditedPart;
constexpr const char* EditSpanKey = host::panelkey::beamassignment::EditSpan;
constexpr const char* ShowKey = host::panelkey::beamassignment::Shown;
constexpr const char* InitialFilterName = "AssignBeam.Initialize";
constexpr const char* AssignFilterName = "Modeling.Assign.Beam";
constexpr const char* AssignIcon = "assign_property.png";
constexpr int ChooseBeamInstruction = 10503;
constexpr int PickEdgesInstruction = 10504;
constexpr int ConfirmEdgesInstruction = 10360;
constexpr int AutoApplyWorkflow = 100011;
constexpr int ManualApplyWorkflow = 100012;
// The display categories of two- and three-dimensional spans, shown while the tool runs.
constexpr std::uint32_t Spans2DCategory = 1;
constexpr std::uint32_t Spans3DCategory = 2;
// The observer manager's kinds: a removal, a change, and those that make an association's change
// one the selection follows.
constexpr std::int32_t RemovedKind = 3;
constexpr std::int32_t ChangedKind = 2;
constexpr std::int32_t RelevantKinds[] = {4, 7, 106};
constexpr const char* NameKey = host::propertykey::Name;
constexpr const char* DragKey = "drag";
constexpr const char* UndoKey = "undo";
constexpr const char* RedoKey = "redo";

const char16_t* const ObservedTypes[] = {host::entitytype::BeamSpan, host::entitytype::BeamShapeStandard,
                                         host::entitytype::BeamShapeNumeric, host::entitytype::Association};

Zyn::ZynSequence<std::uint32_t> idsOf(std::initializer_list<const char16_t*> keys) {
    Zyn::ZynSequence<std::uint32_t> ids;
    for (const char16_t* key : keys) {
        ids.push_back(host::filterTypeId(icu::UnicodeString(key)));
    }
    return ids;
}

// Keeps the order and any duplicates, and leaves both arguments unchanged.
Zyn::ZynSequence<std::uint32_t> joined(const Zyn::ZynSequence<std::uint32_t>& a,
                                       const Zyn::ZynSequence<std::uint32_t>& b) {
    Zyn::ZynSequence<std::uint32_t> all = a;
    for (const std::uint32_t id : b) {
        all.push_back(id);
    }
    return all;
}

// Two nulls are not the same entity, so once currentBeam_ or manipulatedSpan_ is released no
// change matches it any more.
bool sameEntity(const Zyn::ZynIService& a, const Zyn::ZynIService& b) {
    return !a.isNull() && !b.isNull() && a.target() == b.target();
}

// A flag that is absent or cannot be read as a bool counts as not set.
bool flagSet(const DataBunch& data, const char* key) {
    bool value = false;
    return data.getValue(key, value) && value;
}

}  // namespace

// The order of every SpanSet. Two pointers to spans with the same id count as one element, and a
// null pointer sorts as id 0.
bool compareSpansById(const SpanPointer& a, const SpanPointer& b) {
    const auto idOf = [](const SpanPointer& span) {
        return span.isNull() ? 0 : span->getEntityReference().objectId();
    };
    return idOf(a) < idOf(b);
}

AssignBeamBizlogic::AssignBeamBizlogic() {
    bindHandler(GestureSlot::Start, this, &AssignBeamBizlogic::onInitialize);
    bindHandler(GestureSlot::Terminate, this, &AssignBeamBizlogic::onLeave);
    bindHandler(GestureSlot::Pick, this, &AssignBeamBizlogic::onPick);
    bindHandler(GestureSlot::PickList, this, &AssignBeamBizlogic::onPick);
    bindHandler(GestureSlot::ConfirmStage, this, &AssignBeamBizlogic::onApplyGesture);
    bindHandler(GestureSlot::CommandWithSelection, this, &AssignBeamBizlogic::onApplyCode);
    bindHandler(GestureSlot::Key, this, &AssignBeamBizlogic::onKey);
    for (const GestureSlot slot :
         {GestureSlot::HandlePress, GestureSlot::TransformHandleDrag, GestureSlot::HandlePick,
          GestureSlot::ManipulatorDragEnd, GestureSlot::ManipulatorStep, GestureSlot::PrimaryClick,
          GestureSlot::TransformHandleRelease}) {
        // These slots go straight to the manipulator, without passing through onPick; outside
        // MovingHandle they have no effect.
        bindHandler(slot, this, &AssignBeamBizlogic::forwardToManipulator);
    }
}

AssignBeamBizlogic::~AssignBeamBizlogic() {
    // A tool that goes while it runs leaves no type observation behind that could reach it. The
    // transform service holds the tool while the tool observes it, so a tool that goes is observed
    // by it no more: the service has let it go with its host, and is not called again.
    observeBeamTypes(false);
}

// Looked up anew at each call, so the tool holds no pointer to the panel's model. The result is
// dereferenced, so the model has to be there while the tool runs.
host::PresentationModel& AssignBeamBizlogic::panel() const {
    return *host::InterfaceStub::getPMAccessManager()->getPresentationModel(AssignBeamPanel);
}

// Only collects the values. They take effect when the tool next enters Starting, where
// takeParameters reads and then empties them.
void AssignBeamBizlogic::setCommandParameters(const Zyn::CmdParameters& parameters) {
    for (const auto& entry : parameters) {
        parameters_.setAny(entry.name, entry.value);
    }
}

// Null is ignored. An observer added twice is told twice and has to be removed twice. The list
// holds plain pointers, so an observer must remove itself before it is destroyed.
void AssignBeamBizlogic::addAssignObserver(IAssignObserver* observer) {
    if (observer != nullptr) {
        assignObservers_.push_back(observer);
    }
}

void AssignBeamBizlogic::removeAssignObserver(IAssignObserver* observer) {
    const auto found = std::find(assignObservers_.begin(), assignObservers_.end(), observer);
    if (found != assignObservers_.end()) {
        assignObservers_.erase(found);
    }
}

void AssignBeamBizlogic::setStage(std::int32_t next) {
    // Asking for the current stage does nothing: no leaving, no entering, no notice to observers.
    // Code that needs a stage's setup again has to call the steps itself, as pickHandle does for a
    // new handle.
    if (next == stage_) {
        return;
    }
    // While leaveStage and enterStage run, stage_ still holds the old stage. It is set before
    // updateMouseInstruction, which switches on it, and before the observers, who would otherwise
    // read the former stage.
    leaveStage(stage_);
    enterStage(next);
    stage_ = next;
    updateMouseInstruction();
    // A copy: an observer may withdraw itself while it is told.
    const auto observers = assignObservers_;
    for (IAssignObserver* observer : observers) {
        observer->onAssignStateChanged();
    }
}

void AssignBeamBizlogic::leaveStage(std::int32_t left) {
    if (left == EdgesPicked) {
        host::SelectFilter::instance().cleanHightlights();
        panel().setApplyEnabled(false);
    }
    if (left == MovingHandle) {
        // The reset clears the span's active handle and resets the service, which
        // withdrawManipulator then deactivates and stops observing. The pick filter comes last,
        // undoing the false that entering the stage had passed.
        resetManipulator();
        withdrawManipulator();
        applyPickFilter(true);
    }
}

void AssignBeamBizlogic::enterStage(std::int32_t entered) {
    switch (entered) {
        case Inactive:
            // Releasing the touched spans gives them back their normal display and empties the
            // selection, so that nothing of this run is carried into the next.
            releaseTouchedSpans();
            currentBeam_.release();
            part_.release();
            editAssign_ = false;
            editSpan_ = false;
            observeBeamTypes(false);
            panel().setValue(ShowKey, Zyn::ZynAny_22_3(false), false);
            host::SelectFilter::instance().cleanHightlights();
            host::MessageHandler::showMessage(icu::UnicodeString(), host::Severity::Info);
            break;
        case Starting:
            // The parameters come first, since the stages that follow depend on the beam and edit
            // flags they set. The type lists are loaded here because the pick filters and the pick
            // handling of later stages read them.
            takeParameters();
            observeBeamTypes(true);
            panel().setValue(ShowKey, Zyn::ZynAny_22_3(true), false);
            panel().setApplyEnabled(false);
            loadTypeLists();
            break;
        case ChoosingBeam:
        case PickingEdges:
            applyPickFilter(true);
            break;
        case EdgesPicked:
            // With auto-apply the tool leaves this stage within the same pick, so the button is
            // not enabled for that moment.
            if (!panel().isAutoApply()) {
                panel().setApplyEnabled(true);
            }
            break;
        case MovingHandle:
            applyPickFilter(false);
            // Order matters: configureManipulator returns at once when setupManipulator has not
            // yet fetched the service.
            setupManipulator();
            configureManipulator();
            break;
        default:
            break;
    }
}

void AssignBeamBizlogic::takeParameters() {
    // Cleared before reading, so a parameter that was not given leaves its field unset instead of
    // keeping the value of the last start.
    currentBeam_.release();
    part_.release();
    editAssign_ = false;
    editSpan_ = false;
    (void)parameters_.getValue(PreselectedBeamKey, currentBeam_);
    (void)parameters_.getValue(EditAssignKey, editAssign_);
    (void)parameters_.getValue(EditAssignPartKey, part_);
    (void)parameters_.getValue(EditSpanKey, editSpan_);
    selectedSpans_.clear();
    touchedSpans_.clear();
    // A preselected beam may be a shape; only a span is shown as selected. It goes into both sets,
    // so that it is released again when the tool leaves.
    if (const auto span = softCast<IBeamSpanEntityInterface>(currentBeam_); !span.isNull()) {
        span->setDisplayState(static_cast<std::int32_t>(SpanDisplayState::Selected));
        span->updateDisplay();
        selectedSpans_.insert(span);
        touchedSpans_.insert(span);
    }
    // Parameters count for one start only: coming back to Starting without new ones leaves no beam
    // preselected and both edit flags off.
    parameters_ = DataBunch();
    // leaveStage has run by now, so a handle still being moved was already cleared on this span
    // before the reference is dropped.
    manipulatedSpan_.release();
    pickedHandle_ = {};
}

void AssignBeamBizlogic::observeBeamTypes(bool observed) {
    // Makes repeated calls harmless: entering Starting twice adds one observation per type, and
    // the destructor may ask for removal after Inactive has done it.
    if (observed == observingTypes_) {
        return;
    }
    auto& observers = host::EntityObserverManager::instance();
    for (const char16_t* type : ObservedTypes) {
        if (observed) {
            observers.addObserver(this, icu::UnicodeString(type));
        } else {
            observers.removeObserver(this, icu::UnicodeString(type));
        }
    }
    observingTypes_ = observed;
}

void AssignBeamBizlogic::loadTypeLists() {
    using namespace host::entitytype;
    edgeTypes_ = host::SelectFilter::getTypeIDs(host::SelectFilterType::Edge);
    spanHandleTypes_ = idsOf({BeamSpanCenter, BeamSpanCircle, BeamSpanY, BeamSpanZ});
    beamTypes_ = idsOf({BeamShapeStandard, BeamShapeNumeric, BeamSpan});
    // Holds everything an assignment may pick: beam shapes, edges, span handles and spans.
    // beamTypes_ has no edges and serves the filter for editing a span.
    assignFilterTypes_ = joined(joined(idsOf({BeamShapeStandard, BeamShapeNumeric}), edgeTypes_),
                                joined(spanHandleTypes_, idsOf({BeamSpan})));
}

void AssignBeamBizlogic::applyPickFilter(bool flag) {
    // Editing a span alone offers beams and handles but no edges, which matches pickInStage
    // ignoring edges while editSpan_ is on. When the assignment is edited too, the full filter
    // applies.
    if (editSpan_ && !editAssign_) {
        host::SelectFilter::instance().setFilterByTypeID(joined(beamTypes_, spanHandleTypes_), flag);
        return;
    }
    host::SelectFilter::instance().initStageFilterByID(assignFilterTypes_, flag, AssignFilterName);
}

void AssignBeamBizlogic::updateMouseInstruction() {
    // While a span is edited, the instruction at the mouse is left untouched in every stage.
    if (editSpan_) {
        return;
    }
    auto& instruction = host::AtMouseInstruction::instance();
    switch (stage_) {
        case Starting: {
            instruction.close(host::AtMouseInstruction::CloseAll);
            instruction.setIcon(AssignIcon);
            const int workflow = panel().isAutoApply() ? AutoApplyWorkflow : ManualApplyWorkflow;
            instruction.showWorkflow(workflow, workflow);
            break;
        }
        case ChoosingBeam:
            instruction.show(ChooseBeamInstruction);
            break;
        case PickingEdges: {
            Zyn::ZynSequence<Zyn::ZynAny_22_3> arguments;
            // The beam's name is part of the text, which is why entityChanged calls this method
            // again when the current beam is renamed.
            if (!currentBeam_.isNull()) {
                arguments.push_back(Zyn::ZynAny_22_3(currentBeam_->getName()));
            }
            instruction.show(PickEdgesInstruction, arguments);
            break;
        }
        case EdgesPicked:
            instruction.show(ConfirmEdgesInstruction);
            break;
        default:
            instruction.close(host::AtMouseInstruction::CloseAll);
            break;
    }
}

Zyn::ZynResult_22_3 AssignBeamBizlogic::onInitialize() {
    Zyn::ZynSequence<std::uint32_t> none;
    host::SelectFilter::instance().initStageFilterByID(none, false, InitialFilterName);
    // Two steps, because currentBeam_ is known only after Starting has read the parameters: with a
    // preselected beam the tool goes on to PickingEdges, without one to ChoosingBeam.
    setStage(Starting);
    setStage(currentBeam_.isNull() ? ChoosingBeam : PickingEdges);
    setODMVisibilities(true, Zyn::ZynSequence<std::uint32_t>{Spans2DCategory, Spans3DCategory});
    return {};
}

Zyn::ZynResult_22_3 AssignBeamBizlogic::onLeave() {
    setStage(Inactive);
    setODMVisibilities(false, Zyn::ZynSequence<std::uint32_t>{Spans2DCategory, Spans3DCategory});
    return {};
}

void AssignBeamBizlogic::setCurrentEntity(BeamPointer beam) {
    const bool isSpan = !softCast<IBeamSpanEntityInterface>(beam).isNull();
    switch (stage_) {
        case ChoosingBeam:
            currentBeam_ = beam;
            if (!beam.isNull()) {
                setStage(PickingEdges);
            }
            break;
        case PickingEdges:
        case EdgesPicked:
            // While a span is edited, only another span may replace it. A null beam is no span
            // either, so it is ignored here too.
            if (!isSpan && editSpan_) {
                return;
            }
            // Clearing first gives these spans the Released state. Left in the set, they would be
            // found by selectSpans below and shown as Deselected instead.
            if ((isSpan && editSpan_) || editAssign_) {
                clearSelectedSpans();
            }
            currentBeam_ = beam;
            if (beam.isNull()) {
                setStage(Starting);
            } else {
                updateMouseInstruction();
            }
            break;
        case MovingHandle:
            // Only the beam changes; the stage stays, and so does the manipulator on its handle.
            currentBeam_ = beam;
            break;
        default:
            return;
    }
    // A shape or a null beam is skipped as no span, so choosing one leaves the selection empty and
    // deselects the spans that were in it.
    selectSpans({softCast<appfw::IEntityInterface>(beam)}, true);
}

void AssignBeamBizlogic::selectSpans(const std::vector<EntityPointer>& entities, bool refresh) {
    SpanSet former(compareSpansById);
    // After the swap, former holds the old selection, and each span selected again is taken out of
    // it. With A and B selected and B and C passed in, former ends as A, which is deselected, and
    // B and C are shown as selected.
    std::swap(former, selectedSpans_);
    for (const auto& entity : entities) {
        const auto span = softCast<IBeamSpanEntityInterface>(entity);
        if (span.isNull()) {
            continue;
        }
        former.erase(span);
        selectedSpans_.insert(span);
        touchedSpans_.insert(span);
    }
    // Without refresh only the sets change, and the display states stay as they were.
    if (!refresh) {
        return;
    }
    for (const auto& span : former) {
        span->setDisplayState(static_cast<std::int32_t>(SpanDisplayState::Deselected));
        span->updateDisplay();
    }
    for (const auto& span : selectedSpans_) {
        span->setDisplayState(static_cast<std::int32_t>(SpanDisplayState::Selected));
        span->updateDisplay();
    }
}

// The spans stay in touchedSpans_, so releaseTouchedSpans still covers them when the tool leaves.
void AssignBeamBizlogic::clearSelectedSpans() {
    for (const auto& span : selectedSpans_) {
        span->setDisplayState(static_cast<std::int32_t>(SpanDisplayState::Released));
        span->updateDisplay();
    }
    selectedSpans_.clear();
}

void AssignBeamBizlogic::releaseTouchedSpans() {
    // Going through the touched spans is enough, because a span enters selectedSpans_ only
    // together with touchedSpans_ or when it is already there.
    for (const auto& span : touchedSpans_) {
        span->setDisplayState(static_cast<std::int32_t>(SpanDisplayState::Released));
        // The state is set on every span, but only one that is not frozen and has a display node,
        // an id other than -1, is drawn again.
        if (!span->isDisplayFrozen() && span->getDisplayNodeId() != -1) {
            span->updateDisplay();
        }
    }
    touchedSpans_.clear();
    selectedSpans_.clear();
}

// Handles changes of spans, of beam shapes and of associations, the latter standing for the span
// they assign; other entities are left alone. The first part keeps beam, instruction and
// manipulator in step with the model, the second the selection. The answer is false on every path.
bool AssignBeamBizlogic::entityChanged(std::int32_t kind, const EntityPointer& entity,
                                       const DataBunch& data) {
    auto span = softCast<IBeamSpanEntityInterface>(entity);
    const bool isShape = span.isNull() && !entity.isNull() &&
                         (entity->getTypeName() == host::entitytype::BeamShapeStandard ||
                          entity->getTypeName() == host::entitytype::BeamShapeNumeric);
    bool relevant = false;
    if (span.isNull() && !isShape) {
        const auto association = softCast<Zyn::EOM::IEOMAssociationInterface>(entity);
        if (association.isNull()) {
            return false;
        }
        span = softCast<IBeamSpanEntityInterface>(association->getProperty());
        relevant =
            std::find(std::begin(RelevantKinds), std::end(RelevantKinds), kind) != std::end(RelevantKinds);
    } else if (kind == RemovedKind && sameEntity(entity, currentBeam_)) {
        // Dropped in any stage, but the tool goes back to choosing only from the two edge stages;
        // a handle being moved is not interrupted by this.
        currentBeam_.release();
        if (stage_ == PickingEdges || stage_ == EdgesPicked) {
            setStage(ChoosingBeam);
        }
    } else if (kind == ChangedKind && sameEntity(entity, currentBeam_) && data.hasData(NameKey) &&
               (isShape || stage_ == PickingEdges)) {
        updateMouseInstruction();
    } else if (kind == ChangedKind && !span.isNull() && stage_ == MovingHandle &&
               sameEntity(span, manipulatedSpan_)) {
        // A change flagged as a drag leaves the manipulator alone, so it is not reset in the
        // middle of the move. With the undo or redo flag also set it does not count as a drag, and
        // the manipulator is put back on the handle with the span's present frame.
        const bool drag = flagSet(data, DragKey) && !flagSet(data, UndoKey) && !flagSet(data, RedoKey);
        if (!drag) {
            resetManipulator();
            configureManipulator();
        }
    }
    // Shapes end here, since no span was found for them; what follows concerns spans alone.
    const auto assignable = softCast<IAssignableInterface>(span);
    if (assignable.isNull()) {
        return false;
    }
    if (!assignable->isAssigned()) {
        if (sameEntity(span, manipulatedSpan_)) {
            // The span is released only after the restart, because resetManipulator, which runs
            // when MovingHandle is left, still needs it to clear the active handle.
            restartStage();
            manipulatedSpan_.release();
        }
    } else if (relevant) {
        // A span this run has not touched becomes the whole selection. A touched one is put back
        // only if it is still displayed as selected while the set is empty, so an existing
        // selection is not replaced.
        if (touchedSpans_.count(span) == 0) {
            selectSpans({softCast<appfw::IEntityInterface>(span)}, true);
        } else if (span->getDisplayState() == static_cast<std::int32_t>(SpanDisplayState::Selected) &&
                   selectedSpans_.empty()) {
            selectedSpans_.insert(span);
        }
    }
    return false;
}

}  // namespace drovek::vorla::plugin::modeling
