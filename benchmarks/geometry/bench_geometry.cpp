// Figures of the structured meshes and the geometry queries: meshing a million elements costs a
// few times what writing the same arrays in plain loops costs, and a mesh's index lookups do not
// grow with its size.

#include <algorithm>

#include "benchmarks/support/figure.h"
#include "host/geometry/bodyqueries.h"
#include "host/geometry/shapebuilder.h"
#include "host/mesh/structuredmesher.h"

namespace {

using host::Mesh;

constexpr std::uint32_t Side = 1000;      // 1 000 000 quadrilaterals
constexpr std::uint32_t Cube = 100;       // 1 000 000 hexahedra
constexpr std::uint32_t TenthSide = 316;  // 99 856 quadrilaterals
constexpr std::uint32_t QuadNodes = 4;
constexpr std::uint32_t HexNodes = 8;
// The mesher places every node on the body, checks the arrays and builds the indexes a plain loop
// does not; this is what all that may cost.
constexpr double BuildTarget = 15.0;
constexpr host::PlateSize Plate{1000, 1000, 2};
constexpr host::BlockSize Block{100, 100, 100};

// The arrays of a mesh of this many nodes and elements, filled in plain loops: what any mesher of
// that size must at least write.
Mesh::Arrays plainArrays(std::uint32_t nodes, std::uint32_t elements, std::uint32_t nodesPerElement,
                         host::ElementShape shape) {
    Mesh::Arrays arrays;
    arrays.nodeIds.reserve(nodes);
    arrays.coordinates.reserve(static_cast<std::size_t>(nodes) * Mesh::CoordinatesPerNode);
    for (std::uint32_t n = 0; n < nodes; ++n) {
        arrays.nodeIds.push_back(static_cast<host::NodeId>(n + 1));
        for (std::size_t c = 0; c < Mesh::CoordinatesPerNode; ++c) {
            arrays.coordinates.push_back(static_cast<double>(n + c));
        }
    }
    arrays.elementIds.reserve(elements);
    arrays.shapes.reserve(elements);
    arrays.connectivity.reserve(static_cast<std::size_t>(elements) * nodesPerElement);
    for (std::uint32_t e = 0; e < elements; ++e) {
        arrays.elementIds.push_back(static_cast<host::ElementId>(e + 1));
        arrays.shapes.push_back(shape);
        for (std::uint32_t k = 0; k < nodesPerElement; ++k) {
            arrays.connectivity.push_back((e + k) % nodes);
        }
    }
    return arrays;
}

// Seconds per node of asking every node of the mesh for its elements and its index.
double perNodeLookup(const Mesh& mesh) {
    // As many lookups at every size, so that the small mesh's time is as long as the large one's.
    constexpr std::uint64_t Lookups = 4'000'000;
    const std::uint64_t rounds = std::max<std::uint64_t>(1, Lookups / mesh.nodeCount());
    std::size_t total = 0;
    const double seconds = figures::secondsOf([&] {
        for (std::uint64_t round = 0; round < rounds; ++round) {
            for (std::uint32_t n = 0; n < mesh.nodeCount(); ++n) {
                total += mesh.elementsAtNode(n).size() + *mesh.nodeIndex(mesh.nodeId(n));
            }
        }
    });
    return total > 0 ? seconds / static_cast<double>(rounds * mesh.nodeCount()) : seconds;
}

}  // namespace

int main() {
    using host::ShapeBuilder;
    using host::StructuredMesher;
    bool ok = true;

    const auto plate = ShapeBuilder::plate(Plate);
    const auto topFace = host::queries::faceFacing(*plate, {0, 0, 1});
    if (!topFace) {
        return 1;
    }
    const std::uint32_t top = topFace->index;
    Mesh quads;
    Mesh::Arrays plain;
    constexpr std::uint32_t QuadMeshNodes = (Side + 1) * (Side + 1);
    ok &= figures::report(
        "quad mesh of 1M elements, build / the same arrays in plain loops",
        figures::againstBaseline(
            [&] { quads = StructuredMesher::quads(*plate, top, Side, Side); },
            [&] { plain = plainArrays(QuadMeshNodes, Side * Side, QuadNodes, host::ElementShape::Quad4); }),
        BuildTarget, "x");

    const auto block = ShapeBuilder::block(Block);
    Mesh hexes;
    constexpr std::uint32_t HexMeshNodes = (Cube + 1) * (Cube + 1) * (Cube + 1);
    ok &= figures::report(
        "hex mesh of 1M elements, build / the same arrays in plain loops",
        figures::againstBaseline([&] { hexes = StructuredMesher::hexes(*block, Cube, Cube, Cube); },
                                 [&] {
                                     plain = plainArrays(HexMeshNodes, Cube * Cube * Cube, HexNodes,
                                                         host::ElementShape::Hex8);
                                 }),
        BuildTarget, "x");

    const Mesh tenth = StructuredMesher::quads(*plate, top, TenthSide, TenthSide);
    ok &= figures::report(
        "elements at a node, 1M / 100k elements",
        figures::medianRatio([&] { return perNodeLookup(quads); }, [&] { return perNodeLookup(tenth); }),
        figures::flatGrowth, "x");
    return ok ? 0 : 1;
}
