#include "host/api/gesture/gesturedelivery.h"

#include "host/api/tools/entconvert.h"
#include "host/session/livehost.h"

namespace host {

namespace {

GestureDelivery& liveDelivery() {
    static GestureDelivery delivery;
    return delivery;
}

// Every host starts with its own.
const bool registered = LiveHost::addArea(&GestureDelivery::startFresh);

}  // namespace

GestureDelivery& GestureDelivery::instance() {
    return liveDelivery();
}

void GestureDelivery::startFresh() {
    liveDelivery() = GestureDelivery();
}

void GestureDelivery::deactivate(const GestureEventHandler* tool) {
    if (active_ == tool) {
        active_ = nullptr;
    }
}

Zyn::ZynResult_22_3 GestureDelivery::deliver(const GestureEventParameter& event) {
    if (active_ == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    ++delivered_;
    return listForm_ ? active_->dispatchWithList(event) : active_->dispatchWithSequence(event);
}

GestureEventParameter GestureDelivery::makeEvent(GestureEventType type, GestureKind kind,
                                                 const EntityReferenceSequence& entities) {
    GestureEventParameter event;
    event.eventType = static_cast<std::int32_t>(type);
    event.kind = static_cast<std::int32_t>(kind);
    const bool preSelection =
        type == GestureEventType::PreSelection || type == GestureEventType::PreSelectionList;
    const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> list(EntConvert::toEntRefList(entities));
    (preSelection ? event.secondEntities : event.entities) = list;
    return event;
}

}  // namespace host
