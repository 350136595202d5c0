#include "host/api/solver/importsummary.h"

#include "framework/bindings/typecodecacheslot.h"
#include "framework/bindings/variantmarshalling.h"
#include "host/api/commands/cmdinvoker.h"

namespace Zyn {

namespace {

using Nalv::ImportBulk::FileImportRecord;
using Nalv::ImportBulk::ImportSummary;
using Nalv::ImportBulk::LongDetailRecord;
using Nalv::ImportBulk::ShortDetailRecord;

constinit TypeCodeCacheSlot summaryType{
    "Zyn.Nalv.ImportBulk.ImportSummary", {0xB2793BE0C2823A92, 0x8D37B01677C49A01}, ZynTypeKind::Record};
constinit TypeCodeCacheSlot fileRecordType{
    "Zyn.Nalv.ImportBulk.FileImportRecord", {0x044262B9857D352A, 0x99289A7A4D3F443F}, ZynTypeKind::Record};
constinit TypeCodeCacheSlot longDetailType{
    "Zyn.Nalv.ImportBulk.LongDetailRecord", {0x1355DECDB2203847, 0x8C5A54E682874351}, ZynTypeKind::Record};
constinit TypeCodeCacheSlot shortDetailType{
    "Zyn.Nalv.ImportBulk.ShortDetailRecord", {0x3D1938EBF32036F5, 0x82510B9687388F18}, ZynTypeKind::Record};

using Texts = ZynSequence<icu::UnicodeString>;

}  // namespace

// The records inside a summary, each in its own stream form, as the framework's sequences take them.
template <>
struct ZynElementMarshalling<LongDetailRecord> {
    static void write(ZynMarshaller_22_3& stream, const LongDetailRecord& record);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                     LongDetailRecord& out);
};
template <>
struct ZynElementMarshalling<ShortDetailRecord> {
    static void write(ZynMarshaller_22_3& stream, const ShortDetailRecord& record);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                     ShortDetailRecord& out);
};
template <>
struct ZynElementMarshalling<FileImportRecord> {
    static void write(ZynMarshaller_22_3& stream, const FileImportRecord& record);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                     FileImportRecord& out);
};

void ZynElementMarshalling<LongDetailRecord>::write(ZynMarshaller_22_3& stream,
                                                    const LongDetailRecord& record) {
    stream.announceTypeCode(longDetailType.code());
    stream.writeUString(record.message);
    stream.writeInt32(record.line);
    stream.writeUString(record.file);
    stream.writeUString(record.card);
    stream.writeInt64(record.id);
}

bool ZynElementMarshalling<LongDetailRecord>::read(const ZynMarshaller_22_3& stream,
                                                   ZynMarshaller_22_3::Cursor& cursor,
                                                   LongDetailRecord& out) {
    return stream.readUString(cursor, out.message) && stream.readInt32(cursor, out.line) &&
           stream.readUString(cursor, out.file) && stream.readUString(cursor, out.card) &&
           stream.readInt64(cursor, out.id);
}

void ZynElementMarshalling<ShortDetailRecord>::write(ZynMarshaller_22_3& stream,
                                                     const ShortDetailRecord& record) {
    stream.announceTypeCode(shortDetailType.code());
    stream.writeUString(record.kind);
    stream.writeInt64(record.parts);
    stream.writeInt64(record.nodes);
    stream.writeInt64(record.elements);
    stream.writeInt64(record.properties);
}

bool ZynElementMarshalling<ShortDetailRecord>::read(const ZynMarshaller_22_3& stream,
                                                    ZynMarshaller_22_3::Cursor& cursor,
                                                    ShortDetailRecord& out) {
    return stream.readUString(cursor, out.kind) && stream.readInt64(cursor, out.parts) &&
           stream.readInt64(cursor, out.nodes) && stream.readInt64(cursor, out.elements) &&
           stream.readInt64(cursor, out.properties);
}

void ZynElementMarshalling<FileImportRecord>::write(ZynMarshaller_22_3& stream,
                                                    const FileImportRecord& record) {
    stream.announceTypeCode(fileRecordType.code());
    stream.writeUString(record.filePath);
    ZynValueMarshalling<ZynResult_22_3>::write(stream, record.outcome);
    writeSequence(stream, record.longDetails);
    writeSequence(stream, record.shortDetails);
    ZynValueMarshalling<Texts>::write(stream, record.messages);
}

bool ZynElementMarshalling<FileImportRecord>::read(const ZynMarshaller_22_3& stream,
                                                   ZynMarshaller_22_3::Cursor& cursor,
                                                   FileImportRecord& out) {
    return stream.readUString(cursor, out.filePath) &&
           ZynValueMarshalling<ZynResult_22_3>::read(stream, cursor, out.outcome) &&
           readSequence(stream, cursor, out.longDetails) && readSequence(stream, cursor, out.shortDetails) &&
           ZynValueMarshalling<Texts>::read(stream, cursor, out.messages);
}

const ZynTypeCode_22_3& ZynValueMarshalling<ImportSummary>::typeCode() {
    return summaryType.code();
}

void ZynValueMarshalling<ImportSummary>::write(ZynMarshaller_22_3& stream, const ImportSummary& value) {
    stream.announceTypeCode(typeCode());
    stream.writeInt64(value.startTime);
    stream.writeDouble(value.elapsedSeconds);
    stream.writeUInt32(value.importOption);
    writeSequence(stream, value.files);
    ZynValueMarshalling<Texts>::write(stream, value.directTextInput);
}

bool ZynValueMarshalling<ImportSummary>::read(const ZynMarshaller_22_3& stream,
                                              ZynMarshaller_22_3::Cursor& cursor, ImportSummary& out) {
    return stream.readInt64(cursor, out.startTime) && stream.readDouble(cursor, out.elapsedSeconds) &&
           stream.readUInt32(cursor, out.importOption) && readSequence(stream, cursor, out.files) &&
           ZynValueMarshalling<Texts>::read(stream, cursor, out.directTextInput);
}

}  // namespace Zyn
