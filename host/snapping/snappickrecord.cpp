/*
 * Puts a snap pick record into a marshalling stream and takes it back out. The writer sends the
 * type code, then the two pair lists, the whole numbers, the object references and the point in a
 * fixed order, and the reader takes the values in that same order through a cursor. Values go out
 * without field names, so the two sides must change together. Each direction has one template for
 * pair lists, which is given the stream's member function for the element type.
 */
#include "host/api/snapping/snappickrecord.h"

#include "framework/bindings/typecodecacheslot.h"
#include "host/gesture/recordfields.h"

namespace Zyn {

namespace {

template <class T>
void writePairs(ZynMarshaller_22_3& stream, const ZynSequence<std::pair<T, T>>& pairs,
                void (ZynMarshaller_22_3::*write)(T)) {
    stream.writeUInt32(static_cast<std::uint32_t>(pairs.size()));
    for (const auto& [first, second] : pairs) {
        (stream.*write)(first);
        (stream.*write)(second);
    }
}

template <class T>
bool readPairs(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
               ZynSequence<std::pair<T, T>>& out,
               bool (ZynMarshaller_22_3::*read)(ZynMarshaller_22_3::Cursor&, T&) const) {
    std::uint32_t count = 0;
    // The count is compared with what the stream has left before it sizes anything, so a damaged
    // count ends in false instead of a huge allocation.
    if (!stream.readUInt32(cursor, count) || count > stream.remaining(cursor)) {
        return false;
    }
    // Pairs collect in a local sequence, so `out` keeps its old content when the stream ends
    // halfway through a list.
    ZynSequence<std::pair<T, T>> pairs;
    pairs.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        auto& [first, second] = pairs[i];
        if (!(stream.*read)(cursor, first) || !(stream.*read)(cursor, second)) {
            return false;
        }
    }
    out = pairs;
    return true;
}

}  // namespace

const ZynTypeCode_22_3& ZynValueMarshalling<host::SnapPickRecord>::typeCode() {
    // The slot is static because the returned reference points into what it holds and must outlive
    // the call.
    static constinit TypeCodeCacheSlot slot(host::SnapPickRecord::TypeName, host::SnapPickRecord::TypeId,
                                            ZynTypeKind::Record);
    return slot.code();
}

void ZynValueMarshalling<host::SnapPickRecord>::write(ZynMarshaller_22_3& stream,
                                                      const host::SnapPickRecord& record) {
    stream.announceTypeCode(typeCode());
    writePairs(stream, record.pixels, &ZynMarshaller_22_3::writeInt32);
    writePairs(stream, record.depths, &ZynMarshaller_22_3::writeFloat);
    stream.writeInt32(record.snapMode);
    stream.writeObjectReference(record.viewport.target());
    stream.writeInt32(record.pointerX);
    stream.writeInt32(record.pointerY);
    stream.writeObjectReference(record.pickContainer.target());
    stream.writeObjectReference(record.entities.target());
    for (const float coordinate : record.point) {
        stream.writeFloat(coordinate);
    }
}

bool ZynValueMarshalling<host::SnapPickRecord>::read(const ZynMarshaller_22_3& stream,
                                                     ZynMarshaller_22_3::Cursor& cursor,
                                                     host::SnapPickRecord& out) {
    if (!readPairs(stream, cursor, out.pixels, &ZynMarshaller_22_3::readInt32) ||
        !readPairs(stream, cursor, out.depths, &ZynMarshaller_22_3::readFloat) ||
        !stream.readInt32(cursor, out.snapMode) || !host::readInterface(stream, cursor, out.viewport) ||
        !stream.readInt32(cursor, out.pointerX) || !stream.readInt32(cursor, out.pointerY) ||
        !host::readInterface(stream, cursor, out.pickContainer) ||
        !host::readInterface(stream, cursor, out.entities)) {
        return false;
    }
    // The coordinates come without a count, so both sides rely on the array's fixed length.
    for (float& coordinate : out.point) {
        if (!stream.readFloat(cursor, coordinate)) {
            return false;
        }
    }
    return true;
}

}  // namespace Zyn
