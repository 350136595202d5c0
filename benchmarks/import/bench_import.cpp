// Figures of the bulk-data import: a deck of n properties imported as a part per property, and the
// undo and redo of that import, each cost what the deck holds.

#include <stdexcept>
#include <string>
#include <vector>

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

// The mean times of as many imports of the deck of n properties, each into a model of its own, as
// do the work of one import of ten times as many: a burst of load then falls on as long a stretch
// of work at either size.
Timed meanAt(std::int64_t properties) {
    const auto runs = figures::runsToMatch(properties, Properties);
    Timed mean;
    for (std::int64_t run = 0; run < runs; ++run) {
        const auto timed = importUndoRedo(properties);
        mean.import += timed.import / static_cast<double>(runs);
        mean.undo += timed.undo / static_cast<double>(runs);
        mean.redo += timed.redo / static_cast<double>(runs);
    }
    return mean;
}

// The growths of import, undo and redo from the same pairs of sizes, taken in alternating order:
// each pair imports, undoes and redoes at both sizes once, so that the three figures cost one
// round of pairs and not three.
struct Growths {
    std::vector<double> import;
    std::vector<double> undo;
    std::vector<double> redo;
};

Growths growths() {
    Growths ratios;
    for (int pair = 0; pair < figures::minimumRuns; ++pair) {
        Timed larger;
        Timed smaller;
        if (pair % 2 == 0) {
            larger = meanAt(figures::growthFactor * Properties);
            smaller = meanAt(Properties);
        } else {
            smaller = meanAt(Properties);
            larger = meanAt(figures::growthFactor * Properties);
        }
        ratios.import.push_back(larger.import / smaller.import);
        ratios.undo.push_back(larger.undo / smaller.undo);
        ratios.redo.push_back(larger.redo / smaller.redo);
    }
    return ratios;
}

}  // namespace

int main() {
    const auto measured = growths();
    const bool importOk = report("import of a part per property, 10k properties / 1k",
                                 figures::median(measured.import), figures::tenfoldGrowth, "x");
    const bool undoOk = report("undo of that import, 10k properties / 1k", figures::median(measured.undo),
                               figures::tenfoldGrowth, "x");
    const bool redoOk = report("redo of that import, 10k properties / 1k", figures::median(measured.redo),
                               figures::tenfoldGrowth, "x");
    figures::removeStripDecks();
    return importOk && undoOk && redoOk ? 0 : 1;
}
