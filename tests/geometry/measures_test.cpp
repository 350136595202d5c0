#include <gtest/gtest.h>

#include <numbers>

#include "host/api/geometry/shapebuilder.h"

namespace host {
namespace {

constexpr double kTol = 1e-9;

TEST(Measures, PlateFacesHaveOutwardNormalsAndMiddles) {
    const auto plate = ShapeBuilder::plate({100, 50, 2});
    struct Case {
        Zyn::ZynDouble3DPoint normal;
        Zyn::ZynDouble3DPoint middle;
        double area;
    };
    const Case cases[] = {
        {{0, 0, 1}, {50, 25, 2}, 5000}, {{0, 0, -1}, {50, 25, 0}, 5000}, {{1, 0, 0}, {100, 25, 1}, 100},
        {{-1, 0, 0}, {0, 25, 1}, 100},  {{0, 1, 0}, {50, 50, 1}, 200},   {{0, -1, 0}, {50, 0, 1}, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.normal.text());
        const auto face = plate->faceFacing(c.normal);
        ASSERT_TRUE(face.has_value());
        EXPECT_TRUE(plate->isPlanar(face->index));
        EXPECT_TRUE(plate->normal(face->index).isNear(c.normal, kTol));
        EXPECT_TRUE(plate->midPoint(*face).isNear(c.middle, kTol)) << plate->midPoint(*face).text();
        EXPECT_NEAR(plate->area(face->index), c.area, 1e-6);
        const auto plane = plate->plane(face->index);
        ASSERT_TRUE(plane.has_value());
        EXPECT_NEAR((plane->origin - c.middle).dot(c.normal), 0.0, kTol);
    }
    EXPECT_FALSE(plate->faceFacing({1, 1, 0}).has_value());
}

TEST(Measures, BoxesAreTight) {
    const auto block = ShapeBuilder::block({10, 20, 30}, {1, 2, 3});
    EXPECT_EQ(block->boundingBox(), Box3::of({1, 2, 3}, {11, 22, 33}));
    const auto top = *block->faceFacing({0, 0, 1});
    EXPECT_EQ(block->boundingBox(top), Box3::of({1, 2, 33}, {11, 22, 33}));
    const auto cylinder = ShapeBuilder::cylinder({5, 10}, {0, 0, 1});
    const Box3 box = cylinder->boundingBox();
    EXPECT_TRUE(box.min.isNear({-5, -5, 1}, 1e-6)) << box.min.text();
    EXPECT_TRUE(box.max.isNear({5, 5, 11}, 1e-6)) << box.max.text();
}

TEST(Measures, SizesOfBodies) {
    EXPECT_NEAR(ShapeBuilder::plate({100, 50, 2})->volume(), 10000, 1e-6);
    EXPECT_NEAR(ShapeBuilder::cylinder({5, 10})->volume(), std::numbers::pi * 250, 1e-6);
    EXPECT_NEAR(ShapeBuilder::sheet({100, 50})->area(), 5000, 1e-6);
    EXPECT_EQ(ShapeBuilder::sheet({100, 50})->volume(), 0.0);
    const auto line = ShapeBuilder::line({0, 0, 0}, {3, 4, 0});
    EXPECT_NEAR(line->length(1), 5.0, kTol);
    EXPECT_TRUE(line->midPoint(TopoId::edge(1)).isNear({1.5, 2, 0}, kTol));
    EXPECT_TRUE(line->midPoint(TopoId::body()).isNear({1.5, 2, 0}, kTol));
}

TEST(Measures, CylinderAxesAndCurvedFaces) {
    const auto cylinder = ShapeBuilder::cylinder({5, 10}, {1, 2, 3});
    std::uint32_t lateral = 0;
    for (std::uint32_t f = 1; f <= cylinder->count(TopoKind::Face); ++f) {
        if (cylinder->surfaceKind(f) == SurfaceKind::Cylinder) {
            lateral = f;
        }
    }
    ASSERT_NE(lateral, 0U);
    EXPECT_FALSE(cylinder->isPlanar(lateral));
    const auto axis = cylinder->axis(TopoId::face(lateral));
    ASSERT_TRUE(axis.has_value());
    EXPECT_TRUE(axis->origin.isNear({1, 2, 3}, kTol)) << axis->origin.text();
    EXPECT_TRUE(axis->direction.isNear({0, 0, 1}, kTol));
    EXPECT_NEAR(axis->radius, 5, kTol);
    EXPECT_NEAR(axis->length, 10, kTol);
    EXPECT_NEAR(cylinder->area(lateral), 2 * std::numbers::pi * 5 * 10, 1e-6);

    // The middle of a curved face lies on the face, and the normal there points away from the axis.
    const Zyn::ZynDouble3DPoint mid = cylinder->midPoint(TopoId::face(lateral));
    const Zyn::ZynDouble3DPoint radial{mid.x - 1, mid.y - 2, 0};
    EXPECT_NEAR(radial.length(), 5, 1e-6);
    EXPECT_NEAR(mid.z, 8, 1e-6);
    EXPECT_TRUE(cylinder->normal(lateral).isNear(radial.normalized(), 1e-6));

    for (std::uint32_t e = 1; e <= cylinder->count(TopoKind::Edge); ++e) {
        if (cylinder->curveKind(e) == CurveKind::Circle) {
            const auto circle = cylinder->axis(TopoId::edge(e));
            ASSERT_TRUE(circle.has_value());
            EXPECT_NEAR(circle->radius, 5, kTol);
            EXPECT_TRUE(circle->direction.cross({0, 0, 1}).length() < kTol);
        }
    }
    EXPECT_FALSE(ShapeBuilder::plate({1, 1, 1})->axis(TopoId::body()).has_value());
}

TEST(Measures, TangentsFollowTheEdge) {
    const auto line = ShapeBuilder::line({0, 0, 0}, {10, 0, 0});
    EXPECT_TRUE(line->tangentNear(1, {4, 3, 0}).isNear({1, 0, 0}, kTol));
    const auto turned = line->reversed(TopoId::edge(1));
    EXPECT_TRUE(turned->tangentNear(1, {4, 3, 0}).isNear({-1, 0, 0}, kTol));
}

}  // namespace
}  // namespace host
