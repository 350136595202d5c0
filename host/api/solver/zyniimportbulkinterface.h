#pragma once
// The host's import of bulk-data decks, reached through `ServiceHelper::getNalvImportBulk`. It reads
// a deck with the host's own reader, shows its client what the deck holds (the preview callback),
// asks the client once what to do when the deck's ids collide with the model's (the user query),
// and then makes what the deck holds in the model: nothing at all when the deck is malformed, when
// the client stops it or when the answer is to cancel.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/assembly/part.h"
#include "host/api/import/importrecords.h"
#include "host/api/import/zyniimportbulkpreviewinterface.h"
#include "host/api/model/entity.h"
#include "host/api/model/eommodel.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/solver/zyninalvuserqueryinterface.h"
#include "host/api/units/systemunit.h"

namespace Zyn::Nalv::ImportBulk {

// The question the import asks its client when ids collide; the answer is an integer:
// 0 cancels, 1 gives the colliding ids new numbers, 2 moves every id past the model's largest.
inline constexpr const char* IdConflictQuestion = "ImportIdConflict";
inline constexpr std::int32_t CancelImport = 0;
inline constexpr std::int32_t RenumberColliding = 1;
inline constexpr std::int32_t OffsetAll = 2;

// Import options: a part per file, or a part per property of the file.
inline constexpr std::uint32_t PartPerFile = 0;
inline constexpr std::uint32_t PartPerProperty = 4;

// What an import made of one file, and what it reports.
struct ImportOutputs {
    EOM::IEOMObjectSequence objects;  // the parts made, in order
    // The entities of the materials and shell sections made, in deck order.
    drovek::vorla::appfw::IEntities attributes;
    // The entities of the load and constraint events made, load events first.
    drovek::vorla::appfw::IEntities events;
    ZynSmartPointer<EOM::IEOMAssemblyInterface> assembly;
    ZynSmartPointer<EOM::IEOMScenarioInterface> scenario;
    ShortDetailRecords shortDetails;
    LongDetailRecords longDetails;
    ZynSequence<icu::UnicodeString> messages;
};

class ZynIImportBulkInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.Nalv.ImportBulk.ZynIImportBulk",
                                                   {0x6b0e3c1d9f2a4785, 0xa4c91e07b35d62f8}};

    // Imports the deck at `path`, its values given in `fileUnits`, into `model` (whose values are in
    // `baseUnits`). `reserved` is unused; `preview` hears the deck's scan before anything is made and
    // may stop it; `query` is asked about colliding ids. `option` is a part per file or per property.
    virtual void importFile(ZynResult_22_3& result, const icu::UnicodeString& path, std::uint32_t option,
                            const void* reserved, const host::UnitSystemData& fileUnits,
                            const host::UnitSystemData& baseUnits,
                            const ZynSmartPointer<EOM::IEOMModelInterface>& model,
                            const ZynSmartPointer<ZynIImportBulkPreviewInterface>& preview, bool askUser,
                            const ZynSmartPointer<ZynINalvUserQueryInterface>& query,
                            ImportOutputs& outputs) = 0;
    // Reads the deck and shows `preview` what it holds; makes nothing.
    virtual void previewFile(ZynResult_22_3& result, const icu::UnicodeString& path, std::uint32_t option,
                             const void* reserved, const host::UnitSystemData& fileUnits,
                             const host::UnitSystemData& baseUnits,
                             const ZynSmartPointer<EOM::IEOMModelInterface>& model,
                             const ZynSmartPointer<ZynIImportBulkPreviewInterface>& preview, bool askUser,
                             const ZynSmartPointer<ZynINalvUserQueryInterface>& query,
                             ImportOutputs& outputs) = 0;
    ~ZynIImportBulkInterface() override = default;
};

}  // namespace Zyn::Nalv::ImportBulk
