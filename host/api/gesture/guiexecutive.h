#pragma once
// The host's GUI executive: tools send it named notifications with a value ("Drovek.ModelingPlugin.
// ShowHideCoordInputPanel" with "ForceMomentLoad.show") and read its answer. The host's own panels
// react: the coordinate-input panel of each tool is shown, hidden, switched and asked for its
// visibility; the dimension box is shown and hidden; the ties panel's node-tie form starts the
// running tool over. Questions a user answers ("ShowSyncDialog") take their answers from a queue
// per notification that the workbench fills. A tool's exit notification ends the tool that runs,
// once the call that sent it has returned. Every notification is kept for tests and the workbench
// to read.

#include <unicode/unistr.h>

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynany.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"

namespace host {

class ZynIGuiExecutiveInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Gui.ZynIGuiExecutive",
                                                        {0x5c1f7e20a94b4d63, 0x8d02b6e4f13a7c95}};

    // Runs a named notification with its value and answers the host's reply (empty when it has none).
    virtual Zyn::ZynAny_22_3 notify(const std::string& name, const Zyn::ZynAny_22_3& value) = 0;
    // The same, with the reply written to `answer`; the result is ok unless the name is empty.
    virtual Zyn::ZynResult_22_3 notify(Zyn::ZynAny_22_3& answer, const std::string& name,
                                       const Zyn::ZynAny_22_3& value) = 0;
    // Asks the user a yes/no question: ok for yes, failure for no or when nobody answers. `detail`
    // is shown under the message when it is not empty; `modal` blocks the view while it waits.
    virtual Zyn::ZynResult_22_3 question(const icu::UnicodeString& title, const icu::UnicodeString& message,
                                         const icu::UnicodeString& yes, const icu::UnicodeString& no,
                                         const icu::UnicodeString& detail, bool modal) = 0;
};

// The notification names the host's own panels answer.
inline constexpr const char* ShowHideCoordInputPanel = "Drovek.ModelingPlugin.ShowHideCoordInputPanel";
inline constexpr const char* ShowHideDimensionBox = "Drovek.ModelingPlugin.ShowHideDimensionBox";
// The ties panel's request to edit one node tie in its form: the running tool starts over on it.
inline constexpr const char* EditNodeTie = "Drovek.ModelingPlugin.EditNodeTie";
// The name under which a yes/no question is kept and its answer (a bool) scripted.
inline constexpr const char* Question = "Question";

// The readable side of the GUI executive.
class GuiExecutive {
  public:
    struct Notification {
        std::string name;
        Zyn::ZynAny_22_3 value;
        Zyn::ZynAny_22_3 answer;
        bool scripted = false;
    };

    static GuiExecutive& instance();
    static void startFresh();
    // The executive as the framework interface the tools cast to.
    static Zyn::ZynSmartPointer<ZynIGuiExecutiveInterface> service();

    Zyn::ZynAny_22_3 notify(const std::string& name, const Zyn::ZynAny_22_3& value);
    // A notification that ends the running tool ends it only while that tool runs under one of
    // these command names; the area that knows the tool names them once.
    static bool limitToolExit(const std::string& name, std::vector<std::string> commandNames);
    // A question to the user, kept as a notification of `kQuestion` with the message as its value;
    // true for a scripted yes, false for no or no answer.
    bool question(const icu::UnicodeString& message);
    // The sync dialog's answer, written to the presentation model its bundle names.
    static void answerSyncDialog(const Zyn::ZynAny_22_3& value, const Zyn::ZynAny_22_3& answer);

    const std::deque<Notification>& notifications() const { return notifications_; }
    // Notifications of one name, in order.
    std::vector<Notification> notificationsNamed(const std::string& name) const;
    // The coordinate-input panel of a tool ("ForceMomentLoad") and the dimension box.
    bool isCoordInputPanelShown(const std::string& tool) const { return coordPanels_.count(tool) != 0; }
    bool isDimensionBoxShown() const { return dimensionBoxShown_; }

    // The workbench answers the next notification of this name with `answer`.
    void scriptAnswer(const std::string& name, const Zyn::ZynAny_22_3& answer);
    // Notifications that waited for a user's answer and found none.
    std::size_t unanswered() const;

    // One line per notification: "<name> <value> -> <answer>".
    std::string describe() const;

  private:
    Zyn::ZynAny_22_3 answerCoordInputPanel(const std::string& request);
    Zyn::ZynAny_22_3 answerDimensionBox(const Zyn::ZynAny_22_3& value);
    bool takeScripted(const std::string& name, Zyn::ZynAny_22_3& answer);

    // Every notification of the session, in order; kept in a deque, so that a long session of picks
    // appends to it without copying the ones before.
    std::deque<Notification> notifications_;
    std::set<std::string> coordPanels_;
    bool dimensionBoxShown_ = false;
    std::map<std::string, std::deque<Zyn::ZynAny_22_3>> script_;
};

// The notifications that stand for a question to the user: they wait for a scripted answer.
bool asksTheUser(const std::string& name);
// The notifications with which a tool asks the host to end the running tool.
bool endsTheRunningTool(const std::string& name);

}  // namespace host
