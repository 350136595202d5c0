// The beam assignment tool's picks, keys and Apply, and the assignment it queues: a span must stay
// within one part, and the command's outcome is told to the user.

#include <map>
#include <set>

#include "host/api/assembly/part.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/spans.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/eommodel.h"
#include "host/api/properties/association.h"
#include "host/api/properties/attributeassigning.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/bizlogic/assignment/assignbeambizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// Turns picks, keys and Apply into stage changes and queued assignments. A pick runs through
// pickSpans, pickHandle and pickInStage in that order, and each may change the stage that the next
// one sees. Once edges are picked, Apply or the panel's auto-apply calls queueAssignment, whose
// work item later runs assignToTargets: it checks the span's part, invokes the assign or the edit
// command and shows the outcome. The stage, the selected spans and the edit flags are shared with
// the stage code, which also loads the type lists used here.
constexpr const char* AssignParamsKey = host::parameterkey::BeamEdit;
constexpr const char* ActionKey = host::parameterkey::BeamEditAction;
constexpr const char* EditAssignAction = "edit assign";
constexpr const char* EditPropertyKey = host::parameterkey::BeamEditSpan;
constexpr const char* EditTargetKey = host::parameterkey::BeamEditTargets;
constexpr const char* EditPartKey = host::parameterkey::BeamEditPart;
constexpr const char* SpanFailText = host::spantext::AssignFailed;
constexpr const char* OnePartText = "LABEL_ASSIGN_BEAM_SPAN_MUST_WITHIN_ONE_PART";

using PartPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface>;
using TypedReferences = std::map<std::uint32_t, std::set<host::EntityReference>>;

// Types are compared in 32 bits, the width of the filter's type ids, so higher bits of the type
// passed in are ignored.
bool listed(const Zyn::ZynSequence<std::uint32_t>& types, std::uint64_t type) {
    for (const std::uint32_t each : types) {
        if (each == static_cast<std::uint32_t>(type)) {
            return true;
        }
    }
    return false;
}

// From each group, the first reference of the type.
host::EntityReferenceSequence filterReferencesByType(const AssignBeamBizlogic::PickedList& list,
                                                     std::uint32_t type) {
    // A null list gives an empty result, so callers need to test only for emptiness. Three groups
    // of which two hold the type give two references.
    host::EntityReferenceSequence out;
    if (list.isNull()) {
        return out;
    }
    for (const auto& group : host::referenceGroups(*list)) {
        for (const host::EntityReference& reference : group.references()) {
            if (host::filterTypeId(reference) == type) {
                out.push_back(reference);
                break;
            }
        }
    }
    return out;
}

// From each group and each listed type, the first reference of that type, by type.
TypedReferences groupReferencesByTypes(const AssignBeamBizlogic::PickedList& list,
                                       const Zyn::ZynSequence<std::uint32_t>& types) {
    TypedReferences out;
    if (list.isNull()) {
        return out;
    }
    for (const auto& group : host::referenceGroups(*list)) {
        // Starts afresh for each group: a group of edges A and B and a handle H, with both types
        // listed, gives A and H. A reference that comes up again in another group is dropped by
        // the set in the result.
        std::set<std::uint32_t> seen;
        for (const host::EntityReference& reference : group.references()) {
            const std::uint32_t type = host::filterTypeId(reference);
            if (listed(types, type) && seen.insert(type).second) {
                out[type].insert(reference);
            }
        }
    }
    return out;
}

Zyn::ZynSmartPointer<appfw::IEntityInterface> spanEntity(std::int64_t id) {
    return host::ServiceHelper::getEntityFactory()->getEntity(icu::UnicodeString(host::entitytype::BeamSpan),
                                                              id);
}

// The part a picked target lies in: an instance's part, a part itself, or the part above the object.
PartPointer partOfTarget(const host::EntityReference& reference) {
    // The instance is tried first, so a picked instance answers with the part it places, not with
    // the part it lies in. The result is null when the reference opens no object.
    const auto object = host::ServiceHelper::getEOMObjectFactory()->openObject(reference);
    if (const auto instance = softCast<Zyn::EOM::IEOMInstanceInterface>(object); !instance.isNull()) {
        return instance->getPart();
    }
    if (auto part = softCast<Zyn::EOM::IEOMPartInterface>(object); !part.isNull()) {
        return part;
    }
    return object.isNull() ? PartPointer() : host::PluginHelper::getPart(object);
}

void showSpanFailure(const icu::UnicodeString& reason) {
    host::MessageHandler::showMessage(host::LocalStr(SpanFailText).format(reason), host::Severity::Error);
}

}  // namespace

Zyn::ZynResult_22_3 AssignBeamBizlogic::onPick(const host::GestureEventParameter& event,
                                               const PickedList& picks) {
    if (stage_ == Inactive) {
        return Zyn::ZynResult_22_3::failure();
    }
    // While a span itself is edited, picking another span does not change the selection; its
    // handles can still be picked.
    if (!editSpan_) {
        pickSpans(picks);
    }
    // Has to come before pickInStage: a picked handle moves the tool to MovingHandle, and the same
    // pick is then judged by that stage's rules rather than as a pick of edges.
    pickHandle(picks);
    return pickInStage(event, picks);
}

void AssignBeamBizlogic::pickSpans(const PickedList& picks) {
    const auto references =
        filterReferencesByType(picks, host::filterTypeId(icu::UnicodeString(host::entitytype::BeamSpan)));
    if (references.empty()) {
        return;
    }
    SpanSet picked(compareSpansById);
    std::vector<EntityPointer> entities;
    for (const host::EntityReference& reference : references) {
        const auto entity = spanEntity(reference.objectId());
        picked.insert(strictCast<IBeamSpanEntityInterface>(entity));
        entities.push_back(entity);
    }
    // Both sets are ordered by span id, so equal selections match pair by pair whatever the order
    // of picking: 7 then 3 equals 3 then 7. The size test comes first because std::equal reads as
    // many elements of the second range as the first one has.
    const bool sameAsSelected =
        picked.size() == selectedSpans_.size() &&
        std::equal(picked.begin(), picked.end(), selectedSpans_.begin(),
                   [](const SpanPointer& a, const SpanPointer& b) { return a.target() == b.target(); });
    // Picking other spans ends the move of the handle in hand; picking the same ones again leaves
    // it running.
    if (stage_ == MovingHandle && !sameAsSelected) {
        restartStage();
    }
    // With editAssign_ on, the selection stays on the spans being edited, whatever spans are
    // picked.
    if (!editAssign_) {
        selectSpans(entities, true);
    }
}

void AssignBeamBizlogic::pickHandle(const PickedList& picks) {
    const auto handles = groupReferencesByTypes(picks, spanHandleTypes_);
    if (handles.empty() || handles.begin()->second.empty()) {
        return;
    }
    // One handle is taken even if several were picked: the first reference in set order of the
    // lowest type id.
    const host::EntityReference handle = *handles.begin()->second.begin();
    // The handle's id carries its span's id above SpanHandleShift. The shift is done unsigned, so
    // that a set top bit is not copied down into the span's id.
    const auto entity = spanEntity(
        static_cast<std::int64_t>(static_cast<std::uint64_t>(handle.objectId()) >> SpanHandleShift));
    if (entity.isNull()) {
        return;
    }
    selectSpans({entity}, true);
    if (stage_ == MovingHandle) {
        // setStage would do nothing here, the stage being the same, so the manipulator is moved by
        // hand. The reset comes before the new span is stored because it clears the handle on the
        // span stored so far. Picking the same handle again changes nothing.
        if (handle.objectId() != pickedHandle_.objectId()) {
            resetManipulator();
            manipulatedSpan_ = strictCast<IBeamSpanEntityInterface>(entity);
            pickedHandle_ = handle;
            configureManipulator();
        }
        return;
    }
    // Both fields must be set before the stage changes, since entering MovingHandle runs
    // configureManipulator, which reads them.
    manipulatedSpan_ = strictCast<IBeamSpanEntityInterface>(entity);
    pickedHandle_ = handle;
    setStage(MovingHandle);
}

Zyn::ZynResult_22_3 AssignBeamBizlogic::pickInStage(const host::GestureEventParameter& event,
                                                    const PickedList& picks) {
    switch (stage_) {
        case PickingEdges:
            if (editSpan_ || groupReferencesByTypes(picks, edgeTypes_).empty()) {
                return {};
            }
            // Auto-apply passes through EdgesPicked as well, so assign observers are told of both
            // changes, and leaving that stage cleans the highlights. The assignment is queued once
            // the tool is ready for the next edges.
            setStage(EdgesPicked);
            if (panel().isAutoApply()) {
                setStage(PickingEdges);
                queueAssignment(currentBeam_, picks);
            }
            return {};
        case EdgesPicked:
            // A pick without any edge takes the confirmation back, and leaving the stage disables
            // Apply.
            if (groupReferencesByTypes(picks, edgeTypes_).empty()) {
                setStage(PickingEdges);
            }
            return {};
        case MovingHandle:
            // Only picks on the manipulator's own handles are passed on; the type is the one
            // configureManipulator looked up.
            if (!filterReferencesByType(picks, manipulatorHandleType_).empty()) {
                (void)forwardToManipulator(event, picks);
            }
            return {};
        default:
            return {};
    }
}

// A selection made elsewhere takes the same path as a pick, with an empty event. The result is
// dropped, so an inactive tool just ignores it.
void AssignBeamBizlogic::onPropertySelected(const PickedList& selected) {
    (void)onPick(host::GestureEventParameter(), selected);
}

Zyn::ZynResult_22_3 AssignBeamBizlogic::onKey(const host::GestureEventParameter& event,
                                              const PickedList& picks) {
    // Escape restarts from whatever stage the tool is in and is never passed to the manipulator;
    // other keys matter only while a handle is moved.
    if (event.isEscape()) {
        restartStage();
    } else if (stage_ == MovingHandle) {
        (void)forwardToManipulator(event, picks);
    }
    return {};
}

Zyn::ZynResult_22_3 AssignBeamBizlogic::onApplyCode(const host::GestureEventParameter& /*event*/,
                                                    const PickedList& picks) {
    // Targets are the picks that come with this event, not those that led to EdgesPicked. As the
    // stage goes back at once, a second Apply without a new pick queues nothing.
    if (stage_ == EdgesPicked) {
        queueAssignment(currentBeam_, picks);
        setStage(PickingEdges);
    }
    return {};
}

Zyn::ZynResult_22_3 AssignBeamBizlogic::onApplyGesture(const host::GestureEventParameter& event,
                                                       const PickedList& picks) {
    (void)onApplyCode(event, picks);
    // The answer is failure even when an assignment was queued, so a caller cannot tell from it
    // whether one was. onApplyCode answers success in both cases.
    return Zyn::ZynResult_22_3::failure();
}

// The beam is captured as well, so a later change of currentBeam_ does not redirect the
// assignment. editAssign_ and part_ are not captured: assignToTargets reads them as they stand
// when it runs.
void AssignBeamBizlogic::queueAssignment(const BeamPointer& beam, const PickedList& targets) {
    // The work item holds its own references: the gesture's lists are gone when it runs.
    host::WorkItemManager::instance().push([this, beam, targets] { assignToTargets(beam, targets); }, true);
}

// Needs non-null targets, which assignToTargets has checked. A beam that is not a span passes at
// once, as the rule is for spans only. Each refusal shows its message here, so the caller just
// returns.
bool AssignBeamBizlogic::spanStaysInOnePart(const BeamPointer& beam, const PickedList& targets) {
    const auto span = softCast<IBeamSpanEntityInterface>(beam);
    if (span.isNull()) {
        return true;
    }
    icu::UnicodeString reason;
    if (!span->canAssign(reason)) {
        showSpanFailure(reason);
        return false;
    }
    PartPointer spanPart;
    const auto object = softCast<Zyn::EOM::IEOMObjectInterface>(beam);
    const auto associations = object.isNull() ? Zyn::EOM::IEOMObjectSequence()
                                              : object->getReferencingObjects(host::objectclass::Association);
    // A span that is already assigned is bound to the part above its first association. For an
    // unassigned one the targets decide: with targets in parts A, A and B, the first sets A, the
    // second agrees and the third is refused.
    if (!associations.empty()) {
        spanPart = softCast<Zyn::EOM::IEOMPartInterface>(
            strictCast<Zyn::EOM::IEOMAssociationInterface>(associations[0])->getParentObject());
    }
    for (const host::EntityReference& reference : targets->references()) {
        const PartPointer targetPart = partOfTarget(reference);
        if (spanPart.isNull()) {
            spanPart = targetPart;
        } else if (targetPart.isNull() || !spanPart->isSame(targetPart)) {
            showSpanFailure(host::LocalStr(OnePartText).getUStr());
            return false;
        }
    }
    return true;
}

void AssignBeamBizlogic::assignToTargets(const BeamPointer& beam, const PickedList& targets) {
    if (beam.isNull() || targets.isNull() || !spanStaysInOnePart(beam, targets)) {
        return;
    }
    // Starts as failure, so a command that hands back no result is reported as failed and not as
    // done.
    Zyn::ZynResult_22_3 outcome = Zyn::ZynResult_22_3::failure();
    DataBunch bundle;
    std::string command = host::commandname::AssignBeam;
    // The edit command takes its values as one nested bundle under a single key, the plain one
    // takes beam and targets directly. The part is added only when the tool was started with one.
    if (editAssign_) {
        DataBunch edit;
        edit.setValue(ActionKey, std::string(EditAssignAction));
        edit.setValue(EditPropertyKey, beam->getEntityReference());
        edit.setValue(EditTargetKey, targets);
        if (!part_.isNull()) {
            edit.setValue(EditPartKey, part_->getEntityReference());
        }
        bundle.setValue(AssignParamsKey, edit.toCmdParams());
        command = host::commandname::EditBeamAssignmentsCmd;
    } else {
        bundle.setValue(host::parameterkey::AssignedProperty, beam->getEntityReference());
        bundle.setValue(host::parameterkey::AssignTargets, targets);
    }
    host::CmdInvoker invoker(command, host::plugins::ModelingPlugin);
    (void)invoker.invoke(bundle);
    (void)(invoker.getReturnValue() >>= outcome);
    if (!outcome.isOk()) {
        host::MessageHandler::showMessage(static_cast<unsigned>(outcome.status()), host::Severity::Error);
        return;
    }
    host::MessageHandler::showMessage(
        host::AssignPropertyMessageHelper::getSuccessMessage(beam->getEntityReference(), targets),
        host::Severity::Info);
}

}  // namespace drovek::vorla::plugin::modeling
