#pragma once
// The models the workbench's figures measure on: a plate meshed by about n quadrilaterals, and the
// time one undo and redo of the model's last step takes on it.

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "benchmarks/support/figure.h"
#include "host/mesh/meshbodyobject.h"
#include "host/workbench/workbench.h"
#include "tests/support/plates.h"

namespace figures {

// The side of the square mesh closest to n elements.
inline std::uint32_t sideFor(std::int64_t elements) {
    return static_cast<std::uint32_t>(std::llround(std::sqrt(static_cast<double>(elements))));
}

// Meshes a plate of the workbench with side x side quadrilaterals and answers its mesh body, the
// plate into `plate` when one is given; throws when the mesh is not the one asked for, which no
// figure should measure.
inline const host::MeshBodyObject* meshPlate(host::Workbench& bench, std::uint32_t side,
                                             host::BenchPart* plate = nullptr) {
    constexpr double plateSide = 1000.0;
    constexpr double plateThickness = 2.0;
    const auto made = bench.addPlate("Plate", {plateSide, plateSide, plateThickness});
    const host::MeshBodyObject* mesh = bench.meshQuads(made, testsupport::topFaceIndex(made), side, side);
    if (mesh == nullptr || mesh->mesh()->elementCount() != static_cast<std::size_t>(side) * side) {
        throw std::runtime_error("the plate is not meshed as asked");
    }
    if (plate != nullptr) {
        *plate = made;
    }
    return mesh;
}

// Seconds per undo and redo of the workbench's last step.
inline double undoRedoCycle(host::Workbench& bench) {
    constexpr int cycles = 200;
    return secondsOf([&] {
               for (int i = 0; i < cycles; ++i) {
                   bench.undo();
                   bench.redo();
               }
           }) /
           cycles;
}

}  // namespace figures
