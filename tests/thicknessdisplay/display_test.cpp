// The display's state and its queries, the solid preview of a mesh and the node normals, driven in
// process against the host of a workbench that loaded the library.

#include <gtest/gtest.h>

#include <cmath>

#include "host/api/display/autothicknesshelper.h"
#include "host/api/display/displayhelp.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/display/displaystate.h"
#include "host/mesh/meshbodyobject.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/thicknessdisplay.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
namespace cae = Zyn::PersistenceFW::CAEData;

// The sine of 45 degrees, which is the length of the product of a unit edge and a unit diagonal of
// a square.
constexpr double HalfRoot = 0.7071067811865476;

// Gives the body as the finite-element interface that the display's records and the keys of its
// element maps use.
host::FEMeshPointer feMeshOf(host::MeshBodyObject* body) {
    return host::FEMeshPointer(static_cast<cae::IFEMeshInterface*>(body));
}

// Answers 0 for a reference without a topology key.
std::uint32_t faceIndexOf(const host::EntityReference& face) {
    const auto key = host::topoKeyOf(face);
    return key ? key->id.index : 0;
}

host::GeometryPointer faceObject(const host::EntityReference& face) {
    return host::GeomTopo(face).getIGeometry();
}

// Returns a copy, so a test can keep one preview and compare it with what a later pass shows.
std::vector<host::ShownPreview> shownPreviews() {
    return host::DisplayState::instance().previews();
}

TEST(ThicknessDisplayState, NewFacesStayFreeOfRepeatsAndInputsClearApart) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {2, 2, 1});
    modeling::ThicknessDisplay display;
    EXPECT_TRUE(display.isEmpty());
    EXPECT_TRUE(display.isInputEmpty());
    EXPECT_TRUE(display.addNewFaces({}).empty());

    const auto f1 = faceObject(plate.face(1));
    const auto f2 = faceObject(plate.face(2));
    // The third entry is a second geometry object made for face 1, so a repeat has to be
    // recognised by its face and not by the object's address. Of each face the first object given
    // is kept, in the order given.
    const auto added = display.addNewFaces({f1, f2, faceObject(plate.face(1)), f2});
    ASSERT_EQ(added.size(), 2U);
    EXPECT_EQ(added[0].target(), f1.target());
    EXPECT_EQ(added[1].target(), f2.target());
    EXPECT_EQ(display.newFaces.size(), 2U);

    display.appendFaces({f1, f1});
    EXPECT_EQ(display.displayFaces.size(), 2U);
    // Face 1 is again named by a fresh object and must still be found. Face 3 was never added, and
    // asking to remove it does no harm to the rest.
    display.removeFaces({faceObject(plate.face(1)), faceObject(plate.face(3))});
    ASSERT_EQ(display.newFaces.size(), 1U);
    EXPECT_EQ(display.newFaces[0].target(), f2.target());

    host::MeshBodyObject* body = bench.meshQuads(plate, faceIndexOf(plate.topFace()), 1, 1);
    modeling::MeshElementIdMap elements;
    // The entry has no element ids. The mesh key alone is enough for the input to count as not
    // empty once the map is set.
    elements[feMeshOf(body)] = {};
    // Needed before the next checks: newFaces still holds face 2, so without this the input would
    // not be empty whatever the mesh elements are.
    display.clearInput();
    EXPECT_TRUE(display.isInputEmpty());
    display.setMeshElements(elements);
    EXPECT_FALSE(display.isInputEmpty());
    const Zyn::ZynSequence<std::uint64_t> ids{1};
    elements[feMeshOf(body)] = ids;
    display.setMeshElements(elements);
    // The display takes the id sequence by sharing its block, so handing over a long list copies
    // no ids.
    EXPECT_TRUE(display.meshElements.begin()->second.sharesBlockWith(ids));

    display.clear();
    EXPECT_TRUE(display.isInputEmpty());
    EXPECT_TRUE(display.isEmpty());
    // clear() also drops the working data of a pass, not just the inputs that clearInput() covers.
    EXPECT_TRUE(display.meshData.empty() && display.faceGroups.empty() && display.previewPoints.empty());
}

TEST(ThicknessDisplayState, VisibilitySnapshotFollowsTheHostUntilReset) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {2, 2, 1});
    host::MeshBodyObject* body = bench.meshQuads(plate, faceIndexOf(plate.topFace()), 2, 1);
    const std::int32_t hidden = host::topologyIdOf(plate.face(3));
    // These settings go to the host before the first query, because the snapshot reads them once
    // and then answers from its own copy.
    host::AutoThicknessHelper::setFaceHidden(hidden, true);
    host::AutoThicknessHelper::setVisibleElements(feMeshOf(body),
                                                  {static_cast<std::uint64_t>(body->mesh()->elementId(1))});
    host::AutoThicknessHelper::setElementEdgeDisplay(feMeshOf(body), true);

    modeling::ThicknessDisplay display;
    // The reference is held across resetVisibleEntities() and used again at the end, so a reset
    // has to renew this object in place and not replace it.
    modeling::VisibleEntities& visible = display.visibleEntities();
    EXPECT_FALSE(visible.isFaceShown(hidden));
    EXPECT_TRUE(visible.isFaceShown(host::topologyIdOf(plate.face(2))));
    EXPECT_TRUE(visible.built);
    // The mesh has two elements and only one was made visible, so a list of all ids would fail
    // here.
    ASSERT_EQ(visible.visibleIds(feMeshOf(body)).size(), 1U);
    modeling::MeshElementIdMap edges;
    EXPECT_TRUE(visible.copyElementEdges(edges));
    EXPECT_EQ(edges.size(), 1U);

    host::DisplayHelp::setVisible(host::EntityTypeID(host::GeometryTypeKeys::SheetBody), false);
    EXPECT_TRUE(visible.isFaceShown(host::topologyIdOf(plate.face(2))));  // still the old snapshot
    // Only the reset lets the changed host state in. Until then the same query keeps its old
    // answer, so code that changes visibility must reset before the next pass.
    display.resetVisibleEntities();
    EXPECT_FALSE(visible.isFaceShown(host::topologyIdOf(plate.face(2))));
}

// A flat 2 x 2 grid of quadrilaterals: every node normal is the product of an edge and a diagonal.
TEST(ThicknessNodeNormals, AveragedFromTheElementsAtEachNode) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {2, 2, 1});
    host::MeshBodyObject* body = bench.meshQuads(plate, faceIndexOf(plate.topFace()), 2, 2);
    // Taken before any reading and compared at the end: working out normals must leave the
    // document as it was.
    const auto before = bench.fingerprint();

    modeling::AutoThickData record;
    record.mesh = feMeshOf(body);
    // The elements are read first, then the node to element relation is built, and the node
    // queries below follow both steps.
    ASSERT_TRUE(record.readMesh());
    ASSERT_TRUE(record.buildInverseRelationship());
    // A grid of 2 x 2 elements has 3 x 3 nodes, with shared nodes counted once.
    ASSERT_EQ(record.nodeNormalCount(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(record.nodeNormal(i).x, 0.0, 1e-12);
        // The length stays at 0.7071 because the product of the two unit vectors, 45 degrees
        // apart, is not scaled back to length one. Code that uses a node normal as a direction
        // with a distance has to allow for this.
        EXPECT_NEAR(record.nodeNormal(i).z, HalfRoot, 1e-12);
    }
    int corners = 0;
    int middles = 0;
    for (int i = 0; i < 9; ++i) {
        Zyn::ZynSequence<Zyn::ZynDouble3DPoint> normals;
        ASSERT_TRUE(record.elementNormalsAtNode(i, normals));
        // The number of normals tells where a node lies: one at a grid corner, two along a side,
        // four in the middle. That makes 4 + 4 + 1 = 9 nodes, of which the corners and the middle
        // are counted.
        corners += normals.size() == 1 ? 1 : 0;
        middles += normals.size() == 4 ? 1 : 0;
    }
    EXPECT_EQ(corners, 4);
    EXPECT_EQ(middles, 1);
    // An index outside the nodes, on either side, gives a zero vector from nodePosition and
    // nodeNormal, while elementNormalsAtNode throws for it.
    EXPECT_EQ(record.nodePosition(-1), (Zyn::ZynDouble3DPoint{}));
    EXPECT_EQ(record.nodeNormal(9), (Zyn::ZynDouble3DPoint{}));
    Zyn::ZynSequence<Zyn::ZynDouble3DPoint> none;
    EXPECT_THROW(record.elementNormalsAtNode(9, none), std::out_of_range);
    EXPECT_EQ(bench.fingerprint(), before);

    modeling::AutoThickData unmeshed;
    // Only the top face was meshed, so a record for the bottom face finds no mesh and reports
    // false.
    unmeshed.geometryReference = plate.bottomFace();
    EXPECT_FALSE(unmeshed.buildInverseRelationship());
}

TEST(ThicknessMeshData, ElementsNodesCentroidsAndSurfaceDistances) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {3, 3, 1});
    host::MeshBodyObject* body = bench.meshTriangles(plate, faceIndexOf(plate.topFace()), 1, 1);
    modeling::AutoThickData record;
    // Only the face is given here; readMesh() finds the mesh through it and fills in the record's
    // mesh pointer.
    record.geometryReference = plate.topFace();
    ASSERT_TRUE(record.readMesh());
    EXPECT_EQ(record.mesh.target(), feMeshOf(body).target());
    ASSERT_EQ(record.elementCount(), 2);
    const std::uint64_t first = record.elementIds[0];
    const modeling::ElementRecord& element = record.elements.at(first);
    EXPECT_EQ(element.nodeCount, 3U);
    EXPECT_EQ(element.number, first);
    const Zyn::ZynDouble3DPoint centroid = record.elementCentroid(first);
    // The expected height is about 3e-8 above 1 and the tolerance is 1e-15, so a centroid of
    // exactly 1 would fail. A change to the precision of the calculation shows up here.
    EXPECT_NEAR(centroid.z, 1.0000000298023224, 1e-15);
    // The mesher's triangles have their right angle at the second corner, so the product of the two
    // unit edges there is a unit vector.
    const Zyn::ZynDouble3DPoint normal = record.elementNormal(first);
    // The absolute value leaves open whether the element's corner order turns the normal up or
    // down.
    EXPECT_NEAR(std::fabs(normal.z), 1.0, 1e-12);
    EXPECT_THROW(record.elementCentroid(first + 99), std::out_of_range);

    // Only the first element gets values, yet the second is checked below: the first element's
    // thickness and offset are applied to the others.
    record.elements.at(first).thickness = 2.0;
    record.elements.at(first).offset = 0.5;
    double thickness = -1.0;
    double offset = -1.0;
    record.setSurfaceDistances(true, thickness, offset);
    // With the offset in use, upper is 2 / 2 + 0.5 = 1.5 and lower is 2 / 2 - 0.5 = 0.5. Lower is
    // a distance measured downwards, so it is positive here.
    EXPECT_DOUBLE_EQ(record.elements.at(record.elementIds[1]).upper, 1.5);
    EXPECT_DOUBLE_EQ(record.elements.at(record.elementIds[1]).lower, 0.5);
    // Without the offset the faces lie at half the thickness, 1.0, and the offset handed back is 0
    // although the element still holds 0.5.
    record.setSurfaceDistances(false, thickness, offset);
    EXPECT_DOUBLE_EQ(record.elements.at(first).upper, 1.0);
    EXPECT_DOUBLE_EQ(offset, 0.0);

    modeling::AutoThickData empty;
    thickness = 7.0;
    empty.setSurfaceDistances(true, thickness, offset);
    // A record without elements leaves the caller's values untouched, so they must be set before
    // the call.
    EXPECT_DOUBLE_EQ(thickness, 7.0);
}

// One quadrilateral of thickness 2 and offset 0.5 drawn as a slab, then replaced by the next pass.
TEST(ThicknessSolidPreview, AQuadrilateralBecomesEightPointsAndSixSides) {
    host::Workbench bench;
    // The plate starts at -1 and is 1 high, so its top face lies at z = 0 and the heights checked
    // below are the slab's distances themselves.
    const auto plate = bench.addPlate("Plate", {1, 1, 1}, {0, 0, -1});
    host::MeshBodyObject* body = bench.meshQuads(plate, faceIndexOf(plate.topFace()), 1, 1);
    host::AutoThicknessHelper::setShowThicknessType(
        static_cast<std::int32_t>(modeling::ShowType::ThicknessSolid));
    const auto before = bench.fingerprint();
    // The preview is display only: neither the document nor the undo stack may notice it.
    const auto undoDepth = bench.undoStack().undoCount();

    modeling::ThicknessDisplay display;
    auto pass = [&](bool edged) {
        host::AutoThicknessHelper::setElementEdgeDisplay(feMeshOf(body), edged);
        // The edge setting is read through the visibility snapshot, so without this reset the
        // second pass would still draw with the first pass's setting.
        display.resetVisibleEntities();
        modeling::AutoThickData record;
        record.mesh = feMeshOf(body);
        // The ids, thicknesses and offsets are parallel lists with one entry per element.
        record.elementIds = {static_cast<std::uint64_t>(body->mesh()->elementId(0))};
        record.thicknessValues = {2.0};
        record.offsetValues = {0.5};
        std::vector<modeling::AutoThickData> records{record};
        display.refreshDisplay(records, {2.0, 2.0, 0.5, 0.5});
    };
    pass(false);
    ASSERT_EQ(shownPreviews().size(), 1U);
    const host::ShownPreview first = shownPreviews().front();
    ASSERT_EQ(first.points.size(), 8U);
    for (std::size_t p = 0; p < 4; ++p) {
        // The top lies at 0.5 + 2 / 2 = 1.5 and the bottom at 0.5 - 2 / 2 = -0.5, with the four
        // top points stored first.
        EXPECT_FLOAT_EQ(first.points[p].z, 1.5F);
        EXPECT_FLOAT_EQ(first.points[p + 4].z, -0.5F);
    }
    ASSERT_EQ(first.parts.size(), 1U);  // the quadrilaterals of the plain part
    const host::ShownPreviewPart& part = first.parts.front();
    EXPECT_EQ(part.primitiveKind, static_cast<std::uint32_t>(host::PreviewPrimitive::Quadrilaterals));
    // Six sides of four corners each, as indices into the eight shared points.
    EXPECT_EQ(part.indices.size(), 24U);
    EXPECT_TRUE(part.values.empty());  // a one-element range is not valid
    EXPECT_EQ(part.attributes.mode, 4);
    EXPECT_EQ(part.attributes.color, (host::PreviewAttributes::Colour{255, 255, 255}));
    EXPECT_EQ(part.flags, std::vector<std::uint8_t>{15});
    EXPECT_TRUE(first.visible);
    EXPECT_FALSE(display.isEmpty());

    pass(true);
    ASSERT_EQ(shownPreviews().size(), 1U);
    // A new id with still one preview shown means the second pass took the old preview away and
    // made another, so an id must not be kept from one pass to the next.
    EXPECT_NE(shownPreviews().front().id, first.id);
    EXPECT_EQ(shownPreviews().front().parts.front().attributes.mode, 5);

    display.removeColoring();
    EXPECT_TRUE(shownPreviews().empty());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(bench.undoStack().undoCount(), undoDepth);
}

}  // namespace
