/*
 * Holds one delivery object for the process and routes events to the tool registered in it. An
 * event built by makeEvent goes through deliver, where listForm_ picks the dispatch method. A tool
 * has to be activated first, since without one deliver and refreshSelection only return failure.
 * The tool is held by a bare pointer, so it must stop being the active one before it is destroyed.
 */
#include "host/gesture/gesturedelivery.h"

#include "host/api/tools/entconvert.h"

namespace host {

namespace {

GestureDelivery& liveDelivery() {
    static GestureDelivery delivery;
    return delivery;
}

}  // namespace

// None and values outside the enumeration give an empty string, not null. The results are string
// literals, so they stay valid and are not to be freed.
const char* gestureEventName(GestureEventType type) {
    using Type = GestureEventType;
    switch (type) {
        case Type::None:
            return "";
        case Type::Key:
            return "KeyDown";
        case Type::Drag:
            return "Drag";
        case Type::ManipulatorStep:
            return "ManipulatorStep";
        case Type::ManipulatorEnd:
            return "ManipulatorEnd";
        case Type::Click:
            return "Click";
        case Type::DoubleClick:
            return "DoubleClick";
        case Type::MouseMove:
            return "MouseMove";
        case Type::Wheel:
            return "Wheel";
        case Type::ViewChange:
            return "ViewChange";
        case Type::HandlePress:
            return "HandlePress";
        case Type::HandleDrag:
            return "HandleDrag";
        case Type::HandleRelease:
            return "HandleRelease";
        case Type::HandlePick:
            return "HandlePick";
        case Type::ContextMenu:
            return "ContextMenu";
        case Type::Pick:
            return "Pick";
        case Type::Unpick:
            return "Unpick";
        case Type::AreaPick:
            return "AreaPick";
        case Type::PreSelection:
            return "PreSelection";
        case Type::PreSelectionList:
            return "PreSelectionList";
        case Type::PickList:
            return "PickList";
        case Type::SelectionChanged:
            return "SelectionChanged";
        case Type::CommandWithSelection:
            return "CommandWithSelection";
    }
    return "";
}

GestureDelivery& GestureDelivery::instance() {
    return liveDelivery();
}

void GestureDelivery::startFresh() {
    // Assigns over the existing object, so references from instance stay valid while the tool, the
    // list form and the count return to their defaults.
    liveDelivery() = GestureDelivery();
}

void GestureDelivery::deactivate(const GestureEventHandler* tool) {
    // A tool that signs off late does not cut off the one that has since replaced it.
    if (active_ == tool) {
        active_ = nullptr;
    }
}

Zyn::ZynResult_22_3 GestureDelivery::deliver(const GestureEventParameter& event) {
    if (active_ == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    // Counted before the dispatch, so an event whose handler throws is included.
    ++delivered_;
    return listForm_ ? active_->dispatchWithList(event) : active_->dispatchWithSequence(event);
}

Zyn::ZynResult_22_3 GestureDelivery::refreshSelection() {
    if (active_ == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    active_->customAction();
    return {};
}

GestureEventParameter GestureDelivery::makeEvent(GestureEventType type, GestureKind kind,
                                                 const EntityReferenceSequence& entities) {
    GestureEventParameter event;
    event.eventType = static_cast<std::int32_t>(type);
    event.label = gestureEventName(type);
    event.kind = static_cast<std::int32_t>(kind);
    // These two types put their entities in secondEntities; every other type uses entities, and
    // the list not chosen keeps its default.
    const bool preSelection =
        type == GestureEventType::PreSelection || type == GestureEventType::PreSelectionList;
    const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> list(EntConvert::toEntRefList(entities));
    (preSelection ? event.secondEntities : event.entities) = list;
    return event;
}

}  // namespace host
