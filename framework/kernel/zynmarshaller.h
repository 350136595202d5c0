#pragma once
// The byte stream behind a ZynAny_22_3. Values are written one after another and read back in the
// order written through a cursor that the reader holds. Every read is bounded by the stream's
// data: a read that would pass the end, or meets data that cannot be what it reads, answers
// false, leaves its output and the cursor unchanged.
//
// Announced type codes (the type of a record whose fields follow) are kept beside the data, so a
// reader meets only the fields. Object references are kept in a table beside the data as well;
// the bytes hold an index into it, so that no reader can make a pointer out of stream bytes.

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <unicode/unistr.h>

#include "framework/kernel/zyntypecode.h"

namespace Zyn {

class ZynIServiceInterface;

class ZynMarshaller_22_3 {
  public:
    using Cursor = const unsigned char*;

    ZynMarshaller_22_3() = default;
    // A copy takes the data, the object references and the live announcements.
    ZynMarshaller_22_3(const ZynMarshaller_22_3& other);
    ZynMarshaller_22_3& operator=(const ZynMarshaller_22_3& other);
    ZynMarshaller_22_3(ZynMarshaller_22_3&& other) noexcept;
    ZynMarshaller_22_3& operator=(ZynMarshaller_22_3&& other) noexcept;

    void writeOctet(std::uint8_t value);
    void writeUInt16(std::uint16_t value);
    void writeUInt32(std::uint32_t value);
    void writeBool(bool value);
    void writeFloat(float value);
    void writeDouble(double value);
    void writeString(const std::string& value);
    void writeUString(const icu::UnicodeString& value);
    // Writes an interface pointer as it is (an empty one included), adding no reference.
    void writeObjectReference(ZynIServiceInterface* object);
    void writeInt32(std::int32_t value);
    void writeInt64(std::int64_t value);
    void writeUInt64(std::uint64_t value);

    bool readOctet(Cursor& cursor, std::uint8_t& out) const;
    bool readUInt16(Cursor& cursor, std::uint16_t& out) const;
    bool readInt32(Cursor& cursor, std::int32_t& out) const;
    bool readUInt32(Cursor& cursor, std::uint32_t& out) const;
    bool readBool(Cursor& cursor, bool& out) const;
    bool readFloat(Cursor& cursor, float& out) const;
    bool readDouble(Cursor& cursor, double& out) const;
    bool readString(Cursor& cursor, std::string& out) const;
    bool readUString(Cursor& cursor, icu::UnicodeString& out) const;
    // Yields the interface pointer written at that place, adding no reference.
    bool readObjectReference(Cursor& cursor, ZynIServiceInterface*& out) const;
    bool readInt64(Cursor& cursor, std::int64_t& out) const;
    bool readUInt64(Cursor& cursor, std::uint64_t& out) const;

    // Places the cursor at the start of the data.
    void beginRead(Cursor& cursor) const noexcept { cursor = bytes_.data(); }
    // Announces the type of the record whose fields follow; the stream keeps the handle.
    void announceTypeCode(const ZynTypeCode_22_3& code);

    // The number of bytes left after the cursor (0 for a cursor outside the data).
    std::size_t remaining(Cursor cursor) const noexcept;
    // True when the cursor stands at the end of the data.
    bool atEnd(Cursor cursor) const noexcept { return cursor == bytes_.data() + bytes_.size(); }

    const std::vector<unsigned char>& bytes() const noexcept { return bytes_; }
    const std::vector<ZynIServiceInterface*>& references() const noexcept { return references_; }
    // The announced type codes with the offset of the data that follows each.
    using Announcement = std::pair<std::size_t, ZynTypeCode_22_3>;
    std::span<const Announcement> announcements() const noexcept {
        return {announcements_.data(), announced_};
    }
    std::size_t size() const noexcept { return bytes_.size(); }
    bool empty() const noexcept { return bytes_.empty(); }
    // Forgets the data, the object references and the announcements, keeping the storage. The
    // announced type codes stay held until they are announced over, so that a stream written
    // again and again with values of one type takes no new reference on that type.
    void clear() noexcept;

    // Appends another stream's data and its object references as one counted block, so that a
    // reader can take it out again as a stream of its own (`readStream`).
    void writeStream(const ZynMarshaller_22_3& inner);
    bool readStream(Cursor& cursor, ZynMarshaller_22_3& out) const;

    // Appends raw bytes / reads raw bytes; for the stream forms of other types.
    void writeBytes(const void* data, std::size_t size);
    bool readBytes(Cursor& cursor, void* out, std::size_t size) const;

  private:
    template <class T>
    void writePlain(T value);
    template <class T>
    bool readPlain(Cursor& cursor, T& out) const;

    std::vector<unsigned char> bytes_;
    std::vector<ZynIServiceInterface*> references_;
    // The first `announced_` entries are this stream's announcements; later ones are left over
    // from before the last clear.
    std::vector<Announcement> announcements_;
    std::size_t announced_ = 0;
};

}  // namespace Zyn
