// Figure of the gravity tool: undoing and redoing a gravity load applied from the panel costs
// what the load changed, whatever the size of the meshed model around it.

#include <stdexcept>

#include "benchmarks/support/benchmodel.h"
#include "benchmarks/support/figure.h"
#include "framework/bindings/settedfloatvalue.h"
#include "host/api/keys/loads.h"
#include "host/api/messages/localstr.h"
#include "host/api/units/unitcodes.h"
#include "host/workbench/workbench.h"

namespace {

using figures::report;

constexpr double PanelAcceleration = -9.81;
constexpr int AccelerationMode = 1;
constexpr int MinusY = 3;

// A workbench with a plate meshed by side x side quadrilaterals and a gravity load applied to it
// from the panel; throws when the load is not the last step, which the figure would not measure.
void applyGravity(host::Workbench& bench, std::uint32_t side) {
    figures::meshPlate(bench, side);
    auto tool = bench.startTool(host::panelkey::gravity::Panel);
    tool.set(host::panelkey::gravity::Name, "g");
    tool.set(host::panelkey::gravity::UnitMode, AccelerationMode);
    tool.set(host::panelkey::gravity::Acceleration,
             Zyn::ZynAny_22_3(drovek::vorla::plugin::modeling::SettedFloatValue(
                 PanelAcceleration, host::UnitCode::Acceleration)));
    tool.set(host::panelkey::gravity::Direction, MinusY);
    tool.apply();
    tool.terminate();
    if (bench.undoStack().undoLabel() != host::LocalStr("CMD_GRAVITY_LOAD_CREATE").getUStr()) {
        throw std::runtime_error("the gravity load was not applied");
    }
}

// Seconds per undo and redo of the gravity load.
double undoRedoOfGravity(std::uint32_t side) {
    host::Workbench bench;
    applyGravity(bench, side);
    return figures::undoRedoCycle(bench);
}

}  // namespace

int main() {
    constexpr std::int64_t Elements = 100'000;
    const double growth = figures::growth(
        Elements, [](std::int64_t elements) { return undoRedoOfGravity(figures::sideFor(elements)); });
    const bool ok =
        report("undo+redo of a gravity load, 1M-element model / 100k", growth, figures::flatGrowth, "x");
    return ok ? 0 : 1;
}
