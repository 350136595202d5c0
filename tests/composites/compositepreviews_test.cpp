// The host's previews of a layered panel: the warp/weft lines laid on faces by frame, ply angle and
// offset; the panel-offset preview, which offsets a sheet for real and refuses what is no sheet;
// and the panel entity's offset frame and the offset a frame stands for.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/api/display/compositepreviews.h"
#include "host/api/geometry/geomtopo.h"
#include "tests/composites/compositefixture.h"

namespace {

using namespace composites;

constexpr double Offset = 2.5;
constexpr double Tolerance = 1e-5;

template <class Interface>
Zyn::ZynSmartPointer<Interface> makePreview(const char16_t* type) {
    const auto entity =
        host::ServiceHelper::getEntityFactory()->createDisplayEntity({}, icu::UnicodeString(type), 0, {});
    Zyn::ZynSmartPointer<Interface> preview;
    preview.narrowFrom(entity.target(), false);
    return preview;
}

host::GeometryObjectSequence facesOf(const host::BenchPart& part, std::uint32_t count) {
    host::GeometryObjectSequence faces;
    for (std::uint32_t face = 1; face <= count; ++face) {
        faces.push_back(host::GeomTopo(part.face(face)).getIGeometry());
    }
    return faces;
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> bodyOf(const host::BenchPart& part) {
    return host::pointerTo<Zyn::EOM::IEOMObjectInterface>(part.body);
}

Zyn::ZynSequence<double> sequenceOf(const host::Matrix4& matrix) {
    return {matrix.begin(), matrix.end()};
}

// The lines of the strip's first face: warp from [0] to [1], weft from [2] to [3].
struct FaceLines {
    Zyn::ZynFloat3DPoint warp;
    Zyn::ZynFloat3DPoint weft;
    float height = 0.0F;
};

FaceLines firstFaceLines(const Zyn::ZynSequence<Zyn::ZynFloat3DPoint>& points) {
    const auto direction = [&](std::size_t from) {
        const auto& a = points[from];
        const auto& b = points[from + 1];
        return Zyn::ZynFloat3DPoint{b.x - a.x, b.y - a.y, b.z - a.z};
    };
    return {direction(0), direction(2), points[0].z};
}

TEST(CompositePreviews, WarpAndWeftFollowTheFrameTheAngleAndTheOffsetOnEveryFace) {
    CompositeModel model;
    model.bench.act([&] {
        const auto lines =
            makePreview<host::ICompositeWarpWeftEntityInterface>(host::entitytype::CompositeWarpWeft);
        ASSERT_TRUE(lines);
        Zyn::ZynSmartPointer<host::I3DItemInterface> item;
        item.narrowFrom(lines.target(), false);
        lines->setGeometry(facesOf(model.plate, StripFaces));
        lines->update();
        ASSERT_EQ(item->getPoints().size(), 4 * StripFaces);
        auto drawn = firstFaceLines(item->getPoints());
        EXPECT_GT(drawn.warp.x, 0.0F);
        EXPECT_NEAR(drawn.warp.y, 0.0F, Tolerance);
        EXPECT_NEAR(drawn.weft.x, 0.0F, Tolerance);
        EXPECT_NEAR(drawn.height, 0.0F, Tolerance);

        // A quarter turn lays the warp along y; the offset lifts both lines along the normal.
        lines->setPlyAngle(std::numbers::pi / 2);
        lines->setOffset(Offset);
        lines->update();
        drawn = firstFaceLines(item->getPoints());
        EXPECT_NEAR(drawn.warp.x, 0.0F, Tolerance);
        EXPECT_GT(drawn.warp.y, 0.0F);
        EXPECT_NEAR(drawn.height, Offset, Tolerance);

        // A frame whose x axis stands along the faces' normal lays no warp on any of them.
        host::UTMPosition upright;
        upright.setMatrix3({0, 0, 1, 0, 1, 0, -1, 0, 0});
        lines->setPlyAngle(0.0);
        lines->setFrame(sequenceOf(upright.getMatrix4()));
        lines->update();
        EXPECT_TRUE(item->getPoints().empty());

        lines->clear();
        lines->update();
        EXPECT_TRUE(item->getPoints().empty());
    });
}

TEST(CompositePreviews, TheOffsetPreviewOffsetsASheetAndRefusesWhatIsNoSheet) {
    CompositeModel model;
    model.bench.act([&] {
        const auto preview = makePreview<host::IPanelOffsetPreviewEntityInterface>(
            host::entitytype::CompositePanelOffsetPreview);
        ASSERT_TRUE(preview);
        Zyn::ZynSmartPointer<host::I3DItemInterface> item;
        item.narrowFrom(preview.target(), false);
        EXPECT_FALSE(preview->recompute());

        preview->setBody(bodyOf(model.plate));
        preview->setOffset(Offset);
        ASSERT_TRUE(preview->recompute());
        ASSERT_FALSE(item->getPoints().empty());
        for (const auto& point : item->getPoints()) {
            EXPECT_NEAR(std::abs(point.z), Offset, Tolerance);
        }

        preview->setBody(bodyOf(model.block));
        EXPECT_FALSE(preview->recompute());
        EXPECT_TRUE(item->getPoints().empty());
    });
}

TEST(CompositePreviews, ThePanelsOffsetFrameStandsAtItsOffsetAndAFrameGivesItsDistanceBack) {
    AssigningModel model;
    model.bench.act([&] { model.panel()->setOffset({Offset, 1}); });
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ICompositePanelEntityInterface> entity;
    entity.narrowFrom(model.panel().target(), false);
    ASSERT_TRUE(entity);
    host::UTMPosition frame;
    frame.setMatrix4(entity->getOffsetFrame());
    EXPECT_NEAR(frame.getLocation().z, Offset, Tolerance);
    EXPECT_NEAR(frame.getAxialZ().z, 1.0, Tolerance);
    EXPECT_NEAR(entity->getOffsetForFrame(sequenceOf(frame.getMatrix4())), Offset, Tolerance);
    frame.setLocation(frame.getLocation() - Zyn::ZynDouble3DPoint{0.0, 0.0, 2 * Offset});
    EXPECT_NEAR(entity->getOffsetForFrame(sequenceOf(frame.getMatrix4())), -Offset, Tolerance);
    // A frame of another length stands for the panel's own offset.
    EXPECT_DOUBLE_EQ(entity->getOffsetForFrame(Zyn::ZynSequence<double>(15, 0.0)), Offset);
}

}  // namespace
