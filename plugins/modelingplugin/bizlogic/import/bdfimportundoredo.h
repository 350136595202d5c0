#pragma once
// The undo step of a bulk-data import. The host's journal puts the model back on undo and brings
// back the imported objects on redo, so redo reads no file again: the files may have changed or
// gone since. The command keeps the file paths, the import option and the references of what the
// import made, for the undo list and the host's records.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/zynsequence.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/urbase.h"

namespace drovek::vorla::plugin::modeling {

class BdfImportUndoRedo final : public URBase {
  public:
    BdfImportUndoRedo(icu::UnicodeString filePaths, std::uint32_t importOption,
                      Zyn::ZynSequence<host::EntityReference> created);

    Zyn::ZynResult_22_3 execute() override { return {}; }
    Zyn::ZynResult_22_3 undo() override { return {}; }

    const icu::UnicodeString& filePaths() const { return filePaths_; }
    std::uint32_t importOption() const { return importOption_; }
    const Zyn::ZynSequence<host::EntityReference>& created() const { return created_; }

  private:
    icu::UnicodeString filePaths_;
    std::uint32_t importOption_ = 0;
    Zyn::ZynSequence<host::EntityReference> created_;
};

}  // namespace drovek::vorla::plugin::modeling
