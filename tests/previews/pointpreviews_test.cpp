// The previews of tools that place a point object: the coordinate system's triad and type glyph,
// the interface point's glyph and the point sensor's label, in a workbench that has loaded the
// library.

#include <gtest/gtest.h>

#include <vector>

#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/display/displaystate.h"
#include "host/display/scene.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/previews/orientedpointmgr.h"
#include "plugins/modelingplugin/bizlogic/previews/pointsensormgr.h"

namespace previews_test {
namespace {

using namespace drovek::vorla::plugin::modeling;

Zyn::ZynFloat3DPoint directionOf(const host::EntityReference& marker) {
    // The start value is no unit vector. If the display has no direction for the marker, (9, 9, 9)
    // comes back and the comparison in the test fails, although the result of the call is dropped.
    Zyn::ZynFloat3DPoint direction{9, 9, 9};
    (void)host::DisplayState::instance().markerDirection(marker, direction);
    return direction;
}

// Runs one preview through a curved type, the rectangular type and an unknown number. The triad
// needs no type, while the glyph depends on it.
TEST(CoordinateSystemPreview, ATriadInItsAxisColoursAndAGlyphOnlyForCurvedSystems) {
    host::Workbench bench;
    CoordinateSystemMgr preview;
    bench.act([&] {
        preview.build();
        preview.setCoordinateSystemType(CoordinateSystemMgr::Spherical);
        preview.setPrimaryPoints({{10, 20, 30}});
        preview.updateGraphs(true, true);
    });
    const auto& scene = host::Scene::instance();
    const auto* glyph = scene.find(u"MainGraph");
    ASSERT_NE(glyph, nullptr);
    ASSERT_EQ(glyph->pieces.size(), 1U);
    EXPECT_EQ(glyph->pieces[0].record.markerName, "DisplayMarker_Coordinate_Spherical_Glyph");
    // No axes were set, so this is the preview's default third axis.
    EXPECT_EQ(directionOf(glyph->pieces[0].entity), (Zyn::ZynFloat3DPoint{0, 0, 1}));

    const auto* triad = scene.find(u"XYZGraph");
    ASSERT_NE(triad, nullptr);
    ASSERT_EQ(triad->pieces.size(), 3U);
    // The third colour is 0x00a9ff, a lighter tone than pure blue, so it has a green part of 0xa9
    // as well.
    const std::vector<std::vector<int>> colours{{0xff, 0, 0}, {0, 0xff, 0}, {0, 0xa9, 0xff}};
    const std::vector<Zyn::ZynFloat3DPoint> axes{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const auto& piece = triad->pieces[axis];
        // The ids run 4, 5, 6 in the order of the axes, so an id alone tells which axis a piece
        // belongs to.
        EXPECT_EQ(piece.entity.objectId(), static_cast<std::int64_t>(4 + axis));
        const auto& c = piece.pointStyle.color;
        EXPECT_EQ((std::vector<int>{c[0], c[1], c[2]}), colours[axis]);
        EXPECT_EQ(directionOf(piece.entity), axes[axis]);
    }

    // Called outside act, so the new state can be read before the view reacts to it. A rectangular
    // system has an empty marker name, and the update turns that into NothingToDraw.
    preview.setCoordinateSystemType(CoordinateSystemMgr::Rectangular);
    preview.updateGraphs(true, true);
    EXPECT_TRUE(preview.mainGraph()->markerName().empty());
    EXPECT_EQ(preview.mainGraph()->changeState(), changestate::NothingToDraw);
    // An empty act does no work of its own but lets the view pull what changed. Before it, the
    // scene would still hold the spherical glyph.
    bench.act([] {});
    EXPECT_TRUE(scene.find(u"MainGraph")->pieces.empty());
    // 7 is no known type; it is accepted and leaves the glyph without a marker.
    preview.setCoordinateSystemType(7);
    EXPECT_TRUE(preview.mainGraph()->markerName().empty());
}

TEST(InterfacePointPreview, ItsGlyphNeedsTheTriadAndClearHidesAll) {
    host::Workbench bench;
    InterfacePointMgr preview;
    preview.updateGraphs(true, true);  // nothing built: nothing happens
    bench.act([&] {
        preview.build();
        preview.setPrimaryPoints({{1, 1, 1}});
        preview.setSecondaryPoints({{0, 0, 0}, {2, 0, 0}});
        // The third axis differs from the default (0, 0, 1) on purpose of the check below: a glyph
        // that ignored the axes would point the wrong way there.
        preview.setAxes({1, 0, 0}, {0, 0, 1}, {0, -1, 0});
        preview.setColor(White);
        preview.updateSpider(true, true);
        preview.updateGraphs(true, true);
    });
    EXPECT_EQ(preview.spider()->drawMode(), drawmode::Highlighted);
    const auto* glyph = host::Scene::instance().find(u"MainGraph");
    ASSERT_NE(glyph, nullptr);
    // Reading with at makes a missing piece fail as an exception instead of reading past the end.
    EXPECT_EQ(glyph->pieces.at(0).record.markerName, "DisplayMarkerIntefacePoint");
    EXPECT_EQ(directionOf(glyph->pieces.at(0).entity), (Zyn::ZynFloat3DPoint{0, -1, 0}));

    preview.clear();
    for (const RepProperty* part : std::vector<const RepProperty*>{
             preview.spider(), preview.maker(), preview.mainGraph(), preview.axisGraph()}) {
        EXPECT_FALSE(part->isVisible());
    }
    // Hiding is not enough: the points must go too, or showing the glyph again would draw it at
    // the old place.
    EXPECT_TRUE(preview.mainGraph()->points().empty());
}

// Follows the label through its states by comparing the display's id and points: same id and new
// points for a move, new id and same points for a new text.
TEST(PointSensorPreview, TheLabelIsMadeOnceMovedWithThePointRemadeForANewTextAndGoesWithThePreview) {
    host::Workbench bench;
    PointSensorMgr preview;
    const auto& display = host::DisplayState::instance();
    bench.act([&] {
        preview.buildParts();
        preview.setLabel(u"PS 1");
        preview.updateLabel(true);  // no point yet: no label
    });
    EXPECT_TRUE(display.previews().empty());

    bench.act([&] {
        // This preview places its label at the secondary point; a primary point is never set here.
        preview.setSecondaryPoints({{5, 5, 0}});
        preview.updateLabel(true);
    });
    ASSERT_EQ(display.previews().size(), 1U);
    // Kept as a copy, since the display's own entry changes with the calls that follow.
    const auto first = display.previews()[0];
    EXPECT_EQ(first.labels, (std::vector<icu::UnicodeString>{u"PS 1"}));
    EXPECT_EQ(first.fontName, "Arial");
    EXPECT_TRUE(first.visible);

    bench.act([&] {
        preview.setSecondaryPoints({{50, 5, 0}});
        preview.updateLabel(true);
    });
    ASSERT_EQ(display.previews().size(), 1U);
    const auto moved = display.previews()[0];
    EXPECT_EQ(moved.id, first.id);
    EXPECT_NE(moved.points, first.points);

    // A new text cannot be written into the label shown: the label is made again, where it stood.
    bench.act([&] {
        preview.setLabel(u"PS 2");
        preview.updateLabel(true);
    });
    // Still one preview, so the old label was removed and not left standing beside the new one.
    ASSERT_EQ(display.previews().size(), 1U);
    EXPECT_NE(display.previews()[0].id, first.id);
    EXPECT_EQ(display.previews()[0].points, moved.points);
    EXPECT_EQ(display.previews()[0].labels, (std::vector<icu::UnicodeString>{u"PS 2"}));

    bench.act([&] { preview.tearDown(); });
    EXPECT_TRUE(display.previews().empty());
    EXPECT_FALSE(preview.hasLabel());
}

}  // namespace
}  // namespace previews_test
