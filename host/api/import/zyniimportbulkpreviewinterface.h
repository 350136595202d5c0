#pragma once
// Receives the preview of a bulk-data file that the reader scanned, and may stop the import. The
// host's bulk import calls it once per file, before it makes anything.

#include <unicode/unistr.h>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/import/importrecords.h"

namespace Zyn::Nalv::ImportBulk {

class ZynIImportBulkPreviewInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Nalv.ImportBulk.ZynIImportBulkPreview",
                                                        {0xf27cbb798da5379f, 0xa2b217a4209b0444}};
    // The file's card counts (which the client may change: a count whose `selected` is 0 leaves its
    // cards out), its faults by card and the other faults, and the four preview records. `reserved`
    // is unused. Setting `stop` asks the import to make nothing of the file.
    virtual void reportPreview(ZynResult_22_3& result, CardCountRecords& cardCounts,
                               const LongDetailRecords& cardErrors,
                               const ZynSequence<icu::UnicodeString>& otherErrors, const SplitInfo& split,
                               const Extents& extents, const PropertyRanges& properties,
                               const LoadResultants& loads, const void* reserved, bool& stop) = 0;
    ~ZynIImportBulkPreviewInterface() override = default;
};

}  // namespace Zyn::Nalv::ImportBulk
