// What the force/moment tool shows and takes while the pointer works in the view: the preview of
// each stage, the pointer following and resting over the model, the arrow turned by its tail, the
// dimension box of a picked arc or component arrow, the stage buttons' clearing, and the removal
// and recycling of loads.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "host/api/base/databunch.h"
#include "host/api/camera/pluginmath.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/manipulator/forcemomentmanipulator.h"
#include "host/api/manipulator/generalizedpoint.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/snapping/snapfinder.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/commands/commandprocessor.h"
#include "host/display/scene.h"
#include "host/gesture/gesturedelivery.h"
#include "host/picking/viewpicking.h"
#include "plugins/modelingplugin/api/zyniforcemomentbizlogicinterface.h"
#include "tests/forcemoment/forcemomenttool.h"
#include "tests/support/snapmarks.h"

namespace fmtest {
namespace {

using Point = Zyn::ZynDouble3DPoint;

Point locationOf(const host::EntityReference& piece) {
    return host::GeometryHelp::getLocation(piece).value_or(Point{});
}

// Where a preview part is anchored, as the scene last drew it; empty when it is not drawn.
std::vector<Point> anchorsOf(const char16_t* part) {
    std::vector<Point> points;
    if (const auto* drawn = host::Scene::instance().find(part)) {
        for (const auto& anchor : drawn->anchors) {
            points.push_back({anchor.x, anchor.y, anchor.z});
        }
    }
    return points;
}

void expectNear(const Point& actual, const Point& expected) {
    constexpr double Tolerance = 1e-4;
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
    EXPECT_NEAR(actual.z, expected.z, Tolerance);
}

Zyn::ZynSmartPointer<modeling::ZynIForceMomentBizLogicInterface> service() {
    return as<modeling::ZynIForceMomentBizLogicInterface>(host::RegistryAccess::featureService(key::Panel));
}

// A value typed into the dimension box beside the glyph, as the host hands it to the tool.
void typeIntoDimensionBox(ForceMomentTool& fm, const char* dimension, double value) {
    Zyn::CmdParameters values;
    values.push_back({dimension, Zyn::ZynAny_22_3(value)});
    Zyn::CmdParameters parameters;
    parameters.push_back({"ModelingPlugin.Values", Zyn::ZynAny_22_3(values)});
    fm.bench.act([&] { (void)fm.tool.tool().handleCommandParameters(parameters, false); });
}

host::ViewPoint pixelOf(const Point& place) {
    float x = 0.0F;
    float y = 0.0F;
    EXPECT_TRUE(host::PluginMath::modelPoint2ScreenPoint(
        {static_cast<float>(place.x), static_cast<float>(place.y), static_cast<float>(place.z)}, x, y));
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

TEST(ForceMomentGestures, ThePreviewFollowsThePointerAndThenStandsAtThePicks) {
    ForceMomentTool fm;
    ASSERT_TRUE(fm.tool.set(key::FX, force(100.0)).isOk());
    // Before a region is picked the glyph follows the pointer.
    const host::ViewPoint pointer{40, 30};
    // The tool leaves the hover itself to the view, so the pointer's moves answer nothing of note.
    (void)fm.tool.hover({}, pointer);
    const Zyn::ZynFloat3DPoint mouse = host::PluginMath::mousePoint(pointer.x, pointer.y);
    const auto followed = anchorsOf(u"ForceGraph");
    ASSERT_EQ(followed.size(), 1U);
    expectNear(followed[0], {mouse.x, mouse.y, mouse.z});

    // With the region picked it stands at the region, with its marker there.
    const host::EntityReference corner = fm.plate.vertex(1);
    ASSERT_TRUE(fm.tool.pick(corner).isOk());
    const auto placed = anchorsOf(u"ForceGraph");
    ASSERT_EQ(placed.size(), 1U);
    expectNear(placed[0], locationOf(corner));
    const auto markers = anchorsOf(u"Maker");
    ASSERT_EQ(markers.size(), 1U);
    expectNear(markers[0], locationOf(corner));
    // The pointer no longer moves it.
    (void)fm.tool.hover({}, pointer);
    expectNear(anchorsOf(u"ForceGraph").at(0), locationOf(corner));
}

TEST(ForceMomentGestures, RestingOverAPieceShowsWhereAPickThereWouldPutTheLoad) {
    ForceMomentTool fm;
    ASSERT_TRUE(fm.tool.set(key::FX, force(100.0)).isOk());
    const host::EntityReference corner = fm.plate.vertex(1);
    const host::EntityReference other = fm.plate.vertex(2);
    // The pointer rests over the other vertex away from it: the load would stand on the vertex, not
    // at the pointer.
    const host::ViewPoint aside{40, 30};
    (void)fm.tool.hover({other}, aside);
    ASSERT_EQ(anchorsOf(u"ForceGraph").size(), 1U);
    expectNear(anchorsOf(u"ForceGraph")[0], locationOf(other));
    ASSERT_EQ(anchorsOf(u"Maker").size(), 1U);
    expectNear(anchorsOf(u"Maker")[0], locationOf(other));

    // Through a remote point, with the corner picked: the other vertex would join it, the corner
    // would leave, and over nothing the markers stand on the picks again.
    ASSERT_TRUE(fm.tool.set(key::Approach, true).isOk());
    ASSERT_TRUE(fm.tool.pick(corner).isOk());
    ASSERT_EQ(fm.filter(), "ForceMoment.Select.Region.Remote");
    const struct {
        host::EntityReferenceSequence hovered;
        std::vector<Point> markers;
    } rows[] = {
        {{other}, {locationOf(corner), locationOf(other)}},
        {{corner}, {}},
        {{}, {locationOf(corner)}},
    };
    for (const auto& row : rows) {
        (void)fm.tool.hover(row.hovered, aside);
        const auto markers = anchorsOf(u"Maker");
        ASSERT_EQ(markers.size(), row.markers.size());
        for (std::size_t i = 0; i < markers.size(); ++i) {
            expectNear(markers[i], row.markers[i]);
        }
    }
}

TEST(ForceMomentGestures, ThroughARemotePointTheSpiderJoinsThePointToTheRegion) {
    ForceMomentTool fm;
    ASSERT_TRUE(fm.tool.set(key::Approach, true).isOk());
    ASSERT_TRUE(fm.tool.set(key::FX, force(10.0)).isOk());
    const host::EntityReference corner = fm.plate.vertex(1);
    ASSERT_TRUE(fm.tool.pick(corner).isOk());
    fm.bench.act([&] { fm.stageButtons()->stageButtonPressed(1); });
    ASSERT_EQ(fm.filter(), "ForceMoment.Select.Remote");

    // Resting over a vertex while the remote point is awaited puts the glyph there.
    const host::EntityReference other = fm.plate.vertex(2);
    (void)fm.tool.hover({other});
    ASSERT_EQ(anchorsOf(u"ForceGraph").size(), 1U);
    expectNear(anchorsOf(u"ForceGraph")[0], locationOf(other));

    ASSERT_TRUE(fm.tool.set(key::CoordValue, point(10.0, 0.0, 5.0)).isOk());
    const auto spider = anchorsOf(u"Spider");
    ASSERT_EQ(spider.size(), 2U);
    expectNear(spider[0], {10.0, 0.0, 5.0});
    expectNear(spider[1], locationOf(corner));
    expectNear(anchorsOf(u"ForceGraph").at(0), {10.0, 0.0, 5.0});
}

TEST(ForceMomentGestures, TheArrowTurnedByItsTailGivesThePanelTheForceItPointsAlong) {
    ForceMomentTool fm;
    ASSERT_TRUE(fm.tool.set(key::FX, force(100.0)).isOk());
    ASSERT_TRUE(fm.tool.pick(fm.plate.vertex(1)).isOk());
    auto* arrow = host::ForceMomentManipulator::instance();
    ASSERT_TRUE(arrow->isVisible());
    const Point before = arrow->arrowDirection();
    expectNear(before, {1.0, 0.0, 0.0});

    const host::ViewPoint origin = pixelOf(arrow->location());
    const host::EntityReference tail = host::ForceMomentManipulator::partReference(host::ArrowPart::Tail);
    constexpr int Offset = 4;
    // The press leaves the handle to the host's manipulator, so the drag answers the failure status.
    (void)fm.tool.drag(origin, {origin.x, origin.y - Offset}, 2, host::EntityReferenceSequence{tail});
    const Point turned = arrow->arrowDirection();
    EXPECT_GT(std::abs(turned.x - before.x) + std::abs(turned.y - before.y) + std::abs(turned.z - before.z),
              1e-3);
    EXPECT_NEAR(std::sqrt(turned.x * turned.x + turned.y * turned.y + turned.z * turned.z), 1.0, 1e-6);
    // The panel keeps its values until the drag ends.
    EXPECT_EQ(fm.param()->getFX(), Value(true, 100.0, host::UnitCode::Force));

    auto end =
        host::GestureDelivery::makeEvent(host::GestureEventType::ManipulatorEnd, host::GestureKind::Primary,
                                         host::EntityReferenceSequence{tail});
    (void)fm.tool.send(end);
    EXPECT_FALSE(arrow->isSphereVisible());
    EXPECT_NEAR(fm.param()->getFX().value.value, 100.0 * turned.x, 1e-3);
    EXPECT_NEAR(fm.param()->getFY().value.value, 100.0 * turned.y, 1e-3);
    EXPECT_NEAR(fm.param()->getFZ().value.value, 100.0 * turned.z, 1e-3);
    EXPECT_NEAR(fm.param()->getForceMagnitude().value.value, 100.0, 1e-3);
}

// In a frame turned by the orientation angles, the arrow's component arrows and arcs stand for the
// load's own components: the box shows the panel's component, an angle typed back as it was shown
// changes nothing, and a drag of the tail gives the panel the components along the turned axes.
TEST(ForceMomentGestures, InATurnedFrameTheBoxAndTheArrowGiveTheLoadsOwnComponents) {
    ForceMomentTool fm;
    constexpr double QuarterTurn = 1.5707963267948966;
    ASSERT_TRUE(
        fm.tool.set(key::Alpha, Zyn::ZynAny_22_3(Value(true, QuarterTurn, host::UnitCode::Angle))).isOk());
    ASSERT_TRUE(fm.tool.set(key::FX, force(30.0)).isOk());
    ASSERT_TRUE(fm.tool.set(key::FY, force(40.0)).isOk());
    ASSERT_TRUE(fm.tool.pick(fm.plate.vertex(1)).isOk());
    auto* arrow = host::ForceMomentManipulator::instance();
    // The arrow points along the turned force: (30, 40) a quarter turn about Z.
    expectNear(arrow->arrowDirection(), {-0.8, 0.6, 0.0});

    const auto shownFor = [&](const host::EntityReference& part) {
        (void)fm.tool.pick(part);
        const auto shown = host::GuiExecutive::instance().notificationsNamed(host::ShowHideDimensionBox);
        double value = 0.0;
        EXPECT_FALSE(shown.empty());
        if (!shown.empty()) {
            EXPECT_TRUE(modeling::DataBunch(shown.back().value).getValue("dimensionValue", value));
        }
        return value;
    };
    const host::EntityReference component =
        host::ForceMomentManipulator::partReference(host::ArrowPart::ComponentArrow);
    constexpr std::int64_t ComponentY = 12;
    constexpr std::int64_t AngleXY = 8;
    EXPECT_NEAR(shownFor(host::EntityReference(component.typeId(), component.objectId(), ComponentY)), 40.0,
                1e-9);
    const double angle = shownFor(host::EntityReference(component.typeId(), component.objectId(), AngleXY));
    typeIntoDimensionBox(fm, "Force.A", angle);
    EXPECT_NEAR(fm.param()->getFX().value.value, 30.0, 1e-6);
    EXPECT_NEAR(fm.param()->getFY().value.value, 40.0, 1e-6);

    const host::ViewPoint origin = pixelOf(arrow->location());
    const host::EntityReference tail = host::ForceMomentManipulator::partReference(host::ArrowPart::Tail);
    constexpr int Offset = 4;
    (void)fm.tool.drag(origin, {origin.x, origin.y - Offset}, 2, host::EntityReferenceSequence{tail});
    const Point turned = arrow->arrowDirection();
    (void)fm.tool.send(host::GestureDelivery::makeEvent(host::GestureEventType::ManipulatorEnd,
                                                        host::GestureKind::Primary,
                                                        host::EntityReferenceSequence{tail}));
    // A quarter turn back about Z: the global (x, y) is the frame's (y, -x).
    EXPECT_NEAR(fm.param()->getFX().value.value, 50.0 * turned.y, 1e-3);
    EXPECT_NEAR(fm.param()->getFY().value.value, -50.0 * turned.x, 1e-3);
    EXPECT_NEAR(fm.param()->getFZ().value.value, 50.0 * turned.z, 1e-3);
}

TEST(ForceMomentGestures, TheArrowsTailSnapsToVerticesAndNodesMarkedByAPoint) {
    ForceMomentTool fm;
    ASSERT_TRUE(fm.tool.set(key::FX, force(100.0)).isOk());
    ASSERT_TRUE(fm.tool.pick(fm.plate.vertex(1)).isOk());
    auto* arrow = host::ForceMomentManipulator::instance();
    const host::ViewPoint origin = pixelOf(arrow->location());
    const host::EntityReference tail = host::ForceMomentManipulator::partReference(host::ArrowPart::Tail);
    (void)fm.tool.drag(origin, origin, 1, host::EntityReferenceSequence{tail});
    const auto& finder = *host::SnapFinder::instance();
    EXPECT_EQ(finder.selectionTypes(), testsupport::arrowDragSnapTypes());

    (void)fm.tool.hover({fm.plate.vertex(2)});
    ASSERT_TRUE(finder.snapMark().has_value());
    EXPECT_EQ(finder.snapMark().value_or(host::SnapMark{}).entity, fm.plate.vertex(2));
    EXPECT_EQ(finder.snapMark().value_or(host::SnapMark{}).display, host::SnapDisplay::PointMarker);
    (void)fm.tool.hover({tail});
    ASSERT_TRUE(finder.snapMark().has_value());
    EXPECT_EQ(finder.snapMark().value_or(host::SnapMark{}).display, host::SnapDisplay::Lit);
    // A face is no snap target of the drag: nothing is marked.
    (void)fm.tool.hover({fm.plate.topFace()});
    EXPECT_FALSE(finder.snapMark().has_value());
}

TEST(ForceMomentGestures, APickedArcOrComponentArrowOpensTheDimensionBoxWithItsValue) {
    ForceMomentTool fm;
    ASSERT_TRUE(fm.tool.set(key::FX, force(30.0)).isOk());
    ASSERT_TRUE(fm.tool.set(key::FY, force(40.0)).isOk());
    ASSERT_TRUE(fm.tool.pick(fm.plate.vertex(1)).isOk());
    ASSERT_EQ(fm.filter(), "ForceMoment.Select.Region.Manipulator");

    struct Case {
        host::EntityReference picked;
        const char* name;
        double value;
    };
    const host::EntityReference arc = host::ForceMomentManipulator::partReference(host::ArrowPart::Arc);
    const host::EntityReference component =
        host::ForceMomentManipulator::partReference(host::ArrowPart::ComponentArrow);
    constexpr std::int64_t ComponentY = 12;
    const Case cases[] = {
        {arc, "Force.Magnitude", 50.0},
        {host::EntityReference(component.typeId(), component.objectId(), ComponentY), "Force.Y", 40.0},
    };
    for (const Case& c : cases) {
        const std::size_t before =
            host::GuiExecutive::instance().notificationsNamed(host::ShowHideDimensionBox).size();
        ASSERT_TRUE(fm.tool.pick(c.picked).isOk()) << c.name;
        const auto shown = host::GuiExecutive::instance().notificationsNamed(host::ShowHideDimensionBox);
        ASSERT_EQ(shown.size(), before + 1) << c.name;
        const modeling::DataBunch request(shown.back().value);
        std::string name;
        double value = 0.0;
        ASSERT_TRUE(request.getValue("dimensionName", name));
        ASSERT_TRUE(request.getValue("dimensionValue", value));
        EXPECT_EQ(name, c.name);
        EXPECT_NEAR(value, c.value, 1e-9) << c.name;
    }
    EXPECT_EQ(fm.filter(), "ForceMoment.Select.Region.Manipulator");
}

TEST(ForceMomentGestures, TheStageButtonsTakeBackTheRemotePointAndTheRegions) {
    ForceMomentTool fm;
    ASSERT_TRUE(fm.tool.set(key::Approach, true).isOk());
    ASSERT_TRUE(fm.tool.pick(fm.plate.topFace()).isOk());
    fm.bench.act([&] { fm.stageButtons()->stageButtonPressed(1); });
    ASSERT_TRUE(fm.tool.set(key::CoordValue, point(10.0, 0.0, 5.0)).isOk());
    ASSERT_EQ(fm.filter(), "ForceMoment.Select.Remote.Transform");

    // On the remote point's side the remote button waits for the point again; the filter of the
    // placed point, which takes remote points too, stays.
    fm.bench.act([&] { fm.stageButtons()->onStageButtonReset(1); });
    EXPECT_EQ(fm.instruction(), "51008");
    EXPECT_FALSE(fm.stageButtons()->isStagePopulated(1));
    // The regions button, from there, forgets the regions but stays on the remote point's side.
    fm.bench.act([&] { fm.stageButtons()->onStageButtonReset(0); });
    EXPECT_FALSE(fm.stageButtons()->isStagePopulated(0));
    EXPECT_EQ(fm.stageButtons()->getCurrentStage(), 1);
    ASSERT_TRUE(fm.tool.set(key::CoordValue, point(0.0, 0.0, 9.0)).isOk());
    EXPECT_TRUE(fm.stageButtons()->isStagePopulated(1));
    // Back on the regions' side the regions button starts the picking again.
    fm.bench.act([&] { fm.stageButtons()->stageButtonPressed(0); });
    EXPECT_EQ(fm.filter(), "ForceMoment.Select.Region.Remote");
    EXPECT_TRUE(fm.stageButtons()->isStagePopulated(1));
}

// What the panel reads of the two stage buttons: the direct approach shows none; through a remote
// point the buttons carry their message keys, are enabled, and a populated button other than the
// active one has its tip colour. In auto-applied mode a press or a reset queues nothing.
TEST(ForceMomentGestures, TheStageButtonsTellTheirTextsTheirStatesAndTheirTipColours) {
    ForceMomentTool fm;
    const auto buttons = fm.stageButtons();
    ASSERT_TRUE(buttons);
    constexpr std::int32_t RegionsButton = 0;
    constexpr std::int32_t RemoteButton = 1;
    const std::string regionTip = "#FF00FF00";
    const std::string remoteTip = "#FFFF60B0";
    const std::vector<std::string> tooltipKeys{"ToolTip_ForceMomentApproachs_StageButton_Stage0",
                                               "ToolTip_ForceMomentApproachs_StageButton_Stage1"};

    Zyn::ZynSequence<std::string> names{"stale"};
    Zyn::ZynSequence<std::string> tooltips;
    buttons->getStageMessages(names);
    EXPECT_TRUE(names.empty());
    buttons->getStageTooltips(tooltips);
    EXPECT_EQ(testsupport::textsOf(tooltips), tooltipKeys);
    EXPECT_FALSE(buttons->isStageEnabled(RegionsButton));
    EXPECT_FALSE(buttons->areStageButtonsVisible());

    ASSERT_TRUE(fm.tool.set(key::Approach, true).isOk());
    buttons->getStageMessages(names);
    EXPECT_EQ(testsupport::textsOf(names), (std::vector<std::string>{"FORCEMOMENT_CREATION_STAGE_1_MSG",
                                                                     "FORCEMOMENT_CREATION_STAGE_2_MSG"}));
    buttons->getStageTooltips(tooltips);
    EXPECT_EQ(testsupport::textsOf(tooltips), tooltipKeys);
    EXPECT_TRUE(buttons->areStageButtonsVisible());
    EXPECT_TRUE(buttons->isStageEnabled(RegionsButton));
    EXPECT_TRUE(buttons->isStageEnabled(RemoteButton));

    ASSERT_TRUE(fm.tool.pick(fm.plate.topFace()).isOk());
    EXPECT_EQ(buttons->getStageTipColor(RegionsButton), "");
    fm.bench.act([&] { buttons->stageButtonPressed(RemoteButton); });
    EXPECT_EQ(buttons->getStageTipColor(RegionsButton), regionTip);
    EXPECT_EQ(buttons->getStageTipColor(RemoteButton), "");
    ASSERT_TRUE(fm.tool.set(key::CoordValue, point(10.0, 0.0, 5.0)).isOk());
    EXPECT_EQ(buttons->getStageTipColor(RemoteButton), "");
    fm.bench.act([&] { buttons->stageButtonPressed(RegionsButton); });
    EXPECT_EQ(buttons->getCurrentStage(), RegionsButton);
    EXPECT_EQ(buttons->getStageTipColor(RegionsButton), "");
    EXPECT_EQ(buttons->getStageTipColor(RemoteButton), remoteTip);
    EXPECT_EQ(buttons->getStageTipColor(2), "");
    EXPECT_EQ(buttons->isAutoMode(), 0);

    ASSERT_TRUE(fm.tool.set(key::AutoApplied, true).isOk());
    EXPECT_NE(buttons->isAutoMode(), 0);
    ASSERT_TRUE(fm.tool.pick(fm.plate.topFace()).isOk());
    const std::int32_t stage = buttons->getCurrentStage();
    const bool regionsHeld = buttons->isStagePopulated(RegionsButton);
    fm.bench.act([&] {
        buttons->stageButtonPressed(1 - stage);
        buttons->onStageButtonReset(stage);
    });
    EXPECT_EQ(buttons->getCurrentStage(), stage);
    EXPECT_EQ(buttons->isStagePopulated(RegionsButton), regionsHeld);
}

// The remote point picked on a vertex is dragged with its manipulator: the point leaves the vertex,
// which it no longer stands on, and the load is made at the dragged point.
TEST(ForceMomentGestures, DraggingTheRemoteManipulatorMovesTheRemotePointOffItsVertex) {
    ForceMomentTool fm;
    fm.awaitRemotePoint();
    ASSERT_TRUE(fm.tool.pick(fm.plate.vertex(1)).isOk());
    ASSERT_EQ(fm.filter(), "ForceMoment.Select.Remote.Transform");
    const auto manipulators = host::UTMHelper::all();
    ASSERT_EQ(manipulators.size(), 1U);
    const Point picked = manipulators[0]->getPosition().getLocation();

    constexpr int Offset = 40;
    const auto from = host::ViewPicking::pixelOf(picked);
    (void)fm.tool.drag(from, {from.x + Offset, from.y - Offset}, 2);
    const Point dragged = manipulators[0]->getPosition().getLocation();
    EXPECT_GT((dragged - picked).length(), 1.0);
    EXPECT_TRUE(fm.stageButtons()->isStagePopulated(1));

    ASSERT_TRUE(fm.tool.apply().isOk());
    const EventPointer load = onlyLoad();
    ASSERT_TRUE(load);
    const auto remote = as<Zyn::EOM::IEOMPointInterface>(load->getRemoteRegion());
    ASSERT_TRUE(remote);
    EXPECT_NEAR((remote->getLocation() - dragged).length(), 0.0, 1e-9);
    EXPECT_FALSE(remote->getRegion());
}

TEST(ForceMomentGestures, RemovalIsOneStepAndRecyclingTakesTheLoadsAway) {
    ForceMomentTool fm;
    fm.makeTip();
    const EventPointer load = onlyLoad();
    ASSERT_TRUE(load);
    const std::string before = fm.bench.fingerprint();
    const drovek::vorla::appfw::IEntities loads{as<drovek::vorla::appfw::IEntityInterface>(load)};
    modeling::ZynIForceMomentBizLogicInterface::Command command;
    ASSERT_TRUE(service()->remove(loads, command).isOk());
    ASSERT_TRUE(command);
    // Nothing goes before the host runs the command.
    EXPECT_TRUE(onlyLoad());
    fm.bench.act([&] { host::CommandProcessor::instance().handBack(command); });
    EXPECT_FALSE(onlyLoad());
    EXPECT_EQ(utf8(fm.bench.undoStack().undoLabel()), "Remove Force Moments");
    ASSERT_TRUE(fm.bench.undo());
    EXPECT_EQ(fm.bench.fingerprint(), before);
    // An empty list still hands back its command.
    modeling::ZynIForceMomentBizLogicInterface::Command empty;
    EXPECT_TRUE(service()->remove({}, empty).isOk());
    EXPECT_TRUE(empty);

    Zyn::CmdParameters out;
    out.push_back({"stale", Zyn::ZynAny_22_3(true)});
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> references(
        host::EntConvert::toEntRefList(
            {as<drovek::vorla::appfw::IEntityInterface>(onlyLoad())->getEntityReference()}));
    fm.bench.act([&] { EXPECT_TRUE(service()->recycle(references, out).isOk()); });
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(onlyLoad());
}

// Each point made for a tool is its own: its reference differs from the shared point's and from
// the others', it starts at the identity frame, and a frame given to one leaves the rest alone.
TEST(ForceMomentGestures, EachGeneralizedPointMadeForAToolIsItsOwn) {
    ForceMomentTool fm;
    const auto manager = host::GeneralizedPoints::manager();
    ASSERT_TRUE(manager);
    const auto shared = manager->getPointEntity();
    const auto first = manager->createPointEntity();
    const auto second = manager->createPointEntity();
    ASSERT_TRUE(shared && first && second);
    EXPECT_NE(first->getEntityReference(), shared->getEntityReference());
    EXPECT_NE(first->getEntityReference(), second->getEntityReference());
    const Zyn::ZynSequence<double> identity = shared->getMatrix();
    ASSERT_EQ(identity.size(), 16U);
    Zyn::ZynSequence<double> moved = identity;
    moved[3] = 10.0;
    first->setMatrix(moved);
    EXPECT_DOUBLE_EQ(first->getMatrix()[3], 10.0);
    const Zyn::ZynSequence<double> untouched = second->getMatrix();
    const Zyn::ZynSequence<double> sharedFrame = shared->getMatrix();
    EXPECT_TRUE(std::equal(untouched.begin(), untouched.end(), identity.begin(), identity.end()));
    EXPECT_TRUE(std::equal(sharedFrame.begin(), sharedFrame.end(), identity.begin(), identity.end()));
}

}  // namespace
}  // namespace fmtest
