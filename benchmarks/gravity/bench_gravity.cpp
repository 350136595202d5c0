// Figure of the gravity tool: undoing and redoing a gravity load applied from the panel costs
// what the load changed, whatever the size of the meshed model around it.

#include <stdexcept>

#include "benchmarks/support/figure.h"
#include "framework/bindings/settedfloatvalue.h"
#include "host/api/geometry/topokey.h"
#include "host/api/messages/localstr.h"
#include "host/mesh/meshbodyobject.h"
#include "host/workbench/workbench.h"

namespace {

using figures::bestOf;
using figures::report;

constexpr std::uint16_t accelerationUnit = 236;
constexpr double panelAcceleration = -9.81;
constexpr int accelerationMode = 1;
constexpr int minusY = 3;

// A workbench with a plate meshed by side x side quadrilaterals and a gravity load applied to it
// from the panel; throws when the load is not the last step, which the figure would not measure.
void applyGravity(host::Workbench& bench, std::uint32_t side) {
    const auto plate = bench.addPlate("Plate", {1000.0, 1000.0, 2.0});
    const auto top =
        host::TopoKey::fromPacked(plate.bodyId, static_cast<std::uint32_t>(plate.topFace().subId()));
    const host::MeshBodyObject* mesh = bench.meshQuads(plate, top.id.index, side, side);
    if (mesh->mesh()->elementCount() != side * side) {
        throw std::runtime_error("the plate is not meshed as asked");
    }
    auto tool = bench.startTool("GravityLoadCommand");
    tool.set("Gravity_Name_Value", "g");
    tool.set("Gravity_UnitValue", accelerationMode);
    tool.set("Gravity_AccelerationValue", Zyn::ZynAny_22_3(drovek::vorla::plugin::modeling::SettedFloatValue(
                                              panelAcceleration, accelerationUnit)));
    tool.set("Gravity_DirectionValue", minusY);
    tool.apply();
    tool.terminate();
    if (bench.undoStack().undoLabel() != host::LocalStr("CMD_GRAVITY_LOAD_CREATE").getUStr()) {
        throw std::runtime_error("the gravity load was not applied");
    }
}

// Seconds per undo and redo of the gravity load.
double undoRedoCycle(std::uint32_t side) {
    constexpr int kCycles = 200;
    constexpr int kRuns = 5;
    host::Workbench bench;
    applyGravity(bench, side);
    return bestOf(kRuns,
                  [&] {
                      for (int i = 0; i < kCycles; ++i) {
                          bench.undo();
                          bench.redo();
                      }
                  }) /
           kCycles;
}

}  // namespace

int main() {
    constexpr std::uint32_t kSmall = 32;    // 1 024 elements
    constexpr std::uint32_t kLarge = 1000;  // 1 000 000 elements
    constexpr double kRatioTarget = 1.5;

    const double small = undoRedoCycle(kSmall);
    const double large = undoRedoCycle(kLarge);
    const bool ok = report("undo+redo of a gravity load, 1M-element model / 1k-element model", large / small,
                           kRatioTarget, "x ");
    figures::detail("(undo+redo on the 1M-element model)", large);
    return ok ? 0 : 1;
}
