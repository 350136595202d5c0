/*
 * Receives named notifications, answers them and records each one it handles together with its
 * value and answer. The framework service forwards to the live executive's `notify`, where an
 * answer queued by `scriptAnswer` takes precedence. Without one, the name decides the reaction:
 * some names change the panel state kept here, others queue work that starts, ends or resumes a
 * tool through `RunningTools`. `question` is a notification too, so it is scripted and recorded
 * the same way. `notificationsNamed`, `unanswered` and `describe` read the record back.
 * `startFresh` replaces the executive, while the exit limits live outside it and stay.
 */
#include "host/api/gesture/guiexecutive.h"

#include <map>
#include <memory>
#include <set>
#include <utility>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/import/importkeys.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/tools.h"
#include "host/api/messages/anytext.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/workitems/workitemmanager.h"
#include "host/gesture/runningtools.h"
#include "host/registry/registryaccess.h"

namespace host {

namespace {

// Built on first use and owned here; `startFresh` swaps the object inside, so callers should fetch
// it through `instance()` rather than keep a reference.
std::unique_ptr<GuiExecutive>& liveExecutive() {
    static std::unique_ptr<GuiExecutive> executive = std::make_unique<GuiExecutive>();
    return executive;
}

// The framework face of the live executive.
class GuiExecutiveService final : public Zyn::Framework::ZynObjectImpl<ZynIGuiExecutiveInterface> {
  public:
    // The executive is looked up on each call, so a service pointer obtained before `startFresh`
    // talks to the new executive afterwards.
    Zyn::ZynAny_22_3 notify(const std::string& name, const Zyn::ZynAny_22_3& value) override {
        return GuiExecutive::instance().notify(name, value);
    }
    Zyn::ZynResult_22_3 notify(Zyn::ZynAny_22_3& answer, const std::string& name,
                               const Zyn::ZynAny_22_3& value) override {
        // An empty name is refused before it reaches the executive: `answer` stays untouched and
        // nothing is recorded.
        if (name.empty()) {
            return Zyn::ZynResult_22_3::failure();
        }
        answer = GuiExecutive::instance().notify(name, value);
        return {};
    }
    Zyn::ZynResult_22_3 question(const icu::UnicodeString& /*title*/, const icu::UnicodeString& message,
                                 const icu::UnicodeString& /*yes*/, const icu::UnicodeString& /*no*/,
                                 const icu::UnicodeString& /*detail*/, bool /*modal*/) override {
        // Just the message travels on. A "no" and a question without a usable answer both come
        // back as failure, so the caller cannot tell them apart.
        return GuiExecutive::instance().question(message) ? Zyn::ZynResult_22_3()
                                                          : Zyn::ZynResult_22_3::failure();
    }
};

const std::string Prefix = "Drovek.ModelingPlugin.";

}  // namespace

// Used by `unanswered` to pick out the notifications that expect a choice from the user. The sync
// dialog is listed with and without the prefix because the match is on the whole name.
bool asksTheUser(const std::string& name) {
    static const std::set<std::string> Questions = {
        Prefix + "ShowSyncDialog",
        "ShowSyncDialog",
        "ShowModifyObjectsDialog",
        Question,
    };
    return Questions.count(name) != 0;
}

bool endsTheRunningTool(const std::string& name) {
    static const std::set<std::string> Exits = {
        Prefix + "ExitCommand",
        Prefix + "ExitAssignProperityCmd",
        Prefix + "ExitPointMassCommand",
    };
    return Exits.count(name) != 0;
}

// The beam assignment tool, run again on the span its parameters were given, as the user runs it.
bool runsTheSpanAssignmentEdit(const std::string& name) {
    // The command names follow the plug-in's id, whose dot they bring along.
    return name == Prefix.substr(0, Prefix.size() - 1) + guicommand::EditAssignBeam;
}

// Does nothing when no handler is registered under the command. The same name serves as the panel
// name, which is what `activeCommand` later reports. The run id can be dropped because the tool is
// still found through the view's active tool, and no release is passed, so the host lets go of
// nothing when it ends.
void startSpanAssignmentEdit() {
    auto* tool = RegistryAccess::feature<GestureEventHandler>(commandname::AssignBeamCmd);
    if (tool != nullptr) {
        (void)RunningTools::instance().start(*tool, commandname::AssignBeamCmd);
    }
}

// The notifications that end only some tools, by the command names of those tools.
std::map<std::string, std::set<std::string>>& exitLimits() {
    // Kept apart from the executive, so limits that were registered once outlast `startFresh`.
    static std::map<std::string, std::set<std::string>> limits;
    return limits;
}

bool endsThisTool(const std::string& name) {
    // A name without an entry ends whichever tool is active. With an entry, the active tool's
    // command must be in the set; when no tool runs, that command is the empty string.
    const auto found = exitLimits().find(name);
    return found == exitLimits().end() || found->second.count(RunningTools::instance().activeCommand()) != 0;
}

bool GuiExecutive::limitToolExit(const std::string& name, std::vector<std::string> commandNames) {
    // Repeated calls for one name add up. An empty list still creates the entry, which then
    // matches no command and keeps that notification from ending a tool. A limit just narrows the
    // names in `endsTheRunningTool`; it does not add one.
    exitLimits()[name].insert(commandNames.begin(), commandNames.end());
    return true;
}

GuiExecutive& GuiExecutive::instance() {
    return *liveExecutive();
}

void GuiExecutive::startFresh() {
    // The new executive is built before the old one is destroyed. References taken from
    // `instance()` earlier dangle from here on.
    liveExecutive() = std::make_unique<GuiExecutive>();
}

Zyn::ZynSmartPointer<ZynIGuiExecutiveInterface> GuiExecutive::service() {
    return Zyn::ZynSmartPointer<ZynIGuiExecutiveInterface>(new GuiExecutiveService());
}

Zyn::ZynIService ServiceHelper::getGuiExeutive() {
    return GuiExecutive::service();
}

Zyn::ZynAny_22_3 GuiExecutive::notify(const std::string& name, const Zyn::ZynAny_22_3& value) {
    Notification note{name, value, {}, false};
    note.scripted = takeScripted(name, note.answer);
    // The choice reaches the model just when it was scripted; an unscripted sync dialog is
    // recorded without writing anything.
    if (note.scripted && name == importkey::SyncDialog) {
        answerSyncDialog(value, note.answer);
    }
    // A scripted answer stands in for the whole built-in reaction: no panel state changes and no
    // tool work is queued, even for an exit notification.
    if (!note.scripted) {
        if (name == ShowHideCoordInputPanel) {
            std::string request;
            value >>= request;
            icu::UnicodeString wide;
            // The request may come as narrow or wide text; the wide form is tried when the narrow
            // one gave nothing. If neither fits, the request stays empty, has no dot, and gets an
            // empty answer.
            const bool wideText = request.empty() && static_cast<bool>(value >>= wide);
            if (wideText) {
                wide.toUTF8String(request);
            }
            note.answer = answerCoordInputPanel(request);
        } else if (name == ShowHideDimensionBox) {
            note.answer = answerDimensionBox(value);
        } else if (runsTheSpanAssignmentEdit(name)) {
            // The panel asks from within its own handler: the tool starts once that has returned.
            WorkItemManager::instance().push(&startSpanAssignmentEdit);
        } else if (endsTheRunningTool(name) && endsThisTool(name)) {
            // The tool may still be inside its own handler: it ends once that has returned.
            WorkItemManager::instance().push([] { (void)RunningTools::instance().endActive(); });
        } else if (name == EditNodeTie) {
            // The ties panel hands the view to its node-tie form: the tool starts over on the node
            // tie it reopened, once the call that asked has returned.
            WorkItemManager::instance().push([] { (void)RunningTools::instance().resumeActive(); });
        }
    }
    // Recorded once the answer is final. The note is moved into the list, so the answer has to be
    // read back from there.
    notifications_.push_back(std::move(note));
    return notifications_.back().answer;
}

void GuiExecutive::answerSyncDialog(const Zyn::ZynAny_22_3& value, const Zyn::ZynAny_22_3& answer) {
    // The dialog writes the user's choice into the presentation model its bundle names.
    const drovek::vorla::plugin::modeling::DataBunch bundle(value);
    std::string model;
    icu::UnicodeString wide;
    // The name may be stored as narrow or wide text. If it is missing or empty, the choice is not
    // written to a model.
    if (!bundle.getValue(importkey::ModelName, model) && bundle.getValue(importkey::ModelName, wide)) {
        wide.toUTF8String(model);
    }
    if (!model.empty()) {
        IPMAccessManager::instance().getPresentationModel(model)->setValue(importkey::ConflictValue, answer);
    }
}

bool GuiExecutive::question(const icu::UnicodeString& message) {
    const Zyn::ZynAny_22_3 answer = notify(Question, Zyn::ZynAny_22_3(message));
    bool yes = false;
    // An answer that does not hold a bool counts as "no".
    return static_cast<bool>(answer >>= yes) && yes;
}

Zyn::ZynAny_22_3 GuiExecutive::answerCoordInputPanel(const std::string& request) {
    // Splits at the last dot, so the tool part may contain dots itself: "a.b.op" gives tool "a.b"
    // and operation "op".
    const auto dot = request.rfind('.');
    if (dot == std::string::npos) {
        return {};
    }
    const std::string tool = request.substr(0, dot);
    const std::string operation = request.substr(dot + 1);
    if (operation == panelkey::coordinput::Show) {
        coordPanels_.insert(tool);
    } else if (operation == panelkey::coordinput::Hide) {
        coordPanels_.erase(tool);
    } else if (operation == panelkey::coordinput::Switch) {
        // `erase` returns how many entries it removed, so 0 means the panel was hidden and is now
        // shown; 1 means it was shown and is now hidden.
        if (coordPanels_.erase(tool) == 0) {
            coordPanels_.insert(tool);
        }
    } else if (operation == panelkey::coordinput::Visibility) {
        // The force/moment tool reads the answer as an unsigned integer, every other tool as a bool.
        const bool shown = isCoordInputPanelShown(tool);
        return tool == "ForceMomentLoad" ? Zyn::ZynAny_22_3(shown ? 1U : 0U) : Zyn::ZynAny_22_3(shown);
    }
    // Showing, hiding, switching and unknown operations answer with an empty value; just the
    // visibility query carries one.
    return {};
}

Zyn::ZynAny_22_3 GuiExecutive::answerDimensionBox(const Zyn::ZynAny_22_3& value) {
    bool shown = false;
    // A bool sets the state outright; a value of another kind toggles it, so two such
    // notifications in a row restore the state.
    const bool given = static_cast<bool>(value >>= shown);
    if (given) {
        dimensionBoxShown_ = shown;
    } else {
        dimensionBoxShown_ = !dimensionBoxShown_;
    }
    return {};
}

bool GuiExecutive::takeScripted(const std::string& name, Zyn::ZynAny_22_3& answer) {
    const auto found = script_.find(name);
    // A queue whose answers are used up stays in the map, so an empty queue has to count as no
    // script. `answer` is left alone in that case.
    if (found == script_.end() || found->second.empty()) {
        return false;
    }
    answer = found->second.front();
    found->second.pop_front();
    return true;
}

std::vector<GuiExecutive::Notification> GuiExecutive::notificationsNamed(const std::string& name) const {
    std::vector<Notification> found;
    for (const auto& note : notifications_) {
        if (note.name == name) {
            found.push_back(note);
        }
    }
    return found;
}

void GuiExecutive::scriptAnswer(const std::string& name, const Zyn::ZynAny_22_3& answer) {
    // Answers queue up per name and are used once each, in order: after scripting true and then
    // false, the third notification of that name gets the built-in reaction.
    script_[name].push_back(answer);
}

std::size_t GuiExecutive::unanswered() const {
    std::size_t count = 0;
    for (const auto& note : notifications_) {
        // The conditional covers the whole `&&` expression, so a note adds 1 when it asks the user
        // and had no scripted answer.
        count += asksTheUser(note.name) && !note.scripted ? 1 : 0;
    }
    return count;
}

std::string GuiExecutive::describe() const {
    std::string out;
    for (const auto& note : notifications_) {
        // One line per notification, in recorded order: name, value, and " -> " with the answer
        // when there is one.
        out += note.name + " " + displayUtf8Of(note.value);
        if (note.answer.hasValue()) {
            out += " -> " + displayUtf8Of(note.answer);
        }
        out += '\n';
    }
    return out;
}

}  // namespace host
