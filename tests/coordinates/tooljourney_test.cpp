// The coordinate-system tool as a user drives it through the loaded library: started, typed into,
// picked on, applied, undone and redone.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/bindings/namedvalue.h"
#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynexception.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/display.h"
#include "host/api/logging/loghelper.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/coordinatesystemdataservice.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/session/sessionmanager.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/camera/virtualcamera.h"
#include "host/display/displaystate.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "tests/support/plates.h"
#include "tests/support/texts.h"

namespace {

using testsupport::utf8;

namespace modeling = drovek::vorla::plugin::modeling;
namespace key = host::panelkey::coordinatesystem;
using modeling::SettedFloatValueWraper;

// The same string starts the tool, looks up its presentation model and finds its feature service,
// so the three lookups depend on one spelling.
constexpr const char* ToolCommand = "InitCoordinateSystem";
constexpr const char16_t* CartesianType = host::entitytype::CoordSystemCartesian;

// Packs the coordinates in the order x, y, z, the form the point field of the panel is typed in.
// The order carries the meaning, since the sequence has no names for its members, and a sequence
// without members is refused by the tool.
Zyn::ZynAny_22_3 pointValue(double x, double y, double z) {
    Zyn::ZynSequence<double> point;
    point.push_back(x);
    point.push_back(y);
    point.push_back(z);
    return Zyn::ZynAny_22_3(point);
}

// Pairs the number with a flag, so that an angle nobody has given differs from an angle of zero.
// The unit code travels with the value and is read back from the finished system.
Zyn::ZynAny_22_3 angleValue(bool isSet, double value) {
    return Zyn::ZynAny_22_3(SettedFloatValueWraper(isSet, value, host::UnitCode::Angle));
}

// The record changes with each step of the tool, so the tests call this again after a step and do
// not hold on to an earlier result.
const ModelingServiceModule::CoordinateSystemPanelRecord& record() {
    return *host::CoordinateSystemPanel::dataService()->getPanelData();
}

host::CoordinateHelper::SystemPointer systemOf(
    const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& entity) {
    return testsupport::as<Zyn::EOM::IEOMCoordSystemInterface>(entity);
}

// Finds the tool's manipulator by name among those that exist now. A null result is an answer in
// its own right: the tests use it to show that Apply, Back or Escape took the manipulator away.
const host::UTMHelper* toolManipulator() {
    for (const host::UTMHelper* manipulator : host::UTMHelper::all()) {
        if (manipulator->name() == "Drovek.Vorla.Modeling.CoordinateSystem.Transform") {
            return manipulator;
        }
    }
    return nullptr;
}

// The kinds of the pieces the view draws the system with, in the order the view holds them.
std::vector<std::string> drawnPieces(
    const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& system) {
    std::vector<std::string> kinds;
    // The pieces are looked up by the entity's reference at the time of the call, so a pointer
    // obtained before an undo can still be used to ask what the view draws after the redo.
    for (const auto& piece :
         host::DisplayState::instance().coordinateSystemPieces(system->getEntityReference())) {
        kinds.push_back(utf8(host::EntityTypeID(piece.typeId()).typeName()));
    }
    return kinds;
}

// The pieces expected for type 0. They are compared as whole vectors, so a change in the drawing
// order fails the tests as much as a missing piece does.
const std::vector<std::string> RectangularPieces{"CoordSystem.Axis", "CoordSystem.Marker.Center"};
// Type 1 keeps the rectangular pieces in front and adds the cylinder after them.
const std::vector<std::string> CylindricalPieces{"CoordSystem.Axis", "CoordSystem.Marker.Center",
                                                 "CoordSystem.Cylinder"};

TEST(CoordinateSystemTool, ATypedOriginInManualModeIsAppliedUndoneAndRedone) {
    host::Workbench bench;
    // Taken before the tool starts and compared after the undo, while the tool is still running.
    // Equality therefore also shows that starting the tool and typing into it leave no trace in
    // the fingerprint.
    const std::string before = bench.fingerprint();
    auto tool = bench.startTool(ToolCommand);

    // The display menu hears that the tool shows the coordinate systems' category.
    const auto* menu = host::IPMAccessManager::instance().findPresentationModel(host::panelkey::DisplayMenu);
    // The assertions up to the extraction stop the test here, because the lines after them
    // dereference the menu and read its last notification.
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->notifications().empty());
    Zyn::ZynNamedValue shown;
    ASSERT_TRUE(menu->notifications().back().value >>= shown);
    EXPECT_EQ(shown.name, "ShowCoordinateSystem");

    // The panel is loaded for a new system.
    EXPECT_EQ(record().name, L"Coordinate System");
    EXPECT_FALSE(record().alpha.isSet);
    EXPECT_EQ(record().point, (Zyn::ZynDouble3DPoint{0, 0, 0}));
    // The tests expect this key whenever the tool waits for an origin: at the start, after a
    // refused Apply and after Escape. The later point stages show 92004 and 92006.
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "92002");

    // In manual mode a complete set of values creates nothing until Apply or Next, which lets the
    // test look at the manipulator and the preview first.
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    ASSERT_NE(bench.messages().empty(), true);
    EXPECT_EQ(bench.messages().back().key, "MSG_CHANGE_EXECUTION_MODE_MANUAL");
    EXPECT_EQ(bench.messages().back().severity, host::Severity::Info);

    // Typing a point counts as giving the origin: it asks for the coordinate input to be hidden,
    // brings up the manipulator at that point and enables Apply.
    ASSERT_TRUE(tool.set(key::Point, pointValue(10, 20, 30)).isOk());
    const auto hidden = host::GuiExecutive::instance().notificationsNamed(host::ShowHideCoordInputPanel);
    ASSERT_FALSE(hidden.empty());
    std::string request;
    ASSERT_TRUE(hidden.back().value >>= request);
    EXPECT_EQ(request, "CoordinateSystem.hide");
    const host::UTMHelper* manipulator = toolManipulator();
    ASSERT_NE(manipulator, nullptr);
    EXPECT_EQ(manipulator->getCurrentMode(), "txtytzorxryrz");
    EXPECT_TRUE(manipulator->isVisible());
    EXPECT_EQ(manipulator->getPosition().getLocation(), (Zyn::ZynDouble3DPoint{10, 20, 30}));
    EXPECT_TRUE(host::IPMAccessManager::instance().getPresentationModel(ToolCommand)->isApplyEnabled());

    // An angle turns the manipulator and the preview.
    ASSERT_TRUE(tool.set(key::Alpha, angleValue(true, 0.3)).isOk());
    // The manipulator is looked up afresh, so the check holds even if the tool replaced it when
    // the angle was typed.
    EXPECT_NEAR(toolManipulator()->getPosition().getEulerAngle().alpha, 0.3, 1e-12);

    // The labels are already switched on by the running tool, but no system exists yet, so the
    // number drawn is still zero.
    EXPECT_EQ(host::DisplayState::instance().coordinateSystemsDrawn(), 0U);
    EXPECT_TRUE(host::DisplayState::instance().coordinateSystemLabels());
    ASSERT_TRUE(tool.apply().isOk());
    // The pointers in this list are kept for the rest of the test and used again after undo and
    // redo, which works only if redo brings back the same entity and not a new one.
    const auto systems = testsupport::entitiesOf(CartesianType);
    ASSERT_EQ(systems.size(), 1U);
    EXPECT_EQ(drawnPieces(systems[0]), RectangularPieces);
    const auto system = systemOf(systems[0]);
    EXPECT_EQ(host::CoordinateHelper::getOrigin(system), (Zyn::ZynDouble3DPoint{10, 20, 30}));
    const host::EulerAngleSet angles = host::CoordinateHelper::getEulerAngles(system);
    // Only alpha was typed, so the other two angles must stay unset; a stored zero with its flag
    // set would be a different result.
    EXPECT_TRUE(angles[0].isSet);
    EXPECT_DOUBLE_EQ(angles[0].value.value, 0.3);
    EXPECT_EQ(angles[0].value.unitCode, host::UnitCode::Angle);
    EXPECT_FALSE(angles[1].isSet);
    EXPECT_FALSE(angles[2].isSet);
    EXPECT_EQ(bench.messages().back().key, "MSG_COORDINATE_SYSTEM_CREATED");
    EXPECT_EQ(utf8(bench.messages().back().arguments[0]), "Coordinate System");
    EXPECT_EQ(utf8(bench.undoStack().undoLabel()), "Create Coordinate System");
    // The stages start again for the next system.
    EXPECT_FALSE(record().alpha.isSet);
    // After an Apply that creates a system the manipulator goes with the finished stages. An
    // edited system behaves differently, as the manipulator then stays on it.
    EXPECT_EQ(toolManipulator(), nullptr);

    // The state to compare with after the redo. It is taken before the undo, as the created system
    // is gone afterwards.
    const std::string after = bench.fingerprint();
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    // The view no longer draws the system that is gone, and draws it again with the redo.
    EXPECT_EQ(host::DisplayState::instance().coordinateSystemsDrawn(), 0U);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);
    EXPECT_EQ(drawnPieces(systems[0]), RectangularPieces);

    // While the tool runs the view names the axes of the systems it draws; its end stops that.
    EXPECT_NE(host::DisplayState::instance().describe().find("| labelled systems: 1"), std::string::npos);
    ASSERT_TRUE(tool.terminate().isOk());
    EXPECT_FALSE(host::DisplayState::instance().coordinateSystemLabels());
    EXPECT_NE(host::DisplayState::instance().describe().find("| labelled systems: 0"), std::string::npos);
    // Ending the tool removes the labels only; the system itself stays drawn with the same pieces.
    EXPECT_EQ(drawnPieces(systems[0]), RectangularPieces);
}

TEST(CoordinateSystemTool, APickedCornerAppliesAtOnceInAutomaticMode) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100, 50, 2});
    // The far corner on the top face of a plate measuring 100 by 50 by 2. None of its coordinates
    // is zero, so an origin left at its default could not pass for the picked one.
    const host::EntityReference corner = testsupport::vertexAt(plate, {100, 50, 2});
    // A null reference would turn the pick below into a pick of nothing, and the failure would
    // then point at the tool instead of the setup.
    ASSERT_FALSE(corner.isNull());
    auto tool = bench.startTool(ToolCommand);
    ASSERT_TRUE(tool.set(key::AutoApplied, true).isOk());
    // With orientation type 0 the origin alone completes the system, so one pick is enough to
    // create it. Type 1 would ask for two more points.
    ASSERT_TRUE(tool.set(key::OrientationType, 0).isOk());

    // There is no call to Apply in this test: the pick itself has to create the system.
    ASSERT_TRUE(tool.pick(corner).isOk());

    const auto systems = testsupport::entitiesOf(CartesianType);
    ASSERT_EQ(systems.size(), 1U);
    EXPECT_EQ(host::CoordinateHelper::getOrigin(systemOf(systems[0])), (Zyn::ZynDouble3DPoint{100, 50, 2}));
    EXPECT_EQ(bench.messages().back().key, "MSG_COORDINATE_SYSTEM_CREATED");
}

TEST(CoordinateSystemTool, AFacePickInManualModeTakesThePointAndShowsTheManipulator) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100, 50, 2});
    auto tool = bench.startTool(ToolCommand);
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());

    ASSERT_TRUE(tool.pick(plate.topFace()).isOk());

    // The face gives the point under the pointer, keeps no pick, and the frame stands on its normal.
    const host::UTMHelper* manipulator = toolManipulator();
    ASSERT_NE(manipulator, nullptr);
    // The plate is 2 thick, so a point on its top face has z = 2 and the normal points along +Z.
    // The x and y of the point are left unchecked, since they depend on where the pointer hits the
    // face.
    EXPECT_NEAR(manipulator->getPosition().getLocation().z, 2.0, 1e-9);
    EXPECT_NEAR(manipulator->getPosition().getAxialZ().z, 1.0, 1e-9);
    EXPECT_TRUE(testsupport::entitiesOf(CartesianType).empty());

    // The manipulator moves the frame and never a piece of the model: the body picked in the
    // browser stays unlit, and a vertex picked next still takes the origin there.
    ASSERT_TRUE(tool.pickFromBrowser({plate.bodyRef()}).isOk());
    EXPECT_TRUE(manipulator->litTargets().empty());
    const auto corner = host::GeometryHelp::getLocation(plate.vertex(1));
    // The location is optional. Once this assertion has passed, the default point given to
    // value_or below is not used.
    ASSERT_TRUE(corner.has_value());
    ASSERT_TRUE(tool.pick(plate.vertex(1)).isOk());
    EXPECT_TRUE(manipulator->litTargets().empty());
    EXPECT_TRUE(
        manipulator->getPosition().getLocation().isNear(corner.value_or(Zyn::ZynDouble3DPoint{}), 1e-9));
}

TEST(CoordinateSystemTool, ApplyWithoutAnOriginIsRefusedAndChangesNothing) {
    host::Workbench bench;
    auto tool = bench.startTool(ToolCommand);
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    // Taken with the tool running and manual mode set, so the comparison covers the refused Apply
    // and nothing before it.
    const std::string before = bench.fingerprint();

    (void)tool.apply();

    // The result of Apply is dropped, so the refusal is judged by its effects: an error message,
    // an unchanged model, no undo step and the tool still waiting for an origin.
    EXPECT_EQ(bench.messages().back().key, "MSG_CREATING_COORDINATE_SYSTEM_FAILED");
    EXPECT_EQ(bench.messages().back().severity, host::Severity::Error);
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "92002");
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_FALSE(bench.undoStack().canUndo());
    // Values the record cannot take are refused with a message and reach no one.
    EXPECT_FALSE(tool.set(key::Point, Zyn::ZynAny_22_3(Zyn::ZynSequence<double>())).isOk());
    EXPECT_FALSE(tool.set(key::Type, 5).isOk());
    EXPECT_EQ(bench.messages().back().key, "MSG_COORDINATE_PANEL_VALUE_REFUSED");
    // The refused 5 must not reach the record, which keeps the type it started with.
    EXPECT_EQ(record().type, 0);
}

TEST(CoordinateSystemTool, NextBackEscapeAndTheManipulatorsDragPlaceTheOrigin) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100, 50, 2});
    auto tool = bench.startTool(ToolCommand);
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(tool.pick(plate.vertex(1)).isOk());
    const host::UTMHelper* manipulator = toolManipulator();
    ASSERT_NE(manipulator, nullptr);
    // A copy of the location, since the drag below moves the manipulator and the distance is
    // measured from here.
    const Zyn::ZynDouble3DPoint picked = manipulator->getPosition().getLocation();

    // Back leaves the manipulator, Next comes back to it.
    ASSERT_TRUE(tool.stepBack().isOk());
    EXPECT_EQ(toolManipulator(), nullptr);
    // Confirm stands for Next. With an origin present it returns to the manipulator stage; a
    // second confirm from that stage, further down, creates the system.
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_NE(toolManipulator(), nullptr);

    // A drag moves the origin off the vertex; the panel takes the frame's angles, all set.
    const auto at = host::VirtualCamera::toScreen(picked.array());
    // View points hold whole numbers, so the projected position is cut to integers and the drag
    // may start a fraction of a unit away from the exact origin.
    const host::ViewPoint from{static_cast<int>(at[0]), static_cast<int>(at[1])};
    (void)tool.drag(from, {from.x + 40, from.y - 30}, 2);
    const Zyn::ZynDouble3DPoint moved = toolManipulator()->getPosition().getLocation();
    // The lower bound tells a real move from rounding. The exact distance depends on the camera
    // and is left open.
    EXPECT_GT((moved - picked).length(), 1.0);
    // With a typed origin the angles stay unset, as the first test shows. A drag fills them from
    // the frame of the manipulator.
    EXPECT_TRUE(record().alpha.isSet);
    EXPECT_TRUE(record().gamma.isSet);

    // Next applies at the dragged origin.
    ASSERT_TRUE(tool.confirm().isOk());
    const auto systems = testsupport::entitiesOf(CartesianType);
    ASSERT_EQ(systems.size(), 1U);
    // The expected origin is the place the drag ended, not the vertex, so a tool that fell back to
    // the original pick would fail here.
    EXPECT_NEAR((host::CoordinateHelper::getOrigin(systemOf(systems[0])) - moved).length(), 0.0, 1e-9);

    // Escape starts the stages again.
    ASSERT_TRUE(tool.pick(plate.vertex(2)).isOk());
    ASSERT_NE(toolManipulator(), nullptr);
    ASSERT_TRUE(tool.key(host::GestureKeyCode::Escape).isOk());
    EXPECT_EQ(toolManipulator(), nullptr);
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "92002");
}

TEST(CoordinateSystemTool, ASystemOrientedByPointsTakesItsFrameFromThem) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100, 50, 2});
    auto tool = bench.startTool(ToolCommand);
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    // Type 1 takes three points in a fixed order: the origin, a point on the X axis and a point
    // that fixes the XY plane.
    ASSERT_TRUE(tool.set(key::OrientationType, 1).isOk());

    // The origin asks for the axis point, the axis point for the plane point, each picked or typed.
    ASSERT_TRUE(tool.pick(testsupport::vertexAt(plate, {0, 0, 2})).isOk());
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "92004");
    // Here the frame comes from the points, so giving the origin leads to the next point and not
    // to the manipulator.
    EXPECT_EQ(toolManipulator(), nullptr);
    ASSERT_TRUE(tool.pick(testsupport::vertexAt(plate, {100, 50, 2})).isOk());
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "92006");
    // Two of the three points are given, which is not enough to apply.
    EXPECT_FALSE(host::IPMAccessManager::instance().getPresentationModel(ToolCommand)->isApplyEnabled());

    // A plane point on the first axis gives no frame: Apply says so and makes nothing.
    const std::string before = bench.fingerprint();
    // The origin is (0, 0, 2) and the axis point (100, 50, 2), so this point lies exactly halfway
    // between them. Its offset (50, 25, 0) is half of (100, 50, 0), and two parallel directions
    // span no plane.
    ASSERT_TRUE(tool.set(key::Point, pointValue(50, 25, 2)).isOk());
    (void)tool.apply();
    EXPECT_EQ(bench.messages().back().key, "MSG_CREATING_COORDINATE_SYSTEM_FAILED");
    EXPECT_EQ(bench.messages().back().severity, host::Severity::Error);
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_TRUE(testsupport::entitiesOf(CartesianType).empty());

    // Another plane point: X runs to the axis point, Y towards the plane point, Z square to both.
    ASSERT_TRUE(tool.set(key::Point, pointValue(0, 50, 2)).isOk());
    ASSERT_TRUE(tool.apply().isOk());
    const auto systems = testsupport::entitiesOf(CartesianType);
    ASSERT_EQ(systems.size(), 1U);
    const auto system = systemOf(systems[0]);
    EXPECT_EQ(host::CoordinateHelper::getOrigin(system), (Zyn::ZynDouble3DPoint{0, 0, 2}));
    EXPECT_EQ(host::CoordinateHelper::getOrientationType(system), 1);
    // The frame is an output argument, filled by the call below and overwritten when the same
    // variable is used again at the end of the test.
    host::UTMPosition frame;
    ASSERT_TRUE(host::CoordinateHelper::updateUTMPosForPtInCoord(system, {0, 0, 2}, frame).isOk());
    const double root5 = std::sqrt(5.0);
    // X is (100, 50, 0) divided by its length 50√5, which gives (2/√5, 1/√5, 0).
    EXPECT_NEAR((frame.getAxialX() - Zyn::ZynDouble3DPoint{2 / root5, 1 / root5, 0}).length(), 0.0, 1e-12);
    // The plane point is offset by (0, 50, 0). Its part along X is (20, 10, 0), and taking that
    // away leaves (-20, 40, 0), which has length 20√5 and so gives (-1/√5, 2/√5, 0).
    EXPECT_NEAR((frame.getAxialY() - Zyn::ZynDouble3DPoint{-1 / root5, 2 / root5, 0}).length(), 0.0, 1e-12);
    // X × Y has only a z component, 4/5 + 1/5 = 1, so the frame is right-handed.
    EXPECT_NEAR((frame.getAxialZ() - Zyn::ZynDouble3DPoint{0, 0, 1}).length(), 0.0, 1e-12);
    EXPECT_EQ(bench.messages().back().key, "MSG_COORDINATE_SYSTEM_CREATED");
    // The undo also clears the model for the next part, which expects to find exactly one system.
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);

    // In automatic mode three typed points make the system at once.
    ASSERT_TRUE(tool.set(key::AutoApplied, true).isOk());
    // The points are taken as origin, axis point and plane point, and the third creates the
    // system. The offsets are (0, 0, 8) and (4, 0, 0), already square to each other, so X becomes
    // (0, 0, 1) and Y becomes (1, 0, 0).
    for (const auto& point : {pointValue(1, 1, 1), pointValue(1, 1, 9), pointValue(5, 1, 1)}) {
        ASSERT_TRUE(tool.set(key::Point, point).isOk());
    }
    const auto made = testsupport::entitiesOf(CartesianType);
    ASSERT_EQ(made.size(), 1U);
    ASSERT_TRUE(host::CoordinateHelper::updateUTMPosForPtInCoord(systemOf(made[0]), {1, 1, 1}, frame).isOk());
    EXPECT_NEAR((frame.getAxialX() - Zyn::ZynDouble3DPoint{0, 0, 1}).length(), 0.0, 1e-12);
    EXPECT_NEAR((frame.getAxialY() - Zyn::ZynDouble3DPoint{1, 0, 0}).length(), 0.0, 1e-12);
}

// Reaches the running tool through the interface its stage buttons use. The tests check the result
// before using it.
Zyn::ZynSmartPointer<modeling::IW2StageButtonInterface> stageButtons() {
    return testsupport::featureServiceAs<modeling::IW2StageButtonInterface>(ToolCommand);
}

// Each point stage, entered again, selects its own picks and lights them through the view's
// highlight sequence, which carries vertices and nodes alike.
TEST(CoordinateSystemTool, AStageEnteredAgainLightsItsOwnPicks) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100, 50, 2});
    const auto* mesh = bench.meshQuads(plate, 1, 2, 2);
    ASSERT_NE(mesh, nullptr);
    auto tool = bench.startTool(ToolCommand);
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(tool.set(key::OrientationType, 1).isOk());
    // The origin is a vertex of the plate and the axis point below is a mesh node, so the two
    // stages hold picks of different kinds.
    const host::EntityReference origin = testsupport::vertexAt(plate, {0, 0, 2});
    const auto nodes = host::MeshHelper::getNodeReferences(host::meshReference(mesh->id(), 2));
    ASSERT_FALSE(nodes.empty());
    // This refers to a member of the sequence above, which therefore has to live as long as the
    // reference is used.
    const host::EntityReference& node = nodes[nodes.size() - 1];
    ASSERT_TRUE(tool.pick(origin).isOk());
    ASSERT_TRUE(tool.pick(node).isOk());
    // Both helpers ask the host at each call, so every comparison sees the state left by the
    // button pressed just before it.
    const auto lit = [] { return host::HighlightManager::instance().highlighted(0); };
    const auto selected = [] {
        Zyn::ZynSmartPointer<host::ISelectionManagerInterface> selection;
        selection.narrowFrom(host::ServiceHelper::getSelectionManager().target(), false);
        return host::EntConvert::toEntRefSeq(selection->getSelection());
    };
    const auto buttons = stageButtons();
    ASSERT_TRUE(buttons);

    // Stages count from zero: 0 is the origin, 1 the axis point and 2 the plane point. After both
    // picks the tool stands at stage 2, so this press goes back to a stage that already has a
    // pick.
    buttons->stageButtonPressed(0);
    EXPECT_EQ(lit(), host::EntityReferenceSequence{origin});
    EXPECT_EQ(selected(), host::EntityReferenceSequence{origin});
    buttons->stageButtonPressed(1);
    // Equality with a single reference also shows that the origin lit by the previous button has
    // been put out.
    EXPECT_EQ(lit(), host::EntityReferenceSequence{node});
    EXPECT_EQ(selected(), host::EntityReferenceSequence{node});
    // The plane point has no picks yet: nothing stays lit or selected.
    buttons->stageButtonPressed(2);
    EXPECT_TRUE(lit().empty());
    EXPECT_TRUE(selected().empty());
}

TEST(CoordinateSystemTool, TheStageButtonsFollowTheOrientationTypeAndTheMode) {
    host::Workbench bench;
    auto tool = bench.startTool(ToolCommand);
    const auto buttons = stageButtons();
    ASSERT_TRUE(buttons);
    Zyn::ZynSequence<std::string> names;
    // The tool still has the orientation type it started with, which gives no stage messages,
    // although tooltips for three stages are available.
    buttons->getStageMessages(names);
    EXPECT_EQ(names.size(), 0U);
    buttons->getStageTooltips(names);
    EXPECT_EQ(names.size(), 3U);
    ASSERT_TRUE(tool.set(key::OrientationType, 1).isOk());
    // The sequence still holds three tooltips at this point. A size of 3 afterwards shows that the
    // call replaces the contents and does not append to them.
    buttons->getStageMessages(names);
    ASSERT_EQ(names.size(), 3U);
    EXPECT_EQ(names[0], "Coordinate_Stage_1");

    // In manual mode a button changes the stage; in automatic mode it does nothing.
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    // The button reaches stage 1 although no origin has been given, so moving between stages does
    // not depend on earlier ones being filled.
    buttons->stageButtonPressed(1);
    EXPECT_EQ(buttons->getCurrentStage(), 1);
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "92004");
    // The stages run from 0 to 2, so 7 names none of them and the current stage must stay where it
    // was.
    buttons->stageButtonPressed(7);
    EXPECT_EQ(buttons->getCurrentStage(), 1);
    ASSERT_TRUE(tool.set(key::AutoApplied, true).isOk());
    EXPECT_EQ(buttons->isAutoMode(), 1);
    buttons->stageButtonPressed(2);
    // Stage 1 was current in manual mode. A result of 0 shows both that the tool is back at the
    // first stage and that the press of button 2 did not move it.
    EXPECT_EQ(buttons->getCurrentStage(), 0);
    // 3 is one past the last stage index and is answered with false.
    EXPECT_FALSE(buttons->isStagePopulated(3));
    EXPECT_EQ(buttons->getStageTipColor(0), "");
}

// Makes a Cartesian system at the origin through the tool, in manual mode.
Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> makeSystemWithTool(host::ToolDriver& tool,
                                                                                const char* name) {
    (void)tool.set(key::AutoApplied, false);
    (void)tool.set(key::Name, name);
    (void)tool.set(key::Point, pointValue(1, 2, 3));
    (void)tool.apply();
    const auto systems = testsupport::entitiesOf(CartesianType);
    // Gives the last system in the list, or a null pointer if none was made. The results of the
    // steps above are dropped, so the caller has to check the pointer. The tool is left in manual
    // mode, which the editing test relies on.
    return systems.empty() ? Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>()
                           : systems[systems.size() - 1];
}

// Keeps the data of the last change it heard.
class ChangeListener final : public host::EntityObserver {
  public:
    bool entityChanged(std::int32_t /*kind*/,
                       const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& /*entity*/,
                       const modeling::DataBunch& data) override {
        // The data is copied, so the test can look into it after the notification has ended. A
        // later change overwrites it.
        last = data;
        heard = true;
        return false;
    }
    using host::EntityObserver::entityChanged;
    modeling::DataBunch last;
    bool heard = false;
};

TEST(CoordinateSystemTool, AnEditedSystemChangesItsTypeWithItsOwnUndoStep) {
    host::Workbench bench;
    auto tool = bench.startTool(ToolCommand);
    const auto system = makeSystemWithTool(tool, "CS 1");
    ASSERT_TRUE(system);
    // The icon in the browser belongs to the parent node of the system, so the checks on icons go
    // through this pointer.
    const auto group = system->getParent();
    // Taken after the system was made, so the undo further down must return to the unedited system
    // and not to an empty model.
    const std::string before = bench.fingerprint();

    (void)tool.editFromBrowser(system->getEntityReference());
    EXPECT_NE(toolManipulator(), nullptr);
    EXPECT_EQ(record().name, L"CS 1");
    EXPECT_FALSE(record().isAutoAppliedMode);
    EXPECT_EQ(toolManipulator()->getPosition().getLocation(), (Zyn::ZynDouble3DPoint{1, 2, 3}));
    EXPECT_EQ(host::browserAttribute(group, "EntityIcon"), "coordinate_system_type_rectangular.png");

    ASSERT_TRUE(tool.set(key::Type, 1).isOk());
    // The icon at the pointer follows the typed type at once, while the icon in the browser
    // changes only with Apply.
    EXPECT_EQ(host::AtMouseInstruction::instance().icon(), "coordinate_system_type_cylindrical.png");
    ChangeListener listener;
    // The listener is registered only after the system exists and the type is typed, so what it
    // keeps comes from Apply. It lives on the stack and is removed before the test ends.
    host::EntityObserverManager::instance().addObserver(&listener, icu::UnicodeString(CartesianType));
    ASSERT_TRUE(tool.apply().isOk());
    host::EntityObserverManager::instance().removeObserver(&listener, icu::UnicodeString(CartesianType));
    // The observers hear what changed in the system, not its name or description.
    ASSERT_TRUE(listener.heard);
    EXPECT_TRUE(listener.last.hasData("ObjEdit.CoordinateSystem.Type"));
    EXPECT_FALSE(listener.last.hasData("name"));
    EXPECT_FALSE(listener.last.hasData("description"));

    EXPECT_EQ(host::CoordinateHelper::getType(systemOf(system)), 1);
    EXPECT_EQ(bench.messages().back().key, "MSG_COORDINATE_SYSTEM_EDITED");
    EXPECT_EQ(utf8(bench.messages().back().arguments[0]), "CS 1");
    EXPECT_EQ(utf8(bench.undoStack().undoLabel()), "Edit Coordinate System");
    EXPECT_EQ(host::browserAttribute(group, "EntityIcon"), "coordinate_system_type_cylindrical.png");
    EXPECT_EQ(drawnPieces(system), CylindricalPieces);
    // The panel reads the edited system back and the manipulator stands on it again.
    EXPECT_EQ(record().type, 1);
    // After an edit the same system stays loaded, unlike after a creation, where the panel is
    // reset and the manipulator disappears.
    EXPECT_NE(toolManipulator(), nullptr);

    const std::string after = bench.fingerprint();
    // One undo must take back the type, the icon and the drawn cylinder together, and leave the
    // creation of the system in place.
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(host::CoordinateHelper::getType(systemOf(system)), 0);
    EXPECT_EQ(host::browserAttribute(group, "EntityIcon"), "coordinate_system_type_rectangular.png");
    EXPECT_EQ(drawnPieces(system), RectangularPieces);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);
    EXPECT_EQ(drawnPieces(system), CylindricalPieces);
}

// A host call that raises a framework exception while the system is being made.
class FailingObserver final : public host::EntityObserver {
  public:
    bool entityChanged(
        std::int32_t /*kind*/,
        const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& /*entity*/) override {
        // The exception leaves through the host's notification, so it strikes while the new system
        // is only partly made.
        throw Zyn::ZynSystemException_22(Zyn::ZynSystemException_22::ServiceNotFound, "the observer failed",
                                         false);
    }
    using host::EntityObserver::entityChanged;
};

TEST(CoordinateSystemTool, AFrameworkExceptionWhileMakingLeavesNothingAndIsLogged) {
    host::Workbench bench;
    auto tool = bench.startTool(ToolCommand);
    (void)tool.set(key::AutoApplied, false);
    (void)tool.set(key::Point, pointValue(1, 2, 3));
    FailingObserver failing;
    // Registered for the type the tool creates, so the exception is raised by the tool's own
    // Apply.
    host::EntityObserverManager::instance().addObserver(&failing, icu::UnicodeString(CartesianType));
    const std::string before = bench.fingerprint();

    (void)tool.apply();
    host::EntityObserverManager::instance().removeObserver(&failing, icu::UnicodeString(CartesianType));

    // Reaching this line shows that the exception did not escape from Apply. The partly made
    // system must be taken back completely, with no undo step left for it.
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_FALSE(bench.undoStack().canUndo());
    EXPECT_TRUE(testsupport::entitiesOf(CartesianType).empty());
    // The log has to name the method in which the exception was caught, since the user's action
    // itself only ends without a system.
    EXPECT_NE(host::LogHelper::instance().describe().find("CoordinateSystemBizLogicSS::create"),
              std::string::npos);
}

TEST(CoordinateSystemTool, NothingReachesTheToolOnceTheComponentHasGone) {
    host::Workbench bench;
    auto& observers = host::EntityObserverManager::instance();
    // The registration is there before any tool is started, so it belongs to the loaded component
    // and not to a running tool.
    ASSERT_EQ(observers.registrationCount(icu::UnicodeString(CartesianType)), 1U);
    bench.releaseComponent();
    // Both registrations must be gone before the notification below; one left behind would lead
    // the host to call an observer that no longer exists.
    EXPECT_EQ(observers.registrationCount(icu::UnicodeString(CartesianType)), 0U);
    EXPECT_EQ(host::SessionManager::instance().observerCount(), 0U);
    // A session change and a typed value find no tool, and nothing fails.
    host::SessionManager::instance().notify(host::SessionChange::ModelOpened);
    // The presentation model belongs to the host and outlives the component, so it still accepts a
    // typed value when no tool is there to receive it.
    EXPECT_TRUE(host::IPMAccessManager::instance()
                    .getPresentationModel(ToolCommand)
                    ->typeValue(key::Point, pointValue(1, 2, 3)));
}

}  // namespace
