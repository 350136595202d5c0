// The cross-section sensor panel's data through the loaded library: one service under the tool's
// names, the name and select-all switch of a new and of an edited sensor, the apply mode that
// belongs to new sensors, and what each change announces.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/panels/xsensorkeys.h"
#include "host/api/session/icmhelper.h"
#include "host/api/units/unitcodes.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/api/ixsensordatainterface.h"
#include "tests/sensors/pointsensortool.h"
#include "tests/support/recordinghandler.h"

namespace sensortest {
namespace {

using testsupport::RecordingHandler;
using testsupport::utf8;
using Number = modeling::SettedFloatValueWraper;
namespace xkey = host::panelkey::xsensor;

// Drives the cross-section sensor panel's data service directly, with no tool running, and
// compares what it stores with what it announces. The fixture looks the service up in the
// workbench's registry and hooks a recording handler to its property changes; the constructor body
// can do so because the members below are built before it runs. A set call carries a source name,
// and the handler notes changes as "source:Property", so the tests can read both values and
// announcements from one sequence of calls.
struct XSensorPanel {
    XSensorPanel() {
        const auto registry = as<modeling::ZynIBizLogicInterface>(bench.registry());
        data = as<modeling::IXSensorDataInterface>(registry->getFeatureDataService(xkey::Panel));
        const auto holder = as<modeling::IW2PropertyChangeHolderInterface>(data);
        (void)holder->addPropertyChangeHandler(as<modeling::IW2PropertyChangeHandlerInterface>(handler));
    }
    host::Workbench bench;
    Zyn::ZynSmartPointer<modeling::IXSensorDataInterface> data;
    Zyn::ZynSmartPointer<RecordingHandler> handler{new RecordingHandler};
};

TEST(XSensorData, IsOneServiceUnderTheToolsNamesAndKeepsANewSensorsValues) {
    XSensorPanel panel;
    ASSERT_TRUE(panel.data);
    const auto registry = as<modeling::ZynIBizLogicInterface>(panel.bench.registry());
    for (const char* name : xkey::PanelNames) {
        // Comparing the raw targets proves that the names lead to one object, not to equal copies.
        EXPECT_EQ(as<modeling::IXSensorDataInterface>(registry->getFeatureDataService(name)).target(),
                  panel.data.target())
            << name;
    }
    EXPECT_EQ(utf8(panel.data->getSensorName()), testsupport::text("271003"));
    panel.data->setName("panel", u"Cut A");
    // The default name comes back after this call, and both name calls are announced.
    panel.data->setName("panel", u"");
    EXPECT_EQ(utf8(panel.data->getSensorName()), testsupport::text("271003"));
    // The two switch calls leave one entry in the list below, so one of them passes without an
    // announcement.
    panel.data->setIsSelectedAll("panel", false);
    panel.data->setIsSelectedAll("panel", true);
    // The description is announced although the getter goes on returning an empty text.
    panel.data->setDescription("panel", u"kept nowhere");
    EXPECT_TRUE(panel.data->getDescription().isEmpty());
    panel.data->setXCoord("panel", Number(true, 50.0, host::UnitCode::Length));
    panel.data->setYCoord("", Number(true, 25.0, host::UnitCode::Length));
    EXPECT_EQ(panel.data->getXCoord(), Number(true, 50.0, host::UnitCode::Length));
    EXPECT_EQ(panel.data->getYCoord(), Number(true, 25.0, host::UnitCode::Length));
    // Seven set calls give five entries in call order: one switch call and the Y coordinate are
    // missing, though Y was stored.
    EXPECT_EQ(panel.handler->heard,
              (std::vector<std::string>{"panel:Name", "panel:Name", "panel:IsSelectedAll",
                                        "panel:Description", "panel:XCoord"}));
    panel.data->setIsAutoAppliedMode("panel", true);
    // Post mode belongs to the session's helper, not to the panel; the instruction text combines
    // it with the panel's own apply mode.
    host::ICMHelper::instance().setPostMode(true);
    EXPECT_EQ(utf8(panel.data->getWorkFlowInstructions()), "WORKFLOW_XSECTION_SENSOR_POSTMODE_AUTO");
}

TEST(XSensorData, AnEditedSensorHasItsOwnNameAndSwitchesAndNoApplyMode) {
    XSensorPanel panel;
    // The block's part serves as the edited entity, so the name expected below is the part's.
    const auto part =
        as<drovek::vorla::appfw::IEntityInterface>(host::ServiceHelper::getRootManager()->findObject(
            panel.bench.addBlock("Block A", {BlockLength, BlockWidth, BlockHeight}).partEntityId));
    panel.data->setIsAutoAppliedMode("panel", true);
    panel.data->setZCoord("panel", Number(true, 20.0, host::UnitCode::Length));
    panel.data->setIsSelectedAll("panel", true);
    // Clearing here keeps the three set calls above out of the count of what the edit announces.
    panel.handler->heard.clear();
    panel.data->setEditEntity("bizlogic", part);
    EXPECT_EQ(utf8(panel.data->getSensorName()), "Block A");
    EXPECT_FALSE(panel.data->getIsSelectedAll());
    EXPECT_FALSE(panel.data->getIsAutoAppliedMode());
    // The plane of a sensor applied at once is not the edited one's.
    EXPECT_FALSE(panel.data->getZCoord().isSet);
    // Starting an edit announces twelve properties under the source of the call, the name first.
    EXPECT_EQ(panel.handler->heard.size(), 12U);
    EXPECT_EQ(panel.handler->heard.front(), "bizlogic:Name");
    panel.handler->heard.clear();
    // An edited sensor has no apply mode, so this call is dropped without an announcement; the
    // mode read after the edit is still true.
    panel.data->setIsAutoAppliedMode("panel", false);
    EXPECT_TRUE(panel.handler->heard.empty());
    panel.data->setName("panel", u"");
    EXPECT_EQ(utf8(panel.data->getSensorName()), "Block A");

    // A null entity ends the edit and brings back the new sensor's values, with the switch and
    // apply mode set before it.
    panel.data->setEditEntity("bizlogic", {});
    EXPECT_EQ(utf8(panel.data->getSensorName()), testsupport::text("271003"));
    EXPECT_TRUE(panel.data->getIsSelectedAll());
    EXPECT_TRUE(panel.data->getIsAutoAppliedMode());
}

}  // namespace
}  // namespace sensortest
