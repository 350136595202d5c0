// Imports one deck as a part per file, as the import panel does, and does nothing else: the plate
// figures run it as a child process to read the peak resident memory an import takes. It answers 0
// when the deck was imported.

#include <cstdio>
#include <exception>

#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniimportbdfbizlogicinterface.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

constexpr std::uint32_t PartPerFile = 0;
constexpr std::uint32_t BaseUnits = 1;
constexpr int ImportFailed = 1;
constexpr int Usage = 2;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DECK\n", argv[0]);
        return Usage;
    }
    try {
        host::Workbench bench;
        const auto service =
            testsupport::as<modeling::ZynIBizLogicInterface>(bench.registry())->getImportBDFBizLogic();
        bool imported = false;
        bench.act([&] {
            bool reported = false;
            imported =
                service
                    ->importBDFModel(icu::UnicodeString::fromUTF8(argv[1]), PartPerFile, BaseUnits, reported)
                    .isOk();
        });
        return imported ? 0 : ImportFailed;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return ImportFailed;
    }
}
