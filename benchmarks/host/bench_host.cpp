// Figures of the journal and the fingerprint: undo and redo cost what the step changed, whatever
// the size of the model around it, and a fingerprint costs what the model holds.

#include <string>

#include "benchmarks/support/benchmodel.h"
#include "benchmarks/support/figure.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/session/servicehelper.h"
#include "host/workbench/workbench.h"

namespace {

using figures::report;
using figures::secondsOf;

// Seconds per undo and redo of one step that adds a load entity under its group.
double undoRedoOfAPlainChange(std::uint32_t side) {
    host::Workbench bench;
    figures::meshPlate(bench, side);
    bench.act([] {
        const auto factory = host::ServiceHelper::getEntityFactory();
        const auto group =
            factory->createEntity(u"Simulation.Modeling.GravityLoadGroup", u"Gravity", {}, true);
        factory->createEntity(u"Simulation.Modeling.GravityLoad", u"g", group, true);
    });
    return figures::undoRedoCycle(bench);
}

// Seconds of the first fingerprint of a plate meshed by side x side quadrilaterals.
double fingerprintOf(std::uint32_t side) {
    host::Workbench bench;
    figures::meshPlate(bench, side);
    std::string print;
    return secondsOf([&] { print = bench.fingerprint(); });
}

}  // namespace

int main() {
    constexpr std::uint32_t kSmall = 32;    // 1 024 elements
    constexpr std::uint32_t kLarge = 1000;  // 1 000 000 elements
    constexpr std::uint32_t kTenth = 316;   // 99 856 elements
    constexpr double kUndoRatioTarget = 1.5;
    constexpr double kLinearRatioTarget = 10.0 * 1.25;  // ten times the elements, 25 % slack
    bool ok = true;

    const double small = undoRedoOfAPlainChange(kSmall);
    const double large = undoRedoOfAPlainChange(kLarge);
    ok &= report("undo+redo of a plain journaled change, 1M / 1k elements", large / small, kUndoRatioTarget,
                 "x ");
    figures::detail("undo+redo on the 1M-element model", large);

    const double tenth = fingerprintOf(kTenth);
    const double full = fingerprintOf(kLarge);
    const double elementRatio = static_cast<double>(kLarge) * kLarge / (static_cast<double>(kTenth) * kTenth);
    ok &= report("fingerprint, 1M / 100k elements (linear: about 10)", full / tenth,
                 kLinearRatioTarget * elementRatio / 10.0, "x ");
    figures::detail("fingerprint of the 1M-element model", full);
    return ok ? 0 : 1;
}
