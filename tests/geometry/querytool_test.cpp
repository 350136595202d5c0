// What the geometry kernel's query tool tells of pieces: the axes of round faces and edges at the
// middle of their extent, whether a face is flat, the box round a list of pieces, and which solid
// holds a sheet face and which of its faces lie across it.

#include <gtest/gtest.h>

#include <cmath>

#include "host/api/base/servicehelper.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/geometry/thicknessqueries.h"
#include "host/geometry/bodybuilders.h"
#include "host/geometry/bodyqueries.h"
#include "host/geometry/geombodyobject.h"
#include "host/geometry/shapebuilder.h"
#include "host/live/livehost.h"
#include "tests/geometry/livemodeltest.h"
#include "tests/geometry/pinpieces.h"
#include "tests/geometry/required.h"

namespace host {
namespace {

using Point = Zyn::ZynDouble3DPoint;

constexpr double Exact = 1e-9;
constexpr double Radius = 5.0;

class QueryToolTest : public LiveModelTest {
  protected:
    Zyn::ZynSmartPointer<TevkIQueryToolInterface> tool() const {
        return Zyn::ZynSmartPointer<TevkIQueryToolInterface>(ServiceHelper::getTevkQueryTool());
    }

    // A pin of radius 5 and height 10 on `base`, with its lateral face, top cap and top rim.
    struct Pin {
        EntityReference lateral;
        EntityReference cap;
        EntityReference topRim;
    };
    static Pin pin(const Point& base) {
        const auto& object =
            GeomBodyObject::add(LiveHost::store(), ShapeBuilder::cylinder({Radius, 10}, base), u"Pin");
        const PinPieces pieces = pinPieces(*object.geometry());
        return {topoReference(object.key(pieces.lateral)), topoReference(object.key(pieces.cap)),
                topoReference(object.key(pieces.topRim))};
    }
};

TEST_F(QueryToolTest, RoundPiecesGiveTheirAxesAtTheMiddleOfTheirExtent) {
    const Pin a = pin({0, 0, 30});
    Point point;
    Point direction;
    double radius = 0.0;
    ASSERT_TRUE(tool()->getFaceAxis(a.lateral, point, direction, radius).isOk());
    EXPECT_TRUE(point.isNear({0, 0, 35}, Exact)) << point.text();
    EXPECT_NEAR(std::abs(direction.z), 1.0, Exact);
    EXPECT_NEAR(radius, Radius, Exact);
    ASSERT_TRUE(tool()->getEdgeAxis(a.topRim, point, direction).isOk());
    EXPECT_TRUE(point.isNear({0, 0, 40}, Exact)) << point.text();
    EXPECT_NEAR(std::abs(direction.z), 1.0, Exact);

    // Flat faces, faces asked as edges and whole bodies have no axis, and the outputs stay.
    const Point kept = point;
    EXPECT_FALSE(tool()->getFaceAxis(a.cap, point, direction, radius).isOk());
    EXPECT_FALSE(tool()->getEdgeAxis(a.lateral, point, direction).isOk());
    EXPECT_FALSE(tool()->getFaceAxis(EntityReference(), point, direction, radius).isOk());
    EXPECT_EQ(point, kept);
}

TEST_F(QueryToolTest, FacesTellWhetherTheyAreFlat) {
    const Pin a = pin({0, 0, 0});
    Zyn::ZynSmartPointer<ZynITevkFaceInterface> face;
    ASSERT_TRUE(tool()->getEntity(topologyIdOf(a.cap))->getFace(face).isOk());
    EXPECT_TRUE(face->isPlanar());
    ASSERT_TRUE(tool()->getEntity(topologyIdOf(a.lateral))->getFace(face).isOk());
    EXPECT_FALSE(face->isPlanar());
}

TEST_F(QueryToolTest, TheBoxHoldsEveryPieceNamedAndPassesOthersBy) {
    const Pin a = pin({0, 0, 30});
    const Pin b = pin({20, 0, 0});
    Point lower;
    Point upper;
    ASSERT_TRUE(
        tool()
            ->getBoundingBox(EntityReferenceSequence{a.cap, b.topRim, EntityReference()}, lower, upper)
            .isOk());
    EXPECT_TRUE(lower.isNear({-Radius, -Radius, 10}, 1e-6)) << lower.text();
    EXPECT_TRUE(upper.isNear({20 + Radius, Radius, 40}, 1e-6)) << upper.text();
    const Point kept = lower;
    EXPECT_FALSE(tool()->getBoundingBox(EntityReferenceSequence{EntityReference()}, lower, upper).isOk());
    EXPECT_FALSE(tool()->getBoundingBox(EntityReferenceSequence{}, lower, upper).isOk());
    EXPECT_EQ(lower, kept);
}

TEST_F(QueryToolTest, OneToolAnswersASheetMovedBetweenItsQuestionsWhereItIsNow) {
    auto& plate =
        GeomBodyObject::add(LiveHost::store(), ShapeBuilder::plate({100, 50, 2}, {0, 0, -1}), u"Plate");
    auto& mid = GeomBodyObject::add(LiveHost::store(), ShapeBuilder::sheet({100, 50}), u"Mid");
    const std::uint32_t midFace = required(queries::faceFacing(*mid.geometry(), {0, 0, 1})).index;
    const TevkLongList sheets{topologyIdOf(mid.key(TopoId::face(midFace)))};
    const TevkLongList solids{topologyIdOf(plate.key(TopoId::body()))};
    Zyn::ZynSmartPointer<TevkIThicknessQueryInterface> query(ServiceHelper::getTevkQueryTool());

    const auto held = query->querySolidsOfSheetFaces(sheets, solids);
    ASSERT_EQ(held.size(), 1U);
    EXPECT_EQ(held[0].solids, solids);
    Zyn::ZynSequence<PendingFacePair> pairs;
    ASSERT_TRUE(query->queryFacePairs(sheets, solids, 0.1, pairs).isOk());
    ASSERT_EQ(pairs.size(), 1U);
    EXPECT_EQ(pairs[0].kind, PendingFacePair::Inside);
    const std::uint32_t top = required(queries::faceFacing(*plate.geometry(), {0, 0, 1})).index;
    EXPECT_EQ(pairs[0].topFaces, TevkLongList{topologyIdOf(plate.key(TopoId::face(top)))});

    // Lifted above the plate, the sheet lies in no solid and meets no face above it.
    mid.setGeometry(builders::translated(*mid.geometry(), {0, 0, 5}));
    EXPECT_TRUE(query->querySolidsOfSheetFaces(sheets, solids)[0].solids.empty());
    EXPECT_EQ(query->queryFacePairs(sheets, solids, 0.1, pairs).status(),
              TevkIThicknessQueryInterface::NoOppositeFace);
}

}  // namespace
}  // namespace host
