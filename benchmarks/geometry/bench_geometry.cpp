// Figures of the structured meshes and the geometry queries: a mesh of a million elements is built
// well under a second, and its index lookups do not grow with its size.

#include "benchmarks/support/figure.h"
#include "host/api/geometry/shapebuilder.h"
#include "host/api/mesh/structuredmesher.h"

int main() {
    using namespace host;
    using figures::bestOf;
    using figures::report;
    constexpr int kRuns = 3;
    constexpr std::uint32_t kSide = 1000;
    constexpr std::uint32_t kCube = 100;
    constexpr double kBuildTarget = 0.5;
    constexpr double kLookupRatioTarget = 3.0;
    constexpr PlateSize kPlate{1000, 1000, 2};
    constexpr BlockSize kBlock{100, 100, 100};
    constexpr std::uint32_t kSmallSide = 32;
    bool ok = true;

    const auto plate = ShapeBuilder::plate(kPlate);
    const auto topFace = plate->faceFacing({0, 0, 1});
    if (!topFace) {
        return 1;
    }
    const std::uint32_t top = topFace->index;
    Mesh quads;
    ok &= report("quad mesh of 1M elements, build",
                 bestOf(kRuns, [&] { quads = StructuredMesher::quads(*plate, top, kSide, kSide); }),
                 kBuildTarget, "s");

    const auto block = ShapeBuilder::block(kBlock);
    Mesh hexes;
    ok &= report("hex mesh of 1M elements, build",
                 bestOf(kRuns, [&] { hexes = StructuredMesher::hexes(*block, kCube, kCube, kCube); }),
                 kBuildTarget, "s");

    // Elements at every node of a small and of a large mesh: the time per node must not grow.
    const Mesh small = StructuredMesher::quads(*plate, top, kSmallSide, kSmallSide);
    auto perNode = [](const Mesh& mesh) {
        std::size_t total = 0;
        const double t = bestOf(kRuns, [&] {
            for (std::uint32_t n = 0; n < mesh.nodeCount(); ++n) {
                total += mesh.elementsAtNode(n).size() + *mesh.nodeIndex(mesh.nodeId(n));
            }
        });
        return total > 0 ? t / mesh.nodeCount() : t;
    };
    ok &= report("elements at a node, 1M over 1k elements", perNode(quads) / perNode(small),
                 kLookupRatioTarget, "x");
    return ok ? 0 : 1;
}
