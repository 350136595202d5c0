// Figures of the bulk-data import: a deck of n properties imported as a part per property, and the
// undo and redo of that import, each cost what the deck holds.

#include <stdexcept>
#include <string>

#include "benchmarks/support/figure.h"
#include "benchmarks/support/stripdeck.h"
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

struct Timed {
    double import = 0.0;
    double undo = 0.0;
    double redo = 0.0;
};

// Seconds to import the deck of n properties into an empty model, then to undo and redo it.
Timed importUndoRedo(std::int64_t properties) {
    const auto path = icu::UnicodeString::fromUTF8(figures::stripDeckFile(properties));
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
    figures::removeStripDecks();
    return importOk && undoOk && redoOk ? 0 : 1;
}
