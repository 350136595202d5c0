#pragma once
// What the soak's imports share: the decks and results files, written to a folder of this process's
// own, so that what a file makes is named alike in every run (the folder is removed when the process
// ends), and the user's import of a deck through the library's import service.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniimportbdfbizlogicinterface.h"
#include "tests/soak/soak.h"
#include "tests/support/texts.h"

namespace soak {

class DeckFile {
  public:
    DeckFile()
        : folder_(std::filesystem::temp_directory_path() / ("soak-import-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
    }
    DeckFile(const DeckFile&) = delete;
    DeckFile& operator=(const DeckFile&) = delete;
    ~DeckFile() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Writes the deck under `name` in the folder, replacing what was there, and answers its path.
    std::string write(const std::string& name, const std::string& text) const {
        const std::string path = pathOf(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Where a file of `name` goes in the folder, for a writer of its own; and its removal once the
    // file has been read.
    std::string pathOf(const std::string& name) const { return (folder_ / name).string(); }
    void remove(const std::string& name) const {
        std::error_code ignored;
        std::filesystem::remove(folder_ / name, ignored);
    }
    std::string missing() const { return (folder_ / "gone.bdf").string(); }

  private:
    std::filesystem::path folder_;
};

// The one folder of the process's decks.
inline const DeckFile& deckFile() {
    static const DeckFile File;
    return File;
}

// How the import makes parts of a file: one part of it, or one part per property.
inline constexpr std::uint32_t PartPerFile = 0;
inline constexpr std::uint32_t PartPerProperty = 4;

// The user imports the decks at `paths` with the part option given (one part per file unless
// told) in the base units, with the import's messages reported or not at random; the outcome must
// be `verdict`.
inline Outcome importDeck(Context& context, const std::string& paths, Verdict verdict,
                          std::uint32_t option = PartPerFile) {
    constexpr std::uint32_t BaseUnits = 1;
    constexpr double ReportedChance = 0.5;
    const auto service =
        testsupport::as<drovek::vorla::plugin::modeling::ZynIBizLogicInterface>(context.bench().registry())
            ->getImportBDFBizLogic();
    bool messagesReported = context.chance(ReportedChance);
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] {
        answer =
            service->importBDFModel(icu::UnicodeString::fromUTF8(paths), option, BaseUnits, messagesReported);
    });
    return answered(answer, verdict);
}

}  // namespace soak
