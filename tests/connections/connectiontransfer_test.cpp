// The connection tool and the transform manipulator through the loaded library: a spring confirmed
// pick by pick waits with its axis under the manipulator's turning handles, a drag turns it and the
// panel's angles follow, and the confirming click applies it turned; the manipulator lets the tool
// go when the tool ends or goes while it turns; and the location of an end follows the pointer over
// a face.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "host/api/assembly/part.h"
#include "host/api/base/utmposition.h"
#include "host/api/connections/connectionrecords.h"
#include "host/api/manipulator/transformservice.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/gesture/gesturedelivery.h"
#include "host/picking/viewpicking.h"
#include "tests/connections/connectorbench.h"
#include "tests/support/previews.h"

namespace {

using namespace connectortest;
using testsupport::drawnTriad;

constexpr const char* ManipulatorKey = "Drovek.Vorla.Modeling.Connection.UTM";
constexpr std::int32_t TurningMode = 1;
constexpr double SamePoint = 1e-9;

host::TransformManipulator& manipulator() {
    return host::TransformManipulator::instance();
}

Zyn::ZynDouble3DPoint locationOf(const host::EntityReference& vertex) {
    return host::GeometryHelp::getLocation(vertex).value_or(Zyn::ZynDouble3DPoint{});
}

struct Angles {
    double alpha;
    double beta;
    double gamma;
};

Angles panelAngles(const ConnectorBench& model) {
    return {model.data->getAlpha().value.value, model.data->getBeta().value.value,
            model.data->getGamma().value.value};
}

// A spring with the confirmation, both ends picked and confirmed: the tool waits in its last stage.
struct TurningSpring {
    ConnectorBench model;
    host::ToolDriver tool = start();

    host::ToolDriver start() {
        auto driver = model.bench.startTool(toolCommand);
        EXPECT_TRUE(driver.set(key::AutoApplied, false).isOk());
        EXPECT_EQ(host::AtMouseInstruction::instance().key(), "170111");
        EXPECT_TRUE(driver.pick(model.plate.vertex(1)).isOk());
        EXPECT_TRUE(driver.apply().isOk());
        EXPECT_EQ(host::AtMouseInstruction::instance().key(), "170112");
        EXPECT_TRUE(driver.pick(model.plate.vertex(2)).isOk());
        EXPECT_TRUE(driver.apply().isOk());
        return driver;
    }

    // The one connector the tool made, as its connection; empty (and a failure) unless there is
    // exactly one.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMConnectionInterface> madeConnection() const {
        const auto made = model.connectors();
        EXPECT_EQ(made.size(), 1U);
        return made.size() == 1U ? as<Zyn::EOM::IEOMConnectionInterface>(Zyn::ZynIService(made.front()))
                                 : Zyn::ZynSmartPointer<Zyn::EOM::IEOMConnectionInterface>();
    }
};

TEST(ConnectionTransfer, ASpringIsTurnedWithTheManipulatorAndAppliedByTheConfirmingClick) {
    TurningSpring spring;
    auto& model = spring.model;
    ASSERT_TRUE(model.connectors().empty());
    EXPECT_TRUE(manipulator().isVisible());
    EXPECT_EQ(manipulator().key(), ManipulatorKey);
    EXPECT_EQ(manipulator().mode(), TurningMode);
    EXPECT_TRUE(manipulator().isHandleActive(host::TransformHandle::TurnX));
    EXPECT_TRUE(manipulator().isHandleActive(host::TransformHandle::TurnZ));
    EXPECT_FALSE(manipulator().isHandleActive(host::TransformHandle::MoveX));
    EXPECT_EQ(manipulator().observerCount(), 1U);
    EXPECT_TRUE(model.data->isOrientationEnabled());
    // The manipulator stands on the connector's axis, between the two corners.
    const auto v1 = locationOf(model.plate.vertex(1));
    const auto v2 = locationOf(model.plate.vertex(2));
    const auto at = manipulator().frame().getLocation();
    EXPECT_NEAR(at.x, (v1.x + v2.x) / 2, SamePoint);
    EXPECT_NEAR(at.y, (v1.y + v2.y) / 2, SamePoint);
    EXPECT_NEAR(at.z, (v1.z + v2.z) / 2, SamePoint);
    EXPECT_TRUE(model.data->getAlpha().isSet);
    EXPECT_TRUE(model.data->getBeta().isSet);
    EXPECT_TRUE(model.data->getGamma().isSet);

    const Angles before = panelAngles(model);
    const auto pixel = host::ViewPicking::pixelOf(at);
    (void)spring.tool.drag({pixel.x + 40, pixel.y}, {pixel.x, pixel.y + 40}, 2,
                           {host::TransformManipulator::handleReference(host::TransformHandle::TurnZ)});
    const Angles turned = panelAngles(model);
    EXPECT_GT(std::abs(turned.alpha - before.alpha) + std::abs(turned.beta - before.beta) +
                  std::abs(turned.gamma - before.gamma),
              1e-6);
    EXPECT_TRUE(model.connectors().empty());

    ASSERT_TRUE(spring.tool.confirm().isOk());
    // The connector keeps the angles the drag left in the panel.
    const auto connection = spring.madeConnection();
    ASSERT_TRUE(connection);
    EXPECT_TRUE(connection->hasOrientation());
    const auto kept = connection->getOrientationValues();
    EXPECT_NEAR(kept[0], turned.alpha, SamePoint);
    EXPECT_NEAR(kept[1], turned.beta, SamePoint);
    EXPECT_NEAR(kept[2], turned.gamma, SamePoint);
    EXPECT_FALSE(manipulator().isVisible());
    EXPECT_EQ(manipulator().observerCount(), 0U);
    EXPECT_FALSE(model.data->isOrientationEnabled());
    // The tool starts the next connector with unset angles.
    EXPECT_FALSE(model.data->getAlpha().isSet);
}

// Angles typed into the panel while the spring waits for its turn take the manipulator's frame
// along, and the turn applied keeps them.
TEST(ConnectionTransfer, AnglesTypedWhileTheSpringTurnsTurnTheManipulator) {
    TurningSpring spring;
    auto& model = spring.model;
    const auto before = manipulator().frame();
    constexpr double QuarterTurn = 1.5707963267948966;
    auto alpha = model.data->getAlpha();
    alpha.isSet = true;
    alpha.value.value += QuarterTurn;
    ASSERT_TRUE(spring.tool.set(key::Alpha, Zyn::ZynAny_22_3(alpha)).isOk());
    const auto after = manipulator().frame();
    const auto moved = [](const Zyn::ZynDouble3DPoint& a, const Zyn::ZynDouble3DPoint& b) {
        return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z);
    };
    // Alpha turns the frame about the model's Z, along which this spring's X axis lies.
    EXPECT_GT(moved(before.getAxialY(), after.getAxialY()), 0.1);
    EXPECT_LT(moved(before.getLocation(), after.getLocation()), SamePoint);
    EXPECT_TRUE(model.connectors().empty());

    ASSERT_TRUE(spring.tool.confirm().isOk());
    const auto connection = spring.madeConnection();
    ASSERT_TRUE(connection && connection->hasOrientation());
}

void expectSameAxes(const std::vector<Zyn::ZynFloat3DPoint>& shown,
                    const std::vector<Zyn::ZynFloat3DPoint>& expected) {
    constexpr float SameDirection = 1e-5F;
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t axis = 0; axis < shown.size(); ++axis) {
        EXPECT_NEAR(shown[axis].x, expected[axis].x, SameDirection) << axis;
        EXPECT_NEAR(shown[axis].y, expected[axis].y, SameDirection) << axis;
        EXPECT_NEAR(shown[axis].z, expected[axis].z, SameDirection) << axis;
    }
}

// A spring turned as it was made shows that turn again when it is edited, and keeps it through an
// edit of its stiffness.
TEST(ConnectionTransfer, AnEditedSpringShowsTheTurnItWasMadeWithAndKeepsIt) {
    TurningSpring spring;
    auto& model = spring.model;
    const auto plain = drawnTriad();
    const auto at = manipulator().frame().getLocation();
    const auto pixel = host::ViewPicking::pixelOf(at);
    (void)spring.tool.drag({pixel.x + 40, pixel.y}, {pixel.x, pixel.y + 40}, 2,
                           {host::TransformManipulator::handleReference(host::TransformHandle::TurnZ)});
    const auto turned = drawnTriad();
    ASSERT_EQ(turned.size(), 3U);
    ASSERT_EQ(plain.size(), 3U);
    EXPECT_GT(std::abs(turned[0].x - plain[0].x) + std::abs(turned[0].y - plain[0].y), 0.1F);
    ASSERT_TRUE(spring.tool.confirm().isOk());
    ASSERT_TRUE(spring.tool.terminate().isOk());
    const auto connection = spring.madeConnection();
    ASSERT_TRUE(connection && connection->hasOrientation());
    const auto kept = connection->getOrientationValues();

    auto editor = model.editor(model.connectors().front());
    ASSERT_TRUE(editor.isRunning());
    expectSameAxes(drawnTriad(), turned);
    EXPECT_NEAR(model.data->getAlpha().value.value, kept[0], SamePoint);
    EXPECT_NEAR(model.data->getBeta().value.value, kept[1], SamePoint);
    EXPECT_NEAR(model.data->getGamma().value.value, kept[2], SamePoint);
    ASSERT_TRUE(editor.set(key::SpringStiffness, typedStiffness(2000.0)).isOk());
    ASSERT_TRUE(editor.apply().isOk());
    ASSERT_TRUE(editor.terminate().isOk());
    EXPECT_TRUE(connection->hasOrientation());
    const auto edited = connection->getOrientationValues();
    EXPECT_NEAR(edited[0], kept[0], SamePoint);
    EXPECT_NEAR(edited[1], kept[1], SamePoint);
    EXPECT_NEAR(edited[2], kept[2], SamePoint);
}

// The angles the panel shows are the turned frame's own: typed ones turn the manipulator and the
// axes there, the connector keeps them as typed, and its edit shows them again with the same axes.
TEST(ConnectionTransfer, TypedAnglesAreTheOnesTheConnectorKeepsAndItsEditShows) {
    TurningSpring spring;
    auto& model = spring.model;
    const Angles typed{0.5, 0.3, 0.2};
    const auto type = [&](host::ToolDriver& tool, const char* which, double value) {
        auto angle = model.data->getAlpha();
        angle.isSet = true;
        angle.value.value = value;
        ASSERT_TRUE(tool.set(which, Zyn::ZynAny_22_3(angle)).isOk());
    };
    type(spring.tool, key::Alpha, typed.alpha);
    type(spring.tool, key::Beta, typed.beta);
    type(spring.tool, key::Gamma, typed.gamma);
    const host::UTMPosition frame(typed.alpha, typed.beta, typed.gamma);
    const auto shown = manipulator().frame();
    for (const auto& [axis, expected] :
         {std::pair(shown.getAxialX(), frame.getAxialX()), std::pair(shown.getAxialY(), frame.getAxialY()),
          std::pair(shown.getAxialZ(), frame.getAxialZ())}) {
        EXPECT_NEAR(axis.x, expected.x, SamePoint);
        EXPECT_NEAR(axis.y, expected.y, SamePoint);
        EXPECT_NEAR(axis.z, expected.z, SamePoint);
    }
    const auto turned = drawnTriad();
    ASSERT_TRUE(spring.tool.confirm().isOk());
    ASSERT_TRUE(spring.tool.terminate().isOk());
    const auto connection = spring.madeConnection();
    ASSERT_TRUE(connection && connection->hasOrientation());
    const auto kept = connection->getOrientationValues();
    EXPECT_NEAR(kept[0], typed.alpha, SamePoint);
    EXPECT_NEAR(kept[1], typed.beta, SamePoint);
    EXPECT_NEAR(kept[2], typed.gamma, SamePoint);

    // The angle shown, typed again unchanged, leaves the axes where they are; a new one is kept
    // with the axes it showed.
    std::vector<Zyn::ZynFloat3DPoint> retyped;
    {
        auto editor = model.editor(model.connectors().front());
        expectSameAxes(drawnTriad(), turned);
        EXPECT_NEAR(model.data->getAlpha().value.value, typed.alpha, SamePoint);
        type(editor, key::Alpha, typed.alpha);
        expectSameAxes(drawnTriad(), turned);
        type(editor, key::Alpha, 1.0);
        retyped = drawnTriad();
        ASSERT_TRUE(editor.apply().isOk());
        ASSERT_TRUE(editor.terminate().isOk());
    }
    EXPECT_NEAR(connection->getOrientationValues()[0], 1.0, SamePoint);
    auto editor = model.editor(model.connectors().front());
    expectSameAxes(drawnTriad(), retyped);
}

TEST(ConnectionTransfer, TheManipulatorLetsTheToolGoWhenTheToolEnds) {
    TurningSpring spring;
    ASSERT_EQ(manipulator().observerCount(), 1U);
    ASSERT_TRUE(spring.tool.terminate().isOk());
    EXPECT_FALSE(manipulator().isVisible());
    EXPECT_EQ(manipulator().observerCount(), 0U);
    EXPECT_FALSE(spring.model.data->isOrientationEnabled());
}

// The host may let the component go while the tool still turns a connector: the tool's transfer
// stops as it goes, so no drag reaches it afterwards.
TEST(ConnectionTransfer, ATransferStopsWhenTheToolGoesWhileItTurns) {
    TurningSpring spring;
    ASSERT_EQ(manipulator().observerCount(), 1U);
    spring.model.data.release();
    spring.model.service.release();
    spring.model.bench.releaseComponent();
    EXPECT_EQ(manipulator().observerCount(), 0U);
    EXPECT_FALSE(manipulator().isVisible());
}

// An end picked as a region with its location apart: over a face the location follows the pointer,
// and picking the face puts it where the pointer showed it last.
TEST(ConnectionTransfer, ALocationOnAFaceIsWhereThePointerRestedOverIt) {
    ConnectorBench model;
    auto tool = model.bench.startTool(toolCommand);
    ASSERT_TRUE(tool.set(key::End1Approach, true).isOk());
    ASSERT_TRUE(tool.pick(model.plate.topFace()).isOk());
    ASSERT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_LOCATION_1");
    const Zyn::ZynDouble3DPoint aimed{20.0, 10.0, 2.0};
    const auto pixel = host::ViewPicking::pixelOf(aimed);
    // The pointer rests over the face, then moves on it to the aimed point.
    (void)tool.hover({model.plate.topFace()}, pixel);
    auto move = host::GestureDelivery::makeEvent(host::GestureEventType::MouseMove,
                                                 host::GestureKind::NoButton, {model.plate.topFace()});
    move.x = pixel.x;
    move.y = pixel.y;
    (void)tool.send(move);
    ASSERT_TRUE(tool.pick(model.plate.topFace(), pixel).isOk());
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_SINGLE_2");
    ASSERT_TRUE(tool.pick(model.plate.vertex(3)).isOk());

    const auto made = model.connectors();
    ASSERT_EQ(made.size(), 1U);
    const auto first = made.front()->getConnectionData().first;
    constexpr double PixelWide = 1.0;
    EXPECT_NEAR(first.coordinates.x, aimed.x, PixelWide);
    EXPECT_NEAR(first.coordinates.y, aimed.y, PixelWide);
    EXPECT_NEAR(first.coordinates.z, aimed.z, PixelWide);
}

// The second end given as a region and a location: a vertex picked as the location brings the
// manipulator's moving handles there, a drag moves the location off the vertex, and the connector
// keeps the region and the moved point.
TEST(ConnectionTransfer, ASecondEndsLocationIsMovedWithTheManipulatorsHandles) {
    ConnectorBench model;
    auto tool = model.bench.startTool(toolCommand);
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(tool.set(key::End2Approach, true).isOk());
    ASSERT_TRUE(tool.pick(model.plate.vertex(1)).isOk());
    ASSERT_TRUE(tool.apply().isOk());
    ASSERT_TRUE(tool.pick(model.plate.topFace()).isOk());
    ASSERT_TRUE(tool.apply().isOk());
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_LOCATION_2");
    const auto corner = locationOf(model.plate.vertex(3));
    ASSERT_TRUE(tool.pick(model.plate.vertex(3)).isOk());
    EXPECT_TRUE(manipulator().isVisible());
    EXPECT_EQ(manipulator().mode(), 0);
    EXPECT_TRUE(manipulator().isHandleActive(host::TransformHandle::MoveX));
    EXPECT_FALSE(manipulator().isHandleActive(host::TransformHandle::TurnX));
    const auto at = manipulator().frame().getLocation();
    EXPECT_NEAR((at - corner).length(), 0.0, SamePoint);

    const auto pixel = host::ViewPicking::pixelOf(at);
    (void)tool.drag(pixel, {pixel.x - 40, pixel.y}, 2,
                    {host::TransformManipulator::handleReference(host::TransformHandle::MoveX)});
    const auto moved = manipulator().frame().getLocation();
    EXPECT_GT((moved - corner).length(), 1.0);
    ASSERT_TRUE(tool.apply().isOk());
    ASSERT_TRUE(tool.confirm().isOk());

    const auto made = model.connectors();
    ASSERT_EQ(made.size(), 1U);
    const auto second = made.front()->getConnectionData().second;
    EXPECT_TRUE(second.approach);
    ASSERT_EQ(second.region.size(), 1U);
    EXPECT_EQ(second.region[0].reference(), model.plate.topFace());
    EXPECT_NEAR((second.coordinates - moved).length(), 0.0, SamePoint);
}

}  // namespace
