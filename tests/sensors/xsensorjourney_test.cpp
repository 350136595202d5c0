// The cross-section sensor tool as the engineer drives it through the loaded library: the dimmed
// candidates, the refusals of an Apply that is not ready or whose plane cuts nothing, a typed plane
// committed to a sensor in the model's container, undo and redo, a plane snapped to an edge,
// Escape, the edit of a sensor onto another block, and the removal of sensors and containers.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "host/api/base/pluginhelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/scenarios.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/propertykeys.h"
#include "host/api/observers/plugineventmanager.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/xsensorkeys.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/sensors/crosssectionsensors.h"
#include "host/api/session/icmhelper.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/commands/commandprocessor.h"
#include "host/gesture/gesturedelivery.h"
#include "host/registry/registryaccess.h"
#include "host/scenarios/scenarioentities.h"
#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "plugins/modelingplugin/api/ixsensordatainterface.h"
#include "plugins/modelingplugin/api/zynibucklingscenariobizlogicinterface.h"
#include "plugins/modelingplugin/api/zynixsensorbizlogicinterface.h"
#include "tests/coordinates/orientationfixture.h"
#include "tests/sensors/pointsensortool.h"
#include "tests/support/plates.h"
#include "tests/support/previews.h"

namespace sensortest {
namespace {

namespace xkey = host::panelkey::xsensor;
namespace bundlekey = host::xsensorkey;
using testsupport::text;
using testsupport::utf8;
using XDataPointer = Zyn::ZynSmartPointer<modeling::IXSensorDataInterface>;
using XSensorPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMCrossSectionSensorInterface>;

// Runs the tool as a user would: a body pick fills stage 0, a typed or snapped plane fills stage
// 1, and a confirm or the apply code commits the sensor. Results are read back from the model, the
// panel data, the plane manipulator, the messages and the undo stack. Fingerprints of the model
// taken before and after a step show whether a refusal, an undo or a redo left exactly the
// expected state. The last test leaves the tool out and asks its service which bodies a scenario
// lets a sensor cut.
constexpr const char* ManipulatorName = "Drovek.Vorla.Modeling.XSensor.Plane";
// The display value of a candidate body while the tool runs; after the tool ends the tests expect
// 1.0 again.
constexpr float DimmedValue = 0.85F;
// How far along an edge one pixel of the view reaches on these blocks.
constexpr double PixelDepth = 0.5;
constexpr std::int32_t FailureStatus = 0x7FFFFFFF;
// The halves are 50, 25 and 20, which is the centre of Block A, since its corner lies at the
// origin.
constexpr double HalfLength = BlockLength / 2;
constexpr double HalfWidth = BlockWidth / 2;
constexpr double HalfHeight = BlockHeight / 2;
// The axis numbers index the coordinate arrays that edgeAlong builds, so x is 0 and z is 2.
constexpr std::size_t XAxis = 0;
constexpr std::size_t ZAxis = 2;

// Searches the live manipulators by name and returns null when the tool shows no plane, which the
// tests use as a check in itself. The pointer is not owned, so it is fetched again after a step
// that may remove or replace the manipulator.
const host::UTMHelper* planeManipulator() {
    for (const auto* each : host::UTMHelper::all()) {
        if (each->name() == ManipulatorName) {
            return each;
        }
    }
    return nullptr;
}

// Reads the sensors from the model at the time of the call, so a list taken before an undo, a redo
// or a deletion has to be fetched again.
std::vector<XSensorPointer> xsensors() {
    std::vector<XSensorPointer> out;
    for (const auto& entity : entitiesOf(host::entitytype::CrossSectionSensor)) {
        out.push_back(as<Zyn::EOM::IEOMCrossSectionSensorInterface>(entity));
    }
    return out;
}

// The text a failed Apply shows: the failure's text with the reason's.
std::string refusal(const char* failure, const char* reason) {
    // The reason is looked up first because its text is filled into the failure's text by format.
    const icu::UnicodeString why = host::LocalStr(reason, "").getUStr();
    return utf8(host::LocalStr(failure, "").format(why).getUStr());
}

// Asks the display manager rather than the model, so dimming can be checked apart from the
// fingerprint. The tests pass instance references of the bodies.
float displayValue(const host::EntityReference& entity) {
    return as<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager())
        ->getEntityDisplayValue(entity);
}

// The base builds both blocks and their meshes before the tool member starts the command, so the
// candidates exist when the tool first looks for them. The tool is destroyed before the workbench
// it runs on.
struct XSensorTool : SensorBlocks {
    XSensorTool() : tool(bench.startTool("InitXSensorCmd")) {}
    // Looks the service up under the panel's key, the way the panel itself reaches it, so the
    // tests read the same data that the tool writes.
    XDataPointer xdata() const {
        const auto registry = as<modeling::ZynIBizLogicInterface>(bench.registry());
        return as<modeling::IXSensorDataInterface>(registry->getFeatureDataService(xkey::Panel));
    }
    // Wraps the number as a set value in the length unit, the form the coordinate fields take; the
    // same helper therefore does not fit the angles.
    Zyn::ZynResult_22_3 type(const char* key, double value) {
        return tool.set(
            key, Zyn::ZynAny_22_3(modeling::SettedFloatValueWraper(true, value, host::UnitCode::Length)));
    }
    // Types x, y and z in that order and stops at the first refusal, so the fields before it stay
    // typed. The default result returned at the end counts as success.
    Zyn::ZynResult_22_3 typeLocation(double x, double y, double z) {
        for (const auto& [key, value] : {std::pair{xkey::XCoord, x}, {xkey::YCoord, y}, {xkey::ZCoord, z}}) {
            if (auto typed = type(key, value); !typed.isOk()) {
                return typed;
            }
        }
        return {};
    }
    // The apply code, as the view sends it.
    Zyn::ZynResult_22_3 applyCode() {
        // Sends the command event without a mouse button and hands the tool's own result back, so
        // a refused Apply can be checked by its status.
        return tool.send(host::GestureDelivery::makeEvent(host::GestureEventType::CommandWithSelection,
                                                          host::GestureKind::NoButton));
    }
    // The last message shown, as its text and severity.
    std::pair<std::string, host::Severity> lastMessage() const {
        const auto& all = bench.messages();
        // With no message shown yet this gives an empty text, because reading the last element of
        // an empty list is undefined.
        return all.empty() ? std::pair{std::string(), host::Severity::Info}
                           : std::pair{utf8(all.back().text), all.back().severity};
    }
    // Declared in the derived struct, so it is built last and goes first.
    host::ToolDriver tool;
};

// Walks one sensor through two refusals, the commit, undo and redo. The order matters: the first
// Apply has neither body nor plane, the second has both but a plane outside the block, and the
// last differs from the second in the height alone.
TEST(XSensorJourney, ATypedPlaneIsRefusedUntilItCutsAndThenMakesASensorThatUndoes) {
    XSensorTool sensor;
    // The display value is read through the body's instance, so the reference is converted once
    // and used again at the end.
    const auto bodyA = host::PluginHelper::toInstanceEntRefs({sensor.blockA.bodyRef()});
    EXPECT_EQ(displayValue(bodyA[0]), DimmedValue);
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "271004");
    // The fingerprint and the step count are the baseline: a refused Apply must change neither,
    // and the undo of the creation must lead back to this fingerprint.
    const std::string empty = sensor.bench.fingerprint();
    const std::size_t steps = sensor.bench.undoStack().undoCount();

    // Nothing is picked yet, so the Apply fails as not ready.
    const auto refused = sensor.applyCode();
    EXPECT_EQ(refused.status(), FailureStatus);
    EXPECT_EQ(sensor.lastMessage(),
              (std::pair{refusal("MSG_CREATE_X_SENSOR_FAIL", "MSG_ERROR_X_SECTION_SENSOR_NOT_READY"),
                         host::Severity::Error}));
    EXPECT_EQ(sensor.bench.fingerprint(), empty);

    ASSERT_TRUE(sensor.tool.pick(sensor.blockA.bodyRef()).isOk());
    ASSERT_TRUE(sensor.typeLocation(HalfLength, HalfWidth, HalfHeight).isOk());
    // The first confirm closes the body stage and shows the plane at the typed point; no sensor is
    // made until the second confirm further down.
    ASSERT_TRUE(sensor.tool.confirm().isOk());
    const auto* manipulator = planeManipulator();
    ASSERT_NE(manipulator, nullptr);
    EXPECT_EQ(manipulator->getPosition().getLocation(),
              (Zyn::ZynDouble3DPoint{HalfLength, HalfWidth, HalfHeight}));
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "271005");

    // Puts the plane at z = 400 while the block ends at z = 40. The angles are zero, so the plane
    // is horizontal and misses the block entirely.
    ASSERT_TRUE(sensor.type(xkey::ZCoord, BlockHeight * 10).isOk());
    EXPECT_EQ(sensor.applyCode().status(), FailureStatus);
    EXPECT_EQ(sensor.lastMessage(),
              (std::pair{refusal("MSG_CREATE_X_SENSOR_FAIL", "MSG_ERROR_X_SECTION_SENSOR_CUT_NOTHING"),
                         host::Severity::Error}));
    EXPECT_EQ(sensor.bench.fingerprint(), empty);
    // A refused Apply must not leave an empty step that the user would have to undo.
    EXPECT_EQ(sensor.bench.undoStack().undoCount(), steps);

    ASSERT_TRUE(sensor.type(xkey::ZCoord, HalfHeight).isOk());
    // The plane is back at z = 20, inside the block, so this confirm commits the sensor.
    ASSERT_TRUE(sensor.tool.confirm().isOk());
    const auto made = xsensors();
    ASSERT_EQ(made.size(), 1U);
    EXPECT_EQ(utf8(made[0]->getName()), text("271003"));
    // The first sensor brings its container with it; both belong to the one step counted below.
    const auto container = made[0]->getContainer();
    ASSERT_TRUE(container);
    EXPECT_EQ(utf8(container->getName()), text("LABEL_DEFAULT_NAME_INSTRUMENTATION"));
    ASSERT_EQ(made[0]->getRegions().size(), 1U);
    ASSERT_EQ(made[0]->getCrossedObjects().size(), 1U);
    const auto plane = made[0]->getPlane();
    ASSERT_TRUE(plane && plane->getOrigin());
    EXPECT_EQ(plane->getOrigin()->getLocation(), (Zyn::ZynDouble3DPoint{HalfLength, HalfWidth, HalfHeight}));
    // The angles start at 1.0 so that the zeros expected below can come only from the call.
    double alpha = 1.0;
    double beta = 1.0;
    double gamma = 1.0;
    plane->getEulerAngles(alpha, beta, gamma);
    EXPECT_EQ((std::vector<double>{alpha, beta, gamma}), (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_EQ(sensor.bench.undoStack().undoCount(), steps + 1);
    EXPECT_EQ(utf8(sensor.bench.undoStack().undoLabel()), "UR Create XSensor");
    const icu::UnicodeString success =
        host::LocalStr("MSG_CREATE_X_SENSOR_SUCCESS", "").format(made[0]->getName()).getUStr();
    EXPECT_EQ(sensor.lastMessage(), (std::pair{utf8(success), host::Severity::Info}));
    // After a commit the tool asks for a body again, ready for the next sensor.
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "271004");

    const std::string madeState = sensor.bench.fingerprint();
    ASSERT_TRUE(sensor.bench.undo());
    // Matching the empty state shows that the container went with the sensor and did not stay
    // behind.
    EXPECT_EQ(sensor.bench.fingerprint(), empty);
    EXPECT_TRUE(xsensors().empty());
    ASSERT_TRUE(sensor.bench.redo());
    EXPECT_EQ(sensor.bench.fingerprint(), madeState);
    // Ending the tool gives the candidate its full display value back.
    ASSERT_TRUE(sensor.tool.terminate().isOk());
    EXPECT_EQ(displayValue(bodyA[0]), 1.0F);
}

// The command makes nothing from a bundle that lacks one of the plane's values.
TEST(XSensorJourney, TheCreationCommandRefusesABundleWithoutTheLastAngle) {
    XSensorTool sensor;
    // Taken after the tool has started, so the comparison at the end covers the command alone.
    const std::string before = sensor.bench.fingerprint();
    modeling::DataBunch bundle;
    bundle.setValue(bundlekey::Name, icu::UnicodeString(u"Cut"));
    // The bundle names the list; the caller holds it.
    const auto none = as<host::IEntityReferenceConstListInterface>(host::EntConvert::toEntRefList({}));
    bundle.setValue(bundlekey::PlaneReferences, none);
    for (const char* key : {bundlekey::PlaneX, bundlekey::PlaneY, bundlekey::PlaneZ}) {
        bundle.setValue(key, modeling::SettedFloatValue(0.0, 1));
    }
    // Alpha and beta are set and the third angle is left out, so the location is complete but the
    // orientation is not.
    for (const char* key : {bundlekey::PlaneAlpha, bundlekey::PlaneBeta}) {
        bundle.setValue(key, modeling::SettedFloatValueWraper(true, 0.0, 61));
    }
    modeling::DataBunch command;
    // The plane's values travel as one nested parameter of the command, not as values of the
    // command itself.
    command.setValue(bundlekey::CommandParameters, bundle.toCmdParams());
    EXPECT_FALSE(testsupport::runCommand(sensor.bench, host::commandname::CreateXSensor, command).isOk());
    EXPECT_EQ(sensor.bench.fingerprint(), before);
    // The refusal has to come before the container is made, otherwise an empty one would remain in
    // the model.
    EXPECT_TRUE(entitiesOf(host::entitytype::InstrumentationContainer).empty());
}

// A vertical edge of the block: both its ends at the same x and y.
// The first edge of the block that runs along the model's axis `axis` (0 x, 1 y, 2 z).
host::EntityReference edgeAlong(const host::BenchPart& block, std::size_t axis) {
    // The loop has no upper bound and leaves only through a match, so the block must have an edge
    // along the asked axis.
    for (std::uint32_t index = 0;; ++index) {
        const auto ends = host::GeomTopo(block.edge(index)).getChildVertices();
        const auto first = ends.empty() ? std::nullopt : ends.front().getMidPoint();
        const auto last = ends.empty() ? std::nullopt : ends.back().getMidPoint();
        // An edge without vertices, or with a vertex that has no point, has no direction to
        // compare and is skipped.
        if (!first || !last) {
            continue;
        }
        const std::array from{first->x, first->y, first->z};
        const std::array to{last->x, last->y, last->z};
        bool along = true;
        for (std::size_t other = 0; other < from.size(); ++other) {
            // The two ends must agree in both coordinates other than the axis. For axis 2 an edge
            // from (0, 0, 0) to (0, 0, 40) passes, while one from (0, 0, 0) to (100, 0, 0) fails
            // on x. Exact comparison suits these blocks, whose edges lie along the axes.
            along = along && (other == axis || from[other] == to[other]);
        }
        if (along) {
            return block.edge(index);
        }
    }
}

// A vertical edge gives a horizontal cut, whose centre has the x and y of the block's centre
// wherever on the edge the pick lands.
host::EntityReference verticalEdge(const host::BenchPart& block) {
    return edgeAlong(block, ZAxis);
}

// A sensor committed on Block A at half its height, as the engineer makes it.
void commitSensorOnBlockA(XSensorTool& sensor) {
    // Two confirms are needed: the first moves from the body to the plane, the second commits. A
    // failed assertion here leaves this helper but not the calling test, which is why the callers
    // count the sensors afterwards.
    ASSERT_TRUE(sensor.tool.pick(sensor.blockA.bodyRef()).isOk());
    ASSERT_TRUE(sensor.typeLocation(HalfLength, HalfWidth, HalfHeight).isOk());
    ASSERT_TRUE(sensor.tool.confirm().isOk());
    ASSERT_TRUE(sensor.tool.confirm().isOk());
}

// Reaches the stage buttons through the same service that runs the tool. Stage 0 holds the body
// and stage 1 the plane.
Zyn::ZynSmartPointer<modeling::IW2StageButtonInterface> stageButtons(const XSensorTool& sensor) {
    return as<modeling::IW2StageButtonInterface>(
        as<modeling::ZynIBizLogicInterface>(sensor.bench.registry())->getFeatureService(xkey::Panel));
}

// Snaps a plane instead of typing it, then leaves the stage with Escape. The body pick is dropped
// while the coordinates stay, and nothing reaches the model.
TEST(XSensorJourney, AnEdgeSnapsThePlaneAtTheCutsCentreAndEscapeKeepsTheCoordinates) {
    XSensorTool sensor;
    const auto bodyA = host::PluginHelper::toInstanceEntRefs({sensor.blockA.bodyRef()});
    const std::string before = sensor.bench.fingerprint();
    ASSERT_TRUE(sensor.tool.pick(sensor.blockA.bodyRef()).isOk());
    // Pressing the button enters the plane stage without a plane, so no manipulator exists until
    // an edge is picked.
    stageButtons(sensor)->stageButtonPressed(1);
    EXPECT_EQ(stageButtons(sensor)->getCurrentStage(), 1);
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "271005");
    EXPECT_EQ(planeManipulator(), nullptr);

    ASSERT_TRUE(sensor.tool.pick(verticalEdge(sensor.blockA)).isOk());
    const auto* manipulator = planeManipulator();
    ASSERT_NE(manipulator, nullptr);
    const auto normal = manipulator->getPosition().getAxialZ();
    // The normal may point up or down the edge, so its sign is ignored.
    EXPECT_NEAR(std::abs(normal.z), 1.0, 1e-9);
    // The cut's centre, at the height the pick's pixel points at on the edge.
    const auto data = sensor.xdata();
    // X and y are exact because they come from the cut's centre, 50 and 25; the height depends on
    // where the pixel's ray meets the edge and gets a tolerance.
    EXPECT_EQ(data->getXCoord().value.value, HalfLength);
    EXPECT_EQ(data->getYCoord().value.value, HalfWidth);
    EXPECT_NEAR(data->getZCoord().value.value, HalfHeight, PixelDepth);
    // Kept because the height is known only to within the pixel, while Escape must preserve it
    // exactly.
    const double snapped = data->getZCoord().value.value;

    ASSERT_TRUE(sensor.tool.key(host::GestureKeyCode::Escape).isOk());
    EXPECT_EQ(stageButtons(sensor)->getCurrentStage(), 0);
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "271004");
    EXPECT_EQ(planeManipulator(), nullptr);
    // Escape empties the body stage but leaves the plane stage filled, so a newly picked body can
    // use the same coordinates.
    EXPECT_FALSE(stageButtons(sensor)->isStagePopulated(0));
    EXPECT_TRUE(stageButtons(sensor)->isStagePopulated(1));
    EXPECT_EQ(data->getZCoord().value.value, snapped);
    ASSERT_TRUE(sensor.tool.terminate().isOk());
    EXPECT_EQ(displayValue(bodyA[0]), 1.0F);
    // Picking, snapping and Escape are panel state, so the model is as it was before them.
    EXPECT_EQ(sensor.bench.fingerprint(), before);
}

// The direction the hover arrow is drawn in, with a tolerance for its float storage.
void expectArrowAlong(const Zyn::ZynDouble3DPoint& axis) {
    const auto directions = testsupport::drawnDirections(u"Arrow");
    // Without this check the loop below would pass when no arrow is drawn at all.
    ASSERT_FALSE(directions.empty());
    for (const auto& direction : directions) {
        // Absolute values accept an arrow drawn in either direction along the axis.
        EXPECT_NEAR(std::abs(direction.x), std::abs(axis.x), 1e-6);
        EXPECT_NEAR(std::abs(direction.y), std::abs(axis.y), 1e-6);
        EXPECT_NEAR(std::abs(direction.z), std::abs(axis.z), 1e-6);
    }
}

// Hovering a feature in the plane stage shows the arrow along the plane a pick there would snap;
// with a coordinate system of the model orienting the sensor, the arrow follows that system instead.
TEST(XSensorJourney, TheHoverArrowFollowsTheSnappedNormalOrTheChosenSystem) {
    XSensorTool sensor;
    const auto system = orientation_test::makeSystem(sensor.bench, u"CS_A");
    ASSERT_TRUE(system);
    ASSERT_TRUE(sensor.tool.pick(sensor.blockA.bodyRef()).isOk());
    stageButtons(sensor)->stageButtonPressed(1);
    // An edge along x is chosen so that the snapped normal, (1, 0, 0), cannot be mistaken for the
    // system's z axis, (0, 0, 1), expected in the second half.
    const host::EntityReference edge = edgeAlong(sensor.blockA, XAxis);
    // A hover the tool follows answers success, though only the slot of moves draws the arrow.
    EXPECT_TRUE(sensor.tool.hover({edge}).isOk());
    expectArrowAlong({1.0, 0.0, 0.0});

    ASSERT_TRUE(host::OrientationPanel::instance().invoke("initDataStruct"));
    ASSERT_TRUE(orientation_test::chooseSystem(system, L"CS_A"));
    // The same edge is hovered again, so the changed direction comes from the chosen system and
    // not from the feature.
    EXPECT_TRUE(sensor.tool.hover({edge}).isOk());
    expectArrowAlong({0.0, 0.0, 1.0});
}

// A sensor whose plane a coordinate system of the model orients uses that system: the system moves
// to the referenced ones with the sensor, in the creation's own step, and back with its undo and
// with the sensor's removal.
TEST(XSensorJourney, ASensorOrientedByAChosenSystemFilesItAsReferencedUntilItGoes) {
    XSensorTool sensor;
    const auto system = orientation_test::makeSystem(sensor.bench, u"CS_A");
    ASSERT_TRUE(system);
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("initDataStruct"));
    ASSERT_TRUE(orientation_test::chooseSystem(system, L"CS_A"));
    // Taken after the system is made and chosen, so undoing the creation must lead back to a model
    // that still holds the system, not yet referenced.
    const std::string before = sensor.bench.fingerprint();
    EXPECT_FALSE(orientation_test::filedAsReferenced(system));

    commitSensorOnBlockA(sensor);
    const auto made = xsensors();
    ASSERT_EQ(made.size(), 1U);
    const auto plane = made[0]->getPlane();
    ASSERT_TRUE(plane && plane->getCoordSystem());
    // Compared by entity reference, since the plane hands the system out through another
    // interface.
    EXPECT_EQ(as<drovek::vorla::appfw::IEntityInterface>(plane->getCoordSystem())->getEntityReference(),
              system->getEntityReference());
    // With a chosen system the step has this label, unlike the "UR Create XSensor" of a sensor
    // placed by typed values alone.
    EXPECT_EQ(utf8(sensor.bench.undoStack().undoLabel()), "UR Create Sensor");
    EXPECT_TRUE(orientation_test::filedAsReferenced(system));
    const std::string created = sensor.bench.fingerprint();

    // A single undo must take back both the sensor and the filing of its system; the fingerprint
    // covers the model and the check below it the filing.
    ASSERT_TRUE(sensor.bench.undo());
    EXPECT_EQ(sensor.bench.fingerprint(), before);
    EXPECT_FALSE(orientation_test::filedAsReferenced(system));
    ASSERT_TRUE(sensor.bench.redo());
    EXPECT_EQ(sensor.bench.fingerprint(), created);
    EXPECT_TRUE(orientation_test::filedAsReferenced(system));

    ASSERT_TRUE(sensor.tool.terminate().isOk());
    // The sensor is read from the model again, as an undo and a redo lie between its creation and
    // this point.
    const auto entity = as<drovek::vorla::appfw::IEntityInterface>(xsensors()[0]);
    ASSERT_TRUE(sensor.bench.deleteEntities({entity->getEntityReference()}).isOk());
    EXPECT_EQ(utf8(sensor.bench.undoStack().undoLabel()), "UR Delete XSensor");
    EXPECT_FALSE(orientation_test::filedAsReferenced(system));
    // Undoing the deletion must file the system as referenced again, not just bring the sensor
    // back.
    ASSERT_TRUE(sensor.bench.undo());
    EXPECT_EQ(sensor.bench.fingerprint(), created);
    EXPECT_TRUE(orientation_test::filedAsReferenced(system));
}

// A pick on a piece the view's ray gives no plane for changes nothing.
TEST(XSensorJourney, APickThatSnapsNoPlaneLeavesThePanelAsItWas) {
    XSensorTool sensor;
    ASSERT_TRUE(sensor.tool.pick(sensor.blockA.bodyRef()).isOk());
    stageButtons(sensor)->stageButtonPressed(1);
    // The reference is taken while the body exists; the removal that follows leaves it pointing at
    // nothing.
    const host::EntityReference gone = sensor.blockA.vertex(0);
    sensor.bench.act([&] { sensor.bench.model().remove(*sensor.blockA.body); });
    // The pick still answers success: having no plane to snap is not treated as an error.
    ASSERT_TRUE(sensor.tool.pick(gone).isOk());
    EXPECT_FALSE(sensor.xdata()->getXCoord().isSet);
    EXPECT_EQ(planeManipulator(), nullptr);
    // The tool stays in the plane stage, so the user can pick another feature.
    EXPECT_EQ(stageButtons(sensor)->getCurrentStage(), 1);
}

// Opens a committed sensor from the browser, moves it to the other block and gives it a name and a
// turn. The edit must change the existing entity in one step, and the panel must follow undo.
TEST(XSensorJourney, AnEditedSensorMovesToBlockBWithItsNameAndAngleAndUndoes) {
    XSensorTool sensor;
    commitSensorOnBlockA(sensor);
    const auto made = xsensors();
    ASSERT_EQ(made.size(), 1U);
    const auto entity = as<drovek::vorla::appfw::IEntityInterface>(made[0]);
    const std::string created = sensor.bench.fingerprint();

    ASSERT_TRUE(sensor.tool.editFromBrowser(entity->getEntityReference()).isOk());
    const auto service = as<modeling::ZynIXSensorBizLogicInterface>(
        as<modeling::ZynIBizLogicInterface>(sensor.bench.registry())->getFeatureService(xkey::Panel));
    // The edit starts with the body stage already filled from the sensor.
    EXPECT_TRUE(stageButtons(sensor)->isStagePopulated(0));
    ASSERT_TRUE(sensor.tool.pick(sensor.blockB.bodyRef()).isOk());
    ASSERT_TRUE(sensor.tool.confirm().isOk());
    const auto data = sensor.xdata();
    // Picking Block B puts the plane at that block's centre: 200 + 50 = 250 in x.
    EXPECT_EQ(data->getXCoord().value.value, BlockBOffset + HalfLength);
    ASSERT_TRUE(sensor.tool.set(xkey::Name, "Cut B").isOk());
    constexpr double Turn = 0.3;
    ASSERT_TRUE(
        sensor.tool.set(xkey::Gamma, Zyn::ZynAny_22_3(modeling::SettedFloatValueWraper(true, Turn, 61)))
            .isOk());
    // Counted after the pick, the name and the angle, so the single step expected below is the
    // Apply's own.
    const std::size_t steps = sensor.bench.undoStack().undoCount();
    ASSERT_TRUE(sensor.applyCode().isOk());
    EXPECT_EQ(utf8(entity->getName()), "Cut B");
    EXPECT_NE(sensor.bench.describeBrowser().find("Cut B"), std::string::npos);
    const auto crossed = made[0]->getCrossedObjects();
    ASSERT_EQ(crossed.size(), 1U);
    // The cut object is identified by its persistent id, which must be Block B's body and no
    // longer Block A's.
    EXPECT_EQ(crossed[0]->getPersistentObject()->getPersistentId().second,
              static_cast<std::uint64_t>(sensor.blockB.bodyId));
    // Each start value differs from the expected one, so an angle the call did not write would
    // fail the check.
    double alpha = 1.0;
    double beta = 1.0;
    double gamma = 0.0;
    made[0]->getPlane()->getEulerAngles(alpha, beta, gamma);
    EXPECT_EQ((std::vector<double>{alpha, beta}), (std::vector<double>{0.0, 0.0}));
    EXPECT_EQ(gamma, Turn);
    EXPECT_EQ(data->getGamma().value.value, Turn);
    EXPECT_EQ(sensor.bench.undoStack().undoCount(), steps + 1);
    const std::string success = utf8(
        host::LocalStr("MSG_MODIFY_X_SENSOR_SUCCESS", "").format(icu::UnicodeString(u"Cut B")).getUStr());
    // An edit labels its undo step with the success message itself, sensor name included.
    EXPECT_EQ(utf8(sensor.bench.undoStack().undoLabel()), success);
    EXPECT_EQ(sensor.lastMessage(), (std::pair{success, host::Severity::Info}));
    // The tool edits the sensor as the edit left it.
    EXPECT_EQ(utf8(data->getSensorName()), "Cut B");

    const std::string edited = sensor.bench.fingerprint();
    ASSERT_TRUE(sensor.bench.undo());
    EXPECT_EQ(sensor.bench.fingerprint(), created);
    // The tool is still editing the sensor here, so the undo must also bring its earlier name back
    // into the panel.
    EXPECT_EQ(utf8(data->getSensorName()), text("271003"));
    ASSERT_TRUE(sensor.bench.redo());
    EXPECT_EQ(sensor.bench.fingerprint(), edited);
    (void)service;
}

// Removes through the service as the host's deletion does, as one user action.
Zyn::ZynResult_22_3 removeEntities(XSensorTool& sensor, const drovek::vorla::appfw::IEntities& entities) {
    const auto service = as<modeling::ZynIXSensorBizLogicInterface>(
        as<modeling::ZynIBizLogicInterface>(sensor.bench.registry())->getFeatureService(xkey::Panel));
    // Starts as a failure so that success can come only from the service's own answer.
    Zyn::ZynResult_22_3 result = Zyn::ZynResult_22_3::failure();
    sensor.bench.act([&] {
        modeling::ZynIXSensorBizLogicInterface::Command command;
        result = service->remove(entities, command);
        // The service fills the command, and handing it back to the processor inside the same
        // action makes the removal an undoable step.
        host::CommandProcessor::instance().handBack(command);
    });
    return result;
}

// A container lives as long as it holds a sensor. The test removes one of two sensors, then both,
// through the host's deletion and through the service, and returns to the same fingerprint between
// the removals.
TEST(XSensorJourney, OneOfTwoSensorsGoesAloneAndBothTakeTheirContainerOnce) {
    XSensorTool sensor;
    commitSensorOnBlockA(sensor);
    commitSensorOnBlockA(sensor);
    const auto made = xsensors();
    ASSERT_EQ(made.size(), 2U);
    const auto first = as<drovek::vorla::appfw::IEntityInterface>(made[0]);
    const auto second = as<drovek::vorla::appfw::IEntityInterface>(made[1]);
    const auto container = entitiesOf(host::entitytype::InstrumentationContainer);
    // The second sensor joins the container the first one made.
    ASSERT_EQ(container.size(), 1U);
    const std::string both = sensor.bench.fingerprint();

    ASSERT_TRUE(sensor.bench.deleteEntity(first->getEntityReference()).isOk());
    EXPECT_EQ(xsensors().size(), 1U);
    // One sensor is left, so the container has to stay.
    EXPECT_EQ(entitiesOf(host::entitytype::InstrumentationContainer).size(), 1U);
    ASSERT_TRUE(sensor.bench.undo());
    EXPECT_EQ(sensor.bench.fingerprint(), both);
    // Both sensors are deleted in one call, so one undo must restore them together with the
    // container.
    ASSERT_TRUE(
        sensor.bench.deleteEntities({first->getEntityReference(), second->getEntityReference()}).isOk());
    EXPECT_TRUE(xsensors().empty());
    EXPECT_TRUE(entitiesOf(host::entitytype::InstrumentationContainer).empty());
    ASSERT_TRUE(sensor.bench.undo());
    EXPECT_EQ(sensor.bench.fingerprint(), both);

    ASSERT_TRUE(removeEntities(sensor, {first}).isOk());
    // Calling the service directly gives the step this label of its own.
    EXPECT_EQ(utf8(sensor.bench.undoStack().undoLabel()), "Remove Cross Section Sensor");
    ASSERT_TRUE(sensor.bench.undo());

    // Listed twice, and with the container too: each goes once, the container with them.
    ASSERT_TRUE(removeEntities(sensor, {first, second, first, container[0]}).isOk());
    EXPECT_TRUE(xsensors().empty());
    EXPECT_TRUE(entitiesOf(host::entitytype::InstrumentationContainer).empty());
    // The state after the removal is kept so that the redo can be compared with it, not just with
    // a count of sensors.
    const std::string removed = sensor.bench.fingerprint();
    ASSERT_TRUE(sensor.bench.undo());
    EXPECT_EQ(sensor.bench.fingerprint(), both);
    ASSERT_TRUE(sensor.bench.redo());
    EXPECT_EQ(sensor.bench.fingerprint(), removed);
}

TEST(XSensorJourney, RemovingNothingOfItsOwnFailsWithoutAStep) {
    XSensorTool sensor;
    const std::string before = sensor.bench.fingerprint();
    const std::size_t steps = sensor.bench.undoStack().undoCount();
    const auto part = entitiesOf(host::entitytype::Part);
    // A part is not the sensor service's to remove, so the request must fail and leave the model
    // and the undo stack alone.
    EXPECT_FALSE(removeEntities(sensor, {part[0]}).isOk());
    EXPECT_EQ(sensor.bench.fingerprint(), before);
    EXPECT_EQ(sensor.bench.undoStack().undoCount(), steps);
}
// A linear-static scenario in a study of the model, as the scenario tools make it.
Zyn::ZynSmartPointer<modeling::ILinearStaticScenarioEntityInterface> staticScenario(host::Workbench& bench) {
    modeling::DataBunch study;
    study.setValue(host::propertykey::Name, icu::UnicodeString(u"Study 1"));
    study.setValue(host::propertykey::Description, icu::UnicodeString(u"Sensors"));
    // Declared outside the action because the service returns the scenario through this reference.
    // An assertion that fails inside the lambda leaves only the lambda, so the pointer stays null
    // and callers check it.
    Zyn::ZynSmartPointer<modeling::ILinearStaticScenarioEntityInterface> scenario;
    bench.act([&] {
        ASSERT_TRUE(host::CmdInvoker("CreateStudy", host::plugins::ModelingPlugin).invoke(study).isOk());
        // The scenario goes under the first study found, so the workbench should hold no other
        // study beforehand.
        const auto made = entitiesOf(host::entitytype::Study);
        ASSERT_FALSE(made.empty());
        const auto service = as<modeling::ZynIBucklingScenarioBizLogicInterface>(
            host::RegistryAccess::featureService("CreateLinearStaticScenario"));
        ASSERT_TRUE(
            service->createLinearStaticScenario(made[0]->getEntityReference(), u"Static A", u"", 2, scenario)
                .isOk());
    });
    return scenario;
}

// What a run of the scenario leaves: a results entity under it.
void leaveResults(host::Workbench& bench, const modeling::EntityPointer& scenario) {
    bench.act([&] {
        // The results entity is created with the scenario as its parent.
        const auto results = host::ServiceHelper::getEntityFactory()->createEntity(
            host::entitytype::ScenarioResults, u"Results", scenario, false);
        auto* holder = dynamic_cast<host::ScenarioResultsHolder*>(host::modelObjectOf(scenario));
        ASSERT_NE(holder, nullptr);
        // Being a child is not enough here: the scenario also records the id of its results.
        holder->setResults(host::modelObjectOf(results)->id());
    });
}

// In post mode, with the results of an active scenario shown, a sensor goes to those results: the
// browser shows it, the view hears of it, and no step of the sensor's own is recorded. Scenarios
// with results show their status again. Without post mode the same scenario changes nothing.
TEST(XSensorJourney, InPostModeASensorGoesToTheActiveScenariosResults) {
    // Both passes build a new workbench and set post mode explicitly, since that mode lives in a
    // shared helper. Everything else is the same, so the differences below come from the mode.
    for (const bool postMode : {true, false}) {
        XSensorTool sensor;
        const auto scenario = staticScenario(sensor.bench);
        ASSERT_TRUE(scenario);
        leaveResults(sensor.bench, as<drovek::vorla::appfw::IEntityInterface>(scenario));
        const auto object = as<Zyn::EOM::IEOMScenarioInterface>(scenario);
        const auto status = object->getSimulationStatus();
        ASSERT_TRUE(status);
        constexpr std::int32_t RunStatus = 3;
        sensor.bench.act([&] { status->setStatus(RunStatus); });
        // The run status is set on the simulation object while the scenario entity still shows
        // another, so the match at the end shows that committing the sensor refreshed it.
        ASSERT_NE(as<modeling::IBaseEntityInterface>(scenario)->getStatus(), RunStatus);
        host::ICMHelper::instance().setActiveScenario(object);
        host::ICMHelper::instance().setPostMode(postMode);
        // Placed sensors are read from the scenario's usage scenario, not from the scenario
        // itself.
        const auto usage = modeling::ScenarioHelper::getUsageScenario(object);
        ASSERT_TRUE(usage);

        commitSensorOnBlockA(sensor);
        const auto made = xsensors();
        ASSERT_EQ(made.size(), 1U);
        const auto placed = usage->getCrossSectionSensors();
        // One sensor in post mode and none without it; the view's event below follows the same
        // rule.
        EXPECT_EQ(placed.size(), postMode ? 1U : 0U);
        EXPECT_EQ(host::PluginEventManager::instance().count(host::PluginEvent::CrossSectionSensorPlaced),
                  postMode ? 1U : 0U);
        EXPECT_NE(
            sensor.bench.describeBrowser().find(utf8(as<modeling::IBaseEntityInterface>(made[0])->getName())),
            std::string::npos);
        // Comparing two booleans covers both passes: the creation's label is on top of the undo
        // stack exactly when post mode is off.
        EXPECT_EQ(utf8(sensor.bench.undoStack().undoLabel()) == "UR Create XSensor", !postMode);
        // Expected in both passes, because the status refresh does not depend on post mode.
        EXPECT_EQ(as<modeling::IBaseEntityInterface>(scenario)->getStatus(), RunStatus);
        ASSERT_TRUE(sensor.tool.terminate().isOk());
    }
}

// The bodies a sensor may cut, as the tool's service names them.
std::vector<host::ObjectId> cutCandidateIds(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario) {
    const auto service =
        as<modeling::ZynIXSensorBizLogicInterface>(host::RegistryAccess::featureService("InitXSensorCmd"));
    std::vector<host::ObjectId> ids;
    // Keeps the service's order and any duplicates, so the comparisons below also check that
    // bodies come once and in the expected order. An empty scenario pointer is passed on as it is
    // and means the active scenario.
    for (const auto& candidate : service->getCutCandidates(scenario)) {
        ids.push_back(host::modelObjectOf(candidate)->id());
    }
    return ids;
}

// A scenario set up for an assembly representation offers the bodies of the parts the
// representation holds, in nested representations too, each once; the model's other parts are
// left out. One set up for a part's representation offers that part, and one set up for nothing
// every part's body. With no scenario given, the active one decides.
TEST(XSensorCandidates, AScenarioOffersThePartsItsRepresentationHolds) {
    host::Workbench bench;
    const host::BenchAssembly top = bench.topAssembly();
    const host::BenchAssembly sub = bench.addSubAssembly("SubA");
    // Two plates go into the sub-assembly and one into the top assembly, so the representation
    // must reach into SubA for P1 while leaving its neighbour P2 out.
    const host::BenchPart inSub = bench.addPlateIn("P1", {BlockLength, BlockWidth, 1}, sub);
    const host::BenchPart leftOut = bench.addPlateIn("P2", {BlockLength, BlockWidth, 1}, sub);
    const host::BenchPart direct = bench.addPlate("P3", {BlockLength, BlockWidth, 1});
    // The representation is built from instances, not parts, so the picks are instance references.
    const auto instanceOf = [](const host::BenchPart& part) {
        return as<drovek::vorla::appfw::IEntityInterface>(
                   host::ServiceHelper::getRootManager()->findObject(part.instanceEntityId))
            ->getEntityReference();
    };
    // P1 is picked twice on purpose, and its body must still be offered once.
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> picks(
        host::EntConvert::toEntRefList({instanceOf(inSub), instanceOf(direct), instanceOf(inSub)}));
    modeling::DataBunch bundle;
    bundle.setValue(host::asmrepkey::Assembly, top.ref());
    bundle.setValue(host::asmrepkey::Name, icu::UnicodeString(u"Rep1"));
    bundle.setValue(host::asmrepkey::Option, std::int32_t{0});
    bundle.setValue(host::asmrepkey::Picks, picks);
    bench.act([&] {
        ASSERT_TRUE(host::CmdInvoker(host::commandname::AddAsmRep, host::plugins::ModelingPlugin)
                        .invoke(bundle)
                        .isOk());
    });
    const auto scenario = staticScenario(bench);
    ASSERT_TRUE(scenario);
    const auto object = as<Zyn::EOM::IEOMScenarioInterface>(scenario);
    const std::vector<host::ObjectId> everyPart{inSub.bodyId, leftOut.bodyId, direct.bodyId};
    // No representation is set yet, so the scenario offers all three bodies, in the order in which
    // the plates were added.
    EXPECT_EQ(cutCandidateIds(object), everyPart);

    modeling::EntityPointer representation;
    // Found by name, because the model can hold other assembly representations, such as the nested
    // one for SubA.
    for (const auto& each : entitiesOf(host::entitytype::AssemblyRep)) {
        if (each->getName() == icu::UnicodeString(u"Rep1")) {
            representation = each;
        }
    }
    ASSERT_TRUE(representation);
    bench.act([&] { (void)as<modeling::IScenarioEntityInterface>(scenario)->setModelRep(representation); });
    // In the representation's order: its own members, then the nested one of the sub-assembly.
    const std::vector<host::ObjectId> represented{direct.bodyId, inSub.bodyId};
    EXPECT_EQ(cutCandidateIds(object), represented);
    // With no scenario given and none active, nothing narrows the choice. Once the scenario is
    // made active, the same call gives the represented bodies.
    EXPECT_EQ(cutCandidateIds({}), everyPart);
    host::ICMHelper::instance().setActiveScenario(object);
    EXPECT_EQ(cutCandidateIds({}), represented);

    // Set up for one part's representation, the scenario offers that part alone.
    bench.act([&] {
        // P2 is the part the assembly representation left out, so getting it alone shows that the
        // new representation replaced the old one and did not add to it.
        const auto part = host::ServiceHelper::getRootManager()->findObject(leftOut.partEntityId);
        (void)as<modeling::IScenarioEntityInterface>(scenario)->setModelRep(
            host::RepUtility::getFEPartRep(part, true));
    });
    EXPECT_EQ(cutCandidateIds(object), std::vector<host::ObjectId>{leftOut.bodyId});
}

}  // namespace
}  // namespace sensortest
