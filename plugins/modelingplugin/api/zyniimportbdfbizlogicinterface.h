#pragma once
// The service that imports bulk-data input files into the model as one undoable step, previews a
// file, and keeps the choice for ids that collide with the model's.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/kernel/zynany.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/import/importrecords.h"

namespace drovek::vorla::plugin::modeling {

class ZynIImportBDFBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynIImportBDFBizLogic",
                                                        {0x4edf29c52a85392b, 0xb27ee8f53d4ba790}};
    using Result = Zyn::ZynResult_22_3;
    using CardSelection = Zyn::Nalv::ImportBulk::CardCountRecords;

    // Imports the files of `filePaths` (separated by ";"), their values in the unit system
    // `unitSystem`; `messagesReported` asks for the import summary and is cleared once it is sent.
    virtual Result importBDFModel(const icu::UnicodeString& filePaths, std::uint32_t importOption,
                                  std::uint32_t unitSystem, bool& messagesReported) = 0;
    // As `importBDFModel`, with the card counts of a preview in which the user left cards out.
    virtual Result importBDFModelWithPreviewData(const icu::UnicodeString& filePaths,
                                                 const CardSelection& selection, std::uint32_t importOption,
                                                 std::uint32_t unitSystem, bool& messagesReported) = 0;
    // What one file holds, in a bundle of its card counts, faults and preview figures; makes nothing.
    virtual Result previewBDFModel(const icu::UnicodeString& filePath, Zyn::ZynAny_22_3& previewData) = 0;
    // Keeps 0, 1 or 2 and answers it; any other value is ignored and the option held answered.
    virtual std::uint32_t setIDConflictOption(std::uint32_t value) = 0;
    virtual std::uint32_t getIDConflictOption() = 0;
    ~ZynIImportBDFBizLogicInterface() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
