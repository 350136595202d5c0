// What the composite tool shows of its panel, through the loaded library: its seven display
// entities live from the tool's start to its end; a chosen panel gets its material axes, offset
// arrow and warp/weft lines; the direction button shows arrows along the faces' normals, which a
// flip turns; the ply tab swaps the panel's glyphs for the current ply's axes and lines; a
// laminate panel, which has no frame on its body, gets none of the frame's glyphs.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "host/api/geometry/geomtopo.h"
#include "host/parts/partobjects.h"

#include "tests/composites/compositefixture.h"

namespace {

using namespace composites;
namespace event = host::compositeevent;

constexpr float Tolerance = 1e-5F;
constexpr double Offset = 2.5;
// Two lines, of two points each, on every face the lines are drawn on.
constexpr std::size_t PointsPerFace = 4;

const host::ShownDisplayEntity& only(const char16_t* type) {
    static std::vector<host::ShownDisplayEntity> shown;
    shown = markersOf(type);
    EXPECT_EQ(shown.size(), 1U);
    return shown.at(0);
}

TEST(CompositeDisplay, TheToolsEntitiesLiveWhileItRunsAndShowTheChosenPanel) {
    CompositeModel model;
    auto tool = model.startTool();
    EXPECT_FALSE(only(host::entitytype::CompositeDirection).visible);
    EXPECT_FALSE(only(host::entitytype::CompositePlyDisplay).visible);
    EXPECT_FALSE(only(host::entitytype::CompositePanelOffsetPreview).visible);
    ASSERT_EQ(markersOf(host::entitytype::CompositeWarpWeft).size(), 2U);

    ASSERT_TRUE(tool.pick(model.plate.bodyRef()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    const auto& axes = only(host::entitytype::CompositeMaterialAxes);
    EXPECT_TRUE(axes.visible);
    ASSERT_EQ(axes.glyphs.size(), 3U);
    EXPECT_EQ(axes.glyphs[0].directions.at(0), (Zyn::ZynFloat3DPoint{1, 0, 0}));
    EXPECT_EQ(axes.glyphs[1].directions.at(0), (Zyn::ZynFloat3DPoint{0, 1, 0}));
    EXPECT_EQ(axes.glyphs[2].directions.at(0), (Zyn::ZynFloat3DPoint{0, 0, 1}));
    const auto& offset = only(host::entitytype::CompositeOffset);
    EXPECT_TRUE(offset.visible);
    ASSERT_EQ(offset.glyphs.size(), 1U);
    EXPECT_EQ(offset.glyphs[0].directions.at(0), (Zyn::ZynFloat3DPoint{0, 0, 1}));
    const auto lines = markersOf(host::entitytype::CompositeWarpWeft);
    EXPECT_EQ(lines.at(0).points.size(), PointsPerFace * StripFaces);
    EXPECT_TRUE(lines.at(0).visible);
    EXPECT_TRUE(lines.at(1).points.empty());

    ASSERT_TRUE(tool.terminate().isOk());
    for (const char16_t* type :
         {host::entitytype::CompositeMaterialAxes, host::entitytype::CompositeOffset,
          host::entitytype::CompositeDirection, host::entitytype::CompositePlyDisplay,
          host::entitytype::CompositeWarpWeft, host::entitytype::CompositePanelOffsetPreview}) {
        EXPECT_TRUE(markersOf(type).empty());
    }
}

TEST(CompositeDisplay, TheDirectionButtonShowsArrowsAlongTheNormalsThatAFlipTurns) {
    AssigningModel model;
    model.fire(event::ActiveTabIndex, [](auto& record) { record.activeTabIndex = 0; });
    model.bench.act([&] { model.panel()->setOffset({Offset, 1}); });
    model.fire(event::DirectionVisibility, [](auto&) {});
    auto arrows = only(host::entitytype::CompositeDirection);
    EXPECT_TRUE(arrows.visible);
    ASSERT_EQ(arrows.glyphs.size(), StripFaces);
    for (const auto& set : arrows.glyphs) {
        ASSERT_FALSE(set.directions.empty());
        EXPECT_NEAR(set.directions[0].z, 1.0F, Tolerance);
    }

    model.fire(event::FlipCommand, [](auto&) {});
    arrows = only(host::entitytype::CompositeDirection);
    ASSERT_EQ(arrows.glyphs.size(), StripFaces);
    EXPECT_NEAR(arrows.glyphs[0].directions.at(0).z, -1.0F, Tolerance);
    const auto& offset = only(host::entitytype::CompositeOffset);
    EXPECT_NEAR(offset.glyphs.at(0).directions.at(0).z, -1.0F, Tolerance);
    // The arrow is placed again for the turned offset, which stands on the turned side.
    EXPECT_NEAR(offset.glyphs.at(0).positions.at(0).z, Offset, Tolerance);

    model.fire(event::DirectionVisibility, [](auto&) {});
    EXPECT_FALSE(only(host::entitytype::CompositeDirection).visible);
}

TEST(CompositeDisplay, TheCurrentPlyShowsItsAxesAtItsFacesTurnedByItsAngleOnThePlyTab) {
    AssigningModel model;
    model.addPly({model.plate.face(1), model.plate.face(2)});
    EXPECT_FALSE(only(host::entitytype::CompositeMaterialAxes).visible);
    EXPECT_TRUE(only(host::entitytype::CompositePlyDisplay).visible);

    const auto name = model.record().selectedPly;
    model.fire(event::SelectedPly, [&](auto& record) { record.selectedPly = name; });
    const auto& axes = only(host::entitytype::CompositePlyDisplay);
    ASSERT_EQ(axes.glyphs.size(), 3U);
    EXPECT_EQ(utf8(axes.glyphs[2].glyphType), "Simulation.Modeling.Composite.Ply.Axes.Ring");
    // The middle of faces 1 and 2 of the strip, on its surface.
    const auto first = host::GeomTopo(model.plate.face(1)).getMidPoint().value();
    const auto second = host::GeomTopo(model.plate.face(2)).getMidPoint().value();
    const auto at = axes.glyphs[0].positions.at(0);
    EXPECT_NEAR(at.x, (first.x + second.x) / 2, Tolerance);
    EXPECT_NEAR(at.y, (first.y + second.y) / 2, Tolerance);
    EXPECT_NEAR(at.z, first.z, Tolerance);
    // The ply's angle turns its x axis about the normal.
    const auto x = axes.glyphs[0].directions.at(0);
    const double angle = model.panel()->getPlies()[0]->getAngle().value;
    EXPECT_NEAR(x.x, std::cos(angle), Tolerance);
    EXPECT_NEAR(x.y, std::sin(angle), Tolerance);
    const auto lines = markersOf(host::entitytype::CompositeWarpWeft);
    EXPECT_EQ(lines.at(1).points.size(), PointsPerFace * 2);
    EXPECT_TRUE(lines.at(1).visible);
    EXPECT_FALSE(lines.at(0).visible);

    model.fire(event::ActiveTabIndex, [](auto& record) { record.activeTabIndex = 0; });
    EXPECT_TRUE(only(host::entitytype::CompositeMaterialAxes).visible);
    EXPECT_FALSE(only(host::entitytype::CompositePlyDisplay).visible);
}

// A panel of the given kind on the model's plate, made by its part with its entity, in a step of
// its own.
PanelPointer makePanelOfType(CompositeModel& model, std::uint32_t panelType) {
    PanelPointer made;
    model.bench.act([&] {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMCompositePartInterface> maker;
        maker.narrowFrom(host::pointerTo<Zyn::EOM::IEOMPartInterface>(model.plate.part).target(), false);
        made = maker->createPanelOfType({}, panelType);
        if (made) {
            made->setGeomBody(host::pointerTo<Zyn::EOM::IEOMObjectInterface>(model.plate.body));
            (void)host::ServiceHelper::getEntityFactory()->createEntityForObject(
                Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(made), host::entitytype::CompositePanel);
        }
    });
    return made;
}

void fire(CompositeModel& model, const char* name,
          const std::function<void(ModelingServiceModule::CompositePanelRecord&)>& change) {
    model.bench.act([&] {
        change(model.record());
        EXPECT_TRUE(host::CompositePanel::fire(name));
    });
}

TEST(CompositeDisplay, ALaminatePanelGetsNoAxesArrowsOrLinesWhereALayeredPanelDoes) {
    struct Case {
        std::uint32_t panelType;
        std::size_t axes;
        std::size_t arrows;
        std::size_t panelLines;
        std::size_t plyLines;
    };
    const std::size_t plyFaces = 2;
    for (const Case& kind :
         {Case{host::paneltype::Layered, 3, StripFaces, PointsPerFace * StripFaces, PointsPerFace * plyFaces},
          Case{host::paneltype::Laminate, 0, 0, 0, 0}}) {
        SCOPED_TRACE(kind.panelType);
        CompositeModel model;
        ASSERT_TRUE(makePanelOfType(model, kind.panelType));
        // Undo takes the panel away, redo gives it back of the kind it was made as.
        ASSERT_TRUE(model.bench.undo());
        EXPECT_TRUE(model.panels().empty());
        ASSERT_TRUE(model.bench.redo());
        ASSERT_EQ(model.panels().size(), 1U);
        const auto entity = testsupport::as<drovek::vorla::plugin::modeling::ICompositePanelEntityInterface>(
            model.panels()[0]);
        ASSERT_TRUE(entity);
        EXPECT_EQ(entity->getPanelType(), kind.panelType);

        auto tool = model.startTool();
        ASSERT_TRUE(tool.pick(model.plate.bodyRef()).isOk());
        ASSERT_TRUE(tool.confirm().isOk());
        EXPECT_EQ(only(host::entitytype::CompositeMaterialAxes).glyphs.size(), kind.axes);
        // Only a layered panel shows where it stands off its body.
        const bool layered = kind.panelType == host::paneltype::Layered;
        EXPECT_EQ(only(host::entitytype::CompositeOffset).glyphs.size(), layered ? 1U : 0U);
        EXPECT_EQ(markersOf(host::entitytype::CompositeWarpWeft).at(0).points.size(), kind.panelLines);

        fire(model, event::DirectionVisibility, [](auto&) {});
        const auto& arrows = only(host::entitytype::CompositeDirection);
        EXPECT_TRUE(arrows.visible);
        EXPECT_EQ(arrows.glyphs.size(), kind.arrows);

        fire(model, event::ActiveTabIndex, [](auto& record) { record.activeTabIndex = 1; });
        fire(model, event::AddingPly, [](auto& record) { record.addingPly = true; });
        for (const auto& face : {model.plate.face(1), model.plate.face(2)}) {
            ASSERT_TRUE(tool.pick(face).isOk());
        }
        fire(model, event::AddPlyCommand, [](auto& record) {
            record.plyMaterialName = L"Carbon";
            record.plyThickness = {true, 0.25};
            record.plyAngle = {true, 45.0};
        });
        ASSERT_EQ(model.panels()[0]->getPlies().size(), 1U);
        const auto name = model.record().selectedPly;
        fire(model, event::SelectedPly, [&](auto& record) { record.selectedPly = name; });
        EXPECT_EQ(only(host::entitytype::CompositePlyDisplay).glyphs.size(), kind.axes);
        EXPECT_EQ(markersOf(host::entitytype::CompositeWarpWeft).at(1).points.size(), kind.plyLines);
    }
}

TEST(CompositeDisplay, APartMakesNoPanelOfAKindItDoesNotKnow) {
    CompositeModel model;
    EXPECT_FALSE(makePanelOfType(model, host::paneltype::Laminate + 1));
    EXPECT_TRUE(model.panels().empty());
}

}  // namespace
