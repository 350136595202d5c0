// A point handed to a tool's coordinate input by a path other than its panel (the host's
// coordinate-input panel, a dimension box): a coordinate that is not finite is refused by the
// tool's data with an error that names it, and the point it held stays.

#include <gtest/gtest.h>

#include <string>

#include "host/api/keys/connections.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/interfacepoints.h"
#include "host/api/keys/pointmass.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/iw2coordinputpaneldsinterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "tests/badinput/refusal.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using testsupport::as;

constexpr const char* Sender = "coordinput";

TEST(CoordinateInputBadInput, ACoordinateThatIsNotFiniteIsRefusedAndThePointStays) {
    for (const char* tool : {host::panelkey::enforcedmotion::Panel, host::panelkey::forcemoment::Panel,
                             host::panelkey::constraint::Panel, host::panelkey::connection::Panel,
                             host::commandname::pointmass::Init, host::commandname::interfacepoint::Init}) {
        for (const badinput::BadReal& bad : badinput::badReals()) {
            host::Workbench bench;
            (void)bench.addPlate("Plate", {100.0, 50.0, 2.0});
            auto driver = bench.startTool(tool);
            const auto registry = as<modeling::ZynIBizLogicInterface>(bench.registry());
            const auto input =
                as<modeling::IW2CoordInputPanelDSInterface>(registry->getFeatureDataService(tool));
            ASSERT_TRUE(input) << tool;
            bench.act([&] { input->setCoordValue(Sender, 1, 2, 3); });
            const badinput::RefusalWatch watch(bench);
            bench.act([&] { input->setCoordValue(Sender, 4, bad.value, 6); });
            watch.expectRefused(host::panelkey::constraint::CoordValue, bad.shown, std::string(tool));
            EXPECT_EQ(input->getCoordValue(), (Zyn::ZynDouble3DPoint{1, 2, 3})) << tool << " " << bad.shown;
        }
    }
}

}  // namespace
