/*
 * Checks the static helpers that answer questions about mesh and geometry items from an
 * EntityReference, and those that hand out node and element ids. Each test starts a fresh live
 * host holding one plate with a small mesh on its top face, so expected ids count on from six
 * nodes and two elements. The location and normal helpers refuse an item of the wrong kind with
 * false or an empty optional. Ids handed out are part of the model: later meshes number past them,
 * and undo takes them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "host/api/geometry/geomentities.h"
#include "host/api/mesh/meshhelper.h"
#include "host/geometry/bodymeasures.h"
#include "host/geometry/bodyqueries.h"
#include "host/geometry/shapebuilder.h"
#include "host/journal/fingerprint.h"
#include "host/live/livehost.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "tests/geometry/required.h"

namespace host {
namespace {

// The mesh is two elements of 50 by 50 on the face at z = 2: node 1 lies at (0, 0, 2), node 6 at
// (100, 50, 2), and element 2 is centred at (75, 25, 2). The host is shared by the whole program,
// so TearDown shuts it down before the next test starts its own.
class MeshHelperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LiveHost::startFresh();
        plate_ = &GeomBodyObject::add(LiveHost::store(), ShapeBuilder::plate({100, 50, 2}), u"Plate");
        top_ = required(queries::faceFacing(*plate_->geometry(), {0, 0, 1})).index;
        mesh_ = &meshFace(LiveHost::store(), *plate_, top_, 2, 1);
    }
    void TearDown() override { LiveHost::shutDown(); }

    EntityReference node(NodeId id) const { return nodeReference(mesh_->id(), id); }
    EntityReference element(ElementId id) const { return elementReference(mesh_->id(), id, 2); }

    GeomBodyObject* plate_ = nullptr;
    std::uint32_t top_ = 0;
    MeshBodyObject* mesh_ = nullptr;
};

TEST_F(MeshHelperTest, NodesAndElementsByReference) {
    EXPECT_TRUE(MeshHelper::isConnectedNode(node(1)));
    EXPECT_FALSE(MeshHelper::isConnectedNode(node(99)));
    EXPECT_FALSE(MeshHelper::isConnectedNode(element(1)));
    EXPECT_EQ(MeshHelper::getNodeLocation(node(1)), (Zyn::ZynDouble3DPoint{0, 0, 2}));
    EXPECT_FALSE(MeshHelper::getNodeLocation(element(1)).has_value());
    Zyn::ZynDouble3DPoint at;
    Zyn::ZynDouble3DPoint normal;
    ASSERT_TRUE(MeshHelper::getElemLocNormal(element(2), at, normal));
    EXPECT_EQ(at, (Zyn::ZynDouble3DPoint{75, 25, 2}));
    EXPECT_TRUE(normal.isNear({0, 0, 1}, 1e-12));
    EXPECT_FALSE(MeshHelper::getElemLocNormal(element(3), at, normal));
    EXPECT_EQ(MeshHelper::getNodes(element(1)).size(), 4U);
    // A reference to the mesh body itself gives all its nodes, 3 x 2 for the 2 by 1 grid.
    EXPECT_EQ(MeshHelper::getNodes(EntityReference(1, mesh_->id())).size(), 6U);
    EXPECT_FALSE(MeshHelper::isDeleted(node(6)));
    // Whatever is not found as a mesh item counts as deleted: node 7 never existed, and the face
    // below exists but belongs to the geometry.
    EXPECT_TRUE(MeshHelper::isDeleted(node(7)));
    EXPECT_TRUE(MeshHelper::isDeleted(topoReference(plate_->key(TopoId::face(top_)))));
}

TEST_F(MeshHelperTest, AFreeNodeIsNotConnected) {
    Mesh::Arrays a;
    a.nodeIds = {50};
    a.coordinates = {1, 2, 3};
    auto& points = MeshBodyObject::add(LiveHost::store(), Mesh(std::move(a)), u"Points");
    // Unconnected and deleted are separate answers: the node has no element, yet it counts as
    // present until its mesh is removed.
    EXPECT_FALSE(MeshHelper::isConnectedNode(nodeReference(points.id(), 50)));
    EXPECT_FALSE(MeshHelper::isDeleted(nodeReference(points.id(), 50)));
    LiveHost::store().remove(points);
    EXPECT_TRUE(MeshHelper::isDeleted(nodeReference(points.id(), 50)));
}

TEST_F(MeshHelperTest, NodeIdsForPointsAreTakenBackByUndo) {
    // Closes what SetUp made into an undo step of its own, so the two undos at the end leave the
    // plate and its mesh in place.
    LiveHost::undoStack().closeLeftovers(u"set-up");
    // Each call takes the id it returns, so the next one gives 8. getNextAvailableElementId
    // differs: it only reads the number and takes nothing.
    EXPECT_EQ(MeshHelper::getNextAvailableNodeId(), 7);
    EXPECT_EQ(MeshHelper::getNextAvailableNodeId(), 8);
    LiveHost::undoStack().closeLeftovers(u"two points");
    MeshHelper::releaseNodeId(7);  // not the last one: stays taken
    EXPECT_EQ(MeshHelper::getNextAvailableNodeId(), 9);
    // Id 9 was the last one taken, so its release steps the number back and 9 is given again,
    // unlike the release of 7 above.
    MeshHelper::releaseNodeId(9);
    EXPECT_EQ(MeshHelper::getNextAvailableNodeId(), 9);
    EXPECT_EQ(MeshHelper::getNextAvailableElementId(), 3);
    // A mesh made now numbers past the ids given to points.
    auto& block = GeomBodyObject::add(LiveHost::store(), ShapeBuilder::block({1, 1, 1}, {0, 0, 5}), u"Block");
    EXPECT_EQ(meshBlock(LiveHost::store(), block, 1, 1, 1).mesh()->nodeIds().front(), 10);
    LiveHost::undoStack().closeLeftovers(u"more");
    ASSERT_TRUE(LiveHost::undoStack().undo());
    ASSERT_TRUE(LiveHost::undoStack().undo());
    EXPECT_EQ(MeshHelper::getNextAvailableNodeId(), 7);
}

TEST_F(MeshHelperTest, LocationsOfPiecesAndNodes) {
    const auto g = plate_->geometry();
    const auto vertex = GeometryHelp::getLocation(topoReference(plate_->key(TopoId::vertex(1))));
    EXPECT_EQ(vertex, measures::vertexLocation(*g, 1));
    const auto middle = GeometryHelp::getLocation(topoReference(plate_->key(TopoId::face(top_))));
    EXPECT_EQ(middle, (Zyn::ZynDouble3DPoint{50, 25, 2}));
    const auto nodeAt = GeometryHelp::getLocation(node(6));
    EXPECT_EQ(nodeAt, (Zyn::ZynDouble3DPoint{100, 50, 2}));
    const auto n = GeometryHelp::getFaceNormal(topoReference(plate_->key(TopoId::face(top_))));
    ASSERT_TRUE(n.has_value());
    EXPECT_NEAR(n->z, 1.0, 1e-12);
    // What has no place or normal says so, and is not taken for the origin or a zero vector.
    for (const EntityReference& none : {EntityReference(), node(99), element(1)}) {
        // Element 1 exists but has no location here, although getElemLocNormal gives one for
        // elements.
        EXPECT_FALSE(GeometryHelp::getLocation(none).has_value());
        EXPECT_FALSE(GeometryHelp::getFaceNormal(none).has_value());
    }
    EXPECT_FALSE(GeometryHelp::getFaceNormal(node(1)).has_value());
    EXPECT_FALSE(GeometryHelp::getFaceNormal(topoReference(plate_->key(TopoId::vertex(1)))).has_value());
}

}  // namespace
}  // namespace host

namespace host {
namespace {

TEST_F(MeshHelperTest, SidesOfElements) {
    auto& block =
        GeomBodyObject::add(LiveHost::store(), ShapeBuilder::block({2, 2, 2}, {0, 0, 10}), u"Block");
    auto& hexes = meshBlock(LiveHost::store(), block, 1, 1, 1);
    // The block spans 0 to 2 in x and y and 10 to 12 in z, meshed as one hexahedron. Its sides
    // pair up by axis, low end first: 0 and 1 across x, 2 and 3 across y, 4 and 5 across z. Each
    // centre is the middle (1, 1, 11) moved by 1 along the normal.
    const struct {
        std::uint32_t side;
        Zyn::ZynDouble3DPoint centre;
        Zyn::ZynDouble3DPoint normal;
    } cases[] = {{0, {0, 1, 11}, {-1, 0, 0}}, {1, {2, 1, 11}, {1, 0, 0}},  {2, {1, 0, 11}, {0, -1, 0}},
                 {3, {1, 2, 11}, {0, 1, 0}},  {4, {1, 1, 10}, {0, 0, -1}}, {5, {1, 1, 12}, {0, 0, 1}}};
    const ElementId hex = hexes.mesh()->elementIds().front();
    for (const auto& c : cases) {
        Zyn::ZynDouble3DPoint at;
        Zyn::ZynDouble3DPoint normal;
        ASSERT_TRUE(
            MeshHelper::getElemFaceLocNormal(elementFaceReference(hexes.id(), hex, c.side), at, normal))
            << c.side;
        EXPECT_TRUE(at.isNear(c.centre, 1e-12)) << c.side << " " << at.text();
        EXPECT_TRUE(normal.isNear(c.normal, 1e-12)) << c.side << " " << normal.text();
    }
    Zyn::ZynDouble3DPoint at;
    Zyn::ZynDouble3DPoint normal;
    // Sides count from 0, so 6 is one too many. The reference after it names a whole element and
    // no side, and is refused too.
    EXPECT_FALSE(MeshHelper::getElemFaceLocNormal(elementFaceReference(hexes.id(), hex, 6), at, normal));
    EXPECT_FALSE(MeshHelper::getElemFaceLocNormal(element(1), at, normal));
    ASSERT_TRUE(MeshHelper::getElemFaceLocNormal(elementFaceReference(mesh_->id(), 1, 0), at, normal));
    EXPECT_TRUE(normal.isNear({0, 0, 1}, 1e-12)) << "a shell's one side is itself";
    EXPECT_EQ(meshItemOf(elementFaceReference(hexes.id(), hex, 5))->side, 5U);
}

TEST_F(MeshHelperTest, PointsSpreadOverFaces) {
    auto& post = GeomBodyObject::add(LiveHost::store(), ShapeBuilder::cylinder({5, 10}, {0, 0, 20}), u"Post");
    std::uint32_t side = 1;
    // Faces are numbered from 1. The test assumes no order among the cylinder's faces, only that
    // one of them is round.
    while (measures::surfaceKind(*post.geometry(), side) != SurfaceKind::Cylinder) {
        ++side;
    }
    const EntityReference top = topoReference(plate_->key(TopoId::face(top_)));
    const EntityReference round = topoReference(post.key(TopoId::face(side)));
    std::map<EntityReference, std::vector<Zyn::ZynDouble3DPoint>> points;
    std::map<EntityReference, std::vector<Zyn::ZynDouble3DPoint>> normals;
    GeometryHelp::getDistributedPointsMap({top, round, node(1)}, points, normals);
    // Checked before points is indexed below, because operator[] on a std::map adds an entry for a
    // key it lacks and would change the size.
    ASSERT_EQ(points.size(), 2U) << "the node names no face";
    ASSERT_EQ(points[top].size(), 9U);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(points[top][i].z, 2.0);
        EXPECT_TRUE(normals[top][i].isNear({0, 0, 1}, 1e-12));
    }
    ASSERT_FALSE(points[round].empty());
    for (std::size_t i = 0; i < points[round].size(); ++i) {
        const Zyn::ZynDouble3DPoint& p = points[round][i];
        // The post's axis is the line x = y = 0, so hypot(x, y) is the distance from it, and the
        // outward normal is the point's own direction with z dropped.
        EXPECT_NEAR(std::hypot(p.x, p.y), 5, 1e-9);
        EXPECT_TRUE(normals[round][i].isNear(Zyn::ZynDouble3DPoint{p.x, p.y, 0}.normalized(), 1e-9));
    }
}

TEST_F(MeshHelperTest, VerticesAndNodesThatCoincide) {
    const auto g = plate_->geometry();
    std::uint32_t corner = 1;
    // Finds the vertex at the corner where node 1 lies, so the two share a place while being
    // different kinds of item.
    while (!measures::vertexLocation(*g, corner).isNear({0, 0, 2}, 1e-12)) {
        ++corner;
    }
    const EntityReference vertex = topoReference(plate_->key(TopoId::vertex(corner)));
    EXPECT_TRUE(GeometryHelp::isDuplicateVertexNode(vertex, node(1)));
    EXPECT_TRUE(GeometryHelp::isDuplicateVertexNode(node(1), vertex));
    EXPECT_FALSE(GeometryHelp::isDuplicateVertexNode(vertex, node(2)));
    EXPECT_FALSE(GeometryHelp::isDuplicateVertexNode(vertex, topoReference(plate_->key(TopoId::face(top_)))));
    EXPECT_TRUE(GeometryHelp::isDuplicateVertexNode(node(2), node(2)));
}

}  // namespace
}  // namespace host

namespace host {
namespace {

TEST_F(MeshHelperTest, ElementIdsForObjectsOutsideMeshes) {
    LiveHost::undoStack().closeLeftovers(u"set-up");
    // When no id is asked for, or the one asked for is taken, the id given is one past the highest
    // in use and not the lowest gap: after 50 comes 51, although 4 to 49 are free.
    EXPECT_EQ(MeshHelper::reserveElementId(), 3) << "past the mesh's two elements";
    EXPECT_EQ(MeshHelper::reserveElementId(50), 50) << "a free id asked for is given";
    EXPECT_EQ(MeshHelper::reserveElementId(50), 51) << "taken now";
    EXPECT_EQ(MeshHelper::reserveElementId(2), 52) << "a mesh element has it";
    EXPECT_EQ(MeshHelper::getNextAvailableElementId(), 53);
    MeshHelper::releaseElementId(52);
    EXPECT_EQ(MeshHelper::reserveElementId(2), 52);
    // Ids far apart, and their release, keep the next free id past the highest still held.
    EXPECT_EQ(MeshHelper::reserveElementId(5000), 5000);
    EXPECT_EQ(MeshHelper::getNextAvailableElementId(), 5001);
    MeshHelper::releaseElementId(5000);
    EXPECT_EQ(MeshHelper::getNextAvailableElementId(), 53);
    // The last id of one span and the first of the next.
    EXPECT_EQ(MeshHelper::reserveElementId(2047), 2047);
    EXPECT_EQ(MeshHelper::getNextAvailableElementId(), 2048);
    // Asking for 2047 again falls to the next number, across the border between the spans.
    // Releasing 2048 and then 2047 must bring the number back to 53, past the 52 still held.
    EXPECT_EQ(MeshHelper::reserveElementId(2047), 2048);
    EXPECT_EQ(MeshHelper::getNextAvailableElementId(), 2049);
    MeshHelper::releaseElementId(2048);
    EXPECT_EQ(MeshHelper::getNextAvailableElementId(), 2048);
    MeshHelper::releaseElementId(2047);
    EXPECT_EQ(MeshHelper::getNextAvailableElementId(), 53);
    LiveHost::undoStack().closeLeftovers(u"ids");
    // A mesh made now numbers past them, and undo takes them all back.
    auto& block = GeomBodyObject::add(LiveHost::store(), ShapeBuilder::block({1, 1, 1}, {0, 0, 5}), u"Block");
    EXPECT_EQ(meshBlock(LiveHost::store(), block, 1, 1, 1).mesh()->elementIds().front(), 53);
    LiveHost::undoStack().closeLeftovers(u"mesh");
    // Undoes the mesh, then the reservations; only the plate's elements 1 and 2 stay in use, so 3
    // is next.
    ASSERT_TRUE(LiveHost::undoStack().undo());
    ASSERT_TRUE(LiveHost::undoStack().undo());
    EXPECT_EQ(MeshHelper::getNextAvailableElementId(), 3);
}

// The model's fingerprint, as a word.
std::uint64_t modelPrint() {
    Fingerprint print;
    LiveHost::store().fingerprint(print);
    return print.word();
}

TEST_F(MeshHelperTest, ElementIdsReservedInSeveralSpansComeBackStepByStepAndHashAlikeInAnyOrder) {
    // The model keeps its reservations from the first one on, then none.
    MeshHelper::releaseElementId(MeshHelper::reserveElementId());
    LiveHost::undoStack().closeLeftovers(u"set-up");
    const std::uint64_t none = modelPrint();
    // Each step reserves (positive) or releases (negative) one id; ids 10 and 20 lie in the first
    // span, 3000 and 3001 in the third, 9000 in the ninth. The steps go back and forth between the
    // spans, so that each span is written again after another one was.
    struct Step {
        std::int32_t id;
        std::int32_t nextFree;
    };
    // The ids fit spans of 1024: 3000 and 3001 lie in 2048 to 3071, 9000 in 8192 to 9215.
    // Releasing 9000 drops the next free id to 3002, back across empty spans; releasing 3000
    // leaves it there, as 3001 is still held; releasing 3001 drops it to 21, past 20.
    const std::vector<Step> steps{{3000, 3001},  {10, 3001},  {3001, 3002},  {9000, 9001}, {20, 9001},
                                  {-9000, 3002}, {-10, 3002}, {-3000, 3002}, {-3001, 21}};
    // prints[i] is the model before step i and prints[i + 1] the model after it, so the undo loop
    // compares with prints[back] and the redo loop with prints[step + 1].
    std::vector<std::uint64_t> prints{none};
    for (const Step& step : steps) {
        if (step.id > 0) {
            ASSERT_EQ(MeshHelper::reserveElementId(step.id), step.id);
        } else {
            MeshHelper::releaseElementId(-step.id);
        }
        EXPECT_EQ(MeshHelper::getNextAvailableElementId(), step.nextFree) << step.id;
        LiveHost::undoStack().closeLeftovers(u"id");
        prints.push_back(modelPrint());
    }
    // Only 20 is left: the model hashes as one that reserved 20 alone.
    for (std::size_t back = steps.size(); back-- > 0;) {
        ASSERT_TRUE(LiveHost::undoStack().undo());
        EXPECT_EQ(modelPrint(), prints[back]) << "undo of step " << back;
        EXPECT_EQ(MeshHelper::getNextAvailableElementId(), back == 0 ? 3 : steps[back - 1].nextFree);
    }
    for (std::size_t step = 0; step < steps.size(); ++step) {
        ASSERT_TRUE(LiveHost::undoStack().redo());
        EXPECT_EQ(modelPrint(), prints[step + 1]) << "redo of step " << step;
    }
    const std::uint64_t onlyTwenty = modelPrint();
    // Goes back to no reservations, so that 20 can be reserved alone. The counter is compared
    // before it is decremented, so the body runs for 8 down to 0 and stops there.
    for (std::size_t back = steps.size(); back-- > 0;) {
        ASSERT_TRUE(LiveHost::undoStack().undo());
    }
    EXPECT_EQ(MeshHelper::reserveElementId(20), 20);
    LiveHost::undoStack().closeLeftovers(u"20");
    EXPECT_EQ(modelPrint(), onlyTwenty);
    // The same ids reserved in the other order hash alike.
    ASSERT_TRUE(LiveHost::undoStack().undo());
    EXPECT_EQ(MeshHelper::reserveElementId(3000), 3000);
    EXPECT_EQ(MeshHelper::reserveElementId(10), 10);
    const std::uint64_t oneOrder = modelPrint();
    LiveHost::undoStack().closeLeftovers(u"two");
    ASSERT_TRUE(LiveHost::undoStack().undo());
    EXPECT_EQ(MeshHelper::reserveElementId(10), 10);
    EXPECT_EQ(MeshHelper::reserveElementId(3000), 3000);
    EXPECT_EQ(modelPrint(), oneOrder);
    // Guards the comparison above: if reservations did not enter the fingerprint, the two orders
    // would agree without proving anything.
    EXPECT_NE(oneOrder, none);
}

// Bars with the given element ids, each between two new nodes numbered from `firstNode`.
Mesh bars(NodeId firstNode, const std::vector<ElementId>& elements) {
    // Connectivity holds positions in nodeIds, not ids: bars(100, {10, 30}) makes nodes 100 to 103
    // and joins positions 0 and 1 for element 10, 2 and 3 for element 30. No two bars share a
    // node.
    Mesh::Arrays a;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        a.nodeIds.push_back(firstNode + static_cast<NodeId>(2 * i));
        a.nodeIds.push_back(firstNode + static_cast<NodeId>(2 * i + 1));
        a.coordinates.insert(a.coordinates.end(), {0, 0, double(i), 1, 0, double(i)});
        a.elementIds.push_back(elements[i]);
        a.shapes.push_back(ElementShape::Bar2);
        a.connectivity.insert(a.connectivity.end(),
                              {static_cast<std::uint32_t>(2 * i), static_cast<std::uint32_t>(2 * i + 1)});
    }
    return Mesh(std::move(a));
}

TEST_F(MeshHelperTest, ElementIdsInUseFollowMeshesThatInterleaveAndUndo) {
    auto& store = LiveHost::store();
    LiveHost::undoStack().closeLeftovers(u"set-up");
    // Spans 10 to 30 with a gap at 20, which a second mesh fills; a third lies inside the gap's span.
    auto& outer = MeshBodyObject::add(store, bars(100, {10, 30}), u"Outer");
    auto& inner = MeshBodyObject::add(store, bars(200, {20}), u"Inner");
    LiveHost::undoStack().closeLeftovers(u"bars");
    struct Case {
        ElementId requested;
        ElementId given;
    };
    // The cases run in order and each id given stays taken, so a result depends on the ones before
    // it.
    const auto reserveAll = [](std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            EXPECT_EQ(MeshHelper::reserveElementId(c.requested), c.given) << c.requested;
        }
    };
    // Ids 10, 20, 30 and 2 belong to meshes, so each request falls to one past the highest in use,
    // 31 up to 34. Ids 25 and 5 lie between mesh ids but are free, and are given as asked.
    reserveAll({{10, 31}, {20, 32}, {30, 33}, {25, 25}, {2, 34}, {5, 5}});
    EXPECT_EQ(MeshHelper::getNextAvailableNodeId(), 202);
    LiveHost::undoStack().closeLeftovers(u"reservations");

    // Without the inner mesh 20 is free; with the outer one's arrays replaced, 10 and 30 are.
    ASSERT_TRUE(LiveHost::undoStack().undo());
    store.remove(inner);
    outer.setMesh(bars(100, {40}));
    // Element 40 is now the highest in a mesh and the only one of the four in use, so 41 is given
    // for it.
    reserveAll({{20, 20}, {10, 10}, {30, 30}, {40, 41}});
    EXPECT_EQ(MeshHelper::getNextAvailableElementId(), 42);
    EXPECT_EQ(MeshHelper::getNextAvailableNodeId(), 102) << "no node of the inner mesh counts";
    LiveHost::undoStack().closeLeftovers(u"changes");

    ASSERT_TRUE(LiveHost::undoStack().undo());
    // The undo put 10, 20 and 30 back in use and took 40 out, so 20 falls to 31 and 40 is given as
    // asked.
    reserveAll({{20, 31}, {40, 40}});
    LiveHost::undoStack().closeLeftovers(u"more");
    ASSERT_TRUE(LiveHost::undoStack().undo());
    ASSERT_TRUE(LiveHost::undoStack().undo());  // the bars
    // Only the plate's elements 1 and 2 are in use now, so both requests are granted and 21
    // follows the higher one.
    reserveAll({{10, 10}, {20, 20}});
    EXPECT_EQ(MeshHelper::getNextAvailableElementId(), 21);
}

}  // namespace
}  // namespace host
