/*
 * Marshals a sequence of card count records as a 32-bit count followed by each record's seven
 * fields in a fixed order. Writing and reading each spell out that order, so a field added or
 * moved in one must change in the other too. Reading returns false at the first failure and hands
 * over the sequence only when complete.
 */
#include "host/api/import/importrecords.h"

#include <cstdint>

#include "framework/bindings/typecodecacheslot.h"

namespace Zyn {

namespace {

using Nalv::ImportBulk::CardCountRecord;
using Nalv::ImportBulk::CardCountRecords;

// Constant initialization makes the slot usable even while other files' statics are still being
// initialized.
constinit TypeCodeCacheSlot cardCountType{
    "Zyn.Nalv.ImportBulk.CardCountRecord", {0x724E36456D2A3226, 0xA67225A0F3C5973A}, ZynTypeKind::Record};
constinit TypeCodeCacheSlot cardCountsType{
    "Zyn.Nalv.ImportBulk.CardCountRecords", {0x1D694283C7B4359F, 0x8CFEEF9F19216D07}, ZynTypeKind::Sequence};

// A count no deck reaches: a stream that claims more records is refused before anything is made.
constexpr std::uint32_t MostRecords = 1U << 20U;

void writeRecord(ZynMarshaller_22_3& stream, const CardCountRecord& record) {
    stream.announceTypeCode(cardCountType.code());
    stream.writeUString(record.name);
    stream.writeInt32(record.firstLine);
    stream.writeInt64(record.count);
    stream.writeOctet(record.selected);
    stream.writeOctet(record.faulty);
    stream.writeUString(record.file);
    stream.writeInt32(record.faults);
}

// The chain stops at the first field that fails, leaving earlier fields of `out` overwritten; the
// caller drops such a record.
bool readRecord(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, CardCountRecord& out) {
    return stream.readUString(cursor, out.name) && stream.readInt32(cursor, out.firstLine) &&
           stream.readInt64(cursor, out.count) && stream.readOctet(cursor, out.selected) &&
           stream.readOctet(cursor, out.faulty) && stream.readUString(cursor, out.file) &&
           stream.readInt32(cursor, out.faults);
}

}  // namespace

const ZynTypeCode_22_3& ZynValueMarshalling<CardCountRecords>::typeCode() {
    return cardCountsType.code();
}

void ZynValueMarshalling<CardCountRecords>::write(ZynMarshaller_22_3& stream, const CardCountRecords& value) {
    stream.announceTypeCode(typeCode());
    stream.writeUInt32(static_cast<std::uint32_t>(value.size()));
    for (const auto& record : value) {
        writeRecord(stream, record);
    }
}

bool ZynValueMarshalling<CardCountRecords>::read(const ZynMarshaller_22_3& stream,
                                                 ZynMarshaller_22_3::Cursor& cursor,
                                                 CardCountRecords& value) {
    std::uint32_t count = 0;
    // Exactly 1048576 records still pass; 1048577 are refused.
    if (!stream.readUInt32(cursor, count) || count > MostRecords) {
        return false;
    }
    // Filled apart from `value`, so a failure midway leaves the caller's sequence as it was.
    // Nothing is reserved from the claimed count; only records actually read make it grow.
    CardCountRecords read;
    for (std::uint32_t i = 0; i < count; ++i) {
        CardCountRecord record;
        if (!readRecord(stream, cursor, record)) {
            return false;
        }
        read.push_back(record);
    }
    value = std::move(read);
    return true;
}

}  // namespace Zyn
