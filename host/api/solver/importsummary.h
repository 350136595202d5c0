#pragma once
// What an import of bulk-data files came to, as the import hands it to the host's summary panel
// (the presentation model "BDFImportSummaryPM") when it ends: when it started and how long it took,
// its option, one record per file (its path, its outcome, the records of what it made and refused,
// and its messages) in the order of the files' paths, and the direct text input of the last
// scenario it imported. The summary travels in a ZynAny_22_3 under a type code of its own; a reader
// that meets a stream it cannot read answers false.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynany.h"
#include "framework/kernel/zynresult.h"
#include "host/api/import/importrecords.h"

namespace Zyn::Nalv::ImportBulk {

struct FileImportRecord {
    icu::UnicodeString filePath;
    ZynResult_22_3 outcome;
    LongDetailRecords longDetails;
    ShortDetailRecords shortDetails;
    ZynSequence<icu::UnicodeString> messages;
};

struct ImportSummary {
    std::int64_t startTime = 0;   // calendar seconds
    double elapsedSeconds = 0.0;  // measured on a monotonic clock
    std::uint32_t importOption = 0;
    ZynSequence<FileImportRecord> files;
    ZynSequence<icu::UnicodeString> directTextInput;
};

}  // namespace Zyn::Nalv::ImportBulk

namespace Zyn {

template <>
struct ZynValueMarshalling<Nalv::ImportBulk::ImportSummary> {
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Nalv::ImportBulk::ImportSummary& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                     Nalv::ImportBulk::ImportSummary& out);
};

}  // namespace Zyn
