/*
 * Stores an event in an any as source, id and nested payload, and reads it back in that same
 * order, which both operators must keep.
 */
#include "framework/kernel/zynevent.h"

#include <utility>

namespace Zyn {

ZynAny_22_3& operator<<=(ZynAny_22_3& any, const ZynEvent& event) {
    ZynMarshaller_22_3* stream = any.initializeStream();
    stream->writeInt64(event.source);
    stream->writeInt32(event.id);
    event.payload.marshaller_insert(*stream);
    any.setData(getTC_Zyn_ZynEvent_22_3(), stream);
    return any;
}

bool operator>>=(const ZynAny_22_3& any, ZynEvent& out) {
    ZynMarshaller_22_3::Cursor cursor = nullptr;
    const ZynMarshaller_22_3* stream = any.streamFor(getTC_Zyn_ZynEvent_22_3(), cursor);
    // Filled field by field and moved to out only at the end, so a partial read leaves the
    // caller's event unchanged.
    ZynEvent event;
    if (stream == nullptr || !stream->readInt64(cursor, event.source) ||
        !stream->readInt32(cursor, event.id) || !event.payload.marshaller_extract(*stream, cursor)) {
        return false;
    }
    out = std::move(event);
    return true;
}

}  // namespace Zyn
