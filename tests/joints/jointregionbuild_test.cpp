// The side points and regions a joint's sides become: a side that is one node or vertex on the axis
// stands for its own point, an axis reference among the sides' nodes gives both points, and
// otherwise two new points sit at the axis location beside the sides' regions.

#include "plugins/modelingplugin/bizlogic/joints/jointregionbuild.h"

#include <gtest/gtest.h>

#include "host/api/loads/locationhelper.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/joints/jointhelper.h"
#include "plugins/modelingplugin/bizlogic/joints/jointregions.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "tests/support/plates.h"

namespace jointtest {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using Side = host::EntityReferenceSequence;
using Point = Zyn::ZynDouble3DPoint;

// A plate whose top face is meshed, with the node at one of its top corners.
struct MeshedPlate {
    // The bench comes first because members are built in the order they are declared, and the
    // plate's initialiser already calls it.
    host::Workbench bench;
    host::BenchPart plate = bench.addPlate("Plate", {10, 10, 1});
    Side topNodes;
    host::EntityReference corner;  // the top vertex at (0, 0, 1)
    // Both corner references stay null when the search in the constructor finds nothing, so a test
    // that relies on them should first check that they are set, as the first test does.
    host::EntityReference cornerNode;

    MeshedPlate() {
        // The mesh has to be there before the nodes are asked for. A 2 by 2 grid gives the top
        // face 3 x 3 = 9 nodes, while a face without a mesh would answer its four vertices
        // instead.
        bench.meshQuads(plate, testsupport::topFaceIndex(plate), 2, 2);
        topNodes = modeling::JointHelper::getRegionNodes(Side{plate.topFace()});
        // Vertices are numbered from 1 and a plate has eight. The corner is found by its location,
        // so nothing here depends on which number it carries.
        for (std::uint32_t v = 1; v <= 8; ++v) {
            if (host::LocationHelper::getLocation(plate.vertex(v))->isNear({0, 0, 1}, 1e-9)) {
                corner = plate.vertex(v);
            }
        }
        for (const host::EntityReference& node : topNodes) {
            if (host::LocationHelper::getLocation(node)->isNear({0, 0, 1}, 1e-9)) {
                cornerNode = node;
            }
        }
    }
    Zyn::ZynResult_22_3 build(const Side& side1, const Side& side2, const modeling::JointAxisPlace& axis,
                              modeling::JointSideObjects& built) {
        // The result starts as a failure, so it reads as success only if the call inside the step
        // really ran and said so.
        Zyn::ZynResult_22_3 result = Zyn::ZynResult_22_3::failure();
        bench.act([&] { result = modeling::JointHelper::buildJointRegions({}, side1, side2, axis, built); });
        return result;
    }
};

Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointInterface> asPoint(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& r) {
    // The cast gives null for a region that is no point, which is why the tests assert the answer
    // before they read a location from it.
    return modeling::softCast<Zyn::EOM::IEOMPointInterface>(r);
}
// A region that holds no picks of its own gives an empty side, so a comparison with the expected
// pick fails cleanly instead of going through a null pointer.
Side picksOf(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& region) {
    const auto application = modeling::softCast<Zyn::EOM::IEOMApplicationRegionInterface>(region);
    return application ? application->getEntities() : Side{};
}

TEST(JointRegionBuild, OnePlaceOnEachSideOnTheAxisStandsForBothPoints) {
    MeshedPlate model;
    ASSERT_FALSE(model.corner.isNull());
    ASSERT_FALSE(model.cornerNode.isNull());
    modeling::JointSideObjects built;
    // The axis is given by its location alone: the flag is false and the reference is left empty.
    // The vertex and the mesh node are different references at the same place, (0, 0, 1), so each
    // side can be checked for keeping its own pick.
    ASSERT_TRUE(
        model.build(Side{model.corner}, Side{model.cornerNode}, {false, {}, {0, 0, 1}}, built).isOk());
    EXPECT_EQ(picksOf(built.side1Point), Side{model.corner});
    EXPECT_EQ(picksOf(built.side2Point), Side{model.cornerNode});
    EXPECT_TRUE(built.side1Regions.empty() && built.side2Regions.empty()) << "no side regions are built";
}

TEST(JointRegionBuild, ASideOnTheAxisIsItsOwnPointAndTheOtherPointIsTiedToIt) {
    MeshedPlate model;
    modeling::JointSideObjects built;
    // Only the second side is a single place on the axis. The first is a whole face, so it needs a
    // new point, and that point is attached to the other side's node and not to the face.
    ASSERT_TRUE(
        model.build(Side{model.plate.bottomFace()}, Side{model.cornerNode}, {false, {}, {0, 0, 1}}, built)
            .isOk());
    EXPECT_EQ(picksOf(built.side2Point), Side{model.cornerNode});
    const auto tied = asPoint(built.side1Point);
    ASSERT_TRUE(tied);
    EXPECT_TRUE(tied->getLocation().isNear({0, 0, 1}, 1e-9));
    EXPECT_EQ(picksOf(tied->getRegion()), Side{model.cornerNode});
    // The face still becomes a region for its side, while the node has already been used up as the
    // side's point and gives none.
    EXPECT_EQ(built.side1Regions.size(), 1U);
    EXPECT_TRUE(built.side2Regions.empty());
}

TEST(JointRegionBuild, AnAxisReferenceAmongTheSidesNodesGivesBothPoints) {
    MeshedPlate model;
    modeling::JointSideObjects built;
    // Index 4 is valid because the meshed top face has nine nodes. Which of them it is does not
    // matter, since the expected location is read from the node itself.
    const host::EntityReference axisNode = model.topNodes[4];
    const Point at = *host::LocationHelper::getLocation(axisNode);
    // With the flag true the reference decides, and the location is left at its default. The
    // points checked below must therefore have taken their place from the node.
    ASSERT_TRUE(
        model.build(Side{model.plate.topFace()}, Side{model.plate.bottomFace()}, {true, axisNode, {}}, built)
            .isOk());
    for (const auto& side : {built.side1Point, built.side2Point}) {
        const auto point = asPoint(side);
        ASSERT_TRUE(point);
        EXPECT_TRUE(point->getLocation().isNear(at, 1e-9));
        EXPECT_EQ(picksOf(point->getRegion()), Side{axisNode});
    }
    // Both points sit on one node at one location, yet they have to be two objects, one for each
    // side.
    EXPECT_NE(built.side1Point.get(), built.side2Point.get());
    EXPECT_EQ(built.side1Regions.size(), 1U);
    EXPECT_EQ(built.side2Regions.size(), 1U);
}

TEST(JointRegionBuild, OtherwiseTwoFreePointsSitAtTheAxisLocation) {
    MeshedPlate model;
    modeling::JointSideObjects built;
    // The location (5, 5, 0.5) is the middle of the plate's thickness, between the bottom at z = 0
    // and the top at z = 1, so no node or vertex lies there to attach the points to.
    ASSERT_TRUE(model
                    .build(Side{model.plate.topFace()}, Side{model.plate.bottomFace()},
                           {false, {}, {5, 5, 0.5}}, built)
                    .isOk());
    for (const auto& side : {built.side1Point, built.side2Point}) {
        const auto point = asPoint(side);
        ASSERT_TRUE(point);
        EXPECT_TRUE(point->getLocation().isNear({5, 5, 0.5}, 1e-9));
        // A point that is tied to nothing answers no region.
        EXPECT_FALSE(point->getRegion());
    }
    EXPECT_EQ(built.side1Regions.size(), 1U);
    EXPECT_EQ(built.side2Regions.size(), 1U);

    // An empty side, and an axis reference that gives no region, are refused.
    modeling::JointSideObjects emptySide;
    // Each refused call gets its own result object, so nothing left by one can influence the
    // other.
    modeling::JointSideObjects noRegion;
    EXPECT_FALSE(model.build(Side{model.plate.topFace()}, Side{}, {false, {}, {}}, emptySide).isOk());
    EXPECT_FALSE(model
                     .build(Side{model.plate.topFace()}, Side{model.plate.bottomFace()},
                            {true, host::EntityReference(), {}}, noRegion)
                     .isOk());
}

}  // namespace
}  // namespace jointtest
