// The point-sensor tool as the engineer drives it through the loaded library: start, panel, a node
// picked, the rotate-only manipulator, Apply, the sensor in its part's group, undo and redo; the
// automatic apply; and the Applies that fail and leave the model as it was.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "host/api/base/databunch.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/keys/sensors.h"
#include "host/api/loads/regions.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/manipulator/zynitransformobserverinterface.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/session/icmhelper.h"
#include "host/api/units/unitcodes.h"
#include "host/display/displaystate.h"
#include "plugins/modelingplugin/api/zynipointsensorbizlogicinterface.h"
#include "tests/sensors/pointsensortool.h"
#include "tests/support/plates.h"

namespace sensortest {
namespace {

using testsupport::text;
using testsupport::utf8;

constexpr const char* RegionFilter = "POINTSENSOR.REGION_SELECTING";
constexpr const char* ManipulatorName = "Drovek.Vorla.Modeling.PointSensor.Region";

// Returns the message key, not the displayed text, so the checks do not depend on wording.
std::string instruction() {
    return host::AtMouseInstruction::instance().key();
}

// The keys and severities of the messages shown since `from`.
std::vector<std::string> messagesSince(host::Workbench& bench, std::size_t from) {
    // `from` is the message count taken before the action under test, so earlier messages stay
    // out. A message with key 270011 and severity 1 becomes "270011@1"; if nothing was added, the
    // result is empty.
    std::vector<std::string> out;
    const auto& all = bench.messages();
    for (std::size_t index = from; index < all.size(); ++index) {
        out.push_back(all[index].key + "@" + std::to_string(static_cast<int>(all[index].severity)));
    }
    return out;
}

// Counts by name, so a manipulator that belongs to something else does not disturb the checks.
std::size_t manipulatorsNamed(const char* name) {
    std::size_t count = 0;
    for (const auto* each : host::UTMHelper::all()) {
        count += each->name() == name ? 1 : 0;
    }
    return count;
}

// The base is constructed first, so the bench and its blocks exist when the tool starts, and the
// tool is destroyed before them. The tool starts with automatic apply on; tests that want to look
// at a picked region before it is applied must turn it off first.
struct SensorTool : SensorBlocks {
    SensorTool() : tool(bench.startTool("InitPointSensorCmd")) {}
    host::ToolDriver tool;
};

TEST(PointSensorJourney, ASensorOnANodeIsOrientedAppliedAndUndoneAndRedone) {
    SensorTool sensor;
    EXPECT_EQ(host::SelectFilter::instance().filterName(), RegionFilter);
    EXPECT_EQ(instruction(), "270005");
    // With automatic apply left on, the pick below would already make the sensor and leave no
    // manipulator to inspect. The switch also changes the instruction from 270005 to 270006.
    ASSERT_TRUE(sensor.tool.set(key::AutoApplied, false).isOk());
    EXPECT_EQ(instruction(), "270006");
    ASSERT_TRUE(sensor.tool.set(key::Name, "Sensor-A").isOk());
    ASSERT_TRUE(sensor.tool
                    .set(key::Alpha, Zyn::ZynAny_22_3(
                                         modeling::SettedFloatValueWraper(true, 10.0, host::UnitCode::Angle)))
                    .isOk());
    // 10.0 is more than one turn, so the panel holds 10.0 - 6.2831853 = 3.7168147, and that
    // wrapped value is what the sensor must receive later.
    EXPECT_NEAR(sensor.data()->getAlpha().value.value, 3.7168147, 1e-9);
    // Taken after the panel is filled in and before the pick. It serves twice: the pick alone must
    // not change the model, and undo must lead back to exactly this state.
    const std::string before = sensor.bench.fingerprint();
    const std::size_t steps = sensor.bench.undoStack().undoCount();

    ASSERT_TRUE(sensor.tool.pick(SensorBlocks::node(sensor.meshA, 0)).isOk());
    ASSERT_EQ(manipulatorsNamed(ManipulatorName), 1U);
    const auto* manipulator = host::UTMHelper::all().back();
    EXPECT_EQ(manipulator->getCurrentMode(), "rxryrzo");
    EXPECT_TRUE(manipulator->isVisible());
    EXPECT_EQ(sensor.bench.fingerprint(), before);

    const std::size_t shown = sensor.bench.messages().size();
    ASSERT_TRUE(sensor.tool.apply().isOk());
    // A successful Apply shows these two messages in this order. A failing one also opens with
    // 270011 but goes on to a message of severity 3.
    EXPECT_EQ(messagesSince(sensor.bench, shown), (std::vector<std::string>{"270011@1", "270012@1"}));
    const auto made = SensorBlocks::sensors();
    ASSERT_EQ(made.size(), 1U);
    const SensorPointer& only = made[0];
    EXPECT_EQ(utf8(only->getName()), "Sensor-A");
    // Under the first instance of Block A.
    ASSERT_TRUE(only->getParent());
    // The sensor's parent in the model is the block's instance, not the part it is an instance of.
    // This differs from its parent in the browser, checked further down, which is the part's
    // sensor group.
    EXPECT_EQ(only->getParent()->getPersistentObject()->getPersistentId().second,
              static_cast<std::uint64_t>(sensor.blockA.instanceId));
    using Channel = Zyn::EOM::SensorChannel;
    for (const Channel on : {Channel::Translational, Channel::X, Channel::Y, Channel::Z}) {
        EXPECT_TRUE(only->getChannel(on));
    }
    for (const Channel off : {Channel::Rotational, Channel::RX, Channel::RY, Channel::RZ}) {
        EXPECT_FALSE(only->getChannel(off));
    }
    ASSERT_TRUE(only->hasOrientation());
    // Beta and gamma start at 1.0 and alpha at 0.0, values that differ from the expected ones, so
    // an angle the call failed to write would be noticed.
    double alpha = 0.0;
    double beta = 1.0;
    double gamma = 1.0;
    only->getEulerAngles(alpha, beta, gamma);
    EXPECT_NEAR(alpha, 3.7168147, 1e-9);
    EXPECT_EQ(beta, 0.0);
    EXPECT_EQ(gamma, 0.0);
    ASSERT_TRUE(only->getApplicationRegion());
    const auto entity = as<drovek::vorla::appfw::IEntityInterface>(only);
    const auto partEntity = as<drovek::vorla::appfw::IEntityInterface>(
        host::ServiceHelper::getRootManager()->findObject(sensor.blockA.partEntityId));
    const auto group = host::DisplayNodeManager::instance().queryPointSensorGroup(partEntity, false);
    ASSERT_TRUE(group);
    EXPECT_EQ(entity->getParent().target(), group.target());
    // Making the sensor and placing it in its group must count as a single step, so one undo takes
    // back both.
    EXPECT_EQ(sensor.bench.undoStack().undoCount(), steps + 1);
    EXPECT_EQ(utf8(sensor.bench.undoStack().undoLabel()), text("CMD_POINT_SENSOR_CREATE"));
    // Back to picking, with nothing picked and no manipulator.
    EXPECT_EQ(manipulatorsNamed(ManipulatorName), 0U);
    EXPECT_EQ(instruction(), "270006");

    // Redo is compared with the whole state after Apply, which also catches a sensor that returns
    // with different contents.
    const std::string madeState = sensor.bench.fingerprint();
    ASSERT_TRUE(sensor.bench.undo());
    EXPECT_EQ(sensor.bench.fingerprint(), before);
    EXPECT_TRUE(SensorBlocks::sensors().empty());
    ASSERT_TRUE(sensor.bench.redo());
    EXPECT_EQ(sensor.bench.fingerprint(), madeState);
}

TEST(PointSensorJourney, AutomaticApplyMakesOneSensorPerPickEvenAfterAResume) {
    SensorTool sensor;
    // The tool keeps nothing to put away while another runs; it starts again on its resume.
    (void)sensor.tool.suspend();
    ASSERT_TRUE(sensor.tool.resume().isOk());
    // No `apply()` follows: with automatic apply on, the pick itself makes the sensor and takes
    // the manipulator away again.
    ASSERT_TRUE(sensor.tool.pick(SensorBlocks::node(sensor.meshB, 1)).isOk());
    ASSERT_EQ(SensorBlocks::sensors().size(), 1U);
    EXPECT_EQ(manipulatorsNamed(ManipulatorName), 0U);
    ASSERT_TRUE(sensor.tool.pick(SensorBlocks::node(sensor.meshA, 2)).isOk());
    const auto made = SensorBlocks::sensors();
    ASSERT_EQ(made.size(), 2U);
    // The panel's default name leaves each sensor to be named by the host, one number after another,
    // and the message says which was made.
    EXPECT_EQ(utf8(made[0]->getName()), text("270010") + " 1");
    // The number goes up although the panel shows the same default name for both picks. The checks
    // rely on the list giving the sensors in the order they were made.
    EXPECT_EQ(utf8(made[1]->getName()), text("270010") + " 2");
    ASSERT_FALSE(sensor.bench.messages().empty());
    // Searches for the numbered name within the text, so the wording around it may change.
    EXPECT_NE(utf8(sensor.bench.messages().back().text).find(text("270010") + " 2"), std::string::npos);
}

TEST(PointSensorJourney, EscapeDropsThePickedRegionAndApplyThenFailsWithoutChange) {
    SensorTool sensor;
    ASSERT_TRUE(sensor.tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(sensor.tool.pick(SensorBlocks::node(sensor.meshA, 0)).isOk());
    // Escape takes back the pick but leaves the tool running, which the Apply below needs in order
    // to reach its own failure.
    ASSERT_TRUE(sensor.tool.key(host::GestureKeyCode::Escape).isOk());
    EXPECT_EQ(manipulatorsNamed(ManipulatorName), 0U);
    const std::string before = sensor.bench.fingerprint();
    const std::size_t steps = sensor.bench.undoStack().undoCount();
    const std::size_t shown = sensor.bench.messages().size();
    (void)sensor.tool.apply();
    // The returned status is set aside, and the failure is read from the messages: 270011 as on
    // success, then 270016 with severity 3 in place of 270012.
    EXPECT_EQ(messagesSince(sensor.bench, shown), (std::vector<std::string>{"270011@1", "270016@3"}));
    EXPECT_EQ(sensor.bench.fingerprint(), before);
    // A failed Apply must not leave an empty step behind, which the fingerprint alone might not
    // reveal.
    EXPECT_EQ(sensor.bench.undoStack().undoCount(), steps);
}

TEST(PointSensorJourney, InPostModeWithPartReductionNoSensorCanBeApplied) {
    SensorTool sensor;
    // Both flags are set on the shared session after the tool has started, so the tool has to
    // notice them while running. The pick is still accepted; it is Apply that refuses.
    host::ICMHelper::instance().setPostMode(true);
    host::ICMHelper::instance().setCurrentScenarioPartReduction(true);
    ASSERT_TRUE(sensor.tool.set(key::AutoApplied, false).isOk());
    EXPECT_EQ(instruction(), "270013");
    ASSERT_TRUE(sensor.tool.pick(SensorBlocks::node(sensor.meshA, 0)).isOk());
    const std::string before = sensor.bench.fingerprint();
    const std::size_t shown = sensor.bench.messages().size();
    (void)sensor.tool.apply();
    // The key shown earlier as the instruction returns as the error, now with severity 3.
    EXPECT_EQ(messagesSince(sensor.bench, shown).back(), "270013@3");
    EXPECT_EQ(sensor.bench.fingerprint(), before);
}

// The host's command refuses a bundle without one of its records before the tool hears of it.
TEST(PointSensorJourney, TheCreationCommandRefusesABundleWithoutItsRecords) {
    SensorTool sensor;
    const std::string before = sensor.bench.fingerprint();
    // The bundle holds the sensor's record and nothing else, and goes straight to the command
    // without passing through the tool's Apply. The result must be a failure that leaves the model
    // untouched.
    modeling::DataBunch bundle;
    bundle.setValue(host::pointsensorkey::Record, sensor.data()->getPointSensorData());
    const auto result =
        testsupport::runCommand(sensor.bench, host::commandname::PointSensorCreateCmd2, bundle);
    EXPECT_FALSE(result.isOk());
    EXPECT_EQ(sensor.bench.fingerprint(), before);
    EXPECT_TRUE(SensorBlocks::sensors().empty());
}

}  // namespace
}  // namespace sensortest

namespace sensortest {
namespace {

// A row-major 4x4 turn about Z or X by `angle`.
Zyn::ZynSequence<double> turnAbout(char axis, double angle) {
    // Matrices are written for column vectors, so the negative sine sits above the diagonal. For
    // 'z' and 0.5 the first row is 0.8776, -0.4794, 0, 0. Any axis letter other than 'z' gives the
    // turn about X.
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const std::array<double, 16> aboutZ{c, -s, 0, 0, s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const std::array<double, 16> aboutX{1, 0, 0, 0, 0, c, -s, 0, 0, s, c, 0, 0, 0, 0, 1};
    Zyn::ZynSequence<double> matrix;
    for (const double value : axis == 'z' ? aboutZ : aboutX) {
        matrix.push_back(value);
    }
    return matrix;
}

// The manipulator's finished turn becomes the panel's z-x-z angles; a Z axis that stays upright
// leaves alpha 0, and a matrix of another size is refused.
TEST(PointSensorJourney, AFinishedTurnOfTheManipulatorBecomesThePanelsAngles) {
    SensorTool sensor;
    ASSERT_TRUE(sensor.tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(sensor.tool.pick(SensorBlocks::node(sensor.meshA, 0)).isOk());
    const auto registry = as<modeling::ZynIBizLogicInterface>(sensor.bench.registry());
    // The observer is reached through the tool's own service, so the test can report a finished
    // turn directly without dragging the manipulator.
    const auto observer =
        as<drovek::vorla::appfw::ZynITransformObserverInterface>(registry->getFeatureService(key::Panel));
    ASSERT_TRUE(observer);
    // In z-x-z order a turn about Z alone could be shared freely between alpha and gamma; the rule
    // gives all 0.5 to gamma. A turn of 0.3 about X tilts the Z axis and is beta alone.
    const struct {
        char axis;
        double angle;
        double alpha;
        double beta;
        double gamma;
    } cases[] = {{'z', 0.5, 0.0, 0.0, 0.5}, {'x', 0.3, 0.0, 0.3, 0.0}};
    // The three angles are unset before each turn, which stores them as 0. Otherwise the gamma of
    // 0.5 from the first case would still be there in the second, which expects 0.
    for (const auto& each : cases) {
        (void)sensor.data()->setAlpha("panel",
                                      modeling::SettedFloatValueWraper(false, 0.0, host::UnitCode::Angle));
        (void)sensor.data()->setBeta("panel",
                                     modeling::SettedFloatValueWraper(false, 0.0, host::UnitCode::Angle));
        (void)sensor.data()->setGamma("panel",
                                      modeling::SettedFloatValueWraper(false, 0.0, host::UnitCode::Angle));
        sensor.bench.act(
            [&] { EXPECT_TRUE(observer->transformChanged(turnAbout(each.axis, each.angle)).isOk()); });
        EXPECT_NEAR(sensor.data()->getAlpha().value.value, each.alpha, 1e-9) << each.axis;
        EXPECT_NEAR(sensor.data()->getBeta().value.value, each.beta, 1e-9) << each.axis;
        EXPECT_NEAR(sensor.data()->getGamma().value.value, each.gamma, 1e-9) << each.axis;
    }
    // An empty sequence stands for any length other than the 16 values of a 4x4 matrix.
    EXPECT_FALSE(observer->transformChanged(Zyn::ZynSequence<double>{}).isOk());
}

// The label beside the picked point names the channels the sensor will measure, and follows the
// panel's switches while it stands.
TEST(PointSensorJourney, TheLabelBesideThePickedPointFollowsTheChannelSwitches) {
    SensorTool sensor;
    ASSERT_TRUE(sensor.tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(sensor.tool.pick(SensorBlocks::node(sensor.meshA, 0)).isOk());
    const auto& display = host::DisplayState::instance();
    // Reads the previews afresh on each call, so it sees the label as it is after a switch. Unless
    // there is exactly one preview with exactly one label, it returns a text that matches no
    // expectation, so a duplicate or missing label fails with a readable message.
    const auto label = [&display] {
        const auto shown = display.previews();
        return shown.size() == 1 && shown[0].labels.size() == 1 ? utf8(shown[0].labels[0])
                                                                : std::string("(no one label)");
    };
    EXPECT_EQ(label(), "T,X,Y,Z");
    // The rotational switch adds R but none of its axes.
    ASSERT_TRUE(sensor.tool.set(key::Rotational, true).isOk());
    EXPECT_EQ(label(), "T,X,Y,Z,R");
    // Switching translation off removes T together with X, Y and Z, as it does in the panel's
    // data, and leaves R.
    ASSERT_TRUE(sensor.tool.set(key::Translational, false).isOk());
    EXPECT_EQ(label(), "R");
}

}  // namespace
}  // namespace sensortest
