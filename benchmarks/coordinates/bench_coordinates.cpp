// Figure of the coordinate-system tool: applying a system from the panel, undoing and redoing it
// costs what the system changed, whatever the size of the meshed model around it.

#include <stdexcept>

#include "benchmarks/support/benchmodel.h"
#include "benchmarks/support/figure.h"
#include "framework/bindings/zynsequence.h"
#include "host/api/keys/coordinates.h"
#include "host/api/messages/localstr.h"
#include "host/workbench/workbench.h"

namespace {

using figures::report;
namespace key = host::panelkey::coordinatesystem;

constexpr std::int64_t SmallModel = 1'000;
constexpr std::int64_t LargeModel = 1'000'000;
constexpr int Cycles = 50;
// The cycles take a few milliseconds: they are timed this many times, each from cold caches, so
// that a burst of load on the machine is spread over a readable stretch of work.
constexpr int Timings = 10;
constexpr int CreateLabel = 110022;

Zyn::ZynAny_22_3 pointAt(int i) {
    Zyn::ZynSequence<double> point;
    point.push_back(10.0 + i);
    point.push_back(20.0);
    point.push_back(30.0);
    return Zyn::ZynAny_22_3(point);
}

// Seconds per Apply, undo and redo of one coordinate system typed into the tool's panel, on a plate
// meshed with about `elements` quadrilaterals; throws when Apply made no system, which the figure
// would not measure.
double applyUndoRedo(std::int64_t elements) {
    host::Workbench bench;
    figures::meshPlate(bench, figures::sideFor(elements));
    auto tool = bench.startTool(host::panelkey::coordinatesystem::Panel);
    tool.set(key::AutoApplied, false);
    int applied = 0;
    const double seconds = figures::meanSecondsOf(Timings, [&] {
        for (int i = 0; i < Cycles; ++i, ++applied) {
            tool.set(key::Point, pointAt(applied));
            tool.apply();
            bench.undo();
            bench.redo();
        }
    });
    if (bench.undoStack().undoLabel() != host::LocalStr(CreateLabel).getUStr()) {
        throw std::runtime_error("no coordinate system was applied");
    }
    return seconds / Cycles;
}

}  // namespace

int main() {
    // A burst of load that falls on one pair moves it far: the median is taken over more pairs than
    // the fewest.
    constexpr int Runs = 9;
    const double growth = figures::medianRatio([] { return applyUndoRedo(LargeModel); },
                                               [] { return applyUndoRedo(SmallModel); }, Runs);
    const bool ok = report("apply+undo+redo of a coordinate system, 1M-element model / 1k", growth,
                           figures::flatGrowth, "x");
    return ok ? 0 : 1;
}
