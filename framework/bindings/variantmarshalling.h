#pragma once
// How the system's own value types travel in a ZynAny_22_3: a record, a sequence or an interface
// pointer is written into the any's stream in its stream form and tagged with its type's code.
// Taking it out again succeeds only for the same type; anything else (another type, an empty any,
// a set flag, a stream that ends too early) answers false and leaves the output as it was.
//
// A value type takes part by specialising `ZynValueMarshalling<T>` with three static members:
//     static const ZynTypeCode_22_3& typeCode();   // the type's cache slot, filled
//     static void write(ZynMarshaller_22_3& stream, const T& value);
//     static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, T& out);
// `write` puts out the whole stream form, the announcement of a record included; `read` reads the
// fields only (a reader never meets an announcement) and may leave `out` half filled when it
// answers false, since every caller reads into a value of its own first.

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include <unicode/unistr.h>

#include "framework/bindings/typecodecacheslot.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynany.h"
#include "framework/kernel/zynmarshaller.h"
#include "framework/kernel/zyntypecode.h"

namespace Zyn {

template <class T>
struct ZynValueMarshalling;

template <class T>
concept ZynMarshalledValue = requires(const T& value, T& out, ZynMarshaller_22_3& stream,
                                      const ZynMarshaller_22_3& input, ZynMarshaller_22_3::Cursor& cursor) {
    { ZynValueMarshalling<T>::typeCode() } -> std::same_as<const ZynTypeCode_22_3&>;
    ZynValueMarshalling<T>::write(stream, value);
    { ZynValueMarshalling<T>::read(input, cursor, out) } -> std::same_as<bool>;
};

// The type code of a marshalled value type, as a handle with a reference of its own.
template <ZynMarshalledValue T>
ZynTypeCode_22_3 typeCodeOf() {
    return ZynValueMarshalling<T>::typeCode();
}

// Writes a value in its stream form into a record's stream (a nested record is announced).
template <ZynMarshalledValue T>
void ZynMarshaller_insert(const T& value, ZynMarshaller_22_3& stream) {
    ZynValueMarshalling<T>::write(stream, value);
}

// Reads a value written by ZynMarshaller_insert. On false `out` and the cursor are unchanged.
template <ZynMarshalledValue T>
bool ZynMarshaller_extract(T& out, const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor) {
    ZynMarshaller_22_3::Cursor position = cursor;
    T value{};
    if (!ZynValueMarshalling<T>::read(stream, position, value)) {
        return false;
    }
    out = std::move(value);
    cursor = position;
    return true;
}

// Replaces what `any` holds by `value`. The stream is complete before the any is tagged.
template <ZynMarshalledValue T>
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const T& value) {
    ZynMarshaller_22_3* stream = any.initializeStream();
    ZynValueMarshalling<T>::write(*stream, value);
    any.setData(ZynValueMarshalling<T>::typeCode(), stream);
    return any;
}

// True and `out` filled when `any` holds a T; otherwise false and `out` unchanged.
template <ZynMarshalledValue T>
bool operator>>=(const ZynAny_22_3& any, T& out) {
    ZynMarshaller_22_3::Cursor cursor = nullptr;
    const ZynMarshaller_22_3* stream = any.streamFor(ZynValueMarshalling<T>::typeCode(), cursor);
    if (stream == nullptr) {
        return false;
    }
    T value{};
    if (!ZynValueMarshalling<T>::read(*stream, cursor, value)) {
        return false;
    }
    out = std::move(value);
    return true;
}

// How one element of a sequence is written and read: a value type's own stream form, or for the
// framework's basic types the stream's own write and read.
template <class T>
struct ZynElementMarshalling : ZynValueMarshalling<T> {};

namespace detail {

template <class T, auto Write, auto Read>
struct BasicElement {
    static void write(ZynMarshaller_22_3& stream, const T& value) { (stream.*Write)(value); }
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, T& out) {
        return (stream.*Read)(cursor, out);
    }
};

}  // namespace detail

template <>
struct ZynElementMarshalling<bool>
    : detail::BasicElement<bool, &ZynMarshaller_22_3::writeBool, &ZynMarshaller_22_3::readBool> {};
template <>
struct ZynElementMarshalling<std::int32_t>
    : detail::BasicElement<std::int32_t, &ZynMarshaller_22_3::writeInt32, &ZynMarshaller_22_3::readInt32> {};
template <>
struct ZynElementMarshalling<std::uint32_t>
    : detail::BasicElement<std::uint32_t, &ZynMarshaller_22_3::writeUInt32, &ZynMarshaller_22_3::readUInt32> {
};
template <>
struct ZynElementMarshalling<std::int64_t>
    : detail::BasicElement<std::int64_t, &ZynMarshaller_22_3::writeInt64, &ZynMarshaller_22_3::readInt64> {};
template <>
struct ZynElementMarshalling<std::uint64_t>
    : detail::BasicElement<std::uint64_t, &ZynMarshaller_22_3::writeUInt64, &ZynMarshaller_22_3::readUInt64> {
};
template <>
struct ZynElementMarshalling<float>
    : detail::BasicElement<float, &ZynMarshaller_22_3::writeFloat, &ZynMarshaller_22_3::readFloat> {};
template <>
struct ZynElementMarshalling<double>
    : detail::BasicElement<double, &ZynMarshaller_22_3::writeDouble, &ZynMarshaller_22_3::readDouble> {};
template <>
struct ZynElementMarshalling<std::string>
    : detail::BasicElement<std::string, &ZynMarshaller_22_3::writeString, &ZynMarshaller_22_3::readString> {};
template <>
struct ZynElementMarshalling<icu::UnicodeString>
    : detail::BasicElement<icu::UnicodeString, &ZynMarshaller_22_3::writeUString,
                           &ZynMarshaller_22_3::readUString> {};

// Sequences: the element count, then each element in index order in its own stream form. The
// sequence itself is not announced.
template <class T, class Element = typename T::value_type>
void writeSequence(ZynMarshaller_22_3& stream, const T& sequence) {
    const auto count = static_cast<std::uint32_t>(sequence.size());
    stream.writeUInt32(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        ZynElementMarshalling<Element>::write(stream, sequence[i]);
    }
}

// Reads a sequence into a block of its own and hands it to `out` only when every element was
// read, so that a holder that shared `out`'s block never sees a change.
template <class T, class Element = typename T::value_type>
bool readSequence(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, T& out) {
    std::uint32_t count = 0;
    if (!stream.readUInt32(cursor, count) || count > stream.remaining(cursor)) {
        return false;
    }
    T sequence;
    sequence.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        if constexpr (std::is_same_v<Element, bool>) {
            // A packed flag list hands out bit proxies, not references.
            bool flag = false;
            if (!ZynElementMarshalling<bool>::read(stream, cursor, flag)) {
                return false;
            }
            sequence[i] = flag;
        } else if (!ZynElementMarshalling<Element>::read(stream, cursor, sequence[i])) {
            return false;
        }
    }
    out = sequence;
    return true;
}

namespace detail {

// A sequence of one of the framework's basic types, under the framework's own type code.
template <class Element, ZynTypeCode_22_3 (*Getter)()>
struct BasicSequence {
    static const ZynTypeCode_22_3& typeCode() {
        static const ZynTypeCode_22_3 Code = Getter();
        return Code;
    }
    static void write(ZynMarshaller_22_3& stream, const ZynSequence<Element>& value) {
        writeSequence(stream, value);
    }
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                     ZynSequence<Element>& out) {
        return readSequence(stream, cursor, out);
    }
};

}  // namespace detail

template <>
struct ZynValueMarshalling<ZynSequence<bool>> : detail::BasicSequence<bool, &getTC_Zyn_ZynBoolSequence_22_3> {
};
template <>
struct ZynValueMarshalling<ZynSequence<std::int32_t>>
    : detail::BasicSequence<std::int32_t, &getTC_Zyn_ZynInt32Sequence_22_3> {};
template <>
struct ZynValueMarshalling<ZynSequence<std::uint32_t>>
    : detail::BasicSequence<std::uint32_t, &getTC_Zyn_ZynUInt32Sequence_22_3> {};
template <>
struct ZynValueMarshalling<ZynSequence<std::int64_t>>
    : detail::BasicSequence<std::int64_t, &getTC_Zyn_ZynInt64Sequence_22_3> {};
template <>
struct ZynValueMarshalling<ZynSequence<std::uint64_t>>
    : detail::BasicSequence<std::uint64_t, &getTC_Zyn_ZynUInt64Sequence_22_3> {};
template <>
struct ZynValueMarshalling<ZynSequence<float>>
    : detail::BasicSequence<float, &getTC_Zyn_ZynReal32Sequence_22_3> {};
template <>
struct ZynValueMarshalling<ZynSequence<double>>
    : detail::BasicSequence<double, &getTC_Zyn_ZynReal64Sequence_22_3> {};
template <>
struct ZynValueMarshalling<ZynSequence<std::string>>
    : detail::BasicSequence<std::string, &getTC_Zyn_ZynStringSequence_22_3> {};
template <>
struct ZynValueMarshalling<ZynSequence<icu::UnicodeString>>
    : detail::BasicSequence<icu::UnicodeString, &getTC_Zyn_ZynUStringSequence_22_3> {};

// An interface value: the pointer's target as an object reference and nothing else, tagged with the
// type code of the interface, found by the interface's id. Reading it back asks the object for the
// interface, as the cast does.
template <class T>
requires requires {
    T::identity;
}
struct ZynValueMarshalling<ZynSmartPointer<T>> {
    static const ZynTypeCode_22_3& typeCode() {
        static constinit TypeCodeCacheSlot slot(T::identity.name, T::identity.id, ZynTypeKind::Interface);
        return slot.code();
    }
    static void write(ZynMarshaller_22_3& stream, const ZynSmartPointer<T>& value) {
        stream.writeObjectReference(value.target());
    }
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                     ZynSmartPointer<T>& out) {
        ZynIServiceInterface* object = nullptr;
        if (!stream.readObjectReference(cursor, object)) {
            return false;
        }
        // The type code and the reference index both come from the stream's bytes, so they prove
        // nothing about the object: it is asked for T, and one that does not offer T is a failed
        // read.
        ZynSmartPointer<T> typed;
        typed.narrowFrom(object, false);
        if (object != nullptr && !typed) {
            return false;
        }
        out = std::move(typed);
        return true;
    }
};

}  // namespace Zyn
