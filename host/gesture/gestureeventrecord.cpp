/*
 * Turns a GestureEventRecord into a marshalled stream and back. The stream holds the fields one
 * after another without names, so write and read must list the same fields in the same order. A
 * field added, moved or retyped in one has to change in the other too, or every later value is
 * read from the wrong place.
 */
#include "host/api/gesture/gestureeventrecord.h"

#include "framework/bindings/typecodecacheslot.h"
#include "host/gesture/recordfields.h"

namespace Zyn {

using host::GestureEventRecord;

// The slot is a constinit static, set up at compile time and shared by all calls.
const ZynTypeCode_22_3& ZynValueMarshalling<GestureEventRecord>::typeCode() {
    static constinit TypeCodeCacheSlot slot(GestureEventRecord::TypeName, GestureEventRecord::TypeId,
                                            ZynTypeKind::Record);
    return slot.code();
}

void ZynValueMarshalling<GestureEventRecord>::write(ZynMarshaller_22_3& stream,
                                                    const GestureEventRecord& record) {
    // The type code goes ahead of the fields; read has no step for it and begins with gestureName.
    stream.announceTypeCode(typeCode());
    stream.writeString(record.gestureName);
    stream.writeInt32(record.viewId);
    stream.writeInt32(record.sequenceNumber);
    stream.writeString(record.viewName);
    stream.writeUString(record.description);
    stream.writeString(record.source);
    host::writeInts(stream, record.codes);
    // No count is written, so the reader takes exactly as many flags as its own record holds.
    for (const bool state : record.states) {
        stream.writeBool(state);
    }
    stream.writeInt32(record.detail3);
    stream.writeInt32(record.detail4);
    stream.writeInt32(record.clickCount);
    stream.writeObjectReference(record.entities.target());
    stream.writeObjectReference(record.secondEntities.target());
    stream.writeUString(record.text);
    stream.writeInt32(record.timeStamp);
    host::writeInts(stream, record.viewport);
    stream.writeInt32(record.reserved);
}

// Stops at the first field that cannot be read and returns false. The fields before it have then
// already been overwritten, so out should be used only after true.
bool ZynValueMarshalling<GestureEventRecord>::read(const ZynMarshaller_22_3& stream,
                                                   ZynMarshaller_22_3::Cursor& cursor,
                                                   GestureEventRecord& out) {
    if (!stream.readString(cursor, out.gestureName) || !stream.readInt32(cursor, out.viewId) ||
        !stream.readInt32(cursor, out.sequenceNumber) || !stream.readString(cursor, out.viewName) ||
        !stream.readUString(cursor, out.description) || !stream.readString(cursor, out.source) ||
        !host::readInts(stream, cursor, out.codes)) {
        return false;
    }
    for (bool& state : out.states) {
        if (!stream.readBool(cursor, state)) {
            return false;
        }
    }
    return stream.readInt32(cursor, out.detail3) && stream.readInt32(cursor, out.detail4) &&
           stream.readInt32(cursor, out.clickCount) && host::readInterface(stream, cursor, out.entities) &&
           host::readInterface(stream, cursor, out.secondEntities) && stream.readUString(cursor, out.text) &&
           stream.readInt32(cursor, out.timeStamp) && host::readInts(stream, cursor, out.viewport) &&
           stream.readInt32(cursor, out.reserved);
}

}  // namespace Zyn
