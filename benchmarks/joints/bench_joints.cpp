// Figures of the joints: the axis found from two sides costs what the sides hold.

#include <stdexcept>

#include "benchmarks/support/benchmodel.h"
#include "benchmarks/support/figure.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/joints/jointaxis.h"

namespace {

using figures::report;

constexpr std::int64_t kSideElements = 1'000;
constexpr int kShellDimension = 2;

// Seconds to find the axis of two sides of n shell elements each, the halves of one meshed plate.
double axisOfTwoSides(std::int64_t elements) {
    constexpr int repeats = 5;
    host::Workbench bench;
    const host::MeshBodyObject* mesh = figures::meshPlate(bench, figures::sideFor(2 * elements));
    host::EntityReferenceSequence first;
    host::EntityReferenceSequence second;
    for (const auto id : mesh->mesh()->elementIds()) {
        auto& side = static_cast<std::int64_t>(first.size()) < elements ? first : second;
        side.push_back(host::elementReference(mesh->id(), id, kShellDimension));
    }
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

}  // namespace

int main() {
    const double found = figures::growth(kSideElements, axisOfTwoSides);
    const bool foundOk =
        report("joint axis of two sides, 10k elements each / 1k", found, figures::tenfoldGrowth, "x");
    return foundOk ? 0 : 1;
}
