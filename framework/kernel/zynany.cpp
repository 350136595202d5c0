/*
 * Stores a single value as a marshalled stream plus a type code and gives it back only under a
 * matching type code. Writing runs in a fixed order: initializeStream empties the stream and sets
 * the old type aside, the value is written, and setData tags it. Reading goes through streamFor,
 * which checks the type and positions a cursor owned by the caller, so the any itself is not
 * changed by it. The operators share this path through store and take, and a whole any can itself
 * be marshalled, which is how one any nests in another.
 */
#include "framework/kernel/zynany.h"

#include <utility>

namespace Zyn {

ZynAny_22_3::ZynAny_22_3(bool value) {
    *this <<= value;
}
ZynAny_22_3::ZynAny_22_3(int value) {
    *this <<= value;
}
ZynAny_22_3::ZynAny_22_3(unsigned int value) {
    *this <<= value;
}
ZynAny_22_3::ZynAny_22_3(long value) {
    *this <<= value;
}
ZynAny_22_3::ZynAny_22_3(unsigned long value) {
    *this <<= value;
}
ZynAny_22_3::ZynAny_22_3(long long value) {
    *this <<= value;
}
ZynAny_22_3::ZynAny_22_3(unsigned long long value) {
    *this <<= value;
}
ZynAny_22_3::ZynAny_22_3(float value) {
    *this <<= value;
}
ZynAny_22_3::ZynAny_22_3(double value) {
    *this <<= value;
}
ZynAny_22_3::ZynAny_22_3(const std::string& value) {
    *this <<= value;
}
// Without this overload a string literal would convert to bool rather than to std::string, since a
// built-in conversion wins over a user-defined one.
ZynAny_22_3::ZynAny_22_3(const char* value) {
    *this <<= value;
}
ZynAny_22_3::ZynAny_22_3(const icu::UnicodeString& value) {
    *this <<= value;
}

// The stream is duplicated because each any deletes its own; sharing the pointer would delete it
// twice. The type set aside by an unfinished write is not copied.
ZynAny_22_3::ZynAny_22_3(const ZynAny_22_3& other)
    : stream_(other.stream_ != nullptr ? new ZynMarshaller_22_3(*other.stream_) : nullptr),
      type_(other.type_),
      flag_(other.flag_) {}

ZynAny_22_3::ZynAny_22_3(ZynAny_22_3&& other) noexcept
    : stream_(std::exchange(other.stream_, nullptr)), type_(std::move(other.type_)), flag_(other.flag_) {
    // With its stream gone and its flag cleared, the source holds no value but can be written
    // again.
    other.flag_ = 0;
}

ZynAny_22_3& ZynAny_22_3::operator=(const ZynAny_22_3& other) {
    if (this != &other) {
        // The copy is made before anything here is touched, so a failed allocation leaves the old
        // value in place.
        ZynAny_22_3 copy(other);
        *this = std::move(copy);
    }
    return *this;
}

ZynAny_22_3& ZynAny_22_3::operator=(ZynAny_22_3&& other) noexcept {
    // Moving an any onto itself must do nothing, as the delete below would otherwise destroy the
    // very stream being moved.
    if (this != &other) {
        delete stream_;
        stream_ = std::exchange(other.stream_, nullptr);
        type_ = std::move(other.type_);
        flag_ = std::exchange(other.flag_, 0);
    }
    return *this;
}

ZynAny_22_3::~ZynAny_22_3() {
    delete stream_;
}

// Unlike initializeStream, this gives up the stream's storage as well, and it also drops a type
// still set aside and resets the flag.
void ZynAny_22_3::clear() noexcept {
    delete stream_;
    stream_ = nullptr;
    type_.reset();
    previousType_.reset();
    flag_ = 0;
}

ZynMarshaller_22_3* ZynAny_22_3::initializeStream() {
    // An any that is written again keeps its stream's storage: the new value starts empty, but
    // putting many values through one any allocates nothing after the first.
    if (stream_ != nullptr) {
        stream_->clear();
    } else {
        stream_ = new ZynMarshaller_22_3;
    }
    // Until setData runs, the type is held here and not in type_, so a half-written stream is not
    // presented as a value of the old type.
    previousType_ = std::move(type_);
    return stream_;
}

void ZynAny_22_3::setData(const ZynTypeCode_22_3& type, ZynMarshaller_22_3* stream) {
    // The any's own stream, as returned by initializeStream, already holds the content and is
    // kept, as it is for a null argument. Another stream stays the caller's property.
    if (stream != nullptr && stream != stream_) {
        // Copying before deleting keeps the old stream intact if the allocation throws.
        auto* copy = new ZynMarshaller_22_3(*stream);
        delete stream_;
        stream_ = copy;
    }
    // The test compares the underlying type objects by identity: writing an int over an int takes
    // the old type back, while a double over an int drops it and stores the new one.
    if (previousType_.object() == type.object()) {
        type_ = std::move(previousType_);
    } else {
        previousType_.reset();
        type_ = type;
    }
}

const ZynMarshaller_22_3* ZynAny_22_3::streamFor(const ZynTypeCode_22_3& type,
                                                 ZynMarshaller_22_3::Cursor& cursor) const {
    // hasValue comes first because it also guarantees that stream_ is not null for beginRead
    // below.
    if (!hasValue() || type.isNull() || !(type_ == type)) {
        return nullptr;
    }
    stream_->beginRead(cursor);
    return stream_;
}

// The layout is a presence flag, then both halves of the type id, then the value's stream;
// marshaller_extract must read in this same order. An any that is empty or has its flag set writes
// just the false presence flag.
void ZynAny_22_3::marshaller_insert(ZynMarshaller_22_3& stream) const {
    const bool present = hasValue();
    stream.writeBool(present);
    if (!present) {
        return;
    }
    const ZynUUID id = type_.id();
    stream.writeUInt64(id.first);
    stream.writeUInt64(id.second);
    stream.writeStream(*stream_);
}

bool ZynAny_22_3::marshaller_extract(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor) {
    // Reading advances a private cursor, and the caller's is updated only on success, so after a
    // failure the caller still stands at the start of this any.
    auto at = cursor;
    bool present = false;
    if (!stream.readBool(at, present)) {
        return false;
    }
    // A recorded empty any is a successful read: it clears this one and moves the cursor past the
    // presence flag.
    if (!present) {
        clear();
        cursor = at;
        return true;
    }
    ZynUUID id;
    if (!stream.readUInt64(at, id.first) || !stream.readUInt64(at, id.second)) {
        return false;
    }
    ZynTypeCode_22_3 type = findTypeCode(id);
    ZynMarshaller_22_3 inner;
    // The id must resolve to a known type code before the content is read, since a value without
    // one could not be taken out again.
    if (type.isNull() || !stream.readStream(at, inner)) {
        return false;
    }
    // The result is assembled in a separate any and moved in whole, which also resets this any's
    // flag.
    ZynAny_22_3 value;
    value.stream_ = new ZynMarshaller_22_3(std::move(inner));
    value.type_ = std::move(type);
    *this = std::move(value);
    cursor = at;
    return true;
}

namespace {

template <class T, class Write>
ZynAny_22_3& store(ZynAny_22_3& any, ZynTypeCode_22_3 (*type)(), Write write) {
    // The value is tagged only after write returns, so an exception during writing leaves no typed
    // value behind. Since setData gets the any's own stream back, nothing is copied.
    ZynMarshaller_22_3* stream = any.initializeStream();
    write(*stream);
    any.setData(type(), stream);
    return any;
}

// Reads one value of `type` into a local and hands it over only when the whole read succeeded.
template <class T, class Read>
bool take(const ZynAny_22_3& any, ZynTypeCode_22_3 (*type)(), T& out, Read read) {
    ZynMarshaller_22_3::Cursor cursor = nullptr;
    const ZynMarshaller_22_3* stream = any.streamFor(type(), cursor);
    T value{};
    // The null test must come first: on a type mismatch there is no stream to hand to read.
    if (stream == nullptr || !read(*stream, cursor, value)) {
        return false;
    }
    out = std::move(value);
    return true;
}

}  // namespace

ZynAny_22_3& operator<<=(ZynAny_22_3& any, bool value) {
    return store<bool>(any, getTC_Zyn_ZynBool_22_3, [&](auto& s) { s.writeBool(value); });
}
ZynAny_22_3& operator<<=(ZynAny_22_3& any, int value) {
    return store<int>(any, getTC_Zyn_ZynInt32_22_3, [&](auto& s) { s.writeInt32(value); });
}
ZynAny_22_3& operator<<=(ZynAny_22_3& any, unsigned int value) {
    return store<unsigned>(any, getTC_Zyn_ZynUInt32_22_3, [&](auto& s) { s.writeUInt32(value); });
}
// A long travels as a 64-bit integer, so it comes out as long or long long but not as int, whose
// type code differs.
ZynAny_22_3& operator<<=(ZynAny_22_3& any, long value) {
    return store<long>(any, getTC_Zyn_ZynInt64_22_3, [&](auto& s) { s.writeInt64(value); });
}
ZynAny_22_3& operator<<=(ZynAny_22_3& any, unsigned long value) {
    return store<unsigned long>(any, getTC_Zyn_ZynUInt64_22_3, [&](auto& s) { s.writeUInt64(value); });
}
ZynAny_22_3& operator<<=(ZynAny_22_3& any, long long value) {
    return any <<= static_cast<long>(value);
}
ZynAny_22_3& operator<<=(ZynAny_22_3& any, unsigned long long value) {
    return any <<= static_cast<unsigned long>(value);
}
ZynAny_22_3& operator<<=(ZynAny_22_3& any, float value) {
    return store<float>(any, getTC_Zyn_ZynReal32_22_3, [&](auto& s) { s.writeFloat(value); });
}
ZynAny_22_3& operator<<=(ZynAny_22_3& any, double value) {
    return store<double>(any, getTC_Zyn_ZynReal64_22_3, [&](auto& s) { s.writeDouble(value); });
}
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const std::string& value) {
    return store<std::string>(any, getTC_Zyn_ZynString_22_3, [&](auto& s) { s.writeString(value); });
}
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const char* value) {
    // A null pointer is stored as an empty string. The explicit std::string selects the string
    // overload; passing the pointer on would call this operator again.
    return any <<= std::string(value != nullptr ? value : "");
}
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const icu::UnicodeString& value) {
    return store<icu::UnicodeString>(any, getTC_Zyn_ZynUString_22_3, [&](auto& s) { s.writeUString(value); });
}
// Nests the any as a value of its own, where the copy constructor would duplicate it. Even an
// empty nested any gives the outer one a value, holding just a false presence flag.
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const ZynAny_22_3& nested) {
    // Building in a separate any keeps `a <<= a` working: initializing the target's stream
    // directly would erase the nested value before it was written.
    ZynAny_22_3 value;
    ZynMarshaller_22_3* stream = value.initializeStream();
    nested.marshaller_insert(*stream);
    value.setData(getTC_Zyn_ZynAny_22_3(), stream);
    any = std::move(value);
    return any;
}

bool operator>>=(const ZynAny_22_3& any, bool& out) {
    return take(any, getTC_Zyn_ZynBool_22_3, out, [](auto& s, auto& c, bool& v) { return s.readBool(c, v); });
}
bool operator>>=(const ZynAny_22_3& any, int& out) {
    return take(any, getTC_Zyn_ZynInt32_22_3, out,
                [](auto& s, auto& c, int& v) { return s.readInt32(c, v); });
}
bool operator>>=(const ZynAny_22_3& any, unsigned int& out) {
    return take(any, getTC_Zyn_ZynUInt32_22_3, out,
                [](auto& s, auto& c, unsigned int& v) { return s.readUInt32(c, v); });
}
bool operator>>=(const ZynAny_22_3& any, long& out) {
    return take(any, getTC_Zyn_ZynInt64_22_3, out, [](auto& s, auto& c, long& v) {
        // The stream reads into a fixed 64-bit type, which need not be the same type as long, so
        // the value passes through a local.
        std::int64_t read = 0;
        const bool ok = s.readInt64(c, read);
        v = static_cast<long>(read);
        return ok;
    });
}
bool operator>>=(const ZynAny_22_3& any, unsigned long& out) {
    return take(any, getTC_Zyn_ZynUInt64_22_3, out, [](auto& s, auto& c, unsigned long& v) {
        std::uint64_t read = 0;
        const bool ok = s.readUInt64(c, read);
        v = static_cast<unsigned long>(read);
        return ok;
    });
}
bool operator>>=(const ZynAny_22_3& any, long long& out) {
    // Goes through the long extraction, matching how long long is written, and assigns out only
    // when a value was found.
    long value = 0;
    const bool found = any >>= value;
    if (found) {
        out = value;
    }
    return found;
}
bool operator>>=(const ZynAny_22_3& any, unsigned long long& out) {
    unsigned long value = 0;
    const bool found = any >>= value;
    if (found) {
        out = value;
    }
    return found;
}
bool operator>>=(const ZynAny_22_3& any, float& out) {
    return take(any, getTC_Zyn_ZynReal32_22_3, out,
                [](auto& s, auto& c, float& v) { return s.readFloat(c, v); });
}
bool operator>>=(const ZynAny_22_3& any, double& out) {
    return take(any, getTC_Zyn_ZynReal64_22_3, out,
                [](auto& s, auto& c, double& v) { return s.readDouble(c, v); });
}
bool operator>>=(const ZynAny_22_3& any, std::string& out) {
    return take(any, getTC_Zyn_ZynString_22_3, out,
                [](auto& s, auto& c, std::string& v) { return s.readString(c, v); });
}
bool operator>>=(const ZynAny_22_3& any, icu::UnicodeString& out) {
    return take(any, getTC_Zyn_ZynUString_22_3, out,
                [](auto& s, auto& c, icu::UnicodeString& v) { return s.readUString(c, v); });
}
// Undoes one level of nesting. It also fails when the inner any's type id is unknown, even though
// the outer type matches.
bool operator>>=(const ZynAny_22_3& any, ZynAny_22_3& out) {
    return take(any, getTC_Zyn_ZynAny_22_3, out,
                [](auto& s, auto& c, ZynAny_22_3& v) { return v.marshaller_extract(s, c); });
}

}  // namespace Zyn
