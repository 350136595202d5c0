/*
 * Checks the calls a tool makes to show and hide host panels, by looking at what arrives in the
 * host's GuiExecutive. Coordinate-input panels are told to show, switch or hide by name, and their
 * state is then asked for by a question string. The dimension box is checked through the
 * notification it sends, whose value is unpacked again into named entries.
 */
#include "plugins/modelingplugin/bizlogic/toolkit/toolpanels.h"

#include <gtest/gtest.h>

#include "host/api/base/databunch.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/tools.h"

namespace drovek::vorla::plugin::modeling {
namespace {

namespace coordinput = host::panelkey::coordinput;
using toolpanels::VisibilityAnswer;

class ToolPanels : public ::testing::Test {
  protected:
    // GuiExecutive is one shared instance, so without a fresh start the panels and notifications
    // of one test would carry over into the next.
    void SetUp() override { host::GuiExecutive::startFresh(); }
    static host::GuiExecutive& gui() { return host::GuiExecutive::instance(); }
};

// Each tool addresses its own coordinate-input panel by its name, asks whether it is shown by its
// whole question ("<panel>.visibility"), and reads the answer as the host gives it to that tool: a
// number to the force/moment tool, a flag to the others.
TEST_F(ToolPanels, AToolsCoordinateInputPanelIsShownSwitchedAndHiddenByItsName) {
    toolpanels::tellCoordInputPanel("ForceMomentLoad", coordinput::Show);
    EXPECT_TRUE(gui().isCoordInputPanelShown("ForceMomentLoad"));
    EXPECT_FALSE(gui().isCoordInputPanelShown("EnforcedMotion"));
    EXPECT_TRUE(toolpanels::isCoordInputPanelVisible("ForceMomentLoad.visibility", VisibilityAnswer::Number));
    // The panel is shown, yet the answer is false: this panel's answer is a number, and asking for
    // it as a flag does not read it as visible. The kind of answer must fit the tool.
    EXPECT_FALSE(toolpanels::isCoordInputPanelVisible("ForceMomentLoad.visibility", VisibilityAnswer::Flag));

    // Switch turns the current state round: the hidden panel is shown by this call and hidden
    // again by the next.
    toolpanels::tellCoordInputPanel("EnforcedMotion", coordinput::Switch);
    EXPECT_TRUE(toolpanels::isCoordInputPanelVisible("EnforcedMotion.visibility", VisibilityAnswer::Flag));
    toolpanels::tellCoordInputPanel("EnforcedMotion", coordinput::Switch);
    EXPECT_FALSE(toolpanels::isCoordInputPanelVisible("EnforcedMotion.visibility", VisibilityAnswer::Flag));

    toolpanels::tellCoordInputPanel("ForceMomentLoad", coordinput::Hide);
    EXPECT_FALSE(
        toolpanels::isCoordInputPanelVisible("ForceMomentLoad.visibility", VisibilityAnswer::Number));
}

TEST_F(ToolPanels, TheDimensionBoxIsAskedForWithTheValueUnderItsNameAndTheToolsCommand) {
    constexpr double Magnitude = 12.5;
    toolpanels::showDimensionBox("ForceMomentLoadCommand", "Force.Magnitude", "N", Magnitude);
    EXPECT_TRUE(gui().isDimensionBoxShown());
    const auto sent = gui().notificationsNamed(host::ShowHideDimensionBox);
    // Stops the test here unless exactly one request was sent, because sent[0] below needs an
    // element to read.
    ASSERT_EQ(sent.size(), 1U);
    const DataBunch request(sent[0].value);
    double value = 0.0;
    std::string name;
    std::string command;
    EXPECT_TRUE(request.getValue("dimensionValue", value));
    // Exact comparison works because 12.5 has an exact binary form, so no tolerance is needed.
    EXPECT_EQ(value, Magnitude);
    EXPECT_TRUE(request.getValue("dimensionName", name));
    EXPECT_EQ(name, "Force.Magnitude");
    EXPECT_TRUE(request.getValue("cmdName", command));
    EXPECT_EQ(command, "ForceMomentLoadCommand");
}

}  // namespace
}  // namespace drovek::vorla::plugin::modeling
