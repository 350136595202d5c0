// The host's joint panel lent to the joint tool of the loaded library: the tool writes the
// orientation panel's angles into the panel's record while the panel is open, and nothing once it
// has closed.

#include <gtest/gtest.h>

#include "host/api/keys/joints.h"
#include "host/api/units/unitcodes.h"
#include "host/connections/jointpanel.h"
#include "host/registry/registryaccess.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/zynijointbizlogicinterface.h"

namespace jointtest {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;

Zyn::ZynSmartPointer<modeling::ZynIJointBizLogicInterface> jointTool() {
    Zyn::ZynSmartPointer<modeling::ZynIJointBizLogicInterface> tool;
    tool.narrowFrom(host::RegistryAccess::featureService(host::commandname::joint::Create).target(), false);
    return tool;
}

TEST(JointPanel, TheOrientationPanelsAnglesReachTheRecordWhileThePanelIsOpen) {
    host::Workbench bench;
    const auto tool = jointTool();
    ASSERT_TRUE(tool);
    ASSERT_TRUE(host::JointPanel::open());
    const auto& data = host::JointPanel::instance().getPanelData();
    tool->setAxisOrientation({true, 0.5, host::UnitCode::Angle}, {false, 0.25, host::UnitCode::Angle},
                             {true, -1.0, host::UnitCode::Angle});
    EXPECT_TRUE(data.alpha.isSet);
    EXPECT_DOUBLE_EQ(data.alpha.value, 0.5);
    EXPECT_FALSE(data.beta.isSet);
    EXPECT_DOUBLE_EQ(data.beta.value, 0.25);
    EXPECT_DOUBLE_EQ(data.gamma.value, -1.0);
    EXPECT_TRUE(data.alphaChanged && data.betaChanged && data.gammaChanged);

    host::JointPanel::close();
    tool->setAxisOrientation({true, 2.0, host::UnitCode::Angle}, {true, 2.0, host::UnitCode::Angle},
                             {true, 2.0, host::UnitCode::Angle});
    EXPECT_DOUBLE_EQ(host::JointPanel::instance().getPanelData().alpha.value, 0.5);
}

}  // namespace
}  // namespace jointtest
