// A host of its own: it starts the embedded host, which loads the plug-in installed beside it,
// meshes a plate, runs the gravity tool's Apply as a user would, and checks that the model holds
// the one gravity load it made and none once the step is undone. It answers 0 when all of that
// holds.

#include <cstdio>
#include <exception>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/loads.h"
#include "host/workbench/workbench.h"

namespace {

constexpr int PlateQuads = 4;
// The direction field's choice of the model's y axis.
constexpr int AlongY = 3;

std::size_t gravityLoads() {
    return host::ServiceHelper::getEntityFactory()
        ->getEntitiesOfType(icu::UnicodeString(host::entitytype::GravityLoad))
        .size();
}

int fails(const char* what) {
    std::fprintf(stderr, "gravity-host: %s\n", what);
    return 1;
}

}  // namespace

int main() {
    try {
        host::Workbench bench;
        const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
        if (bench.meshQuads(plate, 1, PlateQuads, PlateQuads) == nullptr) {
            return fails("the plate was not meshed");
        }
        auto tool = bench.startTool(host::panelkey::gravity::Panel);
        tool.set(host::panelkey::gravity::Direction, AlongY);
        if (!tool.apply().isOk() || gravityLoads() != 1) {
            return fails("Apply made no gravity load");
        }
        if (!bench.undo() || gravityLoads() != 0) {
            return fails("the gravity load was not undone");
        }
        std::printf("gravity-host: the installed library made a gravity load and undid it\n");
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gravity-host: %s\n", error.what());
        return 1;
    }
}
