/*
 * Moves whole sequences in and out of a ZynAny_22_3, one insert and one extract operator per
 * element type. Inserting goes through store, which opens the any's stream, has writeSequence put
 * down the count and the elements, and then labels the stream with a type code. Extracting goes
 * through take, which asks the any for a stream of that type code and has readSequence rebuild the
 * sequence. The writeElement and readElement overloads supply the per-type step, so both templates
 * stay the same for every element type. Each pair must agree on the wire form, and both operators
 * of one element type must name the same type code.
 */
#include "framework/kernel/zynanysequence.h"

#include <utility>

namespace Zyn {

namespace {

// Writers and readers of one element, by element type.
void writeElement(ZynMarshaller_22_3& s, bool v) {
    s.writeBool(v);
}
void writeElement(ZynMarshaller_22_3& s, int v) {
    s.writeInt32(v);
}
void writeElement(ZynMarshaller_22_3& s, unsigned int v) {
    s.writeUInt32(v);
}
void writeElement(ZynMarshaller_22_3& s, long v) {
    s.writeInt64(v);
}
void writeElement(ZynMarshaller_22_3& s, unsigned long v) {
    s.writeUInt64(v);
}
void writeElement(ZynMarshaller_22_3& s, float v) {
    s.writeFloat(v);
}
void writeElement(ZynMarshaller_22_3& s, double v) {
    s.writeDouble(v);
}
void writeElement(ZynMarshaller_22_3& s, const std::string& v) {
    s.writeString(v);
}
void writeElement(ZynMarshaller_22_3& s, const icu::UnicodeString& v) {
    s.writeUString(v);
}
// A nested any writes itself into the same stream, so a sequence of anys needs no buffer of its
// own per element.
void writeElement(ZynMarshaller_22_3& s, const ZynAny_22_3& v) {
    v.marshaller_insert(s);
}

using Cursor = ZynMarshaller_22_3::Cursor;
bool readElement(const ZynMarshaller_22_3& s, Cursor& c, bool& v) {
    return s.readBool(c, v);
}
bool readElement(const ZynMarshaller_22_3& s, Cursor& c, int& v) {
    return s.readInt32(c, v);
}
bool readElement(const ZynMarshaller_22_3& s, Cursor& c, unsigned int& v) {
    return s.readUInt32(c, v);
}
// The marshaller reads into std::int64_t, which is not the same type as long on every platform,
// and a non-const reference needs an exact match. Hence the detour through a local. On failure v
// is still assigned, which does no harm because readSequence drops the element.
bool readElement(const ZynMarshaller_22_3& s, Cursor& c, long& v) {
    std::int64_t read = 0;
    const bool ok = s.readInt64(c, read);
    v = static_cast<long>(read);
    return ok;
}
bool readElement(const ZynMarshaller_22_3& s, Cursor& c, unsigned long& v) {
    std::uint64_t read = 0;
    const bool ok = s.readUInt64(c, read);
    v = static_cast<unsigned long>(read);
    return ok;
}
bool readElement(const ZynMarshaller_22_3& s, Cursor& c, float& v) {
    return s.readFloat(c, v);
}
bool readElement(const ZynMarshaller_22_3& s, Cursor& c, double& v) {
    return s.readDouble(c, v);
}
bool readElement(const ZynMarshaller_22_3& s, Cursor& c, std::string& v) {
    return s.readString(c, v);
}
bool readElement(const ZynMarshaller_22_3& s, Cursor& c, icu::UnicodeString& v) {
    return s.readUString(c, v);
}
bool readElement(const ZynMarshaller_22_3& s, Cursor& c, ZynAny_22_3& v) {
    return v.marshaller_extract(s, c);
}

// The fewest bytes one element takes in a stream, to refuse counts the data cannot hold.
template <class T>
constexpr std::size_t smallestElement() {
    // Arithmetic types count their own size, bool one byte, a nested any one byte, and strings the
    // four bytes of a 32-bit number. A value set too high here would make readSequence refuse
    // valid data.
    if constexpr (std::is_arithmetic_v<T>) {
        return std::is_same_v<T, bool> ? 1 : sizeof(T);
    } else if constexpr (std::is_same_v<T, ZynAny_22_3>) {
        return 1;
    } else {
        return sizeof(std::uint32_t);
    }
}

// The element calls resolve to the overloads declared above; an overload for a new type has to
// stand before the templates too, since argument-dependent lookup does not reach into the unnamed
// namespace.
template <class T>
void writeSequence(ZynMarshaller_22_3& stream, const ZynSequence<T>& values) {
    stream.writeUInt32(static_cast<std::uint32_t>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        writeElement(stream, values[i]);
    }
}

// Works on a copy of the cursor and a local sequence, and hands both over only once every element
// has been read. After a failure the caller's cursor still stands before the count.
template <class T>
bool readSequence(const ZynMarshaller_22_3& stream, Cursor& cursor, ZynSequence<T>& out) {
    Cursor at = cursor;
    std::uint32_t count = 0;
    // The count must be read first, because remaining(at) then measures only what follows it. With
    // 20 bytes left and double elements, 20 / 8 gives 2, so a count of 3 is refused. Dividing the
    // remainder, rather than multiplying the count, cannot overflow.
    if (!stream.readUInt32(at, count) || stream.remaining(at) / smallestElement<T>() < count) {
        return false;
    }
    ZynSequence<T> values;
    // Reached only after the count check, so a corrupt count cannot ask for far more elements than
    // the stream could hold.
    values.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        T element{};
        if (!readElement(stream, at, element)) {
            return false;
        }
        values[i] = std::move(element);
    }
    out = values;
    cursor = at;
    return true;
}

// The type code comes in as a function, called only when the stream is filled and ready to be
// labelled.
template <class T>
ZynAny_22_3& store(ZynAny_22_3& any, const ZynSequence<T>& values, ZynTypeCode_22_3 (*type)()) {
    ZynMarshaller_22_3* stream = any.initializeStream();
    writeSequence(*stream, values);
    any.setData(type(), stream);
    return any;
}

// A null stream means the any offers no data for this type, and the answer is false. The cursor is
// local and the any const, so the same any can be extracted again.
template <class T>
bool take(const ZynAny_22_3& any, ZynSequence<T>& out, ZynTypeCode_22_3 (*type)()) {
    Cursor cursor = nullptr;
    const ZynMarshaller_22_3* stream = any.streamFor(type(), cursor);
    return stream != nullptr && readSequence(*stream, cursor, out);
}

}  // namespace

// Writes bare count and elements with no type code, for use as one field among others; the reader
// has to know what comes next.
void ZynMarshaller_insert(const ZynSequence<unsigned int>& values, ZynMarshaller_22_3& stream) {
    writeSequence(stream, values);
}

bool ZynMarshaller_extract(ZynSequence<unsigned int>& out, const ZynMarshaller_22_3& stream, Cursor& cursor) {
    return readSequence(stream, cursor, out);
}

ZynAny_22_3& operator<<=(ZynAny_22_3& any, const ZynSequence<bool>& values) {
    return store(any, values, getTC_Zyn_ZynBoolSequence_22_3);
}
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const ZynSequence<int>& values) {
    return store(any, values, getTC_Zyn_ZynInt32Sequence_22_3);
}
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const ZynSequence<unsigned int>& values) {
    return store(any, values, getTC_Zyn_ZynUInt32Sequence_22_3);
}
// long travels as a 64-bit integer whatever its size on the platform, and is tagged to match.
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const ZynSequence<long>& values) {
    return store(any, values, getTC_Zyn_ZynInt64Sequence_22_3);
}
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const ZynSequence<unsigned long>& values) {
    return store(any, values, getTC_Zyn_ZynUInt64Sequence_22_3);
}
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const ZynSequence<float>& values) {
    return store(any, values, getTC_Zyn_ZynReal32Sequence_22_3);
}
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const ZynSequence<double>& values) {
    return store(any, values, getTC_Zyn_ZynReal64Sequence_22_3);
}
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const ZynSequence<std::string>& values) {
    return store(any, values, getTC_Zyn_ZynStringSequence_22_3);
}
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const ZynSequence<icu::UnicodeString>& values) {
    return store(any, values, getTC_Zyn_ZynUStringSequence_22_3);
}
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const ZynSequence<ZynAny_22_3>& values) {
    return store(any, values, getTC_Zyn_ZynAnySequence_22_3);
}

bool operator>>=(const ZynAny_22_3& any, ZynSequence<bool>& out) {
    return take(any, out, getTC_Zyn_ZynBoolSequence_22_3);
}
bool operator>>=(const ZynAny_22_3& any, ZynSequence<int>& out) {
    return take(any, out, getTC_Zyn_ZynInt32Sequence_22_3);
}
bool operator>>=(const ZynAny_22_3& any, ZynSequence<unsigned int>& out) {
    return take(any, out, getTC_Zyn_ZynUInt32Sequence_22_3);
}
bool operator>>=(const ZynAny_22_3& any, ZynSequence<long>& out) {
    return take(any, out, getTC_Zyn_ZynInt64Sequence_22_3);
}
bool operator>>=(const ZynAny_22_3& any, ZynSequence<unsigned long>& out) {
    return take(any, out, getTC_Zyn_ZynUInt64Sequence_22_3);
}
bool operator>>=(const ZynAny_22_3& any, ZynSequence<float>& out) {
    return take(any, out, getTC_Zyn_ZynReal32Sequence_22_3);
}
bool operator>>=(const ZynAny_22_3& any, ZynSequence<double>& out) {
    return take(any, out, getTC_Zyn_ZynReal64Sequence_22_3);
}
bool operator>>=(const ZynAny_22_3& any, ZynSequence<std::string>& out) {
    return take(any, out, getTC_Zyn_ZynStringSequence_22_3);
}
bool operator>>=(const ZynAny_22_3& any, ZynSequence<icu::UnicodeString>& out) {
    return take(any, out, getTC_Zyn_ZynUStringSequence_22_3);
}
bool operator>>=(const ZynAny_22_3& any, ZynSequence<ZynAny_22_3>& out) {
    return take(any, out, getTC_Zyn_ZynAnySequence_22_3);
}

}  // namespace Zyn
