#include "framework/kernel/zynmarshaller.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

namespace Zyn {

template <class T>
void ZynMarshaller_22_3::writePlain(T value) {
    writeBytes(&value, sizeof(T));
}

template <class T>
bool ZynMarshaller_22_3::readPlain(Cursor& cursor, T& out) const {
    T value;
    if (!readBytes(cursor, &value, sizeof(T))) {
        return false;
    }
    out = value;
    return true;
}

std::size_t ZynMarshaller_22_3::remaining(Cursor cursor) const noexcept {
    const auto begin = reinterpret_cast<std::uintptr_t>(bytes_.data());
    const auto end = begin + bytes_.size();
    const auto at = reinterpret_cast<std::uintptr_t>(cursor);
    if (cursor == nullptr || at < begin || at > end) {
        return 0;
    }
    return end - at;
}

ZynMarshaller_22_3::ZynMarshaller_22_3(const ZynMarshaller_22_3& other)
    : bytes_(other.bytes_),
      references_(other.references_),
      announcements_(other.announcements_.begin(),
                     other.announcements_.begin() + static_cast<std::ptrdiff_t>(other.announced_)),
      announced_(other.announced_) {}

ZynMarshaller_22_3& ZynMarshaller_22_3::operator=(const ZynMarshaller_22_3& other) {
    if (this != &other) {
        ZynMarshaller_22_3 copy(other);
        *this = std::move(copy);
    }
    return *this;
}

ZynMarshaller_22_3::ZynMarshaller_22_3(ZynMarshaller_22_3&& other) noexcept
    : bytes_(std::move(other.bytes_)),
      references_(std::move(other.references_)),
      announcements_(std::move(other.announcements_)),
      announced_(std::exchange(other.announced_, 0)) {
    other.clear();
}

ZynMarshaller_22_3& ZynMarshaller_22_3::operator=(ZynMarshaller_22_3&& other) noexcept {
    if (this != &other) {
        bytes_ = std::move(other.bytes_);
        references_ = std::move(other.references_);
        announcements_ = std::move(other.announcements_);
        announced_ = std::exchange(other.announced_, 0);
        other.clear();
    }
    return *this;
}

void ZynMarshaller_22_3::clear() noexcept {
    bytes_.clear();
    references_.clear();
    announced_ = 0;
}

void ZynMarshaller_22_3::writeBytes(const void* data, std::size_t size) {
    const auto* first = static_cast<const unsigned char*>(data);
    bytes_.insert(bytes_.end(), first, first + size);
}

bool ZynMarshaller_22_3::readBytes(Cursor& cursor, void* out, std::size_t size) const {
    if (size == 0) {
        return remaining(cursor) > 0 || atEnd(cursor);
    }
    if (remaining(cursor) < size) {
        return false;
    }
    std::memcpy(out, cursor, size);
    cursor += size;
    return true;
}

void ZynMarshaller_22_3::writeOctet(std::uint8_t value) {
    writePlain(value);
}
void ZynMarshaller_22_3::writeUInt16(std::uint16_t value) {
    writePlain(value);
}
void ZynMarshaller_22_3::writeUInt32(std::uint32_t value) {
    writePlain(value);
}
void ZynMarshaller_22_3::writeInt32(std::int32_t value) {
    writePlain(value);
}
void ZynMarshaller_22_3::writeInt64(std::int64_t value) {
    writePlain(value);
}
void ZynMarshaller_22_3::writeUInt64(std::uint64_t value) {
    writePlain(value);
}
void ZynMarshaller_22_3::writeBool(bool value) {
    writePlain(static_cast<std::uint8_t>(value ? 1 : 0));
}
void ZynMarshaller_22_3::writeFloat(float value) {
    writePlain(value);
}
void ZynMarshaller_22_3::writeDouble(double value) {
    writePlain(value);
}

void ZynMarshaller_22_3::writeString(const std::string& value) {
    writeUInt32(static_cast<std::uint32_t>(value.size()));
    writeBytes(value.data(), value.size());
}

void ZynMarshaller_22_3::writeUString(const icu::UnicodeString& value) {
    const auto length = static_cast<std::uint32_t>(value.length());
    writeUInt32(length);
    writeBytes(value.getBuffer(), length * sizeof(char16_t));
}

void ZynMarshaller_22_3::writeObjectReference(ZynIServiceInterface* object) {
    writeUInt32(static_cast<std::uint32_t>(references_.size()));
    references_.push_back(object);
}

bool ZynMarshaller_22_3::readOctet(Cursor& cursor, std::uint8_t& out) const {
    return readPlain(cursor, out);
}
bool ZynMarshaller_22_3::readUInt16(Cursor& cursor, std::uint16_t& out) const {
    return readPlain(cursor, out);
}
bool ZynMarshaller_22_3::readInt32(Cursor& cursor, std::int32_t& out) const {
    return readPlain(cursor, out);
}
bool ZynMarshaller_22_3::readUInt32(Cursor& cursor, std::uint32_t& out) const {
    return readPlain(cursor, out);
}
bool ZynMarshaller_22_3::readInt64(Cursor& cursor, std::int64_t& out) const {
    return readPlain(cursor, out);
}
bool ZynMarshaller_22_3::readUInt64(Cursor& cursor, std::uint64_t& out) const {
    return readPlain(cursor, out);
}
bool ZynMarshaller_22_3::readFloat(Cursor& cursor, float& out) const {
    return readPlain(cursor, out);
}
bool ZynMarshaller_22_3::readDouble(Cursor& cursor, double& out) const {
    return readPlain(cursor, out);
}

bool ZynMarshaller_22_3::readBool(Cursor& cursor, bool& out) const {
    Cursor at = cursor;
    std::uint8_t value = 0;
    if (!readPlain(at, value) || value > 1) {
        return false;
    }
    out = value == 1;
    cursor = at;
    return true;
}

bool ZynMarshaller_22_3::readString(Cursor& cursor, std::string& out) const {
    Cursor at = cursor;
    std::uint32_t length = 0;
    if (!readUInt32(at, length) || remaining(at) < length) {
        return false;
    }
    out.assign(reinterpret_cast<const char*>(at), length);
    cursor = at + length;
    return true;
}

bool ZynMarshaller_22_3::readUString(Cursor& cursor, icu::UnicodeString& out) const {
    Cursor at = cursor;
    std::uint32_t length = 0;
    if (!readUInt32(at, length) || remaining(at) / sizeof(char16_t) < length) {
        return false;
    }
    icu::UnicodeString value;
    if (length > 0) {
        char16_t* buffer = value.getBuffer(static_cast<int32_t>(length));
        if (buffer == nullptr) {
            return false;
        }
        std::memcpy(buffer, at, length * sizeof(char16_t));
        value.releaseBuffer(static_cast<int32_t>(length));
    }
    out = std::move(value);
    cursor = at + length * sizeof(char16_t);
    return true;
}

bool ZynMarshaller_22_3::readObjectReference(Cursor& cursor, ZynIServiceInterface*& out) const {
    Cursor at = cursor;
    std::uint32_t index = 0;
    if (!readUInt32(at, index) || index >= references_.size()) {
        return false;
    }
    out = references_[index];
    cursor = at;
    return true;
}

void ZynMarshaller_22_3::announceTypeCode(const ZynTypeCode_22_3& code) {
    if (announced_ < announcements_.size()) {
        // Assigning the type already held there takes no reference.
        auto& [offset, type] = announcements_[announced_];
        offset = bytes_.size();
        type = code;
    } else {
        announcements_.emplace_back(bytes_.size(), code);
    }
    ++announced_;
}

void ZynMarshaller_22_3::writeStream(const ZynMarshaller_22_3& inner) {
    writeUInt32(static_cast<std::uint32_t>(inner.references_.size()));
    for (auto* reference : inner.references_) {
        writeObjectReference(reference);
    }
    writeUInt32(static_cast<std::uint32_t>(inner.bytes_.size()));
    writeBytes(inner.bytes_.data(), inner.bytes_.size());
}

bool ZynMarshaller_22_3::readStream(Cursor& cursor, ZynMarshaller_22_3& out) const {
    Cursor at = cursor;
    std::uint32_t count = 0;
    // Each reference takes four bytes of the data, so a count beyond that is corrupt.
    if (!readUInt32(at, count) || remaining(at) / sizeof(std::uint32_t) < count) {
        return false;
    }
    ZynMarshaller_22_3 inner;
    inner.references_.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        ZynIServiceInterface* reference = nullptr;
        if (!readObjectReference(at, reference)) {
            return false;
        }
        inner.references_.push_back(reference);
    }
    std::uint32_t size = 0;
    if (!readUInt32(at, size) || remaining(at) < size) {
        return false;
    }
    inner.bytes_.assign(at, at + size);
    out = std::move(inner);
    cursor = at + size;
    return true;
}

}  // namespace Zyn
