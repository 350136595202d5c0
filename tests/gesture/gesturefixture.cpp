#include "tests/gesture/gesturefixture.h"

namespace gesturetest {

host::EntityReferenceSequence references(std::size_t count, std::int64_t first) {
    host::EntityReferenceSequence refs;
    for (std::size_t i = 0; i < count; ++i) {
        refs.push_back(host::EntityReference(7, first + static_cast<std::int64_t>(i)));
    }
    return refs;
}

Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> listOf(
    const host::EntityReferenceSequence& refs) {
    return Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>(
        host::EntConvert::toEntRefList(refs));
}

host::GestureEventParameter gesture(std::int32_t eventType, std::int32_t kind, std::int32_t qualifier,
                                    std::size_t picks) {
    host::GestureEventParameter event;
    event.eventType = eventType;
    event.kind = kind;
    event.qualifier = qualifier;
    event.entities = listOf(references(picks));
    event.secondEntities = listOf(references(picks, 500));
    return event;
}

}  // namespace gesturetest
