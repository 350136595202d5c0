// Figures of the joints: the axis found from two sides, the check that they do not overlap, a
// hover over a side, the host's selection kept equal to a side as the joint tool changes stage, and
// the picks sorted by the mesh that shows them, cost what the sides hold.

#include <functional>
#include <stdexcept>

#include "benchmarks/support/benchmodel.h"
#include "benchmarks/support/figure.h"
#include "host/api/keys/joints.h"
#include "host/connections/jointpanel.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/joints/jointaxis.h"
#include "plugins/modelingplugin/bizlogic/joints/jointhighlights.h"
#include "plugins/modelingplugin/bizlogic/joints/jointsides.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using figures::report;

constexpr std::int64_t SideElements = 1'000;
constexpr std::int64_t OverlapElements = 5'000;
constexpr std::int64_t HighlightNodes = 1'000;
// The overlap check and a hover sort both sides, so they grow as n log n: ten times n and a third of the
// levels more.
constexpr double SortedGrowth = 13.0;
constexpr int ShellDimension = 2;

// Two sides of n shell elements each, the halves of one meshed plate.
struct TwoSides {
    host::EntityReferenceSequence first;
    host::EntityReferenceSequence second;

    TwoSides(host::Workbench& bench, std::int64_t elements) {
        const host::MeshBodyObject* mesh = figures::meshPlate(bench, figures::sideFor(2 * elements));
        for (const auto id : mesh->mesh()->elementIds()) {
            auto& side = static_cast<std::int64_t>(first.size()) < elements ? first : second;
            side.push_back(host::elementReference(mesh->id(), id, ShellDimension));
        }
    }
};

// Seconds of one pass of `work` over two sides of n elements each, repeated enough to be read;
// `work` answers whether the sides came out as they stand.
double secondsOnTwoSides(std::int64_t elements, std::int64_t figureSize, int repeats,
                         const std::function<bool(const TwoSides&)>& work) {
    host::Workbench bench;
    const TwoSides sides(bench, elements);
    const auto run = [&] {
        for (int i = 0; i < repeats; ++i) {
            if (!work(sides)) {
                throw std::runtime_error("the halves of the plate did not come out as they stand");
            }
        }
    };
    run();
    return figures::meanSecondsOf(figures::runsToMatch(elements, figureSize), run);
}

// The axis of two sides of n elements each.
double axisOfTwoSides(std::int64_t elements) {
    constexpr int Repeats = 5;
    return secondsOnTwoSides(elements, SideElements, Repeats, [](const TwoSides& sides) {
        return modeling::computeJointAxis(sides.first, sides.second).direction.length() > 0.0;
    });
}

// That two sides of n elements each share none.
double overlapOfTwoSides(std::int64_t elements) {
    constexpr int Repeats = 20;
    return secondsOnTwoSides(elements, OverlapElements, Repeats, [](const TwoSides& sides) {
        return !modeling::jointSidesOverlap(sides.first, sides.second);
    });
}

// A hover of n pieces over a side of n others: the pieces in exactly one of the two.
double hoverOverSide(std::int64_t elements) {
    constexpr int Repeats = 10;
    return secondsOnTwoSides(elements, OverlapElements, Repeats, [](const TwoSides& sides) {
        const auto shown = modeling::symmetricDifference(sides.first, sides.second);
        return shown.size() == sides.first.size() + sides.second.size();
    });
}

// The joint tool with a side of n elements picked steps on to the second side and back: each step
// makes the host's selection the new stage's side (none, then the n picks) and lights the old one.
double selectionOfSide(std::int64_t elements) {
    host::Workbench bench;
    const TwoSides sides(bench, elements);
    host::JointPanel::open();
    auto tool = bench.startTool(host::commandname::joint::Init);
    if (!tool.pickFromBrowser(sides.first).isOk()) {
        throw std::runtime_error("the joint tool took no side");
    }
    const double seconds = figures::meanSecondsOf(figures::runsToMatch(elements, OverlapElements), [&] {
        if (!tool.confirm().isOk() || !tool.stepBack().isOk()) {
            throw std::runtime_error("the joint tool did not step between its sides");
        }
    });
    host::JointPanel::close();
    return seconds;
}

// The joint tool's n node picks of one mesh sorted by the mesh that shows them.
double groupingOfNodes(std::int64_t nodes) {
    host::Workbench bench;
    // A mesh of side s has (s + 1) squared nodes; take the first n.
    const host::MeshBodyObject* mesh = figures::meshPlate(bench, figures::sideFor(nodes));
    host::EntityReferenceSequence picks;
    for (const auto id : mesh->mesh()->nodeIds()) {
        if (static_cast<std::int64_t>(picks.size()) == nodes) {
            break;
        }
        picks.push_back(host::nodeReference(mesh->id(), id));
    }
    constexpr int Repeats = 5;
    return figures::meanSecondsOf(figures::runsToMatch(nodes, HighlightNodes), [&] {
        for (int i = 0; i < Repeats; ++i) {
            const modeling::DisplayGroups groups = modeling::groupPicksForDisplay(picks);
            if (groups.subEntities.size() != 1 || groups.subEntities[0].ids.size() != picks.size()) {
                throw std::runtime_error("the nodes of one mesh did not come out as one group");
            }
        }
    });
}

}  // namespace

int main() {
    const double found = figures::growth(SideElements, axisOfTwoSides);
    const bool foundOk =
        report("joint axis of two sides, 10k elements each / 1k", found, figures::tenfoldGrowth, "x");
    const double checked = figures::growth(OverlapElements, overlapOfTwoSides);
    const bool checkedOk =
        report("joint sides overlap check, 50k elements each / 5k", checked, SortedGrowth, "x");
    const double hovered = figures::growth(OverlapElements, hoverOverSide);
    const bool hoveredOk =
        report("joint side hover, 50k pieces over 50k / 5k over 5k", hovered, SortedGrowth, "x");
    const double selected = figures::growth(OverlapElements, selectionOfSide);
    const bool selectedOk =
        report("joint side kept as the selection, 50k elements / 5k", selected, SortedGrowth, "x");
    const double grouped = figures::growth(HighlightNodes, groupingOfNodes);
    const bool groupedOk =
        report("joint node picks grouped for the view, 10k / 1k", grouped, figures::tenfoldGrowth, "x");
    return foundOk && checkedOk && hoveredOk && selectedOk && groupedOk ? 0 : 1;
}
