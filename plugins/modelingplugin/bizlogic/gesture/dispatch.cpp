// How gesture events and pick codes reach a tool's handler slots.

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
    // The first handler, then the second one when the event is of `kind`; the last one called wins.
    const auto callThen = [&](GestureSlot first, host::GestureKind kind, GestureSlot second) {
        Zyn::ZynResult_22_3 result = call(first);
        if (event.isKind(kind)) {
            result = call(second);
        }
        return result;
    };
    const auto byKind = [&](GestureSlot primary, GestureSlot secondary, GestureSlot tertiary) {
        switch (static_cast<host::GestureKind>(event.kind)) {
            case host::GestureKind::Primary:
                return call(primary);
            case host::GestureKind::Secondary:
                return call(secondary);
            case host::GestureKind::Tertiary:
                return call(tertiary);
            case host::GestureKind::NoButton:
                break;
        }
        return Zyn::ZynResult_22_3();
    };

    switch (event.type()) {
        case host::GestureEventType::Key:
            return call(GestureSlot::Key);
        case host::GestureEventType::Drag:
            return call(GestureSlot::Drag);
        case host::GestureEventType::ManipulatorStep:
            return byKind(GestureSlot::ManipulatorStep, GestureSlot::ManipulatorLeave,
                          GestureSlot::ManipulatorEnter);
        case host::GestureEventType::ManipulatorEnd:
            return byKind(GestureSlot::ManipulatorDragEnd, GestureSlot::ManipulatorShown,
                          GestureSlot::ManipulatorHidden);
        case host::GestureEventType::Click:
            if (event.isKind(host::GestureKind::Secondary) &&
                event.qualifier == static_cast<std::int32_t>(host::GestureQualifier::StepBack)) {
                return stepBackHandler_(event, entities);
            }
            return byKind(GestureSlot::PrimaryClick, GestureSlot::ConfirmStage, GestureSlot::ContextClick);
        case host::GestureEventType::DoubleClick:
            return call(GestureSlot::DoubleClick);
        case host::GestureEventType::MouseMove:
            if (snappedPicksPresent_) {
                dispatchSnappedPicks(event);
                return Zyn::ZynResult_22_3();
            }
            return callThen(GestureSlot::MouseMove, host::GestureKind::NoButton, GestureSlot::Hover);
        case host::GestureEventType::Wheel:
            return call(GestureSlot::Wheel);
        case host::GestureEventType::ViewChange:
            return call(GestureSlot::ViewChange);
        case host::GestureEventType::HandlePress:
            return callThen(GestureSlot::HandlePress, host::GestureKind::Primary,
                            GestureSlot::TransformHandlePress);
        case host::GestureEventType::HandleDrag:
            if (snappedPicksPresent_) {
                dispatchSnappedPicks(event);
                return Zyn::ZynResult_22_3();
            }
            return callThen(GestureSlot::HandleDrag, host::GestureKind::Primary,
                            GestureSlot::TransformHandleDrag);
        case host::GestureEventType::HandleRelease:
            return callThen(GestureSlot::HandleRelease, host::GestureKind::Primary,
                            GestureSlot::TransformHandleRelease);
        case host::GestureEventType::HandlePick:
            return call(GestureSlot::HandlePick);
        case host::GestureEventType::ContextMenu:
            return call(GestureSlot::ContextMenu);
        case host::GestureEventType::Pick:
            return call(GestureSlot::Pick);
        case host::GestureEventType::Unpick:
            return call(GestureSlot::Unpick);
        case host::GestureEventType::AreaPick:
            return call(GestureSlot::AreaPick);
        case host::GestureEventType::PreSelection:
            return call(GestureSlot::PreSelection);
        case host::GestureEventType::PreSelectionList:
            return call(GestureSlot::PreSelectionList);
        case host::GestureEventType::PickList:
            return call(GestureSlot::PickList);
        case host::GestureEventType::SelectionChanged:
            return call(GestureSlot::SelectionChanged);
        case host::GestureEventType::None:
        case host::GestureEventType::CommandWithSelection:
            break;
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
