// The load and constraint previews in a workbench that has loaded the library, driven as their tools
// drive them: built when the tool starts, fed points, vectors and colours, refreshed, torn down.
// What counts is what the browser and the scene then show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/display/manipulatorlock.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/keys/forcemoment.h"
#include "host/display/displaystate.h"
#include "host/display/scene.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/previews/constraintmgr.h"
#include "plugins/modelingplugin/bizlogic/previews/forcemomentmgr.h"

namespace previews_test {
namespace {

using namespace drovek::vorla::plugin::modeling;

// Build takes these keys in the order force, moment, axis. The same key later tells updateGraphs
// which graph to refresh.
const icu::UnicodeString ForceKey(host::entitytype::PreviewGraphForce);
const icu::UnicodeString MomentKey(host::entitytype::PreviewGraphMoment);
const icu::UnicodeString AxisKey(host::entitytype::PreviewGraphForceMomentAxis);

// Lays the points end to end as x, y, z, so n points give 3n floats and one comparison covers both
// their order and their number.
std::vector<float> flat(const Zyn::ZynFloat3DPointSequence& points) {
    std::vector<float> out;
    for (const auto& p : points) {
        out.insert(out.end(), {p.x, p.y, p.z});
    }
    return out;
}

// Counts over the whole scene and not per preview, so 0 after a tear-down means that no part is
// left from an earlier build either.
std::size_t livePartEntities() {
    std::size_t parts = 0;
    for (const auto& entity : host::Scene::instance().entities()) {
        parts +=
            entity.kind == static_cast<std::int32_t>(host::PreviewEntityKind::RepresentationPart) ? 1 : 0;
    }
    return parts;
}

// Follows one preview through its life. The data goes in first, the update calls then publish it,
// and the scene is read after act has returned, when the view has pulled the parts.
TEST(ForceMomentPreview, DrawsSpiderMarkersAndTheForceArrowAtTheAnchor) {
    host::Workbench bench;
    ForceMomentMgr preview;
    bench.act([&] {
        preview.build(ForceKey, MomentKey, AxisKey, "DisplayMarkerCforceArrow", "DisplayMarker_Moment");
    });
    // Two spaces of indent stand for one level: the layer holds the group, and the group holds the
    // five parts in this order. Since find looks for a substring, whatever the browser lists
    // around the layer does not matter.
    EXPECT_NE(
        bench.describeBrowser().find("view\n  Layer\n    Group\n      Spider\n      Maker\n      ForceGraph\n"
                                     "      MomentGraph\n      XYZGraph\n"),
        std::string::npos)
        << bench.describeBrowser();
    // Build creates the parts hidden. An update call with its first argument true is what shows
    // them.
    EXPECT_FALSE(preview.spider()->isVisible());

    bench.act([&] {
        preview.setSecondaryPoints({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
        preview.setPrimaryPoints({{0, 0, 20}});
        preview.setAxes({1, 0, 0}, {0, 1, 0}, {0, 0, 1});
        preview.setColor(White);
        preview.setForceVector({0, 0, -10});
        // The first flag belongs to the force and the second to the moment. With true and false,
        // ForceGraph below has one piece and MomentGraph has none.
        preview.setGraphNames(true, false);
        preview.updateSpiderPoints(true, true);
        preview.updateMaker(true, true);
        preview.updateForceMomentGraphs(true, true);
    });
    // Each tessellation that hands over records holds this lock until the view releases it. If it
    // were still held here, the next part to tessellate would throw ImproperLock.
    EXPECT_FALSE(host::getManipulatorLock().isLocked());
    const auto& scene = host::Scene::instance();

    const auto* spider = scene.find(u"Spider");
    ASSERT_NE(spider, nullptr);
    ASSERT_EQ(spider->pieces.size(), 1U);
    EXPECT_EQ(spider->pieces[0].record.primitiveKind, 4U);
    // The draw mode comes from setColor(White) above; the test never sets a line style itself.
    EXPECT_EQ(spider->pieces[0].record.group1LineStyle, drawmode::Highlighted);
    // The indices are read in pairs, one pair per line: 0-1, 0-2 and 0-3. Anchor 0 is the primary
    // point, and anchors 1 to 3 are the secondary points in the order given.
    EXPECT_EQ(spider->pieces[0].lineIndices, (Zyn::ZynSequence<std::uint32_t>{0, 1, 0, 2, 0, 3}));
    // The primary point comes first although it was set after the secondary ones. The line indices
    // rely on that order; with the legs first, the lines would fan out from a leg.
    EXPECT_EQ(flat(spider->anchors), (std::vector<float>{0, 0, 20, 0, 0, 0, 10, 0, 0, 0, 10, 0}));

    const auto* maker = scene.find(u"Maker");
    ASSERT_NE(maker, nullptr);
    ASSERT_EQ(maker->pieces.size(), 1U);
    EXPECT_EQ(maker->pieces[0].record.primitiveKind, 5U);

    const auto* force = scene.find(u"ForceGraph");
    ASSERT_NE(force, nullptr);
    ASSERT_EQ(force->pieces.size(), 1U);
    EXPECT_EQ(force->pieces[0].record.markerName, "DisplayMarkerCforceArrow");
    EXPECT_EQ(flat(force->anchors), (std::vector<float>{0, 0, 20}));
    Zyn::ZynFloat3DPoint direction;
    ASSERT_TRUE(host::DisplayState::instance().markerDirection(force->pieces[0].entity, direction));
    // The force (0, 0, -10) has length 10 and arrives divided by it, as (0, 0, -1). The marker
    // direction therefore says nothing about how strong the force is.
    EXPECT_EQ(direction, (Zyn::ZynFloat3DPoint{0, 0, -1}));

    const auto* moment = scene.find(u"MomentGraph");
    ASSERT_NE(moment, nullptr);
    // A graph that is switched off keeps its entity in the scene and only loses its pieces, so
    // test for empty pieces and not for a missing entity.
    EXPECT_TRUE(moment->pieces.empty());

    bench.act([&] { preview.tearDown(); });
    EXPECT_EQ(bench.describeBrowser().find("Layer"), std::string::npos);
    EXPECT_EQ(livePartEntities(), 0U);
}

// The view has pulled the graphs by the end of act, which leaves them UpToDate. The calls after it
// run outside act, so a redraw request would still be visible in the state when it is checked.
TEST(ForceMomentPreview, AKeyOfNoGraphRedrawsNothingAndClearHidesEverything) {
    host::Workbench bench;
    ForceMomentMgr preview;
    bench.act([&] {
        preview.build(ForceKey, MomentKey, AxisKey, "DisplayMarkerCforceArrow", "DisplayMarker_Moment");
        preview.setPrimaryPoints({{1, 2, 3}});
        preview.updateForceMomentGraphs(true, true);
    });
    // This key matches none of the three given to build, so the false must reach no graph: the
    // axis graph stays visible. The same false sent with AxisKey hides it.
    preview.updateGraphs(host::entitytype::PreviewGraphOther, false);
    EXPECT_EQ(preview.forceGraph()->changeState(), changestate::UpToDate);
    EXPECT_TRUE(preview.axisGraph()->isVisible());
    preview.updateGraphs(AxisKey, false);
    EXPECT_FALSE(preview.axisGraph()->isVisible());

    // Clear empties the points and hides the parts but keeps them built, which is why the loop
    // below can still dereference each one.
    preview.clear();
    EXPECT_TRUE(preview.primaryPoints().empty());
    for (const RepProperty* part :
         std::vector<const RepProperty*>{preview.spider(), preview.maker(), preview.forceGraph(),
                                         preview.momentGraph(), preview.axisGraph()}) {
        EXPECT_FALSE(part->isVisible());
    }
}

TEST(PreviewManagerBase, TearDownWithoutBuildDoesNothingAndABuildReplacesLayerAndGroup) {
    host::Workbench bench;
    ConstraintMgr preview;
    preview.tearDown();
    EXPECT_TRUE(preview.layer().isNull());
    bench.act([&] { preview.build(); });
    // Both targets are noted before the second build, because layer() and group() answer with the
    // new entities from then on.
    const auto firstLayer = preview.layer().target();
    const auto firstGroup = preview.group().target();
    bench.act([&] { preview.build(); });
    EXPECT_NE(preview.layer().target(), firstLayer);
    EXPECT_NE(preview.group().target(), firstGroup);
    bench.act([&] { preview.tearDown(); });
    // The group stays held until the next build; a second tear-down finds no layer.
    EXPECT_TRUE(preview.layer().isNull());
    EXPECT_FALSE(preview.group().isNull());
    preview.tearDown();
    // Two layers were built, and the browser must show neither: the first went when the second
    // build replaced it, the second with the tear-down.
    EXPECT_EQ(bench.describeBrowser().find("Layer"), std::string::npos);
}

TEST(ConstraintPreview, AGeneralConstraintShowsItsComponentsInPlaceOfTheSingleGlyph) {
    host::Workbench bench;
    ConstraintMgr preview;
    const std::uint32_t general = ConstraintMgr::General;
    // The mode belongs to the manager and not to a part, so it can be chosen while no part exists
    // and the build that follows keeps it.
    preview.constraintGlyphMarkerName(general);  // before build too
    EXPECT_TRUE(preview.isGeneralMode());
    bench.act([&] {
        preview.build();
        preview.setPrimaryPoints({{5, 5, 5}});
        preview.setAxes({1, 0, 0}, {0, 1, 0}, {0, 0, 1});
        // Each digit names a held component, so 12 holds the first and the second. The other four
        // are drawn as well, which makes six pieces whatever the code is.
        preview.setComponents(12);
        preview.updateParts(true, true);
    });
    const auto* main = host::Scene::instance().find(u"MainGraph");
    const auto* components = host::Scene::instance().find(u"Component");
    ASSERT_NE(main, nullptr);
    ASSERT_NE(components, nullptr);
    // The single glyph steps aside by handing over no anchors. Its entity stays in the scene, so
    // find still returns it.
    EXPECT_TRUE(main->anchors.empty());
    EXPECT_EQ(flat(components->anchors), (std::vector<float>{5, 5, 5}));
    EXPECT_EQ(components->pieces.size(), 6U);

    const struct {
        std::uint32_t kind;
        const char* marker;
    } kinds[] = {{1, "DisplayMarker_AxialConstraint_Glyph"},
                 {2, "DisplayMarker_FixedConstraint_Glyph"},
                 {3, "DisplayMarker_SymmetryConstraint_Glyph"},
                 {4, "DisplayMarker_SphericalConstraint_Glyph"},
                 {5, "DisplayMarker_FixedConstraint_Glyph"}};
    // The preview is still in general mode on the first pass, so kind 1 also proves that a single
    // kind switches that mode off. Kinds 2 and 5 share one marker, so the kind cannot be read back
    // from the name.
    for (const auto& k : kinds) {
        preview.constraintGlyphMarkerName(k.kind);
        EXPECT_FALSE(preview.isGeneralMode());
        EXPECT_EQ(preview.mainGraph()->markerName(), k.marker);
    }
}

TEST(ConstraintPreview, ABuildReplacesItsPartsAndTearDownFreesThem) {
    host::Workbench bench;
    ConstraintMgr preview;
    preview.updateParts(true, true);  // nothing built: nothing happens
    bench.act([&] {
        preview.build();
        preview.build();
    });
    // Two builds of five parts each leave 5 and not 10, because the second build frees the parts
    // of the first.
    EXPECT_EQ(livePartEntities(), 5U);
    bench.act([&] {
        preview.setSecondaryPoints({{1, 0, 0}});
        preview.updateSpider(true, true);
        preview.updateMaker(true, true);
        preview.updateParts(true, true);
        // This runs in the same act as the updates that showed the spider and the marker part, and
        // as the last call it wins: both end up hidden.
        preview.clearPoints();
    });
    EXPECT_FALSE(preview.spider()->isVisible());
    EXPECT_FALSE(preview.maker()->isVisible());
    EXPECT_TRUE(preview.secondaryPoints().empty());
    EXPECT_TRUE(preview.primaryPoints().empty());
    // The glyph of the kind stays as it was; the stage that follows decides about it.
    EXPECT_TRUE(preview.component()->isVisible());
    bench.act([&] { preview.tearDown(); });
    // Tear-down frees the parts and the getter then returns null, so a pointer taken from spider()
    // must not be kept across it.
    EXPECT_EQ(preview.spider(), nullptr);
    EXPECT_EQ(livePartEntities(), 0U);
}

}  // namespace
}  // namespace previews_test
