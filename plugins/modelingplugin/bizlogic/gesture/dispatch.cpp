// How gesture events and pick codes reach a tool's handler slots.

#include <optional>

#include "framework/bindings/ownercheckedlock.h"
#include "plugins/modelingplugin/bizlogic/gesture/gestureeventhandlerimpl.h"
#include "plugins/modelingplugin/bizlogic/gesture/gesturelock.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// Pre-selections carry their entities in the second list.
bool usesSecondList(const host::GestureEventParameter& event) {
    return event.type() == host::GestureEventType::PreSelection ||
           event.type() == host::GestureEventType::PreSelectionList;
}

const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& dispatchedList(
    const host::GestureEventParameter& event) {
    return usesSecondList(event) ? event.secondEntities : event.entities;
}

// Event types that reach one slot whatever their kind.
std::optional<GestureSlot> singleSlot(host::GestureEventType type) {
    using Type = host::GestureEventType;
    switch (type) {
        case Type::Key:
            return GestureSlot::Key;
        case Type::Drag:
            return GestureSlot::Drag;
        case Type::DoubleClick:
            return GestureSlot::DoubleClick;
        case Type::Wheel:
            return GestureSlot::Wheel;
        case Type::ViewChange:
            return GestureSlot::ViewChange;
        case Type::HandlePick:
            return GestureSlot::HandlePick;
        case Type::ContextMenu:
            return GestureSlot::ContextMenu;
        case Type::Pick:
            return GestureSlot::Pick;
        case Type::Unpick:
            return GestureSlot::Unpick;
        case Type::AreaPick:
            return GestureSlot::AreaPick;
        case Type::PreSelection:
            return GestureSlot::PreSelection;
        case Type::PreSelectionList:
            return GestureSlot::PreSelectionList;
        case Type::PickList:
            return GestureSlot::PickList;
        case Type::SelectionChanged:
            return GestureSlot::SelectionChanged;
        default:
            return std::nullopt;
    }
}

// Event types that reach a slot, then a second one when the event is of one kind.
struct SlotPair {
    GestureSlot first;
    host::GestureKind secondKind;
    GestureSlot second;
};

std::optional<SlotPair> slotPair(host::GestureEventType type) {
    using Type = host::GestureEventType;
    using Kind = host::GestureKind;
    switch (type) {
        case Type::MouseMove:
            return SlotPair{GestureSlot::MouseMove, Kind::NoButton, GestureSlot::Hover};
        case Type::HandlePress:
            return SlotPair{GestureSlot::HandlePress, Kind::Primary, GestureSlot::TransformHandlePress};
        case Type::HandleDrag:
            return SlotPair{GestureSlot::HandleDrag, Kind::Primary, GestureSlot::TransformHandleDrag};
        case Type::HandleRelease:
            return SlotPair{GestureSlot::HandleRelease, Kind::Primary, GestureSlot::TransformHandleRelease};
        default:
            return std::nullopt;
    }
}

// Event types whose kinds 1, 2 and 3 reach a slot each; other kinds reach none.
struct SlotsByKind {
    GestureSlot primary;
    GestureSlot secondary;
    GestureSlot tertiary;
};

std::optional<SlotsByKind> slotsByKind(host::GestureEventType type) {
    using Type = host::GestureEventType;
    switch (type) {
        case Type::ManipulatorStep:
            return SlotsByKind{GestureSlot::ManipulatorStep, GestureSlot::ManipulatorLeave,
                               GestureSlot::ManipulatorEnter};
        case Type::ManipulatorEnd:
            return SlotsByKind{GestureSlot::ManipulatorDragEnd, GestureSlot::ManipulatorShown,
                               GestureSlot::ManipulatorHidden};
        case Type::Click:
            return SlotsByKind{GestureSlot::PrimaryClick, GestureSlot::ConfirmStage,
                               GestureSlot::ContextClick};
        default:
            return std::nullopt;
    }
}

}  // namespace

Zyn::ZynResult_22_3 GestureEventHandlerImpl::dispatchWithList(const host::GestureEventParameter& event) {
    return dispatch(event, dispatchedList(event));
}

Zyn::ZynResult_22_3 GestureEventHandlerImpl::dispatchWithSequence(const host::GestureEventParameter& event) {
    const host::EntityReferenceSequence entities = entRefListToSeq(dispatchedList(event));
    return dispatch(event, entities);
}

Zyn::ZynResult_22_3 GestureEventHandlerImpl::dispatchPickCode(const host::GestureEventParameter& event,
                                                              std::int32_t code,
                                                              const host::EntityReferenceSequence& entities) {
    Zyn::ZynResult_22_3 result;
    if (code == static_cast<std::int32_t>(host::GesturePickCode::Snapped)) {
        result = handler(GestureSlot::SnappedPick)(event, entities);
    } else if (code == static_cast<std::int32_t>(host::GesturePickCode::CommandWithSelection)) {
        result = handler(GestureSlot::CommandWithSelection)(event, entities);
    }
    (void)handler(GestureSlot::AfterEvent)(event, entities);
    return result;
}

template <class Entities>
Zyn::ZynResult_22_3 GestureEventHandlerImpl::dispatch(const host::GestureEventParameter& event,
                                                      const Entities& entities) {
    Zyn::ZynResult_22_3 result = dispatchTable(event, entities);
    if (event.type() == host::GestureEventType::CommandWithSelection) {
        result = handler(GestureSlot::CommandWithSelection)(event, entities);
    }
    (void)handler(GestureSlot::AfterEvent)(event, entities);
    return result;
}

template <class Entities>
Zyn::ZynResult_22_3 GestureEventHandlerImpl::dispatchTable(const host::GestureEventParameter& event,
                                                           const Entities& entities) {
    const auto call = [&](GestureSlot slot) { return handler(slot)(event, entities); };
    if (const auto slot = singleSlot(event.type())) {
        return call(*slot);
    }
    if (const auto pair = slotPair(event.type())) {
        const bool snappable = event.type() == host::GestureEventType::MouseMove ||
                               event.type() == host::GestureEventType::HandleDrag;
        if (snappable && hasSnappedPicks()) {
            dispatchSnappedPicks(event);
            return Zyn::ZynResult_22_3();
        }
        // The second slot runs only for its kind; the last slot called gives the result.
        Zyn::ZynResult_22_3 result = call(pair->first);
        if (event.isKind(pair->secondKind)) {
            result = call(pair->second);
        }
        return result;
    }
    if (event.type() == host::GestureEventType::Click && event.isKind(host::GestureKind::Secondary) &&
        event.qualifier == static_cast<std::int32_t>(host::GestureQualifier::StepBack)) {
        return stepBackHandler_(event, entities);
    }
    if (const auto byKind = slotsByKind(event.type())) {
        switch (static_cast<host::GestureKind>(event.kind)) {
            case host::GestureKind::Primary:
                return call(byKind->primary);
            case host::GestureKind::Secondary:
                // A confirming click applies what the tool holds, which needs a model to go to.
                if (byKind->secondary == GestureSlot::ConfirmStage) {
                    if (const auto answer = answerWithoutModel()) {
                        return *answer;
                    }
                }
                return call(byKind->secondary);
            case host::GestureKind::Tertiary:
                return call(byKind->tertiary);
            case host::GestureKind::NoButton:
                break;
        }
    }
    return Zyn::ZynResult_22_3();
}

void GestureEventHandlerImpl::dispatchSnappedPicks(const host::GestureEventParameter& event) {
    host::EntityReferenceSequence snapped;
    {
        const Zyn::OwnerCheckedLock::Scoped hold(gestureLock());
        snapped = snappedPicks_;
    }
    (void)dispatchPickCode(event, static_cast<std::int32_t>(host::GesturePickCode::Snapped), snapped);
}

}  // namespace drovek::vorla::plugin::modeling
