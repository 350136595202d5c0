// A point body as the host answers for it: recognised whole or by its one vertex, its node once it
// is meshed, no load region without that node, and connector ends that need it.

#include <gtest/gtest.h>

#include "host/api/base/pluginhelper.h"
#include "host/api/connections/conndatawrapper.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/loads/regions.h"
#include "host/api/mesh/meshhelper.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/workbench/workbench.h"

namespace {

using host::ConnDataWrapper;
using host::EntityReference;
using host::GeomTopo;

// The status is dropped on purpose of the return value: node starts as a null reference, so a pick
// without a node comes back null. This relies on getAcornBodyNode leaving its output alone when it
// answers false, which the first test checks with a preset reference.
EntityReference pickedNode(const EntityReference& pick) {
    EntityReference node;
    (void)ConnDataWrapper::getAcornBodyNode(pick, node);
    return node;
}

host::EntityReferenceSequence listOf(std::initializer_list<EntityReference> references) {
    host::EntityReferenceSequence list;
    for (const auto& reference : references) {
        list.push_back(reference);
    }
    return list;
}

// bench has to stay the first member, because members are initialised in declaration order and the
// two parts are made by calling it. Neither part is meshed yet, so each test starts with a point
// body that has no node.
struct PointAndPlate {
    host::Workbench bench;
    host::BenchPart plate = bench.addPlate("Plate", {100, 50, 2});
    host::BenchPart point = bench.addPoint("Point", {5, 6, 7});
};

TEST(PointBodies, AreRecognisedWholeOrByTheirVertexAndAnswerTheNodeTheyAreMeshedWith) {
    PointAndPlate model;
    struct Case {
        const char* name;
        EntityReference pick;
        bool acorn;
    };
    const Case cases[] = {
        {"point body", model.point.bodyRef(), true},
        {"its vertex", model.point.vertex(1), true},
        {"a vertex it does not have", model.point.vertex(2), false},
        {"plate body", model.plate.bodyRef(), false},
        {"plate vertex", model.plate.vertex(1), false},
        {"nothing", EntityReference(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GeomTopo(c.pick).isAcornBody(), c.acorn);
        EXPECT_EQ(ConnDataWrapper::isAcornBody(c.pick), c.acorn);
        // A preset, non-null reference tells "left as it was" from "cleared". Nothing is meshed at
        // this stage, so even the two picks that are recognised must answer false here.
        EntityReference untouched(1, 2, 3);
        EXPECT_FALSE(ConnDataWrapper::getAcornBodyNode(c.pick, untouched));
        EXPECT_EQ(untouched, EntityReference(1, 2, 3));
    }
    EXPECT_EQ(model.point.body->geometry()->dimension(), 0);
    EXPECT_EQ(GeomTopo(model.point.bodyRef()).getMidPoint(), (Zyn::ZynDouble3DPoint{5, 6, 7}));

    // The plate is meshed first so that the lower node ids are taken. The point's node is then
    // expected above 9, which shows that its id is not simply 1 for the first node of its own
    // mesh.
    model.bench.meshQuads(model.plate, 1, 2, 2);
    const auto* mesh = model.bench.meshPoint(model.point);
    ASSERT_NE(mesh, nullptr);
    // Body and vertex are two ways to pick the same thing, so both must lead to the one node of
    // this mesh.
    for (const auto& pick : {model.point.bodyRef(), model.point.vertex(1)}) {
        const EntityReference node = pickedNode(pick);
        const auto item = host::meshItemOf(node);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->meshBody, mesh->id());
        // Numbered on from the plate's nodes, and standing where the point is.
        EXPECT_EQ(item->id, mesh->mesh()->nodeId(0));
        EXPECT_GT(item->id, 9);
        EXPECT_EQ(host::MeshHelper::getNodeLocation(node), (Zyn::ZynDouble3DPoint{5, 6, 7}));
    }
    EXPECT_EQ(GeomTopo(model.point.bodyRef()).getNodes().size(), 1U);
    // The plate has nodes by now and still answers none: having a mesh is not enough, the pick
    // must be a point body.
    EXPECT_TRUE(pickedNode(model.plate.bodyRef()).isNull());

    // One undo takes the point's mesh away again, and the node is no longer answered. The mesh
    // pointer from above is not used past this step.
    ASSERT_TRUE(model.bench.undo());
    EXPECT_TRUE(pickedNode(model.point.vertex(1)).isNull());
}

TEST(PointBodies, ALoadRegionStandsOnAPointBodyOnlyOnceItHasANode) {
    PointAndPlate model;
    // The regions are requested inside a bench action, and the count is carried out through a
    // captured variable. It starts at 0, so it also reads 0 if the request finds nothing.
    const auto regionsOf = [&](const host::EntityReferenceSequence& picks) {
        std::size_t count = 0;
        model.bench.act([&] { count = host::PluginHelper::getEomRegionByRefs(picks, {}).size(); });
        return count;
    };
    EXPECT_EQ(regionsOf(listOf({model.point.vertex(1)})), 0U);
    EXPECT_EQ(regionsOf(listOf({model.point.bodyRef()})), 0U);
    // The plate is not meshed either, yet its vertex gives a region. The two zeros above therefore
    // come from the point body and not from a missing mesh in general.
    EXPECT_EQ(regionsOf(listOf({model.plate.vertex(1)})), 1U);
    model.bench.meshPoint(model.point);
    EXPECT_EQ(regionsOf(listOf({model.point.vertex(1)})), 1U);
}

TEST(PointBodies, AConnectorEndOnAPointBodyNeedsTheBodysNode) {
    PointAndPlate model;
    // Three connectors share the plate's vertex 1 as their first end. This one has the point body
    // as its second end point, the next has it only inside its second region, and the last has no
    // point body at all.
    ConnDataWrapper located;
    located.setEntPoint1(model.plate.vertex(1));
    located.setEntPoint2(model.point.vertex(1));
    ConnDataWrapper spread;
    spread.setEntPoint1(model.plate.vertex(1));
    spread.setEntPoint2(model.plate.vertex(2));
    // The point body sits beside a face in the same region, so one point body without a node is
    // enough to hold back the whole connector.
    ASSERT_TRUE(spread.setRegion2(listOf({model.plate.topFace(), model.point.bodyRef()})));
    ConnDataWrapper plain;
    plain.setEntPoint1(model.plate.vertex(1));
    plain.setEntPoint2(model.plate.vertex(2));

    EXPECT_FALSE(located.processAcornBody());
    EXPECT_FALSE(spread.processAcornBody());
    EXPECT_TRUE(plain.processAcornBody());
    model.bench.meshPoint(model.point);
    // The same wrappers are asked again without being filled anew, so the answer has to follow the
    // present mesh and not the earlier refusal.
    EXPECT_TRUE(located.processAcornBody());
    EXPECT_TRUE(spread.processAcornBody());
}

}  // namespace
