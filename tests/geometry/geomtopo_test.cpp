/*
 * Checks how faces, edges, bodies, nodes and elements are named by references, and what GeomTopo,
 * ModelExtent, GeomTess and GeometryHelp answer about them. Every test starts with a fresh live
 * host whose store holds one plate of 100 x 50 x 2, a corner at the origin, and with the plate's
 * top face in hand. Tests add further bodies or meshes to that store, turn their pieces into
 * references or keys and compare the answers with figures worked out from the known sizes. The
 * store is reached through LiveHost, so a body has to be added there before its pieces can be
 * asked about.
 */
#include <gtest/gtest.h>

#include "host/api/camera/pluginmath.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/mesh.h"
#include "host/api/mesh/meshhelper.h"
#include "host/camera/virtualcamera.h"
#include "host/geometry/bodymeasures.h"
#include "host/geometry/bodyqueries.h"
#include "host/geometry/geomtess.h"
#include "host/geometry/modelextent.h"
#include "host/geometry/shapebuilder.h"
#include "host/live/livehost.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "tests/geometry/required.h"

namespace host {
namespace {

// GoogleTest builds a new fixture for each test and runs SetUp and TearDown round it, so a body
// that one test adds or removes does not change what the next one finds.
class GeomTopoTest : public ::testing::Test {
  protected:
    // The host has to start first, since the plate goes into its store. The top is looked up by
    // its outward normal (0, 0, 1), so top_ does not depend on how the plate's faces are numbered.
    void SetUp() override {
        LiveHost::startFresh();
        plate_ = &GeomBodyObject::add(LiveHost::store(), ShapeBuilder::plate({100, 50, 2}), u"Plate");
        top_ = GeomTopo(plate_->key(required(queries::faceFacing(*plate_->geometry(), {0, 0, 1}))));
    }
    void TearDown() override { LiveHost::shutDown(); }

    // Projects a model point through the current camera and narrows it to float, which gives the
    // cursor tests a screen position whose model point is already known.
    static std::array<float, 2> screenOf(const Zyn::ZynDouble3DPoint& p) {
        const auto s = VirtualCamera::toScreen(p.array());
        return {static_cast<float>(s[0]), static_cast<float>(s[1])};
    }

    // Points at the body added to the live store; it must not be used once that body is removed or
    // the host is shut down.
    GeomBodyObject* plate_ = nullptr;
    GeomTopo top_;
};

TEST_F(GeomTopoTest, ReferencesNameFacesEdgesAndVertices) {
    const EntityReference ref = top_.reference();
    EXPECT_EQ(ref.objectId(), plate_->id());
    EXPECT_EQ(GeomTopo(ref), top_);
    EXPECT_TRUE(GeomTopo(ref).isFace());
    const EntityReference edge = topoReference(plate_->key(TopoId::edge(3)));
    EXPECT_TRUE(GeomTopo(edge).isEdge());
    // The same numbers under another type name nothing.
    EXPECT_FALSE(topoKeyOf(EntityReference(geometryTypeId(TopoKind::Edge), ref.objectId(), ref.subId())));
    EXPECT_FALSE(topoKeyOf(EntityReference(12345, ref.objectId(), ref.subId())));
    EXPECT_FALSE(GeomTopo(EntityReference()).isValid());
    // Piece indices start at 1 and the plate has six faces, so 7 is the first index past the end.
    // A key can be formed for it, but the topo made from it is not valid.
    EXPECT_FALSE(GeomTopo(plate_->key(TopoId::face(7))).isValid());

    // No mesh has been added here: the reference is taken apart into object 9 and node 42 from its
    // own numbers, without looking a mesh up.
    const auto node = nodeReference(9, 42);
    EXPECT_EQ(meshItemOf(node), (MeshItem{9, MeshItemKind::Node, 42}));
    EXPECT_EQ(required(meshItemOf(elementReference(9, 7, 3))).kind, MeshItemKind::Element);
    // The last argument is the element's dimension, and it chooses the type: 1 gives the type of
    // 1D elements.
    EXPECT_EQ(elementReference(9, 7, 1).typeId(),
              EntityTypeID(icu::UnicodeString(host::entitytype::FEM1DElement)).typeID());

    // The keys are those the pick filters name; an edge may come as any kind of display edge.
    EXPECT_EQ(ref.typeId(), EntityTypeID(icu::UnicodeString(u"FACE")).typeID());
    // Only the type differs from the plain edge reference, and both lead to the same topo. Code
    // that compares type ids directly would tell the two apart.
    const EntityReference laminar(EntityTypeID(icu::UnicodeString(u"EDGELAMINAR")).typeID(), edge.objectId(),
                                  edge.subId());
    EXPECT_EQ(GeomTopo(laminar), GeomTopo(edge));
    auto& sheet = GeomBodyObject::add(LiveHost::store(), ShapeBuilder::sheet({10, 10}), u"Sheet");
    const GeomTopo sheetBody(sheet.key(TopoId::body()));
    // A body's type depends on its kind: a sheet goes out as SHEETBODY, and reading that reference
    // back still gives a 2D body.
    EXPECT_EQ(sheetBody.reference().typeId(), EntityTypeID(icu::UnicodeString(u"SHEETBODY")).typeID());
    EXPECT_TRUE(GeomTopo(sheetBody.reference()).is2DBody());
    EXPECT_EQ(GeomTopo(top_.getParentBody().reference()).key(), top_.getParentBody().key());
    EXPECT_FALSE(meshItemOf(ref));
    EXPECT_FALSE(topoKeyOf(node));
}

TEST_F(GeomTopoTest, AFaceKnowsItsBoundariesAndPlace) {
    EXPECT_EQ(top_.getChildEdges().size(), 4U);
    EXPECT_EQ(top_.getChildVertices().size(), 4U);
    EXPECT_TRUE(top_.getParentBody().isBody());
    EXPECT_TRUE(top_.getParentBody().is3DBody());
    EXPECT_FALSE(top_.getParentBody().is2DBody());
    EXPECT_EQ(top_.getParentBody().getChildFaces().size(), 6U);
    // The normal comes as an optional, because only some pieces have one; an edge, asked further
    // down, gives an empty value.
    EXPECT_TRUE(required(top_.getNormal()).isNear({0, 0, 1}, 1e-12));
    EXPECT_NEAR(required(top_.getArea()), 5000, 1e-6);
    EXPECT_TRUE(required(top_.getMidPoint()).isNear({50, 25, 2}, 1e-9));
    EXPECT_FALSE(top_.getChildEdges().front().getNormal().has_value());
    EXPECT_EQ(top_.getIGeomBody()->getGeometry(), plate_->geometry());
}

TEST_F(GeomTopoTest, ThePointUnderTheCursor) {
    const Zyn::ZynDouble3DPoint target{30, 20, 2};
    // Goes there and back: the target is projected to the screen, and the face has to return the
    // same point from those two numbers. The tolerance of 0.5 allows two pixels of a quarter unit.
    const auto [x, y] = screenOf(target);
    Zyn::ZynDouble3DPoint found;
    ASSERT_TRUE(top_.getNearestPoint(x, y, found));
    EXPECT_TRUE(found.isNear(target, 0.5)) << found.text() << " (a pixel is a quarter unit)";
    // Off the face the answer is the face's point nearest to the ray, on its boundary.
    const auto [ox, oy] = screenOf({150, 25, 2});
    ASSERT_TRUE(top_.getNearestPoint(ox, oy, found));
    EXPECT_NEAR(found.z, 2.0, 1e-6);
    // The face is flat, so its box has no thickness at z = 2; the margin of 1e-6 is what lets a
    // rounded point count as inside.
    EXPECT_TRUE(measures::boundingBox(*plate_->geometry(), top_.key().id).contains(found, 1e-6));
    // top_ keeps a key and outlives the body. With the plate gone from the store, the same cursor
    // position now gives false.
    LiveHost::store().remove(*plate_);
    EXPECT_FALSE(top_.getNearestPoint(x, y, found));
}

TEST_F(GeomTopoTest, MeshesOfAFace) {
    EXPECT_FALSE(top_.isMeshed());
    // Four by two elements give ids 1 to 8 and (4 + 1) x (2 + 1) = 15 nodes. The mesh belongs to
    // the top alone, so the body reports its 8 elements while the bottom face reports none.
    meshFace(LiveHost::store(), *plate_, top_.key().id.index, 4, 2);
    EXPECT_TRUE(top_.isMeshed());
    EXPECT_TRUE(top_.has2DMesh());
    EXPECT_EQ(top_.getElementIds(), (std::vector<ElementId>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(top_.getNodes().size(), 15U);
    EXPECT_EQ(top_.getParentBody().getElementIds().size(), 8U);
    const GeomTopo bottom(plate_->key(required(queries::faceFacing(*plate_->geometry(), {0, 0, -1}))));
    EXPECT_TRUE(bottom.getElementIds().empty());

    // As references: every node of the face, and of its edges those that lie on the edge.
    EXPECT_EQ(top_.getNodeReferences().size(), 15U);
    EXPECT_TRUE(bottom.getNodeReferences().empty());
    // Counts a node once for every edge it lies on. The boundary has 12 different nodes, but each
    // of the 4 corners ends two edges, so the sum is 12 + 4 = 16.
    std::size_t onEdges = 0;
    for (const GeomTopo& edge : top_.getChildEdges()) {
        for (const EntityReference& node : edge.getNodeReferences()) {
            EXPECT_TRUE(measures::boundingBox(*plate_->geometry(), edge.key().id)
                            .contains(required(MeshHelper::getNodeLocation(node)), 1e-9));
            ++onEdges;
        }
    }
    // Four by two elements: five nodes along each long edge, three along each short one.
    EXPECT_EQ(onEdges, 16U);
    EXPECT_TRUE(top_.getParentBody().getNodeReferences().empty()) << "a body is no face or edge";
}

TEST_F(GeomTopoTest, ContinuousFacesStayWithinOneBody) {
    // The block stands on the plate: its bottom face lies at z = 2, inside the plate's top face,
    // and still belongs to another body.
    auto& other = GeomBodyObject::add(LiveHost::store(), ShapeBuilder::block({1, 1, 1}, {0, 0, 2}), u"Block");
    const GeomTopo bottom(plate_->key(required(queries::faceFacing(*plate_->geometry(), {0, 0, -1}))));
    const GeomTopo side(plate_->key(required(queries::faceFacing(*plate_->geometry(), {1, 0, 0}))));
    const GeomTopo touching(other.key(required(queries::faceFacing(*other.geometry(), {0, 0, -1}))));
    // The result has one entry for each connected group. Top and bottom share no edge and stay two
    // groups; the side shares an edge with both and joins them into one. Lying against each other
    // is not enough, as the block's face shows.
    EXPECT_EQ(GeomTopo::getContinuousFaces({top_, bottom}).size(), 2U);
    EXPECT_EQ(GeomTopo::getContinuousFaces({top_, side, bottom}).size(), 1U);
    EXPECT_EQ(GeomTopo::getContinuousFaces({top_, touching}).size(), 2U);
}

TEST_F(GeomTopoTest, TheModelsExtent) {
    auto& block =
        GeomBodyObject::add(LiveHost::store(), ShapeBuilder::block({10, 10, 10}, {-20, 0, 0}), u"Block");
    auto& mesh = meshBlock(LiveHost::store(), block, 2, 2, 2);
    // The union of both bodies: x from the block's -20 to the plate's 100, y up to the plate's 50,
    // z up to the block's 10.
    EXPECT_EQ(ModelExtent::ofModel(), Box3::of({-20, 0, 0}, {100, 50, 10}));
    EXPECT_EQ(ModelExtent::of({top_.reference()}), Box3::of({0, 0, 2}, {100, 50, 2}));
    // One node and one element fill the whole block's box only because they sit at opposite
    // corners of it: node 1 at one end, element 8 at the other.
    EXPECT_EQ(ModelExtent::of({nodeReference(mesh.id(), 1), elementReference(mesh.id(), 8, 3)}),
              Box3::of({-20, 0, 0}, {-10, 10, 10}));
    // References that lead to nothing add nothing, so the box stays empty instead of taking in the
    // origin.
    EXPECT_TRUE(ModelExtent::of({nodeReference(mesh.id(), 999), EntityReference()}).isEmpty());
    Zyn::ZynFloat3DPoint low;
    Zyn::ZynFloat3DPoint high;
    ASSERT_TRUE(PluginMath::modelBoundingBox(low, high));
    // -20 and 50 are exact in float, so the narrowed corners can be compared without a tolerance.
    EXPECT_EQ(low.x, -20.0F);
    EXPECT_EQ(high.y, 50.0F);
}

}  // namespace
}  // namespace host

namespace host {
namespace {

TEST_F(GeomTopoTest, FacesOfReferencesAndTheNearestOfThem) {
    auto& block =
        GeomBodyObject::add(LiveHost::store(), ShapeBuilder::block({10, 10, 10}, {0, 0, 20}), u"Block");
    const GeomTopo blockBody(block.key(TopoId::body()));
    // A body is replaced by its faces, a repeated face is dropped and an edge is passed over: 1 +
    // 6 = 7, with the first reference's face in front.
    const auto faces = GeomTopo::toGTFaces({top_.reference(), blockBody.reference(), top_.reference(),
                                            topoReference(plate_->key(TopoId::edge(1)))});
    ASSERT_EQ(faces.size(), 7U) << "the top once, the block's six, no edge";
    EXPECT_EQ(faces.front(), top_);
    Zyn::ZynDouble3DPoint point;
    Zyn::ZynDouble3DPoint normal;
    // From z = 10 the plate's top at z = 2 is 8 away and the block's bottom at z = 20 is 10 away.
    // From z = 19 the distances are 17 and 1, so the block's bottom wins and its normal points
    // down.
    ASSERT_TRUE(GeomTopo::getNearestPointAndNormal({5, 5, 10}, faces, point, normal));
    EXPECT_TRUE(point.isNear({5, 5, 2}, 1e-9)) << "the plate's top is nearer than the block's bottom";
    EXPECT_TRUE(normal.isNear({0, 0, 1}, 1e-12));
    ASSERT_TRUE(GeomTopo::getNearestPointAndNormal({5, 5, 19}, faces, point, normal));
    EXPECT_TRUE(normal.isNear({0, 0, -1}, 1e-12));
    const Zyn::ZynDouble3DPoint kept = point;
    // With no faces the call returns false and leaves the point as it was, so a caller keeps its
    // earlier value.
    EXPECT_FALSE(GeomTopo::getNearestPointAndNormal({0, 0, 0}, {}, point, normal));
    EXPECT_EQ(point, kept);
}

}  // namespace
}  // namespace host

namespace host {
namespace {

TEST_F(GeomTopoTest, TrianglesOfFacesInTheModel) {
    GeomTess tess;
    // The face is given twice and tessellated once; otherwise the area summed below would come out
    // doubled. The edge adds no face.
    tess.addGeometries({top_.reference(), top_.reference(), topoReference(plate_->key(TopoId::edge(1)))});
    ASSERT_EQ(tess.faces().size(), 1U);
    const auto& corners = tess.getTriVertices();
    ASSERT_FALSE(corners.empty());
    ASSERT_EQ(corners.size() % 3, 0U);
    ASSERT_EQ(tess.getTriNormals().size(), corners.size());
    Box3 box;
    double area = 0;
    // Three corners in a row make one triangle. Half the length of the cross product is its area,
    // and the sign of its z tells the winding, which has to be counterclockwise seen from outside.
    for (std::size_t k = 0; k < corners.size(); k += 3) {
        const Zyn::ZynDouble3DPoint a{corners[k].x, corners[k].y, corners[k].z};
        const Zyn::ZynDouble3DPoint b{corners[k + 1].x, corners[k + 1].y, corners[k + 1].z};
        const Zyn::ZynDouble3DPoint c{corners[k + 2].x, corners[k + 2].y, corners[k + 2].z};
        const Zyn::ZynDouble3DPoint n = (b - a).cross(c - a);
        EXPECT_GT(n.z, 0.0) << "wound about the outward normal";
        area += n.length() / 2;
        box.add(a);
        box.add(b);
        box.add(c);
        EXPECT_EQ(tess.getTriNormals()[k].z, 1.0F);
    }
    EXPECT_NEAR(area, 5000, 1e-3);
    EXPECT_EQ(box, Box3::of({0, 0, 2}, {100, 50, 2}));

    GeomTess whole;
    whole.addGeometries({top_.getParentBody().reference()});
    EXPECT_EQ(whole.faces().size(), 6U);
}

// A tetrahedron of flat triangles closes into a solid facet body; a block is none, nor a single
// triangle's neighbour that has four sides. The helper finds facet bodies by any of their pieces.
TEST_F(GeomTopoTest, FacetBodiesAreFoundByTheirPiecesAndTakenOutOfPickLists) {
    const std::vector<Zyn::ZynDouble3DPoint> corners{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}};
    // Triangles index the corners from 0, while faces and edges of the finished body count from 1.
    // The 4 triangles have 12 sides, and each side is shared by two of them, which closes the body
    // and leaves 6 edges.
    const auto tetrahedron = ShapeBuilder::facets(corners, {{0, 2, 1}, {0, 1, 3}, {1, 2, 3}, {0, 3, 2}});
    EXPECT_TRUE(tetrahedron->isFaceted());
    EXPECT_EQ(tetrahedron->kind(), BodyKind::Solid);
    EXPECT_EQ(tetrahedron->count(TopoKind::Face), 4U);
    EXPECT_EQ(tetrahedron->count(TopoKind::Edge), 6U);
    // One triangle closes nothing, so the result is a sheet. The fourth corner is used by no
    // triangle, and that is accepted.
    const auto strip = ShapeBuilder::facets(corners, {{0, 1, 2}});
    EXPECT_TRUE(strip->isFaceted());
    EXPECT_EQ(strip->kind(), BodyKind::Sheet);
    EXPECT_FALSE(plate_->geometry()->isFaceted());
    EXPECT_FALSE(ShapeBuilder::line({0, 0, 0}, {1, 0, 0})->isFaceted());
    // Refused input: a triangle that uses a corner twice, then an index of 4 where the last corner
    // is 3.
    EXPECT_THROW((void)ShapeBuilder::facets(corners, {{0, 1, 1}}), std::invalid_argument);
    EXPECT_THROW((void)ShapeBuilder::facets(corners, {{0, 1, 4}}), std::invalid_argument);

    auto& scan = GeomBodyObject::add(LiveHost::store(), tetrahedron, u"Scan");
    const EntityReference scanFace = topoReference(scan.key(TopoId::face(2)));
    const EntityReference scanEdge = topoReference(scan.key(TopoId::edge(1)));
    EXPECT_TRUE(GeometryHelp::isFacetBody(topoReference(scan.key(TopoId::body()))));
    EXPECT_TRUE(GeometryHelp::isFacetBody(scanFace));
    EXPECT_FALSE(GeometryHelp::isFacetBody(top_.reference()));
    EXPECT_FALSE(GeometryHelp::isFacetBody(EntityReference()));

    const EntityReference plateEdge = topoReference(plate_->key(TopoId::edge(3)));
    EntityReferenceSequence picks;
    // Facet and ordinary picks alternate, so the check covers removing neighbours of kept entries
    // as well as keeping the order of what is left.
    for (const auto& reference : {scanEdge, plateEdge, scanFace, top_.reference()}) {
        picks.push_back(reference);
    }
    EXPECT_TRUE(GeometryHelp::removeFacetBody(picks));
    ASSERT_EQ(picks.size(), 2U);
    EXPECT_EQ(picks[0], plateEdge);
    EXPECT_EQ(picks[1], top_.reference());
    // The result tells whether something was taken out; a second pass over the remaining picks
    // finds nothing and changes nothing.
    EXPECT_FALSE(GeometryHelp::removeFacetBody(picks));
    EXPECT_EQ(picks.size(), 2U);
}

}  // namespace
}  // namespace host
