/*
 * Checks the queries that locate points, rays, distances and sections on a body, and the builders
 * that turn a body into triangles, grids and points. Pieces are found by geometry first, an edge
 * by its middle and a face by its direction or surface kind, and the index found is then passed to
 * the query under test. Expected values come from the sizes of the shapes, such as a hit at 8 for
 * a ray from z = 10 onto a top at z = 2. Curved shapes get looser limits where straight pieces
 * stand in for the curve.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/geometry/bodybuilders.h"
#include "host/geometry/bodymeasures.h"
#include "host/geometry/bodyqueries.h"
#include "host/geometry/shapebuilder.h"

namespace host {
namespace {

constexpr double Tol = 1e-7;

// Finds an edge by its middle, so that tests need not know the numbering. Edges count from 1,
// which leaves 0 free to mean that none was found.
std::uint32_t edgeThrough(const BodyGeometry& body, const Zyn::ZynDouble3DPoint& middle) {
    for (std::uint32_t e = 1; e <= body.count(TopoKind::Edge); ++e) {
        if (measures::midPoint(body, TopoId::edge(e)).isNear(middle, Tol)) {
            return e;
        }
    }
    return 0;
}

TEST(Queries, NearestPointOnAnEdgeFaceOrBody) {
    const auto plate = ShapeBuilder::plate({100, 50, 2});
    const std::uint32_t frontBottom = edgeThrough(*plate, {50, 0, 0});
    ASSERT_NE(frontBottom, 0U);
    const TopoId top = *queries::faceFacing(*plate, {0, 0, 1});
    struct Case {
        const char* name;
        TopoId piece;
        Zyn::ZynDouble3DPoint query;
        Zyn::ZynDouble3DPoint nearest;
    };
    // No distance is listed, as it follows from query and nearest. Past the end of an edge the
    // answer stops at the end point: from {130, -5, 0} it is {100, 0, 0}, not {130, 0, 0}. From
    // inside the body the nearest point is on the boundary, here the bottom at 0.5 and not the top
    // at 1.5, so the distance is not zero.
    const Case cases[] = {
        {"edge, inside its span", TopoId::edge(frontBottom), {30, -5, -5}, {30, 0, 0}},
        {"edge, past its end", TopoId::edge(frontBottom), {130, -5, 0}, {100, 0, 0}},
        {"face, above it", top, {20, 10, 7}, {20, 10, 2}},
        {"face, outside its bounds", top, {150, 25, 10}, {100, 25, 2}},
        {"body, from inside", TopoId::body(), {50, 25, 0.5}, {50, 25, 0}},
        {"vertex", TopoId::vertex(1), {-1, -1, -1}, measures::vertexLocation(*plate, 1)},
    };
    for (const auto& c : cases) {
        // Names the row in the output when a check in the loop fails.
        SCOPED_TRACE(c.name);
        const NearestPoint n = queries::nearestPoint(*plate, c.piece, c.query);
        EXPECT_TRUE(n.point.isNear(c.nearest, Tol)) << n.point.text();
        EXPECT_NEAR(n.distance, c.query.distanceTo(c.nearest), Tol);
    }
    EXPECT_EQ(queries::nearestPoint(*plate, top, {20, 10, 7}).on, top);
    // The point may lie outside the bounds of the face and still get a normal.
    EXPECT_TRUE(measures::normalNear(*plate, top.index, {150, 25, 10}).isNear({0, 0, 1}, Tol));
}

TEST(Queries, RaysEnterFacesNearestFirst) {
    const auto plate = ShapeBuilder::plate({100, 50, 2});
    // The direction has length 3, yet the distances are 10 - 2 = 8 and 10 - 0 = 10: they are in
    // model units, not multiples of the direction.
    const auto hits = queries::intersectRay(*plate, {50, 25, 10}, {0, 0, -3});
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].face, *queries::faceFacing(*plate, {0, 0, 1}));
    EXPECT_NEAR(hits[0].distance, 8, Tol);
    EXPECT_EQ(hits[1].face, *queries::faceFacing(*plate, {0, 0, -1}));
    EXPECT_NEAR(hits[1].distance, 10, Tol);
    EXPECT_TRUE(queries::firstHit(*plate, {50, 25, 10}, {0, 0, -1})->point.isNear({50, 25, 2}, Tol));
    EXPECT_FALSE(queries::firstHit(*plate, {50, 25, 10}, {0, 0, 1}).has_value()) << "pointing away";
    EXPECT_FALSE(queries::firstHit(*plate, {150, 25, 10}, {0, 0, -1}).has_value()) << "passing beside";
    // The last argument limits the length of the ray; the top is 8 away, beyond 5.
    EXPECT_FALSE(queries::firstHit(*plate, {50, 25, 10}, {0, 0, -1}, 5).has_value()) << "too short";
    // A direction of zero length gives no hits instead of an exception.
    EXPECT_TRUE(queries::intersectRay(*plate, {50, 25, 10}, {0, 0, 0}).empty());
}

TEST(Queries, DistancesBetweenPiecesOfTwoBodies) {
    const auto a = ShapeBuilder::block({10, 10, 10});
    const auto b = ShapeBuilder::block({10, 10, 10}, {15, 0, 0});
    const auto touching = ShapeBuilder::block({10, 10, 10}, {10, 0, 0});
    // The blocks span x from 0 to 10 and from 15 to 25, which leaves a gap of 5.
    EXPECT_NEAR(queries::separation(*a, TopoId::body(), *b, TopoId::body()).distance, 5, Tol);
    EXPECT_NEAR(queries::separation(*a, TopoId::body(), *touching, TopoId::body()).distance, 0, Tol);
    const Separation faces = queries::separation(*a, *queries::faceFacing(*a, {1, 0, 0}), *b,
                                                 *queries::faceFacing(*b, {-1, 0, 0}));
    EXPECT_NEAR(faces.distance, 5, Tol);
    // The faces are parallel, so many point pairs are equally near; x is the one coordinate that
    // is settled.
    EXPECT_NEAR(faces.onFirst.x, 10, Tol);
    EXPECT_NEAR(faces.onSecond.x, 15, Tol);
    // From a face to the far face of the other body.
    EXPECT_NEAR(
        queries::separation(*a, *queries::faceFacing(*a, {-1, 0, 0}), *b, *queries::faceFacing(*b, {1, 0, 0}))
            .distance,
        25, Tol);
}

TEST(Queries, EdgesOnFaces) {
    const auto plate = ShapeBuilder::plate({100, 50, 2});
    const TopoId top = *queries::faceFacing(*plate, {0, 0, 1});
    const TopoId bottom = *queries::faceFacing(*plate, {0, 0, -1});
    const std::uint32_t topFront = edgeThrough(*plate, {50, 0, 2});
    EXPECT_TRUE(queries::isEdgeOnFace(*plate, topFront, top.index));
    EXPECT_FALSE(queries::isEdgeOnFace(*plate, topFront, bottom.index));
    // A side edge touches the top face only at one end.
    const std::uint32_t upright = edgeThrough(*plate, {0, 0, 1});
    ASSERT_NE(upright, 0U);
    EXPECT_FALSE(queries::isEdgeOnFace(*plate, upright, top.index));
}

TEST(Queries, SectionsCutClosedCurves) {
    const auto block = ShapeBuilder::block({10, 20, 30});
    // The plane is a point and a normal. At half height it cuts the block in one rectangle of 10
    // by 20.
    const auto curves = queries::section(*block, {{0, 0, 15}, {0, 0, 1}});
    ASSERT_EQ(curves.size(), 1U);
    Box3 box;
    for (const Zyn::ZynDouble3DPoint& p : curves[0]) {
        box.add(p);
    }
    EXPECT_EQ(box, Box3::of({0, 0, 15}, {10, 20, 15}));
    // The first point is repeated at the end, so a reader need not close the loop.
    EXPECT_TRUE(curves[0].front().isNear(curves[0].back(), Tol)) << "a closed loop";

    const auto cylinder = ShapeBuilder::cylinder({5, 10});
    // The points lie on the circle far more closely than the 0.01 passed here; that value bounds
    // how far the straight pieces between them may stray.
    const auto circle = queries::section(*cylinder, {{0, 0, 5}, {0, 0, 1}}, 0.01);
    ASSERT_EQ(circle.size(), 1U);
    for (const Zyn::ZynDouble3DPoint& p : circle[0]) {
        EXPECT_NEAR(std::hypot(p.x, p.y), 5, 1e-6);
    }
    EXPECT_TRUE(queries::section(*block, {{0, 0, 50}, {0, 0, 1}}).empty());
}

TEST(Queries, TessellationCoversEveryFaceFacingOut) {
    const auto cylinder = ShapeBuilder::cylinder({5, 10});
    const Tessellation t = builders::tessellate(*cylinder, 0.05);
    ASSERT_EQ(t.faces.size(), 3U);
    ASSERT_EQ(t.normals.size(), t.positions.size());
    double area = 0;
    // A cylinder is convex, so a vector from its centre to a triangle tells which side of the
    // triangle is outside.
    const Zyn::ZynDouble3DPoint centre = measures::midPoint(*cylinder, TopoId::body());
    for (const auto& tri : t.triangles) {
        const Zyn::ZynDouble3DPoint& a = t.positions[tri[0]];
        // The cross product is twice the triangle's area in length, and its direction follows the
        // order of the corners, so one value serves both checks.
        const Zyn::ZynDouble3DPoint n = (t.positions[tri[1]] - a).cross(t.positions[tri[2]] - a);
        area += n.length() / 2;
        // Winding follows the outward normal: the triangle faces away from the centre.
        const Zyn::ZynDouble3DPoint middle = (a + t.positions[tri[1]] + t.positions[tri[2]]) / 3.0;
        EXPECT_GT(n.dot(middle - centre), 0.0);
    }
    // Flat triangles cut inside the round wall and rims, so the sum falls a little short of the
    // true area, about 471; 1 percent allows for it.
    EXPECT_NEAR(area, measures::area(*cylinder), measures::area(*cylinder) * 0.01);
    EXPECT_EQ(t.edges.size(), 2U) << "the two circles; the seam is no boundary";
    EXPECT_THROW(builders::tessellate(*cylinder, 0), std::invalid_argument);
}

TEST(Queries, GridsAndDivisionsLieOnTheGeometry) {
    const auto cylinder = ShapeBuilder::cylinder({5, 10});
    // The round face is found by its kind. The loop has no other end, so it relies on the cylinder
    // having such a face.
    std::uint32_t lateral = 1;
    while (measures::surfaceKind(*cylinder, lateral) != SurfaceKind::Cylinder) {
        ++lateral;
    }
    const FaceGrid grid = builders::faceGrid(*cylinder, lateral, 8, 4);
    EXPECT_TRUE(grid.uClosed);
    // A grid of 8 by 4 cells has one more point than cells each way: 9 by 5, or 45.
    ASSERT_EQ(grid.points.size(), 9U * 5U);
    for (const Zyn::ZynDouble3DPoint& p : grid.points) {
        EXPECT_NEAR(std::hypot(p.x, p.y), 5, Tol);
    }
    // Round a closed direction the last column repeats the first, so cells can be drawn without
    // wrapping the index.
    EXPECT_TRUE(grid.at(0, 2).isNear(grid.at(8, 2), Tol));

    const auto plate = ShapeBuilder::plate({100, 50, 2});
    EXPECT_FALSE(builders::faceGrid(*plate, queries::faceFacing(*plate, {0, 0, 1})->index, 2, 2).uClosed);
    const auto line = ShapeBuilder::line({0, 0, 0}, {100, 0, 0});
    // Four divisions give five points, both ends included, 25 apart on a line of 100.
    const auto points = builders::edgePoints(*line, 1, 4);
    ASSERT_EQ(points.size(), 5U);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_TRUE(points[i].isNear({25.0 * static_cast<double>(i), 0, 0}, Tol));
    }
    EXPECT_THROW(builders::edgePoints(*line, 1, 0), std::invalid_argument);
}

}  // namespace
}  // namespace host
