/*
 * Drives the host's panel-side services as a tool would, through calls such as show, typeValue,
 * notify and disableRefresh, and then reads back the state they keep. That state is process-wide
 * and reached through static accessors, so the fixture resets the services before each test.
 * Several tests act through a service accessor and check through instance(), which also shows that
 * both routes reach the same state. Values travel as ZynAny_22_3 and are extracted with >>=, which
 * returns whether the extraction worked.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/loads.h"
#include "host/api/messages/anytext.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/panels/uiupdatemanager.h"

namespace host {
namespace {

// Shared base for the panel tests. The five classes keep their state between tests in one process,
// so a leftover message, typed value or notification would upset the exact counts and describe()
// texts expected below.
class PanelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AtMouseInstruction::startFresh();
        MessageArea::startFresh();
        GuiExecutive::startFresh();
        IPMAccessManager::startFresh();
        UIUpdateManager::startFresh();
    }
};

// Follows one instruction through show, both ways of closing, an error and nested waits. The steps
// build on each other: the history and cursor checks near the end depend on the calls made at the
// start.
TEST_F(PanelsTest, TheInstructionShowsTextsOfTheTableAndClosesInTwoWays) {
    auto& mouse = AtMouseInstruction::instance();
    Zyn::ZynSequence<Zyn::ZynAny_22_3> arguments;
    arguments.push_back(Zyn::ZynAny_22_3(icu::UnicodeString("g")));
    // The first number becomes key() and the third becomes resultKey(), each read back as decimal
    // text: 10675 gives "10675" and 10658 gives "10658".
    mouse.show(10675, {}, 10658, arguments);
    mouse->setIcon("pick.png");
    mouse.setCursorIcon("pick.cur");
    EXPECT_TRUE(mouse.isShown());
    EXPECT_EQ(mouse.key(), "10675");
    // The text is compared with the plain table entry, so the argument "g" must not show up in the
    // instruction itself.
    EXPECT_EQ(mouse.text(), LocalStr(10675).getUStr());
    EXPECT_EQ(mouse.resultKey(), "10658");

    // CloseInstruction takes only the instruction away and the result key survives it. CloseAll,
    // used further down, clears the result key too. The cursor outlives both and goes back to
    // default only after resetCursor.
    mouse.close(AtMouseInstruction::CloseInstruction);
    EXPECT_FALSE(mouse.isShown());
    EXPECT_EQ(mouse.resultKey(), "10658");
    mouse.showError(10675);
    EXPECT_TRUE(mouse.isError());
    mouse.close(AtMouseInstruction::CloseAll);
    EXPECT_EQ(mouse.resultKey(), "");
    EXPECT_EQ(mouse.cursor(), "pick.cur");
    {
        // The first flag blocks the view and the second blocks the panels. Waits nest by scope and
        // their effects add up: outer (false, true) with inner (true, false) blocks both, and the
        // end of the inner scope gives back the view alone.
        ScopeWait outer(false, true);
        {
            ScopeWait inner(true, false);
            EXPECT_TRUE(mouse.isWaiting());
            EXPECT_TRUE(mouse.isViewBlocked());
            EXPECT_TRUE(mouse.arePanelsBlocked());
        }
        // The outer wait still blocks what it blocked, and only that.
        EXPECT_TRUE(mouse.isWaiting());
        EXPECT_FALSE(mouse.isViewBlocked());
        EXPECT_TRUE(mouse.arePanelsBlocked());
    }
    EXPECT_FALSE(mouse.isWaiting());
    EXPECT_FALSE(mouse.arePanelsBlocked());
    mouse.resetCursor();
    mouse.terminate();
    EXPECT_EQ(mouse.describe(), "instruction: none | cursor default");
    // One entry comes from show and one from showError, both with key 10675. Closing and
    // terminating add nothing and erase nothing.
    EXPECT_EQ(mouse.history(), (std::deque<std::string>{"10675", "10675"}));
}

// The gravity panel's layout is known to the host: a value is taken only for one of its fields and
// only of that field's kind; whatever it refuses is neither shown nor heard, and says why.
TEST_F(PanelsTest, APanelWithALayoutRefusesValuesItHasNoFieldFor) {
    auto* panel = IPMAccessManager::instance().getPresentationModel(host::panelkey::gravity::Panel);
    ASSERT_TRUE(panel->hasLayout());
    std::vector<std::string> heard;
    // The listener records keys only. It captures heard by reference, so the loop can clear the
    // list and see just what the current case caused.
    panel->setListener([&](const std::string& key, const Zyn::ZynAny_22_3&) { heard.push_back(key); });
    struct Case {
        const char* key;
        Zyn::ZynAny_22_3 value;
        const char* refusal;  // empty when the panel takes it
    };
    // The order matters, because all cases write to the same panel and a refused value must leave
    // the one taken before it. The kinds are not strict C++ types: magnitude takes both 2.0F and
    // 2.0 but no text, and direction takes the integer 3 but not 3.5.
    const std::vector<Case> cases = {
        {"Gravity_Name_Value", Zyn::ZynAny_22_3(icu::UnicodeString("g")), ""},
        {"Gravity_Name_Value", Zyn::ZynAny_22_3(std::string("narrow")), ""},
        {"Gravity_MagnitudeValue", Zyn::ZynAny_22_3(2.0F), ""},
        {"Gravity_MagnitudeValue", Zyn::ZynAny_22_3(2.0), ""},
        {"Gravity_MagnitudeValue", Zyn::ZynAny_22_3(icu::UnicodeString("fast")),
         "MSG_PANEL_VALUE_OF_WRONG_KIND"},
        {"Gravity_DirectionValue", Zyn::ZynAny_22_3(3), ""},
        {"Gravity_DirectionValue", Zyn::ZynAny_22_3(3.5), "MSG_PANEL_VALUE_OF_WRONG_KIND"},
        {"Gravity_Vector", Zyn::ZynAny_22_3(1.0), "MSG_PANEL_VALUE_OF_WRONG_KIND"},
        {"Gravity_Speed", Zyn::ZynAny_22_3(1.0), "MSG_PANEL_NO_SUCH_FIELD"},
    };
    for (const auto& c : cases) {
        heard.clear();
        // Captured before typing so that a refusal can be shown to change nothing. When "fast" is
        // refused for the magnitude, the value must still read as the 2.0 of the case before.
        const Zyn::ZynAny_22_3 before = panel->getValue(c.key);
        const std::size_t shown = MessageArea::instance().messages().size();
        const bool refused = *c.refusal != '\0';
        EXPECT_EQ(panel->typeValue(c.key, c.value), !refused) << c.key;
        if (!refused) {
            // Comparing the whole list proves the listener was called exactly once, not merely at
            // least once.
            EXPECT_EQ(heard, std::vector<std::string>{c.key});
            EXPECT_EQ(displayUtf8Of(panel->getValue(c.key)), displayUtf8Of(c.value));
            continue;
        }
        EXPECT_TRUE(heard.empty()) << c.key;
        EXPECT_EQ(displayUtf8Of(panel->getValue(c.key)), displayUtf8Of(before)) << c.key;
        // ASSERT rather than EXPECT, since back() below needs at least one message to exist. Each
        // refusal adds exactly one message.
        ASSERT_EQ(MessageArea::instance().messages().size(), shown + 1) << c.key;
        const auto& message = MessageArea::instance().messages().back();
        EXPECT_EQ(message.key, c.refusal);
        EXPECT_EQ(message.severity, Severity::Error);
        // The message must name the refused field, so that the user can tell which entry was
        // wrong.
        EXPECT_NE(message.utf8().find(c.key), std::string::npos) << message.utf8();
    }
    // Apply hands over what the panel took, in the order the fields were first set.
    const auto values = panel->values();
    // Five values were taken but only three fields hold one: the name and the magnitude were each
    // set twice. Setting a field again replaces its value and keeps its place in the order.
    ASSERT_EQ(values.size(), 3U);
    EXPECT_EQ(values[0].name, "Gravity_Name_Value");
    EXPECT_EQ(values[1].name, "Gravity_MagnitudeValue");
    EXPECT_EQ(values[2].name, "Gravity_DirectionValue");

    // A panel whose layout the host does not know takes every value.
    auto* unknown = IPMAccessManager::instance().getPresentationModel("ProbeCommand");
    EXPECT_FALSE(unknown->hasLayout());
    EXPECT_TRUE(unknown->typeValue("Probe.Width", Zyn::ZynAny_22_3(icu::UnicodeString("wide"))));
}

// Contrasts typeValue, which reports to the listener, with setValue, which stores silently. Both
// end up in the same panel model, as the description at the end shows.
TEST_F(PanelsTest, TypedValuesAreShownAndHeardByTheListener) {
    auto* panel = InterfaceStub::getPMAccessManager()->getPresentationModel(host::panelkey::gravity::Panel);
    std::vector<std::string> heard;
    panel->setListener([&](const std::string& key, const Zyn::ZynAny_22_3& value) {
        heard.push_back(key + "=" + displayUtf8Of(value));
    });
    panel->typeValue("Gravity_Name_Value", Zyn::ZynAny_22_3(icu::UnicodeString("g")));
    panel->typeValue("Gravity_DirectionValue", Zyn::ZynAny_22_3(3));
    panel->setValue("Gravity_UnitValue", Zyn::ZynAny_22_3(1));  // the tool's own write: not heard
    EXPECT_EQ(heard, (std::vector<std::string>{"Gravity_Name_Value=g", "Gravity_DirectionValue=3"}));
    int direction = 0;
    EXPECT_TRUE(panel->getValue("Gravity_DirectionValue") >>= direction);
    EXPECT_EQ(direction, 3);
    // Asking for a key that was never set yields an empty value, not an error.
    EXPECT_TRUE(panel->getValue("never set").isEmpty());

    panel->setVisibility("Modeling.PL.DimensionBox", "Hidden");
    panel->move("Modeling.PL.DimensionBox", 120, 80);
    EXPECT_EQ(panel->visibility("Modeling.PL.DimensionBox"), "Hidden");
    // An element nobody has mentioned counts as visible, so a tool has to store only what it
    // hides.
    EXPECT_EQ(panel->visibility("never mentioned"), "Visible");
    EXPECT_EQ(panel->findElement("Modeling.PL.DimensionBox")->x, 120);
    // The description lists fields by name, not in the order they were set: the name was typed
    // first but the direction is printed first. The move to 120, 80 leaves no trace in the text.
    EXPECT_EQ(IPMAccessManager::instance().describe(),
              "GravityLoadCommand: Gravity_DirectionValue=3, Gravity_Name_Value=g, Gravity_UnitValue=1\n"
              "  Modeling.PL.DimensionBox Hidden\n");
}

TEST_F(PanelsTest, TheCoordinateInputPanelFollowsItsNotifications) {
    auto executive = GuiExecutive::service();
    // A request is one string made of a panel name, a dot and a verb. The same notification
    // carries commands and questions, and the reply to a question comes back as the returned
    // value.
    const auto send = [&](const char* request) {
        return executive->notify(ShowHideCoordInputPanel, Zyn::ZynAny_22_3(std::string(request)));
    };
    send("ForceMomentLoad.show");
    // Each switch flips the state. The panel starts hidden, so two switches show it and hide it
    // again, and the visibility question further down must answer false.
    send("DiscreteTie.switch");
    send("DiscreteTie.switch");
    unsigned forceShown = 0;
    EXPECT_TRUE(send("ForceMomentLoad.visibility") >>= forceShown);  // this tool reads an unsigned
    EXPECT_EQ(forceShown, 1u);
    // Starts as true so that a false afterwards can only come from the extraction. The same kind
    // of answer converts to bool here and to unsigned above.
    bool tieShown = true;
    EXPECT_TRUE(send("DiscreteTie.visibility") >>= tieShown);
    EXPECT_FALSE(tieShown);
    send("ForceMomentLoad.hide");
    EXPECT_FALSE(GuiExecutive::instance().isCoordInputPanelShown("ForceMomentLoad"));
    // Questions are logged like commands: one show, two switches, two visibility questions and one
    // hide make six.
    EXPECT_EQ(GuiExecutive::instance().notificationsNamed(ShowHideCoordInputPanel).size(), 6u);
}

TEST_F(PanelsTest, QuestionsToTheUserTakeScriptedAnswers) {
    auto& executive = GuiExecutive::instance();
    const std::string sync = "Drovek.ModelingPlugin.ShowSyncDialog";
    // An answer is queued under the name of the question and used up by the first notify. The
    // second ask finds none left, returns an empty value and raises unanswered() to 1.
    executive.scriptAnswer(sync, Zyn::ZynAny_22_3(2));
    int choice = 0;
    Zyn::ZynAny_22_3 answer;
    EXPECT_TRUE(GuiExecutive::service()->notify(answer, sync, Zyn::ZynAny_22_3()).isOk());
    EXPECT_TRUE(answer >>= choice);
    EXPECT_EQ(choice, 2);
    EXPECT_TRUE(executive.notify(sync, Zyn::ZynAny_22_3()).isEmpty());
    EXPECT_EQ(executive.unanswered(), 1u);
}

// Disabling counts instead of setting a flag, so an inner edit that ends cannot turn refreshing
// back on under an outer one. Two disables need two enables, and the callback runs once, when the
// count returns to zero.
TEST_F(PanelsTest, RefreshSwitchesCountNestedEdits) {
    auto& updates = UIUpdateManager::instance();
    int refreshed = 0;
    updates.regist("ShellSection", [&] { ++refreshed; });
    updates.disableRefresh("ShellSection");
    updates.disableRefresh("ShellSection");
    updates.enableRefresh("ShellSection", true);
    EXPECT_FALSE(updates.isRefreshEnabled("ShellSection"));
    EXPECT_EQ(refreshed, 0);
    updates.enableRefresh("ShellSection", true);
    EXPECT_TRUE(updates.isRefreshEnabled("ShellSection"));
    EXPECT_EQ(refreshed, 1);
    updates.enableRefresh("ShellSection", true);  // on already: nothing
    EXPECT_EQ(refreshed, 1);
    // A name that was never registered or disabled counts as enabled.
    EXPECT_TRUE(updates.isRefreshEnabled("Material"));
    // A withdrawn refresh is never called again; the switch still counts.
    updates.withdraw("ShellSection");
    EXPECT_FALSE(updates.isRegistered("ShellSection"));
    updates.disableRefresh("ShellSection");
    EXPECT_FALSE(updates.isRefreshEnabled("ShellSection"));
    updates.enableRefresh("ShellSection", true);
    EXPECT_EQ(refreshed, 1);
    // Registering works again because the name was withdrawn above. A second callback for a name
    // still in use is refused, and the return value is the only sign of it.
    EXPECT_TRUE(updates.regist("ShellSection", [&] { ++refreshed; }));
    EXPECT_FALSE(updates.regist("ShellSection", [&] { refreshed += 10; }));
}

}  // namespace
}  // namespace host
