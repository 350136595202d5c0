/*
 * Checks that EntitySnapping::getPlanePosition turns a reference to a piece of a body, together
 * with a pointer's pixel, into a frame on that piece. The fixture puts a plate and a pin into the
 * live store; a test projects a known model point to a pixel, asks for the frame there and
 * compares its location and axes with what the shapes dictate. Since a pixel is a rounded
 * position, locations are held to the target only loosely, but to the surface or curve itself
 * tightly. SetUp runs anew for each test, so the last one can remove the plate without touching
 * the others.
 */
#include "host/api/geometry/entitysnapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/camera/virtualcamera.h"
#include "host/geometry/bodymeasures.h"
#include "host/geometry/bodyqueries.h"
#include "host/geometry/geombodyobject.h"
#include "host/geometry/shapebuilder.h"
#include "host/live/livehost.h"
#include "host/mesh/meshentities.h"
#include "tests/geometry/livemodeltest.h"
#include "tests/geometry/pinpieces.h"
#include "tests/geometry/required.h"

namespace host {
namespace {

using Point = Zyn::ZynDouble3DPoint;

// For values the rounding to a pixel does not disturb, such as the height of a flat face or the
// direction of its axes.
constexpr double Exact = 1e-9;
// A pixel is a quarter of a model unit, and a point is found to within half a pixel's width.
constexpr double Pixel = 0.25;

// A cylinder of radius 5 standing on the origin, 10 high, and a plate beside it, 2 thick.
class PlanePositionTest : public LiveModelTest {
  protected:
    void SetUp() override {
        LiveModelTest::SetUp();
        // The plate fills x from 20 to 120, y from 0 to 50 and z from 0 to 2, which leaves a gap
        // to the pin, whose surface ends at x = 5.
        plate_ =
            &GeomBodyObject::add(LiveHost::store(), ShapeBuilder::plate({100, 50, 2}, {20, 0, 0}), u"Plate");
        cylinder_ = &GeomBodyObject::add(LiveHost::store(), ShapeBuilder::cylinder({5, 10}), u"Pin");
    }

    // Rounding moves the point by up to half a pixel on each screen axis, so a frame found from
    // the result lies near `p`, not on it.
    static std::array<int, 2> pixelOf(const Point& p) {
        const auto s = VirtualCamera::toScreen(p.array());
        return {static_cast<int>(std::lround(s[0])), static_cast<int>(std::lround(s[1]))};
    }
    // The frame's location lies on the view's ray under the pixel.
    static void expectUnderPixel(const UTMPosition& frame, const std::array<int, 2>& pixel) {
        // Projects the frame back without rounding, so the comparison is with the pixel that was
        // asked for and can be tight.
        const auto s = VirtualCamera::toScreen(frame.getLocation().array());
        EXPECT_NEAR(s[0], pixel[0], 1e-6);
        EXPECT_NEAR(s[1], pixel[1], 1e-6);
    }
    static void expectRightHanded(const UTMPosition& frame) {
        EXPECT_TRUE(frame.getAxialX().cross(frame.getAxialY()).isNear(frame.getAxialZ(), Exact));
        EXPECT_NEAR(frame.getAxialX().length(), 1.0, Exact);
    }

    EntityReference plateTop() const {
        // The face is found by its upward normal, so no test depends on how the plate's faces are
        // numbered.
        return topoReference(plate_->key(required(queries::faceFacing(*plate_->geometry(), {0, 0, 1}))));
    }
    EntityReference pinPiece(TopoId PinPieces::*piece) const {
        return topoReference(cylinder_->key(pinPieces(*cylinder_->geometry()).*piece));
    }

    GeomBodyObject* plate_ = nullptr;
    GeomBodyObject* cylinder_ = nullptr;
};

TEST_F(PlanePositionTest, AFlatFaceGivesItsPlaneUnderThePointerOnItAndBesideIt) {
    // The first target is on the top face; the second, at x = 200, is 80 past the plate's end at x
    // = 120 but at the same height.
    for (const Point target : {Point{60, 20, 2}, Point{200, 25, 2}}) {
        const auto pixel = pixelOf(target);
        UTMPosition frame;
        ASSERT_TRUE(EntitySnapping::getPlanePosition(plateTop(), pixel[0], pixel[1], frame)) << target.text();
        // Beside the face the frame still lies on its plane, where the ray meets it.
        EXPECT_NEAR(frame.getLocation().z, 2.0, Exact) << target.text();
        EXPECT_TRUE(frame.getLocation().isNear(target, Pixel)) << frame.getLocation().text();
        expectUnderPixel(frame, pixel);
        EXPECT_TRUE(frame.getAxialZ().isNear({0, 0, 1}, Exact));
        EXPECT_TRUE(frame.getAxialX().isNear({1, 0, 0}, Exact));
    }
}

TEST_F(PlanePositionTest, ACurvedFaceGivesItsTangentPlaneWhereThePointerMeetsIt) {
    // The camera looks along (-1, 1, -1), so this side of the pin faces the viewer.
    const Point target{5 / std::numbers::sqrt2, -5 / std::numbers::sqrt2, 6};
    const auto pixel = pixelOf(target);
    const auto lateral = pinPiece(&PinPieces::lateral);
    UTMPosition frame;
    ASSERT_TRUE(EntitySnapping::getPlanePosition(lateral, pixel[0], pixel[1], frame));
    const Point at = frame.getLocation();
    EXPECT_TRUE(at.isNear(target, Pixel)) << at.text();
    EXPECT_NEAR(std::hypot(at.x, at.y), 5.0, 1e-6) << "the frame sits on the pin's surface";
    expectUnderPixel(frame, pixel);
    // The normal is worked out from the location found, not from the target. Dividing by the
    // radius gives it unit length: near (3.54, -3.54) it is about (0.71, -0.71, 0).
    EXPECT_TRUE(frame.getAxialZ().isNear(Point{at.x, at.y, 0} / 5.0, 1e-6))
        << "outward, across the pin's axis";
    expectRightHanded(frame);
}

TEST_F(PlanePositionTest, AnEdgeGivesThePlaneSquareToItAtItsPointNearestThePointer) {
    const auto rim = pinPiece(&PinPieces::topRim);
    const Point target{5 / std::numbers::sqrt2, -5 / std::numbers::sqrt2, 10};
    const auto pixel = pixelOf(target);
    UTMPosition frame;
    ASSERT_TRUE(EntitySnapping::getPlanePosition(rim, pixel[0], pixel[1], frame));
    const Point at = frame.getLocation();
    EXPECT_TRUE(at.isNear(target, Pixel)) << at.text();
    // The location is held to the rim and not to the ray under the pixel, because a ray through a
    // rounded pixel generally passes beside a curve.
    EXPECT_NEAR(std::hypot(at.x, at.y), 5.0, 1e-6) << "the frame sits on the rim";
    EXPECT_NEAR(at.z, 10.0, 1e-6);
    // The normal runs along the rim: level, and square to the radius.
    EXPECT_NEAR(frame.getAxialZ().z, 0.0, 1e-6);
    EXPECT_NEAR(frame.getAxialZ().dot(Point{at.x, at.y, 0}), 0.0, 1e-6);
    expectRightHanded(frame);

    // A straight edge of the plate, along x: the plane is square to x where the pointer is.
    const auto& plate = *plate_->geometry();
    // Topology indices start at 1, so the count itself is the last valid one.
    for (std::uint32_t e = 1; e <= plate.count(TopoKind::Edge); ++e) {
        const Point middle = measures::midPoint(plate, TopoId::edge(e));
        // The edge from (20, 0, 2) to (120, 0, 2) is recognised by its middle, (70, 0, 2), which
        // no other edge of the plate shares.
        if (measures::curveKind(plate, e) != CurveKind::Line || std::abs(middle.y) > Exact ||
            std::abs(middle.z - 2) > Exact || std::abs(middle.x - 70) > Exact) {
            continue;
        }
        // A point away from the middle at x = 70, so that an answer at the edge's midpoint would
        // fail.
        const auto along = pixelOf({45, 0, 2});
        ASSERT_TRUE(EntitySnapping::getPlanePosition(topoReference(plate_->key(TopoId::edge(e))), along[0],
                                                     along[1], frame));
        EXPECT_TRUE(frame.getLocation().isNear({45, 0, 2}, Pixel)) << frame.getLocation().text();
        // Either sense along the edge is accepted.
        EXPECT_NEAR(std::abs(frame.getAxialZ().x), 1.0, Exact);
        return;
    }
    FAIL() << "the plate has no edge along x at its front top";
}

TEST_F(PlanePositionTest, AVertexGivesTheLevelPlaneThroughIt) {
    const auto& plate = *plate_->geometry();
    // The origin is no corner of the plate, the nearest being (20, 0, 0), so the pixel cannot be
    // what places the frame.
    const auto pixel = pixelOf({0, 0, 0});
    for (std::uint32_t v = 1; v <= plate.count(TopoKind::Vertex); ++v) {
        UTMPosition frame;
        ASSERT_TRUE(EntitySnapping::getPlanePosition(topoReference(plate_->key(TopoId::vertex(v))), pixel[0],
                                                     pixel[1], frame));
        EXPECT_TRUE(frame.getLocation().isNear(measures::vertexLocation(plate, v), Exact))
            << "wherever the pointer is";
        EXPECT_TRUE(frame.getAxialX().isNear({1, 0, 0}, Exact));
        EXPECT_TRUE(frame.getAxialZ().isNear({0, 0, 1}, Exact));
    }
}

TEST_F(PlanePositionTest, OtherReferencesAndPiecesGoneGiveNoPlaneAndLeaveThePositionAlone) {
    // A turned and shifted frame, so that a reset to the identity would show in the matrix as
    // well.
    UTMPosition frame(0.3, 0.2, 0.1);
    frame.setLocation(1, 2, 3);
    const Matrix4 before = frame.getMatrix4();
    // The pixel is over the plate's top face, so a refusal comes from the reference and not from a
    // pointer that misses.
    const auto pixel = pixelOf({60, 20, 2});
    const auto wholeBody = topoReference(plate_->key(TopoId::body()));
    for (const EntityReference& reference :
         {EntityReference(), nodeReference(1, 1), elementReference(1, 1, 2), wholeBody}) {
        EXPECT_FALSE(EntitySnapping::getPlanePosition(reference, pixel[0], pixel[1], frame));
    }
    // Made before the removal, because plateTop reads the body through `plate_`.
    const auto top = plateTop();
    LiveHost::store().remove(*plate_);
    EXPECT_FALSE(EntitySnapping::getPlanePosition(top, pixel[0], pixel[1], frame));
    EXPECT_EQ(frame.getMatrix4(), before);
}

}  // namespace
}  // namespace host
