/*
 * Checks normals, middles, areas, boxes, volumes, axes and tangents of simple bodies against
 * values known from their dimensions. Bodies come from ShapeBuilder and are measured directly,
 * with no live host or store. A test usually finds a piece first, by the direction it faces or by
 * its surface kind, and then passes the piece's index or TopoId to the measures. Indices run from
 * 1 to the body's count of that kind.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "host/geometry/bodybuilders.h"
#include "host/geometry/bodymeasures.h"
#include "host/geometry/bodyqueries.h"
#include "host/geometry/shapebuilder.h"

namespace host {
namespace {

// For results that should be exact up to rounding. Curved boxes, areas and volumes are compared
// more loosely, at 1e-6.
constexpr double Tol = 1e-9;

TEST(Measures, PlateFacesHaveOutwardNormalsAndMiddles) {
    const auto plate = ShapeBuilder::plate({100, 50, 2});
    struct Case {
        Zyn::ZynDouble3DPoint normal;
        Zyn::ZynDouble3DPoint middle;
        double area;
    };
    // Each area is the product of the two sides that the normal does not run along: 100 x 50 =
    // 5000, 50 x 2 = 100 and 100 x 2 = 200.
    const Case cases[] = {
        {{0, 0, 1}, {50, 25, 2}, 5000}, {{0, 0, -1}, {50, 25, 0}, 5000}, {{1, 0, 0}, {100, 25, 1}, 100},
        {{-1, 0, 0}, {0, 25, 1}, 100},  {{0, 1, 0}, {50, 50, 1}, 200},   {{0, -1, 0}, {50, 0, 1}, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.normal.text());
        const auto face = queries::faceFacing(*plate, c.normal);
        ASSERT_TRUE(face.has_value());
        EXPECT_TRUE(measures::isPlanar(*plate, face->index));
        EXPECT_TRUE(measures::normal(*plate, face->index).isNear(c.normal, Tol));
        EXPECT_TRUE(measures::midPoint(*plate, *face).isNear(c.middle, Tol))
            << measures::midPoint(*plate, *face).text();
        EXPECT_NEAR(measures::area(*plate, face->index), c.area, 1e-6);
        const auto plane = measures::plane(*plate, face->index);
        ASSERT_TRUE(plane.has_value());
        // A plane's origin may be any point on it, so only its distance from the face's middle
        // along the normal is checked.
        EXPECT_NEAR((plane->origin - c.middle).dot(c.normal), 0.0, Tol);
    }
    // No face points along the diagonal, and the nearest one is not offered in its place.
    EXPECT_FALSE(queries::faceFacing(*plate, {1, 1, 0}).has_value());
}

TEST(Measures, BoxesAreTight) {
    const auto block = ShapeBuilder::block({10, 20, 30}, {1, 2, 3});
    EXPECT_EQ(measures::boundingBox(*block), Box3::of({1, 2, 3}, {11, 22, 33}));
    const auto top = *queries::faceFacing(*block, {0, 0, 1});
    EXPECT_EQ(measures::boundingBox(*block, top), Box3::of({1, 2, 33}, {11, 22, 33}));
    // Radius 5 and height 10 with the base centre at z = 1, so the box runs from -5 to 5 across
    // and from 1 to 11 in height.
    const auto cylinder = ShapeBuilder::cylinder({5, 10}, {0, 0, 1});
    const Box3 box = measures::boundingBox(*cylinder);
    EXPECT_TRUE(box.min.isNear({-5, -5, 1}, 1e-6)) << box.min.text();
    EXPECT_TRUE(box.max.isNear({5, 5, 11}, 1e-6)) << box.max.text();
}

TEST(Measures, SizesOfBodies) {
    EXPECT_NEAR(measures::volume(*ShapeBuilder::plate({100, 50, 2})), 10000, 1e-6);
    EXPECT_NEAR(measures::volume(*ShapeBuilder::cylinder({5, 10})), std::numbers::pi * 250, 1e-6);
    EXPECT_NEAR(measures::area(*ShapeBuilder::sheet({100, 50})), 5000, 1e-6);
    // A sheet encloses nothing: its volume is exactly zero, not an error.
    EXPECT_EQ(measures::volume(*ShapeBuilder::sheet({100, 50})), 0.0);
    const auto line = ShapeBuilder::line({0, 0, 0}, {3, 4, 0});
    // A 3-4-5 triangle gives the length. The body's middle equals the edge's, as the line has no
    // other extent.
    EXPECT_NEAR(measures::length(*line, 1), 5.0, Tol);
    EXPECT_TRUE(measures::midPoint(*line, TopoId::edge(1)).isNear({1.5, 2, 0}, Tol));
    EXPECT_TRUE(measures::midPoint(*line, TopoId::body()).isNear({1.5, 2, 0}, Tol));
}

TEST(Measures, CylinderAxesAndCurvedFaces) {
    const auto cylinder = ShapeBuilder::cylinder({5, 10}, {1, 2, 3});
    // Indices start at 1, so 0 can stand for "not found" and is ruled out before use.
    std::uint32_t lateral = 0;
    for (std::uint32_t f = 1; f <= cylinder->count(TopoKind::Face); ++f) {
        if (measures::surfaceKind(*cylinder, f) == SurfaceKind::Cylinder) {
            lateral = f;
        }
    }
    ASSERT_NE(lateral, 0U);
    EXPECT_FALSE(measures::isPlanar(*cylinder, lateral));
    const auto axis = measures::axis(*cylinder, TopoId::face(lateral));
    ASSERT_TRUE(axis.has_value());
    // The axis starts at the centre of the base and its length is the height of the face, so
    // origin, direction and length together give both ends.
    EXPECT_TRUE(axis->origin.isNear({1, 2, 3}, Tol)) << axis->origin.text();
    EXPECT_TRUE(axis->direction.isNear({0, 0, 1}, Tol));
    EXPECT_NEAR(axis->radius, 5, Tol);
    EXPECT_NEAR(axis->length, 10, Tol);
    EXPECT_NEAR(measures::area(*cylinder, lateral), 2 * std::numbers::pi * 5 * 10, 1e-6);

    // The middle of a curved face lies on the face, and the normal there points away from the axis.
    const Zyn::ZynDouble3DPoint mid = measures::midPoint(*cylinder, TopoId::face(lateral));
    // Taking away the axis position (1, 2) leaves the offset from the axis, which has to be 5
    // long. The height is 3 + 10 / 2 = 8.
    const Zyn::ZynDouble3DPoint radial{mid.x - 1, mid.y - 2, 0};
    EXPECT_NEAR(radial.length(), 5, 1e-6);
    EXPECT_NEAR(mid.z, 8, 1e-6);
    EXPECT_TRUE(measures::normal(*cylinder, lateral).isNear(radial.normalized(), 1e-6));

    for (std::uint32_t e = 1; e <= cylinder->count(TopoKind::Edge); ++e) {
        if (measures::curveKind(*cylinder, e) == CurveKind::Circle) {
            const auto circle = measures::axis(*cylinder, TopoId::edge(e));
            ASSERT_TRUE(circle.has_value());
            EXPECT_NEAR(circle->radius, 5, Tol);
            // A circle may run either way round, which turns its axis over. The cross product
            // vanishes for both directions, where isNear would accept one.
            EXPECT_TRUE(circle->direction.cross({0, 0, 1}).length() < Tol);
        }
    }
    EXPECT_FALSE(measures::axis(*ShapeBuilder::plate({1, 1, 1}), TopoId::body()).has_value());
}

// A cone's surface runs along its slanted side: its axis still starts at the base and reaches as far
// as the cone is high, where its radius is the base's.
TEST(Measures, ConeAxisSpansTheConesHeight) {
    const auto cone = ShapeBuilder::cone({6, 2, 8}, {1, 2, 3});
    std::uint32_t lateral = 0;
    for (std::uint32_t f = 1; f <= cone->count(TopoKind::Face); ++f) {
        if (measures::surfaceKind(*cone, f) == SurfaceKind::Cone) {
            lateral = f;
        }
    }
    ASSERT_NE(lateral, 0U);
    const auto axis = measures::axis(*cone, TopoId::face(lateral));
    ASSERT_TRUE(axis.has_value());
    EXPECT_TRUE(axis->direction.isNear({0, 0, 1}, Tol)) << axis->direction.text();
    EXPECT_TRUE(axis->origin.isNear({1, 2, 3}, Tol)) << axis->origin.text();
    // Between radii 6 and 2 over a height of 8 the slanted side is sqrt(16 + 64), about 8.94,
    // long; the axis has to report 8.
    EXPECT_NEAR(axis->length, 8, Tol);
    EXPECT_NEAR(axis->radius, 6, Tol);
    // Equal radii leave no slope and are refused, as is a negative radius.
    EXPECT_THROW((void)ShapeBuilder::cone({6, 6, 8}), std::invalid_argument);
    EXPECT_THROW((void)ShapeBuilder::cone({6, -1, 8}), std::invalid_argument);
}

TEST(Measures, TangentsFollowTheEdge) {
    const auto line = ShapeBuilder::line({0, 0, 0}, {10, 0, 0});
    // The query point lies 3 units off the line, so it only selects a place on the edge. The
    // tangent there has unit length.
    EXPECT_TRUE(measures::tangentNear(*line, 1, {4, 3, 0}).isNear({1, 0, 0}, Tol));
    // Reversing the edge keeps its index and flips the tangent, so callers can rely on the sign to
    // tell the edge's direction.
    const auto turned = builders::reversed(*line, TopoId::edge(1));
    EXPECT_TRUE(measures::tangentNear(*turned, 1, {4, 3, 0}).isNear({-1, 0, 0}, Tol));
}

}  // namespace
}  // namespace host
