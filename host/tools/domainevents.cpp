/*
 * Turns selection events and command notifications into typed stream data and back, so that they
 * can travel as the payload of an event. For each type, write announces the type code and then
 * puts the fields in a fixed order, and read takes them in that same order, so the two must be
 * changed together. The entity list goes through as an object reference, not as a copy of its
 * entries.
 */
#include "host/api/tools/domainevents.h"

#include "framework/bindings/typecodecacheslot.h"

namespace Zyn {

namespace {

// Shared by both read methods. On failure `out` keeps what it held before, because it is assigned
// only after the reference has been read.
bool readList(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
              ZynSmartPointer<host::IEntityReferenceConstListInterface>& out) {
    ZynIServiceInterface* object = nullptr;
    if (!stream.readObjectReference(cursor, object)) {
        return false;
    }
    out = ZynSmartPointer<host::IEntityReferenceConstListInterface>(ZynIService(object));
    return true;
}

}  // namespace

const ZynTypeCode_22_3& ZynValueMarshalling<host::SelectionEvent>::typeCode() {
    // One slot serves every call; constinit makes it ready before any code runs, so start-up order
    // doesn't matter.
    static constinit TypeCodeCacheSlot slot(host::SelectionEvent::TypeName, host::SelectionEvent::TypeId,
                                            ZynTypeKind::Record);
    return slot.code();
}

void ZynValueMarshalling<host::SelectionEvent>::write(ZynMarshaller_22_3& stream,
                                                      const host::SelectionEvent& event) {
    stream.announceTypeCode(typeCode());
    stream.writeObjectReference(event.entities.target());
}

bool ZynValueMarshalling<host::SelectionEvent>::read(const ZynMarshaller_22_3& stream,
                                                     ZynMarshaller_22_3::Cursor& cursor,
                                                     host::SelectionEvent& out) {
    return readList(stream, cursor, out.entities);
}

const ZynTypeCode_22_3& ZynValueMarshalling<host::CommandNotification>::typeCode() {
    static constinit TypeCodeCacheSlot slot(host::CommandNotification::TypeName,
                                            host::CommandNotification::TypeId, ZynTypeKind::Record);
    return slot.code();
}

void ZynValueMarshalling<host::CommandNotification>::write(ZynMarshaller_22_3& stream,
                                                           const host::CommandNotification& notification) {
    stream.announceTypeCode(typeCode());
    stream.writeString(notification.command);
    stream.writeUInt32(notification.flags);
    stream.writeObjectReference(notification.entities.target());
}

bool ZynValueMarshalling<host::CommandNotification>::read(const ZynMarshaller_22_3& stream,
                                                          ZynMarshaller_22_3::Cursor& cursor,
                                                          host::CommandNotification& out) {
    // The && chain stops at the first field that fails, so `out` can be half filled: if the flags
    // can't be read, the command text is already replaced. Use `out` only when this returns true.
    return stream.readString(cursor, out.command) && stream.readUInt32(cursor, out.flags) &&
           readList(stream, cursor, out.entities);
}

}  // namespace Zyn
