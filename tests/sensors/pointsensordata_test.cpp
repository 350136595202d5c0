// The point-sensor panel's data through the loaded library: one service under the tool's names,
// the angles it wraps into one turn (and the values it refuses), the channels, the default name,
// the workflow line and what each change announces.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "host/api/session/icmhelper.h"
#include "host/api/units/unitcodes.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "tests/sensors/pointsensortool.h"
#include "tests/support/recordinghandler.h"

namespace sensortest {
namespace {

using testsupport::RecordingHandler;
using testsupport::utf8;
using Angle = modeling::SettedFloatValueWraper;

constexpr double Tolerance = 1e-9;

Angle angle(double value) {
    return Angle(true, value, host::UnitCode::Angle);
}

// Members are initialised in declaration order before the constructor body runs, so the panel and
// the handler both exist when the handler is registered. From then on the handler's `heard` list
// collects each announced change as "source:key".
struct PanelData : SensorBlocks {
    PanelData() : panel(data()) {
        const auto holder = as<modeling::IW2PropertyChangeHolderInterface>(panel);
        (void)holder->addPropertyChangeHandler(as<modeling::IW2PropertyChangeHandlerInterface>(handler));
    }
    DataPointer panel;
    Zyn::ZynSmartPointer<RecordingHandler> handler{new RecordingHandler};
};

TEST(PointSensorData, IsOneServiceUnderTheToolsNamesWithTheDefaultsOfANewSensor) {
    PanelData data;
    ASSERT_TRUE(data.panel);
    const auto registry = as<modeling::ZynIBizLogicInterface>(data.bench.registry());
    // Comparing `target()` checks identity: a second service holding equal values under one of
    // these names would still fail.
    for (const char* name : {"InitPointSensorCmd", "CreatePointSensor", "PointSensorEditGesture"}) {
        EXPECT_EQ(as<modeling::IPointSensorDataInterface>(registry->getFeatureDataService(name)).target(),
                  data.panel.target())
            << name;
    }
    const auto record = data.panel->getPointSensorData();
    EXPECT_EQ(utf8(record.name), testsupport::text("270010"));
    EXPECT_TRUE(record.translational && record.x && record.y && record.z);
    EXPECT_FALSE(record.rotational || record.rx || record.ry || record.rz);
    // An angle nobody has entered is unset yet already carries the angle unit, so the unit is
    // checked apart from the flag.
    EXPECT_FALSE(record.alpha.isSet);
    EXPECT_EQ(record.alpha.value.unitCode, host::UnitCode::Angle);
    EXPECT_TRUE(data.panel->getIsAutoAppliedMode());
}

TEST(PointSensorData, AnglesAreWrappedIntoOneTurn) {
    PanelData data;
    // One turn is 6.2831853, so 7.0 leaves 0.7168147 and -0.5 gains a turn to become 5.7831853.
    // Values within a small distance of either end snap to 0: 6.28318 lies about 5e-6 below a full
    // turn and 0.00001 just above zero. 12.566 wraps to 6.2828147, about 4e-4 short of a turn, and
    // is kept.
    const struct {
        double typed;
        double stored;
    } cases[] = {
        {7.0, 0.7168147},  {-0.5, 5.7831853},   {6.28318, 0.0},    {0.00001, 0.0},
        {2.0 * M_PI, 0.0}, {12.566, 6.2828147}, {10.0, 3.7168147}, {0.0, 0.0},
    };
    for (const auto& each : cases) {
        (void)data.panel->setAlpha("panel", angle(each.typed));
        // An angle that wraps to 0.0 still counts as entered; a zero value alone does not mean
        // unset.
        EXPECT_TRUE(data.panel->getAlpha().isSet) << each.typed;
        EXPECT_NEAR(data.panel->getAlpha().value.value, each.stored, Tolerance) << each.typed;
    }
}

// A value past the range of a count of turns is brought into the turn, never truncated blindly;
// a value that is no number is not taken but still announced.
TEST(PointSensorData, HugeAnglesAreWrappedAndNonFiniteOnesRefused) {
    PanelData data;
    (void)data.panel->setBeta("panel", angle(1e300));
    // 1e300 is about 1.6e299 turns, more than a 64-bit integer can count. The remainder has no
    // meaningful digits left, so the test pins its range, not its value.
    const double huge = data.panel->getBeta().value.value;
    EXPECT_TRUE(std::isfinite(huge));
    EXPECT_GE(huge, 0.0);
    EXPECT_LT(huge, 6.2831853);
    (void)data.panel->setGamma("panel", angle(1.0));
    // Drops the announcements of the two accepted angles, so that the list compared below holds
    // those of the three refused values.
    data.handler->heard.clear();
    for (const double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        (void)data.panel->setGamma("panel", angle(bad));
        // 1.0 is the last accepted value. A stored NaN would fail here as well, since NaN compares
        // unequal to everything.
        EXPECT_DOUBLE_EQ(data.panel->getGamma().value.value, 1.0);
    }
    EXPECT_EQ(data.handler->heard, (std::vector<std::string>(3, "panel:Gamma")));
    (void)data.panel->setGamma("panel", Angle(false, 2.0, host::UnitCode::Angle));
    // The flag outranks the number: 2.0 is passed along with a false flag, and 0.0 is what gets
    // stored.
    EXPECT_FALSE(data.panel->getGamma().isSet);
    EXPECT_EQ(data.panel->getGamma().value.value, 0.0);
}

TEST(PointSensorData, ChannelsNameAndWorkflowAnnounceTheirKeys) {
    PanelData data;
    // Switching the group off clears X, Y and Z with it, but announces the group's key alone, not
    // one key per axis.
    data.panel->setTranslationalChannelActive("panel", false);
    EXPECT_FALSE(data.panel->getXChannelActive() || data.panel->getYChannelActive() ||
                 data.panel->getZChannelActive());
    data.panel->setXChannelActive("panel", true);
    data.panel->setRotationalChannelActive("panel", true);
    // An empty name falls back to the default text, and the change is announced like any other.
    data.panel->setName("panel", u"");
    EXPECT_EQ(utf8(data.panel->getSensorName()), testsupport::text("270010"));
    EXPECT_EQ(data.handler->heard,
              (std::vector<std::string>{"panel:TranslationalChannelActive", "panel:XZChannelActive",
                                        "panel:RotationalChannelActive", "panel:Name"}));
    // With an empty source the description is stored but nothing is announced, so the count stays
    // at 4.
    data.panel->setDescription("", u"quiet");
    EXPECT_EQ(data.handler->heard.size(), 4U);
    EXPECT_EQ(utf8(data.panel->getDescription()), "quiet");

    (void)data.panel->setIsAutoAppliedMode("panel", false);
    // The instruction is asked for again after each switch of the mode, so it has to follow the
    // session's current state. Its MANUAL ending goes with automatic apply having been turned off
    // just above.
    host::ICMHelper::instance().setPostMode(true);
    EXPECT_EQ(utf8(data.panel->getWorkflowInstruction()), "WORKFLOW_POINTSENSOR_POSTMODE_MANUAL");
    host::ICMHelper::instance().setPostMode(false);
    EXPECT_EQ(utf8(data.panel->getWorkflowInstruction()), "WORKFLOW_POINTSENSOR_NORMALMODE_MANUAL");
}

TEST(PointSensorData, ANewSensorKeepsTheChannelsAndAnglesButNotTheNameOrDescription) {
    PanelData data;
    data.panel->setName("panel", u"Gauge");
    data.panel->setDescription("panel", u"at the root");
    data.panel->setRZChannelActive("panel", true);
    (void)data.panel->setAlpha("panel", angle(1.5));
    // Starts a new sensor on the same panel: name and description return to their defaults, while
    // the RZ channel and the alpha of 1.5 carry over.
    data.panel->initCreationData("BizLogic");
    const auto record = data.panel->getPointSensorData();
    EXPECT_EQ(utf8(record.name), testsupport::text("270010"));
    EXPECT_TRUE(record.description.isEmpty());
    EXPECT_TRUE(record.rz);
    EXPECT_DOUBLE_EQ(record.alpha.value.value, 1.5);
    // The reset announces under the source it was given, and the RZ channel's key comes last.
    EXPECT_EQ(data.handler->heard.back(), "BizLogic:RZChannelActive");
}

}  // namespace
}  // namespace sensortest
