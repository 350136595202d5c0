// The axis a joint is placed on when the user leaves it to the tool: what the geometry kernel tells
// of each picked piece, how one side's pieces agree, and the axis two sides give, over pins, plates
// and their pieces.

#include "plugins/modelingplugin/bizlogic/joints/jointaxis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "host/geometry/bodymeasures.h"
#include "host/geometry/bodyqueries.h"
#include "host/geometry/geombodyobject.h"
#include "host/workbench/workbench.h"
#include "tests/geometry/pinpieces.h"
#include "tests/geometry/required.h"

namespace jointtest {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using Point = Zyn::ZynDouble3DPoint;
using Side = host::EntityReferenceSequence;

// Unit lengths, the cap's normal, frame axes and angles are held to this bound; points measured
// from the geometry get the looser 1e-6.
constexpr double Exact = 1e-9;
// The expected points below are written as plain numbers that follow from these two: the middle of
// a lateral face lies at half the height, 5 above the base, and the top rim at 10. Changing either
// constant means working those numbers out again.
constexpr double Radius = 5.0;
constexpr double Height = 10.0;

// A pin: the lateral face, the top rim and the top cap of a cylinder.
struct Pin {
    host::BenchPart part;

    host::EntityReference lateral() const { return part.face(pieces().lateral.index); }
    host::EntityReference cap() const { return part.face(pieces().cap.index); }
    host::EntityReference topRim() const { return part.edge(pieces().topRim.index); }

  private:
    // Looked up from the part's geometry on each call, so a Pin stores no face or edge index of
    // its own.
    host::PinPieces pieces() const { return host::pinPieces(*part.body->geometry()); }
};

// The face of a part whose outward normal is `normal`.
host::EntityReference facing(const host::BenchPart& part, const Point& normal) {
    // The face is found by its normal, so the tests don't depend on how a plate's faces are
    // numbered.
    const auto face = host::queries::faceFacing(*part.body->geometry(), normal);
    if (!face) {
        // An ASSERT macro needs a function that returns void, so this helper throws to fail the
        // test that called it.
        throw std::logic_error("the part has no face the test needs");
    }
    return part.face(face->index);
}

class JointAxisTest : public ::testing::Test {
  protected:
    Pin pin(const std::string& name, const Point& base) {
        return Pin{bench.addCylinder(name, {Radius, Height}, base)};
    }

    host::Workbench bench;
};

void expectAxis(const modeling::JointAxis& axis, const Point& location, const Point& direction) {
    // The location is compared as a point, so an axis along the right line but placed elsewhere on
    // it fails.
    EXPECT_TRUE(axis.location.isNear(location, 1e-6)) << axis.location.text() << " not " << location.text();
    // A direction and its opposite are one axis.
    const double along = axis.direction.dot(direction);
    // The product reaches 1 only for an expected direction of unit length, which is why the cases
    // divide theirs by its length.
    EXPECT_NEAR(std::abs(along), 1.0, 1e-6) << axis.direction.text() << " not along " << direction.text();
    // The product alone is not enough: a vector of length 2 at 60 degrees to the expected one also
    // gives 1.
    EXPECT_NEAR(axis.direction.length(), 1.0, Exact);
}

TEST_F(JointAxisTest, EachPieceOffersItsShape) {
    const Pin a = pin("A", {0, 0, 0});
    const auto plate = bench.addPlate("Plate", {20, 20, 2}, {0, 0, 48});
    struct Case {
        host::EntityReference piece;
        modeling::AxisFeatureKind kind;
        Point point;
    };
    // About 7.07: half the diagonal of the 10 by 10 square around the pin's cross-section, which
    // is more than its radius.
    const double halfAcross = Radius * std::numbers::sqrt2;
    // A pin is placed by the centre of its base and a plate by its lowest corner. The 20 by 20 by
    // 2 plate at (0, 0, 48) therefore has the middle of its top face at (10, 10, 50).
    const std::vector<Case> cases{
        {a.lateral(), modeling::AxisFeatureKind::Axis, {0, 0, 5}},
        {a.topRim(), modeling::AxisFeatureKind::Axis, {0, 0, 10}},
        {a.cap(), modeling::AxisFeatureKind::Plane, {0, 0, 10}},
        {plate.topFace(), modeling::AxisFeatureKind::Plane, {10, 10, 50}},
        {plate.vertex(1), modeling::AxisFeatureKind::Point,
         host::measures::vertexLocation(*plate.body->geometry(), 1)},
    };
    for (const Case& c : cases) {
        const auto feature = host::required(modeling::axisFeatureOf(c.piece));
        EXPECT_EQ(feature.kind, c.kind);
        EXPECT_TRUE(feature.point.isNear(c.point, 1e-6)) << feature.point.text() << " not " << c.point.text();
    }
    EXPECT_NEAR(host::required(modeling::axisFeatureOf(a.lateral())).size, halfAcross, 1e-6)
        << "half the pin's width across its axis";
    EXPECT_TRUE(host::required(modeling::axisFeatureOf(a.cap())).direction.isNear({0, 0, 1}, Exact));
    // A whole body and a null reference offer no feature, so a caller must test the result before
    // using it.
    EXPECT_FALSE(modeling::axisFeatureOf(a.part.bodyRef()).has_value());
    EXPECT_FALSE(modeling::axisFeatureOf(host::EntityReference()).has_value());
}

TEST_F(JointAxisTest, ParallelAndCoaxialMeetTheirTolerances) {
    const double degree = std::numbers::pi / 180.0;
    // Neither the sense nor the length of the vectors counts.
    EXPECT_TRUE(modeling::areParallel({0, 0, 1}, {0, 0, -2}));
    // The limit lies just under one degree: 0.99 degrees still passes, a full degree does not.
    EXPECT_TRUE(modeling::areParallel({0, 0, 1}, {std::sin(0.99 * degree), 0, std::cos(0.99 * degree)}));
    EXPECT_FALSE(modeling::areParallel({0, 0, 1}, {std::sin(degree), 0, std::cos(degree)}));
    EXPECT_TRUE(modeling::areParallel({0, 0, 0}, {1, 0, 0})) << "no direction is parallel to every one";

    // An axis along z through the origin, against which the next three are measured with a
    // tolerance of 0.1.
    const modeling::AxisFeature a{{0, 0, 0}, {0, 0, 1}, 1.0, modeling::AxisFeatureKind::Axis};
    EXPECT_TRUE(
        modeling::areCoaxial(a, {{0.09, 0, 7}, {0, 0, -1}, 1.0, modeling::AxisFeatureKind::Axis}, 0.1));
    // Only the distance across the axis counts: 0.09 passed above despite a shift of 7 along the
    // axis and a reversed direction, while 0.11 is too far.
    EXPECT_FALSE(
        modeling::areCoaxial(a, {{0.11, 0, 7}, {0, 0, 1}, 1.0, modeling::AxisFeatureKind::Axis}, 0.1));
    // The point lies on the axis here, so it is the direction alone that fails.
    EXPECT_FALSE(modeling::areCoaxial(a, {{0, 0, 7}, {1, 0, 0}, 1.0, modeling::AxisFeatureKind::Axis}, 0.1));
}

TEST_F(JointAxisTest, ASideAgreesOnOneAxisAndSquarePlanes) {
    const Pin a = pin("A", {0, 0, 0});
    const Pin far = pin("Far", {50, 0, 0});
    const auto plate = bench.addPlate("Plate", {20, 20, 2}, {0, 0, 48});
    const auto front = facing(bench.addPlate("Front", {20, 2, 20}, {0, -30, 0}), {0, -1, 0});

    // The cap is square to the pin's axis; the plate's top too, wherever it lies.
    EXPECT_TRUE(modeling::sideAxisFeature(Side{a.lateral(), a.cap(), plate.topFace()}).consistent);
    // A plane listed first gives way to the axis.
    const auto planeFirst = modeling::sideAxisFeature(Side{front, a.lateral()});
    // The order of the picks matters. This face runs along the pin, and listed after the pin it
    // breaks the agreement, as the case "a pin with a plane along it" in the next test relies on.
    EXPECT_TRUE(planeFirst.consistent);
    EXPECT_EQ(planeFirst.feature.kind, modeling::AxisFeatureKind::Axis);
    // Two pins apart, or a plane along the axis, do not agree.
    EXPECT_FALSE(modeling::sideAxisFeature(Side{a.lateral(), far.lateral()}).consistent);
    // Whatever the numbering, at most two of three different faces of a box can be square to the
    // pin, so at least one of these runs along it.
    const auto side = bench.addPlate("Side", {2, 20, 20}, {30, 0, 0});
    EXPECT_FALSE(
        modeling::sideAxisFeature(Side{a.lateral(), side.face(1), side.face(2), side.face(3)}).consistent);

    const auto empty = modeling::sideAxisFeature(Side{});
    // A side without picks is no error: it reports that it agrees on nothing, with its centroid at
    // the origin.
    EXPECT_FALSE(empty.consistent);
    EXPECT_EQ(empty.feature.kind, modeling::AxisFeatureKind::Box);
    EXPECT_EQ(empty.centroid, Point{});
}

TEST_F(JointAxisTest, TwoSidesGiveTheAxisTheyAgreeOnElseTheLineBetweenThem) {
    // The middles of the lateral faces give most of the numbers below: Lower (0, 0, 5), Upper (0,
    // 0, 35), Beside (30, 0, 35), Far (50, 0, 5) and FarUpper (-50, 0, 35).
    const Pin lower = pin("Lower", {0, 0, 0});
    const Pin upper = pin("Upper", {0, 0, 30});
    const Pin beside = pin("Beside", {30, 0, 30});
    const Pin far = pin("Far", {50, 0, 0});
    const Pin farUpper = pin("FarUpper", {-50, 0, 30});
    const auto plate = bench.addPlate("Plate", {20, 20, 2}, {0, 0, 48});
    const auto base = bench.addPlate("Base", {20, 20, 2}, {0, 0, -20});
    const Point v = host::measures::vertexLocation(*plate.body->geometry(), 1);
    const auto front = facing(bench.addPlate("Front", {20, 2, 20}, {0, -30, 0}), {0, -1, 0});
    // Each part of the unit vector along (30, 0, 30), the line from Lower to Beside.
    const double diagonal = 1 / std::numbers::sqrt2;

    struct Case {
        const char* what;
        Side side1;
        Side side2;
        // Halfway between the two sides' centroids, a centroid being the mean of the side's
        // feature points. With the plane along the pin, side 1 gives the mean of (0, 0, 5) and
        // (10, -30, 10), which is (5, -15, 7.5); side 2 gives (0, 0, 40); halfway lies (2.5, -7.5,
        // 23.75).
        Point location;
        // A shared or single agreed direction comes first, then that of a coaxial pair across the
        // sides, then the line between the centroids. Where that line has no length, as with one
        // vertex on both sides or no picks, the direction is x.
        Point direction;
    };
    const std::vector<Case> cases{
        {"coaxial pins", {lower.lateral()}, {upper.lateral()}, {0, 0, 20}, {0, 0, 1}},
        {"coaxial rims", {lower.topRim()}, {upper.topRim()}, {0, 0, 25}, {0, 0, 1}},
        {"parallel pins apart", {lower.lateral()}, {beside.lateral()}, {15, 0, 20}, {diagonal, 0, diagonal}},
        {"a pin and a vertex",
         {lower.lateral(), lower.cap()},
         {plate.vertex(1)},
         (Point{0, 0, 7.5} + v) * 0.5,
         {0, 0, 1}},
        // The plane along the pin ends side 1, which no longer agrees on an axis; side 2 does.
        {"a pin with a plane along it",
         {lower.lateral(), front},
         {upper.topRim(), upper.cap()},
         {2.5, -7.5, 23.75},
         {0, 0, 1}},
        {"a coaxial pair among disagreeing pins",
         {lower.lateral(), far.lateral()},
         {beside.lateral(), upper.lateral()},
         (Point{25, 0, 5} + Point{15, 0, 35}) * 0.5,
         {0, 0, 1}},
        {"disagreeing pins without a pair",
         {lower.lateral(), far.lateral()},
         {beside.lateral(), farUpper.lateral()},
         (Point{25, 0, 5} + Point{-10, 0, 35}) * 0.5,
         Point{-35, 0, 30} / std::hypot(35, 30)},
        {"parallel planes", {base.topFace()}, {plate.topFace()}, {10, 10, 16}, {0, 0, 1}},
        {"planes across each other",
         {base.topFace()},
         {front},
         {10, -10, -4},
         Point{0, -40, 28} / std::hypot(40, 28)},
        {"one place on both sides", {plate.vertex(1)}, {plate.vertex(1)}, v, {1, 0, 0}},
        {"nothing picked", {}, {}, {0, 0, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectAxis(modeling::computeJointAxis(c.side1, c.side2), c.location, c.direction);
    }
}

TEST(JointAxisFrame, TheAxisIsTheFramesFirstAxis) {
    struct Case {
        Point direction;
        Point second;
        Point third;
    };
    // Along z the second axis lies across x; along x, across y.
    const std::vector<Case> cases{
        {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {{0, 0, 2}, {0, 1, 0}, {-2, 0, 0}},
    };
    for (const Case& c : cases) {
        const host::Matrix33 frame(modeling::axisFrameFromDirection(c.direction));
        EXPECT_TRUE(frame.x().isNear(c.direction, Exact)) << frame.x().text();
        EXPECT_TRUE(frame.y().isNear(c.second, Exact)) << frame.y().text();
        EXPECT_TRUE(frame.z().isNear(c.third, Exact)) << frame.z().text();
    }
    // A joint along z is turned by (-pi/2, pi/2, pi/2).
    host::UTMPosition turned;
    turned.setMatrix3(modeling::axisFrameFromDirection({0, 0, 1}));
    const auto angles = turned.getEulerAngle();
    EXPECT_NEAR(angles.alpha, -std::numbers::pi / 2, Exact);
    EXPECT_NEAR(angles.beta, std::numbers::pi / 2, Exact);
    EXPECT_NEAR(angles.gamma, std::numbers::pi / 2, Exact);
    // A zero direction has no frame of its own and gives the identity, so the caller still gets a
    // proper rotation.
    EXPECT_EQ(modeling::axisFrameFromDirection({0, 0, 0}), (host::Matrix3{1, 0, 0, 0, 1, 0, 0, 0, 1}));
}

}  // namespace
}  // namespace jointtest
