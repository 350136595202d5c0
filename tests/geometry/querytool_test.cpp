// What the geometry kernel's query tool tells of pieces: the axes of round faces and edges at the
// middle of their extent, whether a face is flat, and the box round a list of pieces.

#include <gtest/gtest.h>

#include <cmath>

#include "host/api/base/servicehelper.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/geometry/bodymeasures.h"
#include "host/geometry/bodyqueries.h"
#include "host/geometry/geombodyobject.h"
#include "host/geometry/shapebuilder.h"
#include "host/live/livehost.h"
#include "tests/geometry/required.h"

namespace host {
namespace {

using Point = Zyn::ZynDouble3DPoint;

constexpr double kExact = 1e-9;
constexpr double kRadius = 5.0;

class QueryToolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LiveHost::startFresh();
        tool_ = Zyn::ZynSmartPointer<TevkIQueryToolInterface>(ServiceHelper::getTevkQueryTool());
    }
    void TearDown() override { LiveHost::shutDown(); }

    // A pin of radius 5 and height 10 on `base`, with its lateral face, top cap and top rim.
    struct Pin {
        EntityReference lateral;
        EntityReference cap;
        EntityReference topRim;
    };
    static Pin pin(const Point& base) {
        const auto& object =
            GeomBodyObject::add(LiveHost::store(), ShapeBuilder::cylinder({kRadius, 10}, base), u"Pin");
        const auto& body = *object.geometry();
        Pin out{{}, topoReference(object.key(required(queries::faceFacing(body, {0, 0, 1})))), {}};
        for (std::uint32_t f = 1; f <= body.count(TopoKind::Face); ++f) {
            if (measures::surfaceKind(body, f) == SurfaceKind::Cylinder) {
                out.lateral = topoReference(object.key(TopoId::face(f)));
            }
        }
        for (std::uint32_t e = 1; e <= body.count(TopoKind::Edge); ++e) {
            if (measures::curveKind(body, e) == CurveKind::Circle &&
                measures::midPoint(body, TopoId::edge(e)).z > base.z + kRadius) {
                out.topRim = topoReference(object.key(TopoId::edge(e)));
            }
        }
        return out;
    }

    Zyn::ZynSmartPointer<TevkIQueryToolInterface> tool_;
};

TEST_F(QueryToolTest, RoundPiecesGiveTheirAxesAtTheMiddleOfTheirExtent) {
    const Pin a = pin({0, 0, 30});
    Point point;
    Point direction;
    double radius = 0.0;
    ASSERT_TRUE(tool_->getFaceAxis(a.lateral, point, direction, radius).isOk());
    EXPECT_TRUE(point.isNear({0, 0, 35}, kExact)) << point.text();
    EXPECT_NEAR(std::abs(direction.z), 1.0, kExact);
    EXPECT_NEAR(radius, kRadius, kExact);
    ASSERT_TRUE(tool_->getEdgeAxis(a.topRim, point, direction).isOk());
    EXPECT_TRUE(point.isNear({0, 0, 40}, kExact)) << point.text();
    EXPECT_NEAR(std::abs(direction.z), 1.0, kExact);

    // Flat faces, faces asked as edges and whole bodies have no axis, and the outputs stay.
    const Point kept = point;
    EXPECT_FALSE(tool_->getFaceAxis(a.cap, point, direction, radius).isOk());
    EXPECT_FALSE(tool_->getEdgeAxis(a.lateral, point, direction).isOk());
    EXPECT_FALSE(tool_->getFaceAxis(EntityReference(), point, direction, radius).isOk());
    EXPECT_EQ(point, kept);
}

TEST_F(QueryToolTest, FacesTellWhetherTheyAreFlat) {
    const Pin a = pin({0, 0, 0});
    Zyn::ZynSmartPointer<ZynITevkFaceInterface> face;
    ASSERT_TRUE(tool_->getEntity(topologyIdOf(a.cap))->getFace(face).isOk());
    EXPECT_TRUE(face->isPlanar());
    ASSERT_TRUE(tool_->getEntity(topologyIdOf(a.lateral))->getFace(face).isOk());
    EXPECT_FALSE(face->isPlanar());
}

TEST_F(QueryToolTest, TheBoxHoldsEveryPieceNamedAndPassesOthersBy) {
    const Pin a = pin({0, 0, 30});
    const Pin b = pin({20, 0, 0});
    Point lower;
    Point upper;
    ASSERT_TRUE(
        tool_->getBoundingBox(EntityReferenceSequence{a.cap, b.topRim, EntityReference()}, lower, upper)
            .isOk());
    EXPECT_TRUE(lower.isNear({-kRadius, -kRadius, 10}, 1e-6)) << lower.text();
    EXPECT_TRUE(upper.isNear({20 + kRadius, kRadius, 40}, 1e-6)) << upper.text();
    const Point kept = lower;
    EXPECT_FALSE(tool_->getBoundingBox(EntityReferenceSequence{EntityReference()}, lower, upper).isOk());
    EXPECT_FALSE(tool_->getBoundingBox(EntityReferenceSequence{}, lower, upper).isOk());
    EXPECT_EQ(lower, kept);
}

}  // namespace
}  // namespace host
