// Figures of the bulk-data import: a deck of n properties imported as a part per property, and the
// undo and redo of that import, each cost what the deck holds.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "benchmarks/support/figure.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniimportbdfbizlogicinterface.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using figures::report;

constexpr std::int64_t Properties = 1'000;
constexpr std::uint32_t PartPerProperty = 4;
constexpr std::uint32_t BaseUnits = 1;

// A strip of n quadrilaterals, each with a shell section of its own, and one material.
std::string stripDeck(std::int64_t properties) {
    std::string deck;
    const auto field = [&](std::int64_t value) { deck.append(",").append(std::to_string(value)); };
    for (std::int64_t i = 0; i <= properties; ++i) {
        for (std::int64_t side = 0; side < 2; ++side) {
            deck.append("GRID");
            field(2 * i + 1 + side);
            deck.append(",");
            field(i);
            field(side);
            deck.append(",0.\n");
        }
    }
    for (std::int64_t e = 1; e <= properties; ++e) {
        deck.append("CQUAD4");
        for (const auto value : {e, e, 2 * e - 1, 2 * e + 1, 2 * e + 2, 2 * e}) {
            field(value);
        }
        deck.append("\nPSHELL");
        field(e);
        deck.append(",1,1.\n");
    }
    return deck.append("MAT1,1,2.1+5,,.3,7.85-9\n");
}

// The deck of n properties, written once for every size, in a folder of this process's own.
std::string deckOf(std::int64_t properties) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("bench-import-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto path = folder / ("strip" + std::to_string(properties) + ".bdf");
    if (!std::filesystem::exists(path)) {
        std::ofstream(path, std::ios::binary) << stripDeck(properties);
    }
    return path.string();
}

struct Timed {
    double import = 0.0;
    double undo = 0.0;
    double redo = 0.0;
};

// Seconds to import the deck of n properties into an empty model, then to undo and redo it.
Timed importUndoRedo(std::int64_t properties) {
    const auto path = icu::UnicodeString::fromUTF8(deckOf(properties));
    host::Workbench bench;
    const auto service =
        testsupport::as<modeling::ZynIBizLogicInterface>(bench.registry())->getImportBDFBizLogic();
    Timed timed;
    bool reported = false;
    timed.import = figures::secondsOf([&] {
        bench.act([&] {
            if (!service->importBDFModel(path, PartPerProperty, BaseUnits, reported).isOk()) {
                throw std::runtime_error("the deck was not imported");
            }
        });
    });
    timed.undo = figures::secondsOf([&] { bench.undo(); });
    timed.redo = figures::secondsOf([&] { bench.redo(); });
    return timed;
}

}  // namespace

int main() {
    const auto growthOf = [](double Timed::*part) {
        return figures::growth(Properties, [part](std::int64_t n) { return importUndoRedo(n).*part; });
    };
    const double imported = growthOf(&Timed::import);
    const bool importOk =
        report("import of a part per property, 10k properties / 1k", imported, figures::tenfoldGrowth, "x");
    const double undone = growthOf(&Timed::undo);
    const bool undoOk =
        report("undo of that import, 10k properties / 1k", undone, figures::tenfoldGrowth, "x");
    const double redone = growthOf(&Timed::redo);
    const bool redoOk =
        report("redo of that import, 10k properties / 1k", redone, figures::tenfoldGrowth, "x");
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                ("bench-import-" + std::to_string(::getpid())));
    return importOk && undoOk && redoOk ? 0 : 1;
}
