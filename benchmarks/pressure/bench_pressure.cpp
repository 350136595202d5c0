// Figures of the pressure tool: a pressure on a whole two-dimensional mesh, from the pick to the
// load and its undo, costs what the mesh's elements are; and a move of the cursor, which places the
// preview arrow beside it, costs the same over a million elements as over a thousand.

#include <malloc.h>

#include <stdexcept>

#include "benchmarks/support/benchmodel.h"
#include "benchmarks/support/figure.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/mesh.h"
#include "host/gesture/gesturedelivery.h"
#include "host/workbench/workbench.h"
#include "tests/support/plates.h"

namespace {

using figures::report;

// Cursor moves per timing, so that one timing is long enough to measure.
constexpr int Moves = 2000;
constexpr int ViewWidth = 1600;

// A plate meshed by about n quadrilaterals, and the reference of its mesh as a user picks it.
host::EntityReference meshedPlate(host::Workbench& bench, std::int64_t elements) {
    const host::MeshBodyObject* mesh = figures::meshPlate(bench, figures::sideFor(elements));
    return {host::EntityTypeID(icu::UnicodeString(host::entitytype::FEM2DContinuousMesh)).typeID(),
            mesh->id()};
}

std::size_t pressureLoads() {
    return host::ServiceHelper::getEntityFactory()
        ->getEntitiesOfType(icu::UnicodeString(host::entitytype::ModelLoadEventPressure))
        .size();
}

// A meshed plate with the pressure tool started on it, and the event of a pick of the whole mesh.
struct PressureOnMesh {
    explicit PressureOnMesh(std::int64_t elements)
        : mesh(meshedPlate(bench, elements)),
          tool(bench.startTool(host::panelkey::pressure::Panel)),
          pick(host::GestureDelivery::makeEvent(host::GestureEventType::Pick, host::GestureKind::Primary,
                                                {mesh})) {}

    // Picks the whole mesh, which makes its pressure load.
    void load() {
        if (!tool.send(pick).isOk() || pressureLoads() != 1) {
            throw std::runtime_error("the mesh was not loaded");
        }
    }

    host::Workbench bench;
    host::EntityReference mesh;
    host::ToolDriver tool;
    host::GestureEventParameter pick;
};

// Seconds from the pick of the whole mesh to its pressure load, and its undo.
double meshPickedAndUndone(std::int64_t elements) {
    PressureOnMesh model(elements);
    const auto loadAndUndo = [&] {
        model.load();
        model.bench.undo();
        if (pressureLoads() != 0) {
            throw std::runtime_error("the load was not undone");
        }
    };
    // The first run maps the memory the regions take; the figure is the work, timed on the second.
    loadAndUndo();
    return figures::secondsOf(loadAndUndo);
}

// The bytes the allocator holds, in its heap and in blocks mapped alone.
std::size_t allocatedBytes() {
    const struct mallinfo2 counts = mallinfo2();
    return counts.uordblks + counts.hblkhd;
}

// Bytes the allocator holds more, per element, once a pressure load on the whole mesh is made.
double bytesAddedPerElement(std::int64_t elements) {
    PressureOnMesh model(elements);
    const std::size_t before = allocatedBytes();
    model.load();
    const std::size_t after = allocatedBytes();
    return after > before ? static_cast<double>(after - before) / static_cast<double>(elements) : 0.0;
}

// Seconds of one undo and redo of a pressure load on the whole mesh.
double loadUndoneAndRedone(std::int64_t elements) {
    PressureOnMesh model(elements);
    model.load();
    const auto cycle = [&] {
        model.bench.undo();
        model.bench.redo();
        if (pressureLoads() != 1) {
            throw std::runtime_error("the load was not redone");
        }
    };
    // The first cycle maps what the restored states take; the figure is the work, timed on the second.
    cycle();
    return figures::secondsOf(cycle);
}

// Seconds per move of the cursor beside the model while the tool runs.
double cursorMoves(std::int64_t elements) {
    host::Workbench bench;
    (void)meshedPlate(bench, elements);
    auto tool = bench.startTool(host::panelkey::pressure::Panel);
    return figures::secondsOf([&] {
               for (int i = 0; i < Moves; ++i) {
                   (void)tool.hover({}, host::ViewPoint{i % ViewWidth, 10});
               }
           }) /
           Moves;
}

}  // namespace

int main() {
    // The warm-up of a timing maps the memory its regions take; the allocator must keep it mapped
    // rather than hand large blocks back to the system after each run, or the timed run pays the
    // faults of mapping it again, which are not the work's.
    constexpr int KeepMapped = 1 << 30;
    (void)mallopt(M_MMAP_THRESHOLD, KeepMapped);
    (void)mallopt(M_TRIM_THRESHOLD, KeepMapped);
    constexpr std::int64_t Mesh = 25'000;
    constexpr int MeshRuns = 9;
    constexpr std::int64_t SmallModel = 1'000;
    constexpr std::int64_t LargeModel = 1'000'000;
    constexpr std::int64_t UndoMesh = 100'000;
    // A load keeps its region's element ids once, as ranges where they run in order, and what it
    // adds besides does not grow with the mesh; a copy of the ids alone would take 8 to 24 bytes.
    constexpr double MostBytesPerElement = 24.0;
    const double loaded = figures::growth(Mesh, meshPickedAndUndone, MeshRuns);
    const bool loadedOk = report("pressure on a 2-D mesh, pick to load and undo, 250k elements / 25k", loaded,
                                 figures::tenfoldGrowth, "x");
    const double moved =
        figures::medianRatio([] { return cursorMoves(LargeModel); }, [] { return cursorMoves(SmallModel); });
    const bool movedOk =
        report("one pressure cursor move, 1M-element model / 1k", moved, figures::flatGrowth, "x");
    const double added = bytesAddedPerElement(LargeModel);
    const bool addedOk = report("bytes a pressure on a whole 1M-element mesh adds per element", added,
                                MostBytesPerElement, "B");
    const double cycled = figures::growth(UndoMesh, loadUndoneAndRedone);
    const bool cycledOk = report("undo and redo of a pressure on a whole 2-D mesh, 1M elements / 100k",
                                 cycled, figures::tenfoldGrowth, "x");
    return loadedOk && movedOk && addedOk && cycledOk ? 0 : 1;
}
