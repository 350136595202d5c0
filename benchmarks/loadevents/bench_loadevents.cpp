// Figures of the load-event builders: the regions and applications of many picked elements cost
// what the picks are, and a force/moment load on one face, made and undone, costs the same on a
// plate of a million elements as on one of a thousand.

#include <stdexcept>

#include "benchmarks/support/benchmodel.h"
#include "benchmarks/support/figure.h"
#include "host/api/tools/entconvert.h"
#include "host/mesh/meshentities.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/loadevents/applyobjectsrecord.h"
#include "plugins/modelingplugin/bizlogic/loadevents/emmodelloadeventurcreator.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loaddefinitionurbuilder.h"
#include "tests/support/plates.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using figures::report;

constexpr int ShellDimension = 2;
// Loads made and undone per timing, so that one timing is long enough to measure.
constexpr int Cycles = 20;

// Seconds to build the regions and applications of every element of the plate's mesh.
double applicationsOfElements(std::int64_t elements) {
    host::Workbench bench;
    host::BenchPart plate;
    const auto* mesh = figures::meshPlate(bench, figures::sideFor(elements), &plate);
    host::EntityReferenceSequence picks;
    for (const auto id : mesh->mesh()->elementIds()) {
        picks.push_back(host::elementReference(mesh->id(), id, ShellDimension));
    }
    double seconds = 0.0;
    bench.act([&] {
        modeling::LoadDefinitionURBuilder definitions("force.moment", "static");
        const auto apply = [&] {
            const modeling::ApplyObjectsRecord applications(picks, definitions.getLoadDefinitionSet(), false,
                                                            {}, false);
            if (applications.getApplyLoadEvents().size() != 1) {
                throw std::runtime_error("the elements were not applied");
            }
        };
        // The first run maps the memory the picks take; the figure is the work, timed on the second.
        apply();
        seconds = figures::secondsOf(apply);
    });
    return seconds;
}

// Seconds per force/moment load on the plate's top face, made and undone.
double forceMomentMadeAndUndone(std::int64_t elements) {
    host::Workbench bench;
    host::BenchPart plate;
    (void)figures::meshPlate(bench, figures::sideFor(elements), &plate);
    host::EntityReferenceSequence top;
    top.push_back(plate.topFace());
    const auto list =
        Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>(host::EntConvert::toEntRefList(top));
    modeling::DataBunch bundle;
    bundle.setValue("tool", std::string("force.moment"));
    bundle.setValue("regions", list);
    return figures::secondsOf([&] {
               for (int i = 0; i < Cycles; ++i) {
                   bench.act([&] {
                       const modeling::EMModelLoadEventURCreator creator(bundle);
                       if (!creator.success) {
                           throw std::runtime_error("the load was not made");
                       }
                   });
                   bench.undo();
               }
           }) /
           Cycles;
}

}  // namespace

int main() {
    constexpr std::int64_t Picked = 10'000;
    constexpr std::int64_t SmallPlate = 1'000;
    constexpr std::int64_t LargePlate = 1'000'000;
    constexpr int PickedRuns = 9;
    const double applied = figures::growth(Picked, applicationsOfElements, PickedRuns);
    const bool appliedOk = report("regions and applications of 100k picked elements / 10k", applied,
                                  figures::tenfoldGrowth, "x");
    const double made = figures::medianRatio([] { return forceMomentMadeAndUndone(LargePlate); },
                                             [] { return forceMomentMadeAndUndone(SmallPlate); });
    const bool madeOk = report("force/moment load on one face made and undone, 1M-element plate / 1k", made,
                               figures::flatGrowth, "x");
    return appliedOk && madeOk ? 0 : 1;
}
