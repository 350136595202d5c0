/*
 * Checks the section code against closed formulas: area properties of filled profiles, solids
 * swept from them along an edge, the relation of two segments, and the properties of thin-walled
 * sections. Profiles are lists of loops, where an inner loop cuts a hole; thin-walled sections are
 * lists of straight walls, each with two ends and a thickness. Most tests run a table of cases
 * through one function. Input that has no usable area, direction or connection has to end in
 * std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "host/geometry/bodymeasures.h"
#include "host/geometry/profile.h"
#include "host/geometry/shapebuilder.h"

namespace host {
namespace {

constexpr double Pi = std::numbers::pi;

// Lists the corners counterclockwise when x0 < x1 and y0 < y1. Outer and inner rectangles are
// wound alike here, so winding is not what marks a hole.
ProfileLoop rectangle(double x0, double y0, double x1, double y1) {
    return ProfileLoop::polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

TEST(Profile, AreaPropertiesOfCommonSections) {
    struct Case {
        const char* name;
        std::vector<ProfileLoop> loops;
        // The moments are taken about the centroid, not the origin: the first rectangle gives 10 x
        // 20^3 / 12, where about its lower edge it would be 10 x 20^3 / 3.
        double area, cx, cy, ixx, iyy, ixy;
    };
    // Hollow sections are the outer shape less the inner one. For the box section, 10 x 20 around
    // 8 x 18, the area is 200 - 144 = 56 and ixx is (80000 - 46656) / 12, about 2778.7.
    const Case cases[] = {
        {"rectangle", {rectangle(0, 0, 10, 20)}, 200, 5, 10, 10 * 8000 / 12.0, 20 * 1000 / 12.0, 0},
        {"rod", {ProfileLoop::circle({1, 2}, 5)}, 25 * Pi, 1, 2, Pi * 625 / 4, Pi * 625 / 4, 0},
        {"tube",
         {ProfileLoop::circle({0, 0}, 5), ProfileLoop::circle({0, 0}, 4)},
         9 * Pi,
         0,
         0,
         Pi * (625 - 256) / 4,
         Pi * (625 - 256) / 4,
         0},
        {"box section",
         {rectangle(-5, -10, 5, 10), rectangle(-4, -9, 4, 9)},
         200 - 144,
         0,
         0,
         (10 * 8000 - 8 * 5832) / 12.0,
         (20 * 1000 - 18 * 512) / 12.0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AreaProperties p = areaProperties(c.loops);
        EXPECT_NEAR(p.area, c.area, 1e-6);
        EXPECT_NEAR(p.centroid.x, c.cx, 1e-6);
        EXPECT_NEAR(p.centroid.y, c.cy, 1e-6);
        // The tolerance grows with the moment, as these values run into thousands. The product
        // moment is zero in all cases, so it needs a fixed one.
        EXPECT_NEAR(p.ixx, c.ixx, 1e-6 * c.ixx);
        EXPECT_NEAR(p.iyy, c.iyy, 1e-6 * c.iyy);
        EXPECT_NEAR(p.ixy, c.ixy, 1e-6);
        // The principal moments come sorted, the larger first.
        EXPECT_GE(p.i1, p.i2);
    }
}

TEST(Profile, AnAngleHasItsPrincipalAxesOnTheDiagonals) {
    const auto p =
        areaProperties({ProfileLoop::polygon({{0, 0}, {10, 0}, {10, 1}, {1, 1}, {1, 10}, {0, 10}})});
    EXPECT_NEAR(p.area, 19, 1e-9);
    // The lower leg has area 10 with its middle at x = 5, the rest of the upright leg area 9 at x
    // = 0.5: (50 + 4.5) / 19, about 2.87.
    EXPECT_NEAR(p.centroid.x, 54.5 / 19, 1e-9);
    EXPECT_NEAR(p.ixx, p.iyy, 1e-9);
    // Seen from the centroid, the legs reach into the quadrants where x and y differ in sign,
    // which makes the product moment negative. With ixx equal to iyy the principal axes then lie
    // at 45 degrees.
    EXPECT_LT(p.ixy, 0.0);
    EXPECT_NEAR(p.principalAngle, Pi / 4, 1e-9);
    // Turning the axes does not change the sum of the two moments, so this holds for any section.
    EXPECT_NEAR(p.i1 + p.i2, p.ixx + p.iyy, 1e-9);
    EXPECT_EQ(p.extent, Box3::of({0, 0, 0}, {10, 10, 0}));
}

TEST(Profile, BadProfilesAreRefused) {
    // No loops, too few corners, corners on one line and corners at one point all lack an area to
    // divide by.
    EXPECT_THROW(areaProperties({}), std::invalid_argument);
    EXPECT_THROW(areaProperties({ProfileLoop::polygon({{0, 0}, {1, 0}})}), std::invalid_argument);
    EXPECT_THROW(areaProperties({ProfileLoop::polygon({{0, 0}, {1, 0}, {2, 0}})}), std::invalid_argument);
    EXPECT_THROW(areaProperties({ProfileLoop::polygon({{1, 1}, {1, 1}, {1, 1}})}), std::invalid_argument);
    // The radius is a valid positive number, but its square is below the smallest double and
    // becomes 0, so the area vanishes.
    EXPECT_THROW(areaProperties({ProfileLoop::circle({0, 0}, 1e-300)}), std::invalid_argument);
}

TEST(Profile, SweepsAlongAnEdge) {
    const auto path = ShapeBuilder::line({0, 0, 0}, {0, 0, 10});
    const auto square = std::vector{rectangle(-1, -1, 1, 1)};
    struct Case {
        const char* name;
        std::vector<ProfileLoop> loops;
        // Holds the direction of the profile's x axis, the scale reached at the end of the path,
        // and a shift within the profile's plane.
        SweepPlacement placement;
        double volume;
        Box3 box;
    };
    // The square has area 4 and the path is 10 long, which gives 40. Tapered to half, the end area
    // is 1 and the volume is 10 / 3 x (4 + 1 + sqrt(4 x 1)), about 23.3; its box stays that of the
    // full-size start. A shift of 3 moves x from -1..1 to 2..4.
    const Case cases[] = {
        {"prism", square, {}, 40, Box3::of({-1, -1, 0}, {1, 1, 10})},
        {"shifted", square, {{1, 0, 0}, 1.0, {3, 0}}, 40, Box3::of({2, -1, 0}, {4, 1, 10})},
        {"tapered", square, {{1, 0, 0}, 0.5, {}}, 10.0 / 3 * (4 + 1 + 2), Box3::of({-1, -1, 0}, {1, 1, 10})},
        {"tube",
         {ProfileLoop::circle({0, 0}, 2), ProfileLoop::circle({0, 0}, 1)},
         {},
         30 * Pi,
         Box3::of({-2, -2, 0}, {2, 2, 10})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SweepResult swept = sweepProfile(c.loops, *path, 1, c.placement);
        ASSERT_TRUE(swept.body);
        EXPECT_FALSE(swept.selfIntersecting);
        EXPECT_EQ(swept.body->kind(), BodyKind::Solid);
        // The volume may be off by a thousandth of itself, while the box corners below have to fit
        // to 1e-6.
        EXPECT_NEAR(measures::volume(*swept.body), c.volume, 1e-3 * c.volume);
        EXPECT_TRUE(measures::boundingBox(*swept.body).min.isNear(c.box.min, 1e-6))
            << measures::boundingBox(*swept.body).min.text();
        EXPECT_TRUE(measures::boundingBox(*swept.body).max.isNear(c.box.max, 1e-6))
            << measures::boundingBox(*swept.body).max.text();
    }
    // The path runs along z, so an x axis along z has no part left across the path to orient the
    // profile by.
    EXPECT_THROW(sweepProfile(square, *path, 1, {{0, 0, 1}, 1.0, {}}), std::invalid_argument)
        << "x along the path";
    // A scale of 0 would shrink the end of the sweep to a point.
    EXPECT_THROW(sweepProfile(square, *path, 1, {{1, 0, 0}, 0.0, {}}), std::invalid_argument);
    // Loops the kernel cannot draw at all.
    const auto speck = std::vector{rectangle(-1e-300, -1e-300, 1e-300, 1e-300)};
    EXPECT_THROW(sweepProfile(speck, *path, 1, {}), std::invalid_argument) << "a speck";
    EXPECT_THROW(sweepProfile({ProfileLoop::polygon({{1, 1}, {1, 1}, {1, 1}})}, *path, 1, {}),
                 std::invalid_argument)
        << "corners at one point";
}

TEST(Profile, SegmentRelations) {
    struct Case {
        Point2 a, b, c, d;
        // 0 for no common point, 1 for a crossing inside both segments, 2 for touching ends or
        // overlap.
        int relation;
    };
    const Case cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, 1},  // crossing
        {{0, 0}, {1, 1}, {2, 0}, {3, 1}, 0},  // apart
        {{0, 0}, {2, 0}, {1, 0}, {1, 1}, 2},  // an end on the other
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, 2},  // collinear overlap
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, 0},  // collinear, apart
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, 0},  // parallel
    };
    for (const auto& c : cases) {
        EXPECT_EQ(segmentRelation(c.a, c.b, c.c, c.d), c.relation);
        // Swapping the two segments must not change the answer, which matters for the case where
        // the end of one lies within the other.
        EXPECT_EQ(segmentRelation(c.c, c.d, c.a, c.b), c.relation);
    }
}

}  // namespace
}  // namespace host

namespace host {
namespace {

TEST(ThinWalled, ShearCentresAndTorsionOfOpenSections) {
    // Thin against walls several units long. Areas are length times t, and an open wall's torsion
    // share is length x t^3 / 3.
    const double t = 0.1;
    struct Case {
        const char* name;
        std::vector<Wall> walls;
        double area, torsion, ixx;
        // Given in the same coordinates as the walls, not relative to the centroid.
        Point2 shearCentre;
    };
    // Walls join where their end points coincide. The channel is 20 long in all, so its area is
    // 2.0 and its torsion 20 x 0.001 / 3. Its ixx is the web's 8.33 plus 25 from the flanges,
    // whose own t^3 terms are left out. The shear centre lies 3 x 25 / (10 + 30) = 1.875 behind
    // the web, hence the negative x.
    const Case cases[] = {
        // A channel 10 deep with 5 wide flanges: its shear centre lies 3 b^2 / (h + 6 b) behind the web.
        {"channel",
         {{{0, -5}, {0, 5}, t}, {{0, 5}, {5, 5}, t}, {{0, -5}, {5, -5}, t}},
         2.0,
         20 * t * t * t / 3,
         t * 1000 / 12 + 2 * 5 * t * 25,
         {-75.0 / 40.0, 0}},
        // An I beam's flanges join its web at their middles; it is symmetric both ways.
        {"I beam",
         {{{0, -5}, {0, 5}, t},
          {{-3, 5}, {0, 5}, t},
          {{0, 5}, {3, 5}, t},
          {{-3, -5}, {0, -5}, t},
          {{0, -5}, {3, -5}, t}},
         2.2,
         22 * t * t * t / 3,
         t * 1000 / 12 + 2 * 6 * t * 25,
         {0, 0}},
        // An angle's legs carry their shear along themselves: its shear centre is the corner.
        {"angle", {{{0, 0}, {10, 0}, t}, {{0, 0}, {0, 10}, t}}, 2.0, 20 * t * t * t / 3, 0, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ThinWalledProperties p = thinWalledProperties(c.walls);
        EXPECT_NEAR(p.area, c.area, 1e-12);
        EXPECT_NEAR(p.torsion, c.torsion, 1e-12);
        // The angle's ixx is set to 0 to mean that it has no expected value; the other cases are
        // compared.
        if (c.ixx > 0) {
            EXPECT_NEAR(p.ixx, c.ixx, 1e-9);
        }
        EXPECT_NEAR(p.shearCentre.x, c.shearCentre.x, 1e-9);
        EXPECT_NEAR(p.shearCentre.y, c.shearCentre.y, 1e-9);
    }
}

TEST(ThinWalled, ClosedCellsTwistByTheirShearFlow) {
    const double t = 0.5;
    const std::vector<Wall> tube = {
        {{0, 0}, {10, 0}, t}, {{10, 0}, {10, 10}, t}, {{10, 10}, {0, 10}, t}, {{0, 10}, {0, 0}, t}};
    const ThinWalledProperties box = thinWalledProperties(tube);
    // The cell encloses 100 and its perimeter over thickness is 40 / 0.5 = 80, so the torsion is 4
    // x 100^2 / 80 = 500. The walls of the cell add no open share of L x t^3 / 3 on top.
    EXPECT_NEAR(box.torsion, 4 * 100.0 * 100.0 / (40 / t), 1e-9) << "Bredt's formula";
    EXPECT_NEAR(box.shearCentre.x, 5, 1e-9);
    EXPECT_NEAR(box.shearCentre.y, 5, 1e-9);
    // The same cell walked the other way round, with a fin: the fin adds its open share.
    std::vector<Wall> finned = {{{0, 0}, {0, 10}, t},
                                {{0, 10}, {10, 10}, t},
                                {{10, 10}, {10, 0}, t},
                                {{10, 0}, {0, 0}, t},
                                {{10, 5}, {15, 5}, t}};
    // The fin starts in the middle of a side, so that side is cut at (10, 5) to give all three
    // walls a common end point. The second half is added last, after the fin, so the cell's walls
    // do not follow one another in the list.
    finned[2] = {{10, 10}, {10, 5}, t};
    finned.push_back({{10, 5}, {10, 0}, t});
    const ThinWalledProperties fin = thinWalledProperties(finned);
    // The fin is 5 long and 0.5 thick and adds 5 x 0.125 / 3, about 0.208, to the cell's 500.
    EXPECT_NEAR(fin.torsion, box.torsion + 5 * t * t * t / 3, 1e-9);
    // Only y follows from symmetry; the fin breaks the symmetry in x, so that coordinate is not
    // checked.
    EXPECT_NEAR(fin.shearCentre.y, 5, 1e-9) << "symmetric about y = 5";
}

TEST(ThinWalled, SectionsItCannotMeasureAreRefused) {
    // A box divided by a middle wall into two cells.
    const std::vector<Wall> twoCells = {{{0, 0}, {5, 0}, 1},    {{5, 0}, {10, 0}, 1},  {{10, 0}, {10, 10}, 1},
                                        {{10, 10}, {5, 10}, 1}, {{5, 10}, {0, 10}, 1}, {{0, 10}, {0, 0}, 1},
                                        {{5, 0}, {5, 10}, 1}};
    EXPECT_THROW(thinWalledProperties(twoCells), std::invalid_argument);
    // Two walls without a common end point do not make one section.
    EXPECT_THROW(thinWalledProperties({{{0, 0}, {1, 0}, 1}, {{5, 5}, {6, 5}, 1}}), std::invalid_argument);
    // A wall needs a thickness above 0 and a length above 0, and a section needs at least one
    // wall.
    EXPECT_THROW(thinWalledProperties({{{0, 0}, {1, 0}, 0}}), std::invalid_argument);
    EXPECT_THROW(thinWalledProperties({{{0, 0}, {0, 0}, 1}}), std::invalid_argument);
    EXPECT_THROW(thinWalledProperties({}), std::invalid_argument);
}

}  // namespace
}  // namespace host
