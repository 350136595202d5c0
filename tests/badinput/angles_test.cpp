// The Euler angles typed into the orientation panel that every tool placing an oriented object
// shows: an angle that is not finite is refused before the tool hears of it, with an error that
// names it; the panel shows the angle it had again, and the tool keeps the one it held.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/api/keys/connections.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/interfacepoints.h"
#include "host/api/keys/pointmass.h"
#include "host/api/panels/objectorientationdataservice.h"
#include "host/api/panels/pointsensorkeys.h"
#include "host/api/panels/xsensorkeys.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/iconnectiondatainterface.h"
#include "plugins/modelingplugin/api/idisplacementconstraintdatainterface.h"
#include "plugins/modelingplugin/api/ienforcedmotiondatainterface.h"
#include "plugins/modelingplugin/api/iforcemomentparaminterface.h"
#include "plugins/modelingplugin/api/iinterfacepointparaminterface.h"
#include "plugins/modelingplugin/api/ipointmassdatainterface.h"
#include "plugins/modelingplugin/api/ipointsensordatainterface.h"
#include "plugins/modelingplugin/api/ixsensordatainterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "tests/badinput/refusal.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::SettedFloatValueWraper;
using testsupport::as;

constexpr double HeldAngle = 0.5;
constexpr const char* AlphaChanged = "setCoordSysParamAlpha";

// A tool's panel data as the orientation panel reaches it: its first angle's setter and getter.
struct AngleData {
    modeling::IOrientationAngleSetters* setters = nullptr;
    std::function<SettedFloatValueWraper()> alpha;
};

struct Tool {
    // The command that starts the tool, and the one its panel data is filed under.
    const char* command;
    const char* dataCommand;
    std::function<AngleData(const Zyn::ZynSmartPointer<Zyn::ZynIServiceInterface>&)> open;
};

// The data of a tool whose data interface is `Data`, read back with `getter`.
template <class Data>
std::function<AngleData(const Zyn::ZynSmartPointer<Zyn::ZynIServiceInterface>&)> openAs(
    SettedFloatValueWraper (Data::*getter)()) {
    return [getter](const Zyn::ZynSmartPointer<Zyn::ZynIServiceInterface>& service) {
        const auto data = as<Data>(service);
        if (!data) {
            return AngleData{};
        }
        // The getter holds the data while the test reads it.
        return AngleData{data.get(), [data, getter] { return (data.get()->*getter)(); }};
    };
}

const std::vector<Tool>& tools() {
    namespace key = host::panelkey;
    static const std::vector<Tool> All{
        {key::constraint::Panel, key::constraint::Panel,
         openAs(&modeling::IDisplacementConstraintDataInterface::getAlpha)},
        {key::connection::Panel, key::connection::Panel,
         openAs(&modeling::IConnectionDataInterface::getAlpha)},
        {key::forcemoment::Panel, key::forcemoment::Panel,
         openAs(&modeling::IForceMomentParamInterface::getFMAlpha)},
        {key::enforcedmotion::Panel, key::enforcedmotion::Panel,
         openAs(&modeling::IEnforcedMotionDataInterface::getFMAlpha)},
        {host::commandname::pointmass::Init, host::commandname::pointmass::Init,
         openAs(&modeling::IPointMassDataInterface::getAlpha)},
        {host::commandname::interfacepoint::Init, host::commandname::interfacepoint::Init,
         openAs(&modeling::IInterfacePointParamInterface::getAlpha)},
        {key::pointsensor::PanelNames[0], key::pointsensor::Panel,
         openAs(&modeling::IPointSensorDataInterface::getAlpha)},
        {key::xsensor::PanelNames[0], key::xsensor::Panel,
         openAs(&modeling::IXSensorDataInterface::getAlpha)},
    };
    return All;
}

// The user types `angle` as alpha into the orientation panel.
void typeAlpha(host::Workbench& bench, double angle) {
    host::OrientationPanel::instance().getPanelData().alpha = {true, angle};
    bench.act([] { (void)host::OrientationPanel::instance().invoke(AlphaChanged); });
}

TEST(AngleBadInput, AnAngleThatIsNotFiniteIsRefusedBeforeAnyToolHearsOfIt) {
    for (const Tool& tool : tools()) {
        for (const badinput::BadReal& bad : badinput::badReals()) {
            const std::string what = std::string(tool.command) + " " + bad.shown;
            host::Workbench bench;
            (void)bench.addPlate("Plate", {100.0, 50.0, 2.0});
            auto driver = bench.startTool(tool.command);
            const auto registry = as<modeling::ZynIBizLogicInterface>(bench.registry());
            const AngleData data = tool.open(registry->getFeatureDataService(tool.dataCommand));
            ASSERT_NE(data.setters, nullptr) << what;
            ASSERT_TRUE(host::OrientationPanel::instance().invoke("initDataStruct")) << what;
            typeAlpha(bench, HeldAngle);
            ASSERT_EQ(data.alpha().value.value, HeldAngle) << what << ": the tool never heard of the angle";
            const badinput::RefusalWatch watch(bench);
            typeAlpha(bench, bad.value);
            watch.expectRefused("Alpha", bad.shown, what);
            EXPECT_EQ(data.alpha().value.value, HeldAngle) << what;
            EXPECT_EQ(host::OrientationPanel::instance().getPanelData().alpha,
                      (host::OrientationAnglePair{true, HeldAngle}))
                << what;
        }
    }
}

}  // namespace
