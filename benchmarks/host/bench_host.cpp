// Figures of the journal and the fingerprint: undo and redo cost what the step changed, whatever
// the size of the model around it, and a fingerprint costs what the model holds.

#include <string>

#include "benchmarks/support/benchmodel.h"
#include "benchmarks/support/figure.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/loads.h"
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
        const auto group = factory->createEntity(host::entitytype::GravityLoadGroup, u"Gravity", {}, true);
        factory->createEntity(host::entitytype::GravityLoad, u"g", group, true);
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
    constexpr std::int64_t Elements = 100'000;
    bool ok = true;
    ok &= report("undo+redo of a plain journaled change, 1M-element model / 100k",
                 figures::growth(Elements,
                                 [](std::int64_t elements) {
                                     return undoRedoOfAPlainChange(figures::sideFor(elements));
                                 }),
                 figures::flatGrowth, "x");
    ok &=
        report("fingerprint, 1M-element model / 100k",
               figures::growth(
                   Elements, [](std::int64_t elements) { return fingerprintOf(figures::sideFor(elements)); }),
               figures::tenfoldGrowth, "x");
    return ok ? 0 : 1;
}
