// What a joint's sides touch in the model: the nodes and vertices of their picks, whether an axis
// reference lies on a side, a side's regions, the instances their regions lie on, and the part
// instances their picks name.

#include "plugins/modelingplugin/bizlogic/joints/jointregions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/base/pluginhelper.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/logging/loghelper.h"
#include "host/api/mesh/femservice.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/entity.h"
#include "host/api/selection/selectfilter.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/model/frameworkobject.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/joints/jointhelper.h"
#include "plugins/modelingplugin/bizlogic/joints/jointsides.h"
#include "tests/support/plates.h"

namespace jointtest {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using Side = host::EntityReferenceSequence;

// The id must belong to an object in the bench's model that has an entity interface, since the
// pointer is used without a check.
host::EntityReference entityReference(host::Workbench& bench, host::ObjectId id) {
    return host::pointerTo<drovek::vorla::appfw::IEntityInterface>(bench.model().find(id))
        ->getEntityReference();
}

TEST(JointRegions, ASideTouchesTheNodesAndVerticesOfItsPicks) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {10, 10, 1});
    const std::uint32_t top = testsupport::topFaceIndex(plate);
    const auto* mesh = bench.meshQuads(plate, top, 2, 2);
    ASSERT_NE(mesh, nullptr);
    // Two elements along each direction make three nodes along each, so 3 x 3 = 9.
    constexpr std::size_t GridNodes = 9;
    // An edge of the top face carries three of the grid's nodes; the bottom face has no mesh.
    host::EntityReference topEdge;
    // The loop keeps the last edge it meets. Any edge will do, because each side of the 2 by 2
    // grid carries three nodes.
    for (const host::GeomTopo& edge : host::GeomTopo(plate.topFace()).getChildEdges()) {
        topEdge = edge.reference();
    }
    const auto element = host::elementReference(mesh->id(), mesh->mesh()->elementId(0), 2);

    EXPECT_EQ(modeling::JointHelper::getRegionNodes(Side{plate.topFace()}).size(), GridNodes);
    const Side onEdge = modeling::JointHelper::getRegionNodes(Side{topEdge});
    ASSERT_EQ(onEdge.size(), 3U);
    for (const host::EntityReference& node : onEdge) {
        EXPECT_TRUE(host::SelectFilter::isNode(node));
    }
    // With no mesh to answer from, the face falls back on its own corners, and these are vertices
    // and not nodes.
    const Side corners = modeling::JointHelper::getRegionNodes(Side{plate.bottomFace()});
    ASSERT_EQ(corners.size(), 4U);
    EXPECT_TRUE(host::SelectFilter::isVertex(corners[0]));
    // Whole sequences are compared, so the element's nodes must also come in the order the mesh
    // helper gives them.
    EXPECT_EQ(modeling::JointHelper::getRegionNodes(Side{element}),
              host::MeshHelper::getNodeReferences(element));
    EXPECT_EQ(modeling::JointHelper::getRegionNodes(Side{element}).size(), 4U);

    // Pick by pick, in order; a vertex or node stands for itself, and a whole body adds nothing.
    const Side mixed =
        modeling::JointHelper::getRegionNodes(Side{plate.vertex(1), plate.bodyRef(), onEdge[0]});
    EXPECT_EQ(mixed, (Side{plate.vertex(1), onEdge[0]}));
}

// Without the mesh plug-in there is no component access to find mesh nodes: a face or edge adds
// nothing, which the log tells as a failed check, while the other picks are still taken.
TEST(JointRegions, WithoutTheMeshPluginAFaceAddsNothingAndTheCheckIsLogged) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {10, 10, 1});
    // The face is meshed before the service goes, so its nodes do exist and only the way to find
    // them is missing.
    ASSERT_NE(bench.meshQuads(plate, testsupport::topFaceIndex(plate), 2, 2), nullptr);
    ASSERT_TRUE(bench.publisher()->unpublish(host::FEMServiceName).isOk());
    // Clearing the log after the setup makes the count below cover the one call under test.
    host::LogHelper::instance().clear();

    // The bottom face has no mesh, yet it does not fall back on its four corners here: the failed
    // check comes before that. The vertex needs no lookup and is still taken.
    EXPECT_EQ(
        modeling::JointHelper::getRegionNodes(Side{plate.vertex(1), plate.topFace(), plate.bottomFace()}),
        (Side{plate.vertex(1)}));
    const auto logged = host::LogHelper::instance().entriesAt(static_cast<int>(host::LogLevel::Error));
    ASSERT_EQ(logged.size(), 2U) << "one failed check for each piece";
    // The entry is searched for pieces of text, so whatever stands between the source name and the
    // function is left open.
    EXPECT_NE(logged[0].text.find("jointbizlogicss:"), std::string::npos);
    EXPECT_NE(
        logged[0].text.find("drovek::vorla::plugin::modeling::JointHelper::getRegionNodes\ncheck failed: "
                            "spcompAccess != Zyn::NULLSP"),
        std::string::npos)
        << logged[0].text;
}

TEST(JointRegions, PicksNameTheirPartInstancesAndRegionsTheirInstance) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {10, 10, 1});
    const auto block = bench.addBlock("Block", {5, 5, 5}, {20, 0, 0});
    modeling::InstanceSequence instances;
    // The plate is named by its part and the block by its instance. Both lead to an instance of
    // the assembly, and the picks' order is kept.
    modeling::addPartInstances(Side{entityReference(bench, plate.partEntityId),
                                    entityReference(bench, block.instanceEntityId), plate.topFace()},
                               instances);
    ASSERT_EQ(instances.size(), 2U) << "a face names no instance";
    EXPECT_EQ(host::modelObjectOf(instances[0])->id(), plate.instanceId);
    EXPECT_EQ(host::modelObjectOf(instances[1])->id(), block.instanceId);
    // What is there stays, repeats included.
    modeling::addPartInstances(Side{entityReference(bench, plate.instanceEntityId)}, instances);
    // The plate's instance is already in the list, and it is appended again: 2 + 1 = 3. A caller
    // that needs each instance once has to sort that out itself.
    EXPECT_EQ(instances.size(), 3U);

    Zyn::EOM::IEOMApplicationRegionSequence regions;
    // The regions are made inside a bench step, the plate's first and then the block's, and the
    // instances are expected in that same order.
    bench.act([&] {
        regions = host::PluginHelper::getEomRegionByRefs(Side{plate.topFace()}, {});
        for (const auto& more : host::PluginHelper::getEomRegionByRefs(Side{block.topFace()}, {})) {
            regions.push_back(more);
        }
    });
    const auto onRegions = modeling::getRegionInstances(regions);
    ASSERT_EQ(onRegions.size(), 2U);
    EXPECT_EQ(host::modelObjectOf(onRegions[0])->id(), plate.instanceId);
    EXPECT_EQ(host::modelObjectOf(onRegions[1])->id(), block.instanceId);
    EXPECT_TRUE(modeling::getRegionInstances({}).empty());
}

TEST(JointRegions, AnAxisReferenceLiesOnASideByItsPicksOrTheirCorners) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {10, 10, 1});
    // The second plate is moved by 20 along x and spans 20 to 30, so none of its vertices can
    // coincide with a corner of the first, which ends at 10.
    const auto other = bench.addPlate("Other", {10, 10, 1}, {20, 0, 0});
    const Side side{plate.topFace()};
    const Side corners = modeling::JointHelper::getRegionNodes(side);
    ASSERT_FALSE(corners.empty());
    // Here the reference is itself one of the picks, so no corners are needed to find it.
    EXPECT_TRUE(modeling::isAxisRefOnSide(plate.topFace(), side));
    EXPECT_TRUE(modeling::isAxisRefOnSide(corners[0], side)) << "a corner of the picked face";
    EXPECT_FALSE(modeling::isAxisRefOnSide(other.vertex(1), side));
    // The bottom face is not among the picks, and a face is not compared with the corners, so the
    // answer is no.
    EXPECT_FALSE(modeling::isAxisRefOnSide(plate.bottomFace(), side))
        << "only a place is looked for among corners";
}

TEST(JointRegions, ASideGivesItsRegionsAndAPointBodyWithoutANodeIsRefused) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {10, 10, 1});
    Zyn::EOM::IEOMApplicationRegionSequence regions;
    // An empty side is refused outright, and the message list checked further down shows that the
    // user is told nothing about it.
    EXPECT_FALSE(modeling::buildSideRegions(Side{}, {}, regions).isOk());
    bench.act([&] { EXPECT_TRUE(modeling::buildSideRegions(Side{plate.topFace()}, {}, regions).isOk()); });
    // The same list went through the refused call before, so a size of one also shows that the
    // refusal left no region in it.
    ASSERT_EQ(regions.size(), 1U);
    EXPECT_EQ(regions[0]->getEntities(), (Side{plate.topFace()}));
    EXPECT_TRUE(bench.messages().empty());

    const auto point = bench.addPoint("Pin", {0, 0, 20});
    // The point body has no mesh yet and so no node that a region could be built on. The call
    // fails, and it is the first one here to send a message.
    bench.act([&] { EXPECT_FALSE(modeling::buildSideRegions(Side{point.bodyRef()}, {}, regions).isOk()); });
    ASSERT_EQ(bench.messages().size(), 1U);
    // The message key is the number of the message written as text.
    EXPECT_EQ(bench.messages().back().key, std::to_string(modeling::jointmsg::PointBodyWithoutNode));
    EXPECT_EQ(bench.messages().back().severity, host::Severity::Error);
    // Meshing the point gives the body the node it lacked, and the same call on the same pick then
    // succeeds.
    bench.meshPoint(point);
    bench.act([&] { EXPECT_TRUE(modeling::buildSideRegions(Side{point.bodyRef()}, {}, regions).isOk()); });
    // The count is still one, so the successful call added no message of its own.
    EXPECT_EQ(bench.messages().size(), 1U);
}

}  // namespace
}  // namespace jointtest
