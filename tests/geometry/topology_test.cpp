/*
 * Checks the structure of bodies: how many pieces they have, how pieces are numbered and named,
 * and how faces, edges and vertices refer to each other. Pieces count from 1 within their kind,
 * and the tests rely on this when they use the first index past the end or 0 as a bad one.
 * Builders such as reversed and offset are checked through the body they return. Faces are found
 * with queries::faceFacing, and required turns a missing one into an exception that fails the
 * test. Refused input is expected to throw, except for key text, where parse gives an empty
 * optional.
 */
#include <gtest/gtest.h>

#include "host/geometry/bodybuilders.h"
#include "host/geometry/bodymeasures.h"
#include "host/geometry/bodyqueries.h"
#include "host/geometry/shapebuilder.h"
#include "tests/geometry/required.h"

namespace host {
namespace {

// One row of the table below: a body with the kind and the piece counts it must have.
struct CountCase {
    const char* name;
    BodyGeometryPtr body;
    BodyKind kind;
    std::uint32_t faces, edges, vertices;
};

TEST(Topology, BodiesBuiltInCodeHaveTheirPieces) {
    // The cylinder has three edges, its two circles and the seam along the wall, and two vertices,
    // one at either end of the seam.
    const CountCase cases[] = {
        {"plate", ShapeBuilder::plate({100, 50, 2}), BodyKind::Solid, 6, 12, 8},
        {"block", ShapeBuilder::block({10, 20, 30}, {1, 2, 3}), BodyKind::Solid, 6, 12, 8},
        {"cylinder", ShapeBuilder::cylinder({5, 10}), BodyKind::Solid, 3, 3, 2},
        {"sheet", ShapeBuilder::sheet({100, 50}), BodyKind::Sheet, 1, 4, 4},
        {"line", ShapeBuilder::line({0, 0, 0}, {10, 0, 0}), BodyKind::Wire, 0, 1, 2},
        {"point", ShapeBuilder::point({1, 2, 3}), BodyKind::Point, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.body->kind(), c.kind);
        EXPECT_EQ(c.body->count(TopoKind::Face), c.faces);
        EXPECT_EQ(c.body->count(TopoKind::Edge), c.edges);
        EXPECT_EQ(c.body->count(TopoKind::Vertex), c.vertices);
    }
}

TEST(Topology, BadSizesAreRefused) {
    EXPECT_THROW(ShapeBuilder::plate({100, 0, 2}), std::invalid_argument);
    EXPECT_THROW(ShapeBuilder::block({1, -1, 1}), std::invalid_argument);
    // NaN needs its own row: a test such as size <= 0 is false for it and would let it through.
    EXPECT_THROW(ShapeBuilder::cylinder({5, std::numeric_limits<double>::quiet_NaN()}),
                 std::invalid_argument);
    // Equal end points would make a line of no length.
    EXPECT_THROW(ShapeBuilder::line({1, 1, 1}, {1, 1, 1}), std::invalid_argument);
    EXPECT_THROW(ShapeBuilder::point({0, std::numeric_limits<double>::infinity(), 0}), std::invalid_argument);
}

TEST(Topology, APointBodyIsItsOneVertex) {
    const auto point = ShapeBuilder::point({1, 2, 3});
    EXPECT_EQ(point->dimension(), 0);
    EXPECT_EQ(measures::midPoint(*point, TopoId::body()), (Zyn::ZynDouble3DPoint{1, 2, 3}));
    EXPECT_EQ(measures::vertexLocation(*point, 1), (Zyn::ZynDouble3DPoint{1, 2, 3}));
    // A single point has no surface to move along a normal.
    EXPECT_THROW(builders::offset(*point, 1.0), std::invalid_argument);
    // The plane passes through the point, but a section consists of curves, so nothing comes back.
    EXPECT_TRUE(queries::section(*point, {{1, 2, 3}, {0, 0, 1}}, SectionDeflection).empty());
}

TEST(Topology, PiecesOutsideTheBodyAreRefused) {
    const auto plate = ShapeBuilder::plate({100, 50, 2});
    // The plate has faces 1 to 6, so 7 is the first past the end, and 0 is never a piece. The
    // question contains answers false for these, while the measures throw.
    EXPECT_TRUE(plate->contains(TopoId::face(6)));
    EXPECT_FALSE(plate->contains(TopoId::face(7)));
    EXPECT_FALSE(plate->contains(TopoId::edge(0)));
    EXPECT_THROW(measures::normal(*plate, 7), std::out_of_range);
    EXPECT_THROW(measures::midPoint(*plate, TopoId::vertex(9)), std::out_of_range);
}

TEST(Topology, ChildrenAndParentsFollowTheBoundaries) {
    const auto plate = ShapeBuilder::plate({100, 50, 2});
    const TopoId top = required(queries::faceFacing(*plate, {0, 0, 1}));
    EXPECT_EQ(plate->children(top, TopoKind::Edge).size(), 4U);
    // Two edges of the face meet at each corner, yet a shared vertex is listed once: 4, not 8.
    EXPECT_EQ(plate->children(top, TopoKind::Vertex).size(), 4U);
    EXPECT_EQ(plate->children(TopoId::body(), TopoKind::Face).size(), 6U);
    for (const TopoId edge : plate->children(top, TopoKind::Edge)) {
        // In a closed solid like this plate an edge borders two faces. Their order is left open,
        // so the top may be either one.
        const auto faces = plate->parents(edge, TopoKind::Face);
        ASSERT_EQ(faces.size(), 2U);
        EXPECT_TRUE(faces[0] == top || faces[1] == top);
    }
}

TEST(Topology, FacesGroupByTheEdgesTheyShare) {
    const auto plate = ShapeBuilder::plate({100, 50, 2});
    const TopoId top = required(queries::faceFacing(*plate, {0, 0, 1}));
    const TopoId bottom = required(queries::faceFacing(*plate, {0, 0, -1}));
    const TopoId side = required(queries::faceFacing(*plate, {1, 0, 0}));
    // Top and bottom share no edge and stay apart. The side at x = 100 shares an edge with both,
    // so adding it joins all three, although top and bottom still do not touch.
    EXPECT_EQ(queries::connectedFaceGroups(*plate, {top, bottom}).size(), 2U);
    const auto joined = queries::connectedFaceGroups(*plate, {top, bottom, side});
    ASSERT_EQ(joined.size(), 1U);
    EXPECT_EQ(joined[0].size(), 3U);
}

TEST(Topology, ReversingAFaceKeepsTheNumberingAndTurnsItsNormal) {
    const auto plate = ShapeBuilder::plate({100, 50, 2});
    const TopoId top = required(queries::faceFacing(*plate, {0, 0, 1}));
    // The result is a new body with the same face numbers, which is why the loop can compare face
    // f of one with face f of the other.
    const auto flipped = builders::reversed(*plate, top);
    EXPECT_EQ(flipped->count(TopoKind::Face), 6U);
    EXPECT_TRUE(measures::normal(*flipped, top.index).isNear({0, 0, -1}, 1e-12));
    for (std::uint32_t f = 1; f <= 6; ++f) {
        if (f != top.index) {
            EXPECT_TRUE(measures::normal(*flipped, f).isNear(measures::normal(*plate, f), 1e-12)) << f;
        }
    }
    EXPECT_TRUE(measures::normal(*plate, top.index).isNear({0, 0, 1}, 1e-12)) << "the original is untouched";
}

TEST(Topology, KeysReadBackFromTheirText) {
    // The text is B and the body number, then for a piece a dot, its letter and its index; a whole
    // body has no second part.
    const std::pair<TopoKey, const char*> cases[] = {
        {{3, TopoId::body()}, "B3"},
        {{3, TopoId::face(2)}, "B3.F2"},
        {{12, TopoId::edge(11)}, "B12.E11"},
        {{1, TopoId::vertex(4)}, "B1.V4"},
    };
    for (const auto& [key, text] : cases) {
        EXPECT_EQ(key.text(), text);
        EXPECT_EQ(TopoKey::parse(text), key);
        // The body number and the packed piece together are enough to rebuild the key.
        EXPECT_EQ(TopoKey::fromPacked(key.body, key.packedPiece()), key);
    }
    // These cover a missing or zero number, a piece without its body, a dot with nothing after it,
    // an unknown letter, trailing characters and a sign. Text is taken whole or not at all.
    for (const char* bad : {"", "B", "B0", "F2", "B3.", "B3.F", "B3.F0", "B3.X2", "B3.F2x", "B-1"}) {
        EXPECT_FALSE(TopoKey::parse(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace host

namespace host {
namespace {

TEST(Topology, OffsetsMoveSurfacesAlongTheirNormals) {
    const auto sheet = ShapeBuilder::sheet({100, 50});
    // The sheet's normal is +z, so 3 lifts it to z = 3, and the negative distance further down
    // moves it to z = -2.
    const auto up = builders::offset(*sheet, 3);
    EXPECT_EQ(up->kind(), BodyKind::Sheet);
    EXPECT_TRUE(measures::boundingBox(*up).min.isNear({0, 0, 3}, 1e-7))
        << measures::boundingBox(*up).min.text();
    EXPECT_TRUE(measures::boundingBox(*up).max.isNear({100, 50, 3}, 1e-7));
    EXPECT_NEAR(measures::boundingBox(*builders::offset(*sheet, -2)).min.z, -2, 1e-7);
    // The faces of a solid all move outward by 1, so the box grows at both ends, from 0..10 to
    // -1..11.
    const auto grown = builders::offset(*ShapeBuilder::block({10, 10, 10}), 1);
    EXPECT_EQ(grown->kind(), BodyKind::Solid);
    EXPECT_TRUE(measures::boundingBox(*grown).min.isNear({-1, -1, -1}, 1e-6))
        << measures::boundingBox(*grown).min.text();
    EXPECT_TRUE(measures::boundingBox(*grown).max.isNear({11, 11, 11}, 1e-6));
    // A wire has no faces and so no normal to follow.
    EXPECT_THROW(builders::offset(*ShapeBuilder::line({0, 0, 0}, {1, 0, 0}), 1), std::invalid_argument);
    EXPECT_THROW(builders::offset(*sheet, std::numeric_limits<double>::infinity()), std::invalid_argument);
}

TEST(Topology, SurfacesThroughGridsOfPoints) {
    // A grid of 5 by 5 points 2.5 apart on z = 0.01 * x * x, bent in x and straight in y, with z
    // from 0 to 1.
    std::vector<std::vector<Zyn::ZynDouble3DPoint>> rows;
    for (int j = 0; j <= 4; ++j) {
        auto& row = rows.emplace_back();
        for (int i = 0; i <= 4; ++i) {
            const double x = 2.5 * i;
            row.push_back({x, 2.5 * j, 0.01 * x * x});
        }
    }
    const auto surface = ShapeBuilder::surfaceThrough(rows);
    EXPECT_EQ(surface->kind(), BodyKind::Sheet);
    EXPECT_EQ(surface->count(TopoKind::Face), 1U);
    for (const auto& row : rows) {
        for (const Zyn::ZynDouble3DPoint& p : row) {
            // The surface may miss the given points slightly, so the limit is 1e-3, not an exact
            // match.
            EXPECT_LT(queries::nearestPoint(*surface, TopoId::body(), p).distance, 1e-3) << p.text();
        }
    }
    const auto below = queries::lineHits(*surface, {5, 5, 10}, {0, 0, -1});
    ASSERT_EQ(below.size(), 1U);
    // At x = 5 the height is 0.01 * 25 = 0.25.
    EXPECT_NEAR(below[0].point.z, 0.25, 1e-3);
    // One row spans no surface, and rows of unequal length form no grid; both are refused.
    EXPECT_THROW(ShapeBuilder::surfaceThrough({rows[0]}), std::invalid_argument);
    auto ragged = rows;
    ragged[2].pop_back();
    EXPECT_THROW(ShapeBuilder::surfaceThrough(ragged), std::invalid_argument);
}

}  // namespace
}  // namespace host
