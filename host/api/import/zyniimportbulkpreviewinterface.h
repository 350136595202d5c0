#pragma once
// Receives the preview of a bulk-data file that the reader scanned, and may stop the import.
// Its operations are declared with the host code that calls them.

#include "framework/kernel/zyniserviceinterface.h"

namespace Zyn::Nalv::ImportBulk {

class ZynIImportBulkPreviewInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Nalv.ImportBulk.ZynIImportBulkPreview",
                                                        {0xf27cbb798da5379f, 0xa2b217a4209b0444}};
};

}  // namespace Zyn::Nalv::ImportBulk
