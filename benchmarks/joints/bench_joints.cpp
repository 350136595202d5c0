// Figures of the joints: the axis found from two sides, and the check that they do not overlap,
// cost what the sides hold.

#include <stdexcept>

#include "benchmarks/support/benchmodel.h"
#include "benchmarks/support/figure.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/joints/jointaxis.h"
#include "plugins/modelingplugin/bizlogic/joints/jointsides.h"

namespace {

using figures::report;

constexpr std::int64_t kSideElements = 1'000;
constexpr std::int64_t kOverlapElements = 5'000;
// The overlap check sorts both sides, so it grows as n log n: ten times n and a third of the levels more.
constexpr double kSortedGrowth = 13.0;
constexpr int kShellDimension = 2;

// Two sides of n shell elements each, the halves of one meshed plate.
struct TwoSides {
    host::EntityReferenceSequence first;
    host::EntityReferenceSequence second;

    TwoSides(host::Workbench& bench, std::int64_t elements) {
        const host::MeshBodyObject* mesh = figures::meshPlate(bench, figures::sideFor(2 * elements));
        for (const auto id : mesh->mesh()->elementIds()) {
            auto& side = static_cast<std::int64_t>(first.size()) < elements ? first : second;
            side.push_back(host::elementReference(mesh->id(), id, kShellDimension));
        }
    }
};

// Seconds to find the axis of two sides of n elements each.
double axisOfTwoSides(std::int64_t elements) {
    constexpr int repeats = 5;
    host::Workbench bench;
    const TwoSides sides(bench, elements);
    const auto& [first, second] = sides;
    const auto find = [&] {
        for (int i = 0; i < repeats; ++i) {
            const auto axis = drovek::vorla::plugin::modeling::computeJointAxis(first, second);
            if (axis.direction.length() == 0.0) {
                throw std::runtime_error("the sides gave no axis");
            }
        }
    };
    find();
    return figures::meanSecondsOf(figures::runsToMatch(elements, kSideElements), find);
}

// Seconds to find that two sides of n elements each share none.
double overlapOfTwoSides(std::int64_t elements) {
    constexpr int repeats = 20;
    host::Workbench bench;
    const TwoSides sides(bench, elements);
    const auto check = [&] {
        for (int i = 0; i < repeats; ++i) {
            if (drovek::vorla::plugin::modeling::jointSidesOverlap(sides.first, sides.second)) {
                throw std::runtime_error("the halves of the plate overlap");
            }
        }
    };
    check();
    return figures::meanSecondsOf(figures::runsToMatch(elements, kOverlapElements), check);
}

}  // namespace

int main() {
    const double found = figures::growth(kSideElements, axisOfTwoSides);
    const bool foundOk =
        report("joint axis of two sides, 10k elements each / 1k", found, figures::tenfoldGrowth, "x");
    const double checked = figures::growth(kOverlapElements, overlapOfTwoSides);
    const bool checkedOk =
        report("joint sides overlap check, 50k elements each / 5k", checked, kSortedGrowth, "x");
    return foundOk && checkedOk ? 0 : 1;
}
