// Figures of the variable-pressure tool: lighting the items of a table's rows by their keys, and
// taking them away again, costs what the items are.

#include <malloc.h>

#include <stdexcept>

#include "benchmarks/support/benchmodel.h"
#include "benchmarks/support/figure.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/tools.h"
#include "host/api/loads/variablepressure.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynivariablepressureloadbizlogicinterface.h"
#include "tests/support/plates.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using figures::report;
using Numbers = Zyn::ZynSequence<std::int64_t>;

constexpr double Pressure = 2.0;
// The figure's smaller size.
constexpr std::int64_t Items = 10'000;

// The columns that name n nodes of a mesh as the panel passes them: part, mesh, node.
struct NodeColumns {
    Numbers parts;
    Numbers meshes;
    Numbers nodes;
};

NodeColumns nodesOf(const host::BenchPart& plate, const host::MeshBodyObject& mesh, std::int64_t n) {
    NodeColumns columns;
    const auto ids = mesh.mesh()->nodeIds();
    if (static_cast<std::int64_t>(ids.size()) < n) {
        throw std::runtime_error("the mesh has fewer nodes than the figure names");
    }
    for (std::int64_t i = 0; i < n; ++i) {
        columns.parts.push_back(static_cast<std::int64_t>(plate.partId));
        columns.meshes.push_back(static_cast<std::int64_t>(mesh.id()));
        columns.nodes.push_back(ids[static_cast<std::size_t>(i)]);
    }
    return columns;
}

// Seconds to light n items of the edited load by key and take them away again.
double itemsLitAndCleared(std::int64_t n) {
    host::Workbench bench;
    constexpr double PlateSide = 1000.0;
    const auto plate = bench.addPlate("Plate", {PlateSide, PlateSide, 2.0});
    const std::uint32_t side = figures::sideFor(n);
    const host::MeshBodyObject* mesh = bench.meshQuads(plate, testsupport::topFaceIndex(plate), side, side);
    const NodeColumns columns = nodesOf(plate, *mesh, n);
    modeling::MeshPressureRecord row;
    row.field1 = static_cast<std::int64_t>(plate.partId);
    row.field2 = static_cast<std::int32_t>(modeling::MeshPressureItemKind::Node);
    row.intList1 = columns.meshes;
    row.intList2 = columns.nodes;
    row.values = Zyn::ZynSequence<double>(static_cast<std::size_t>(n), Pressure);
    const auto load = bench.addVariablePressureLoad(u"VP", {row});

    Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
    registry.narrowFrom(bench.registry().target(), false);
    Zyn::ZynSmartPointer<modeling::ZynIVariablePressureLoadBizLogicInterface> service;
    service.narrowFrom(
        registry->getFeatureService(host::commandname::VariablePressureLoadEditGesture).target(), false);
    auto tool = bench.startTool(host::commandname::VariablePressureLoadEditGesture);
    Zyn::CmdParameters edit;
    Zyn::ZynAny_22_3 reference;
    reference <<= load->getEntityReference();
    edit.push_back({host::parameterkey::EditEntity, reference});
    (void)tool.tool().handleCommandParameters(edit, false);

    const auto lightAndClear = [&] {
        (void)service->highlightKind1Items(columns.parts, columns.meshes, columns.nodes, false, true);
        if (host::HighlightManager::instance().highlighted(host::HighlightManager::PrimaryIndex).size() !=
            static_cast<std::size_t>(n)) {
            throw std::runtime_error("the items were not lit");
        }
        (void)service->highlightKind1Items(columns.parts, columns.meshes, columns.nodes, false, false);
    };
    // The first run builds the table's index of keys; the figure is the lighting, timed on the second.
    lightAndClear();
    // The smaller size lights and clears as many times as makes the work of one larger run.
    return figures::meanSecondsOf(figures::runsToMatch(n, Items), lightAndClear);
}

}  // namespace

int main() {
    // The sets and lists of a timing take large blocks; the allocator keeps them mapped, so that the
    // timed run does not pay the faults of mapping them again after the warm-up handed them back.
    constexpr int KeepMapped = 1 << 30;
    (void)mallopt(M_MMAP_THRESHOLD, KeepMapped);
    (void)mallopt(M_TRIM_THRESHOLD, KeepMapped);
    constexpr int Runs = 9;
    const double lit = figures::growth(Items, itemsLitAndCleared, Runs);
    const bool litOk =
        report("highlighting variable-pressure items by key, 100k / 10k", lit, figures::tenfoldGrowth, "x");
    return litOk ? 0 : 1;
}
