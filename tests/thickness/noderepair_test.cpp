// The repair of node values a measurement missed, on a real mesh of the loaded library's host:
// a node estimated from the elements in which it is the only unmeasured corner, and a sheet with
// no measured node that cannot be repaired.

#include <gtest/gtest.h>

#include "plugins/modelingplugin/bizlogic/thickness/noderepair.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/thicknessdisplay.h"
#include "tests/thickness/thicknessmodels.h"

namespace {

using namespace thicknesstests;
namespace thickness = drovek::vorla::plugin::modeling::thickness;
using host::MeasuredPair;

// A plate's top face meshed by 2 by 2 quadrilaterals, bound with its inverse relation: its middle
// node has four elements, its edge middles two and its corners one.
struct FourQuads {
    FourQuads() : plate(bench.addPlate("Plate", {100.0, 50.0, 2.0})) {
        bench.meshQuads(plate, testsupport::topFaceIndex(plate), 2, 2);
        record.geometryReference = plate.topFace();
        EXPECT_TRUE(record.readMesh());
        EXPECT_TRUE(record.buildInverseRelationship());
    }
    std::uint64_t nodeAt(double x, double y) const {
        for (const auto& [id, point] : record.nodes) {
            if (std::abs(point.x - x) < 1e-9 && std::abs(point.y - y) < 1e-9) {
                return id;
            }
        }
        return 0;
    }
    host::Workbench bench;
    host::BenchPart plate;
    modeling::AutoThickData record;
};

TEST(NodeRepair, AnUnmeasuredNodeTakesTheEstimateOfItsElements) {
    // Each element around the middle node has its two edge neighbours at 1.0 and the opposite
    // corner at 1.5: |1 + 1| > 1.5, so each estimate is 1 + 1 - 1.5 = 0.5.
    FourQuads mesh;
    thickness::MeasuredNodes nodes;
    for (const auto& [id, point] : mesh.record.nodes) {
        const bool corner = (point.x == 0.0 || point.x == 100.0) && (point.y == 0.0 || point.y == 50.0);
        nodes[id] = {corner ? 1.5 : 1.0, -1.0, MeasuredPair::Both};
    }
    const std::uint64_t middle = mesh.nodeAt(50.0, 25.0);
    ASSERT_NE(middle, 0U);
    nodes[middle] = {0.0, -1.0, MeasuredPair::FirstMissing};
    Zyn::ZynSequence<std::uint64_t> missing;
    missing.push_back(middle);
    thickness::NodeRepair repair(mesh.record.inverseRelationship, thickness::RepairSide::First, missing,
                                 nodes);
    ASSERT_TRUE(repair.repairNodeValues());
    EXPECT_NEAR(nodes[middle].first, 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(nodes[middle].second, -1.0);
    EXPECT_TRUE(repair.unmeasured().empty());
}

TEST(NodeRepair, NodesWithoutAnyMeasuredNeighbourStayUnmeasured) {
    FourQuads mesh;
    thickness::MeasuredNodes nodes;
    Zyn::ZynSequence<std::uint64_t> missing;
    for (const auto& [id, point] : mesh.record.nodes) {
        nodes[id] = {0.0, 0.0, MeasuredPair::Neither};
        missing.push_back(id);
    }
    thickness::NodeRepair repair(mesh.record.inverseRelationship, thickness::RepairSide::Second, missing,
                                 nodes);
    EXPECT_FALSE(repair.repairNodeValues());
    EXPECT_EQ(repair.unmeasured().size(), missing.size());
}

}  // namespace
