#include "tests/gesture/gesturefixture.h"

#include "host/api/snapping/snappickrecord.h"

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

Zyn::ZynAny_22_3 snapReport(Zyn::ZynIServiceInterface* viewport, Zyn::ZynIServiceInterface* container,
                            Zyn::ZynIServiceInterface* list) {
    Zyn::ZynAny_22_3 any;
    Zyn::ZynMarshaller_22_3* stream = any.initializeStream();
    stream->writeUInt32(0);
    stream->writeUInt32(0);
    stream->writeInt32(0);
    stream->writeObjectReference(viewport);
    stream->writeInt32(0);
    stream->writeInt32(0);
    stream->writeObjectReference(container);
    stream->writeObjectReference(list);
    for (int i = 0; i < 3; ++i) {
        stream->writeFloat(0.0F);
    }
    any.setData(Zyn::ZynValueMarshalling<host::SnapPickRecord>::typeCode(), stream);
    return any;
}

}  // namespace gesturetest
