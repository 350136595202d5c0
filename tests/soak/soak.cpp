#include "tests/soak/soak.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <deque>
#include <exception>
#include <limits>
#include <memory>
#include <sstream>
#include <string_view>
#include <utility>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/gravityload.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/objectorientationdataservice.h"
#include "host/camera/virtualcamera.h"
#include "tests/soak/editsession.h"
#include "tests/soak/entitypicks.h"
#include "tests/support/plates.h"

namespace soak {

namespace {

using drovek::vorla::plugin::modeling::SettedFloatValueWraper;

// Long enough to overflow any fixed buffer a field might keep.
constexpr std::size_t HugeTextLength = 10000;
constexpr std::int32_t ANumber = 3;
// A real too large for any sum to stay finite, and how often a typed real comes with its set flag.
constexpr double HugeReal = 1e300;
constexpr double SetChance = 0.8;
constexpr double Half = 0.5;
// The names the soak types run from the initial and 1 to this.
constexpr std::int32_t NameNumbers = 99;

}  // namespace

PanelValue textValue(const std::string& label, const std::string& value) {
    return {label, Zyn::ZynAny_22_3(icu::UnicodeString::fromUTF8(value))};
}

std::vector<PanelValue> badTexts(char fill, bool emptyIsBad) {
    std::vector<PanelValue> out;
    if (emptyIsBad) {
        out.push_back(textValue("empty", ""));
    }
    out.push_back(textValue("huge", std::string(HugeTextLength, fill)));
    out.push_back({"a number", Zyn::ZynAny_22_3(ANumber)});
    return out;
}

PanelField switchField(const std::string& key) {
    return {key,
            [](Context& context) {
                return PanelValue{"a switch", Zyn::ZynAny_22_3(context.chance(Half))};
            },
            {textValue("a text", "on"), {"empty", Zyn::ZynAny_22_3()}}};
}

PanelField realField(const std::string& key, double largest, std::uint16_t unitCode) {
    const auto valueOf = [unitCode](const char* label, double value, Verdict verdict) {
        return PanelValue{label, Zyn::ZynAny_22_3(SettedFloatValueWraper(true, value, unitCode)), verdict};
    };
    return {key,
            [largest, unitCode](Context& context) {
                const double value = context.number(-largest, largest);
                return PanelValue{std::to_string(value), Zyn::ZynAny_22_3(SettedFloatValueWraper(
                                                             context.chance(SetChance), value, unitCode))};
            },
            {valueOf("NaN", std::numeric_limits<double>::quiet_NaN(), Verdict::Unchanged),
             valueOf("infinite", std::numeric_limits<double>::infinity(), Verdict::Unchanged),
             valueOf("1e300", HugeReal, Verdict::Either),
             textValue("a text", "north"),
             {"empty", Zyn::ZynAny_22_3()}}};
}

std::vector<PanelField> nameFields(const std::string& nameKey, const std::string& descriptionKey,
                                   char initial) {
    const std::vector<PanelValue> bad = badTexts(initial, false);
    return {{nameKey,
             [initial](Context& context) {
                 return textValue("a name",
                                  std::string(1, initial) + std::to_string(context.integer(1, NameNumbers)));
             },
             bad},
            {descriptionKey, [](Context&) { return textValue("a description", "for the soak"); }, bad}};
}

namespace {

// How often the soak undoes and redoes instead of taking a tool's action.
constexpr double UndoChance = 0.15;
constexpr double RedoChance = 0.10;
// How often a typed value is one of the field's bad values. A bad value stays in the panel until
// its field is typed again, so a low chance still keeps a bad value in the panel for about half the
// presses of Apply.
constexpr double BadValueChance = 0.15;
// How often the soak takes one of the running tool's actions rather than any tool's: the user works
// on in the tool that runs, and now and then turns to the browser or to another panel.
constexpr double RunningToolFocus = 0.5;
// How often an action that opens an object from the browser is offered while a tool runs or waits
// suspended; taking it ends those tools first. Often enough that every kind of edit session runs
// many times in a soak of every tool, seldom enough that the tools at work still get to make what
// the sessions edit.
constexpr double LeaveToolsForEditChance = 0.1;
// How much more often than starting, suspending or ending a running tool the soak types into its
// panel and presses Apply.
constexpr int TypingWeight = 6;
constexpr int ApplyWeight = 3;
// How many of the last actions a failure report lists.
constexpr std::size_t RecentActionsShown = 25;
// How often the log shows the run's progress.
constexpr std::size_t ProgressEvery = 500;
constexpr std::uint32_t PlateMeshColumns = 4;
constexpr std::uint32_t PlateMeshRows = 2;
// The slab beside them, and the cells of its mid-surface's mesh along each side.
constexpr double SlabSide = 40.0;
constexpr double SlabThickness = 2.0;
constexpr double SlabX = 200.0;
constexpr std::uint32_t SlabMeshCells = 4;
// Two cubes of one sub-assembly that lie against each other, away from what the view shows.
constexpr double JoinedSide = 10.0;
constexpr Zyn::ZynDouble3DPoint JoinedCorner{1000.0, 1000.0, 0.0};

// The signals of a crash, after which no check of the run can report what led there.
constexpr std::array CrashSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// While a run goes on, a crash prints its seed and the actions before it, then hands the signal to
// the handler that was there before (the default one, or the address sanitizer's), by returning to
// the fault, which comes again, or to the abort, which raises again. Printing is not safe in a
// signal handler in general; the process ends either way, and the trail is what reduces the fault.
class CrashTrail {
  public:
    CrashTrail(const std::deque<std::string>& recent, std::uint64_t seed) {
        recent_ = &recent;
        seed_ = seed;
        struct sigaction action = {};
        action.sa_handler = &CrashTrail::print;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < CrashSignals.size(); ++i) {
            sigaction(CrashSignals.at(i), &action, &before_.at(i));
        }
    }
    CrashTrail(const CrashTrail&) = delete;
    CrashTrail& operator=(const CrashTrail&) = delete;
    ~CrashTrail() {
        putBack();
        recent_ = nullptr;
    }

  private:
    static void print(int signal) {
        putBack();
        std::fprintf(stderr, "soak: seed %llu ended by signal %d; the actions before it:\n",
                     static_cast<unsigned long long>(seed_), signal);
        for (const std::string& line : recent_ == nullptr ? std::deque<std::string>() : *recent_) {
            std::fprintf(stderr, "  %s\n", line.c_str());
        }
    }
    static void putBack() {
        for (std::size_t i = 0; i < CrashSignals.size(); ++i) {
            sigaction(CrashSignals.at(i), &before_.at(i), nullptr);
        }
    }

    static inline const std::deque<std::string>* recent_ = nullptr;
    static inline std::uint64_t seed_ = 0;
    static inline std::array<struct sigaction, CrashSignals.size()> before_{};
};

std::vector<Tool>& toolTable() {
    static std::vector<Tool> tools;
    return tools;
}

enum class ToolState { Stopped, Running, Suspended };

// A tool as the run drives it: whether it runs, its driver, and what its panel holds now.
struct ToolRun {
    const Tool* tool = nullptr;
    ToolState state = ToolState::Stopped;
    std::unique_ptr<host::ToolDriver> driver;
    std::map<std::string, Verdict> typed;
};

// An action the soak may take now; `run` answers what it must have done and whether the tool
// answered failure.
struct Candidate {
    std::string name;
    std::function<Outcome()> run;
    int weight = 1;
    // The tool whose action it is.
    std::string tool = {};
    // The action starts a tool of its own, so the tools that run or wait suspended are ended first.
    bool alone = false;
    // The user turns to the tool: starts it, or resumes it.
    bool turnsToTool = false;
};

// What the soak compares across an action.
struct Snapshot {
    host::Workbench::ModelPrint print;
    std::size_t undoCount = 0;
    std::size_t redoCount = 0;
    std::size_t messageCount = 0;
};

class Soak {
  public:
    explicit Soak(const Settings& settings);
    Report run();

  private:
    // What each tool offers now; a tool that offers nothing is left out.
    std::vector<std::vector<Candidate>> candidates();
    // The choices of the tool that runs, if one does.
    const std::vector<Candidate>* runningToolsChoices(const std::vector<std::vector<Candidate>>& choices);
    // One tool's choices, each tool as likely as the next; of a tool that waits to be started or
    // resumed, either turning to it or one of the actions it offers meanwhile, half and half.
    std::vector<Candidate> chooseTool(const std::vector<std::vector<Candidate>>& choices);
    // One of a tool's candidates, the more likely the heavier.
    const Candidate& choose(const std::vector<Candidate>& offered);
    void addToolCandidates(ToolRun& run, bool anotherToolActive, std::vector<Candidate>& out);
    Candidate resumeCandidate(ToolRun& run);
    // The host's Apply of the tool's panel, with the verdict its panel gives the press.
    Candidate applyCandidate(ToolRun& run);
    Candidate endCandidate(ToolRun& run);
    // A press of Apply or the confirming click; where the tool asks on it, answering its question.
    Outcome pressAnswering(const ToolRun& run, const std::function<Zyn::ZynResult_22_3()>& press,
                           Verdict verdict);
    // Ends every tool that runs or waits suspended, as the user does before opening an object from
    // the browser: a suspended tool is resumed, then ended. Each is an action of its own.
    bool endActiveTools();
    Outcome typeValue(ToolRun& run, bool bad);
    Outcome clickSomewhere(ToolRun& run);
    Outcome startTool(ToolRun& run);
    Outcome stopTool(ToolRun& run, ToolState next);
    static Verdict panelVerdict(const ToolRun& run);

    bool takeAction();
    bool takeGuardedAction();
    bool takeCandidate(const Candidate& candidate);
    // Fails an action that left more than one new step, or a step to redo.
    bool failOnSteps(const std::string& name, const Snapshot& before, const Snapshot& after);
    bool undo();
    bool redo();
    // Checks that undo or redo put model and stack where they were at this point.
    bool arrivedAt(const std::string& after);
    bool unwind();
    // The stack and messages now, with the model's print taken after the last action; `takePrint`
    // takes it anew, once for each action.
    Snapshot snapshot();
    void takePrint();
    // Checks what must hold of the model after any action.
    bool modelHolds(const std::string& after);
    bool errorShownSince(std::size_t messageCount);
    // Checks that the messages shown since the last check, and the label of a new step, read as
    // texts: none is a bare key and none keeps a placeholder without its argument.
    bool textsRead(const std::string& after, bool stepMade);
    bool fail(const std::string& what);
    void note(const std::string& name);

    Settings settings_;
    // Whether the run drives every registered tool rather than one with its partners.
    bool everyTool_ = false;
    host::Workbench bench_;
    Context context_;
    std::vector<Tool> tools_;
    std::vector<ToolRun> runs_;
    // The fingerprint at each point of the undo stack since the start: index 0 is the start,
    // `level_` is where the stack is now, and those above it are what redo brings back.
    std::vector<std::string> history_;
    std::size_t level_ = 0;
    std::size_t baseUndoCount_ = 0;
    std::size_t actionIndex_ = 0;
    std::size_t messagesRead_ = 0;
    // How many messages there were when the last action began.
    std::size_t lastActionMessages_ = 0;
    std::deque<std::string> recent_;
    host::Workbench::ModelPrint print_;
    Report report_;
};

Soak::Soak(const Settings& settings)
    : settings_(settings), everyTool_(settings.onlyTool.empty()), context_(bench_, settings.seed) {
    std::vector<std::string> driven{settings.onlyTool};
    for (const Tool& tool : registeredTools()) {
        if (tool.name == settings.onlyTool) {
            driven.insert(driven.end(), tool.partners.begin(), tool.partners.end());
        }
    }
    for (const Tool& tool : registeredTools()) {
        if (settings.onlyTool.empty() || std::find(driven.begin(), driven.end(), tool.name) != driven.end()) {
            tools_.push_back(tool);
        }
    }
    tools_.insert(tools_.end(), settings.extraTools.begin(), settings.extraTools.end());
    runs_.reserve(tools_.size());
    for (const Tool& tool : tools_) {
        runs_.push_back(ToolRun{&tool, ToolState::Stopped, nullptr, {}});
    }
    // The model the engineer starts from: one meshed plate and one block.
    const auto plate = bench_.addPlate("Plate", {100.0, 50.0, 2.0});
    bench_.meshQuads(plate, testsupport::topFaceIndex(plate), PlateMeshColumns, PlateMeshRows);
    context_.addPart(plate);
    context_.addPart(bench_.addBlock("Block", {20.0, 20.0, 20.0}, {0.0, 0.0, 10.0}));
    // Apart from them, a solid slab with a meshed sheet inside it, for the tools that measure
    // mid-surfaces.
    const auto slab =
        bench_.addPlate(SlabPart, {SlabSide, SlabSide, SlabThickness}, {SlabX, 0.0, -SlabThickness / 2.0});
    const auto mid = bench_.addSheet(MidSurfacePart, {SlabSide, SlabSide}, {SlabX, 0.0, 0.0});
    bench_.meshQuads(mid, testsupport::topFaceIndex(mid), SlabMeshCells, SlabMeshCells);
    context_.addNamedPart(SlabPart, slab);
    context_.addNamedPart(MidSurfacePart, mid);
    // Further off, a sub-assembly of two cubes side by side, which the tools that join objects of
    // one instance find in the browser.
    const auto joined = bench_.addSubAssembly("Asm-1");
    context_.addNamedPart(LeftCubePart, bench_.addBlockIn(LeftCubePart, {JoinedSide, JoinedSide, JoinedSide},
                                                          joined, JoinedCorner));
    context_.addNamedPart(RightCubePart,
                          bench_.addBlockIn(RightCubePart, {JoinedSide, JoinedSide, JoinedSide}, joined,
                                            JoinedCorner + Zyn::ZynDouble3DPoint{JoinedSide, 0.0, 0.0}));
    report_.seed = settings.seed;
}

Snapshot Soak::snapshot() {
    return {print_, bench_.undoStack().undoCount(), bench_.undoStack().redoCount(), bench_.messages().size()};
}

void Soak::takePrint() {
    print_ = bench_.modelPrint();
}

namespace {

// How many of the model's stored directions (those of the gravity loads) have no length.
std::size_t directionsWithoutLength() {
    std::size_t lengthless = 0;
    for (const auto& entity :
         host::ServiceHelper::getEntityFactory()->getEntitiesOfType(host::entitytype::GravityLoad)) {
        Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IGravityEntityInterface> gravity;
        gravity.narrowFrom(entity.target(), false);
        if (!gravity) {
            continue;
        }
        const Zyn::ZynDouble3DPoint direction = gravity->getDirection();
        const double length = std::hypot(direction.x, direction.y, direction.z);
        if (!std::isfinite(length) || length == 0.0) {
            ++lengthless;
        }
    }
    return lengthless;
}

}  // namespace

bool Soak::modelHolds(const std::string& after) {
    if (print_.nonFiniteNumbers != 0) {
        return fail("after " + after + " the model holds " + std::to_string(print_.nonFiniteNumbers) +
                    " numbers that are not finite");
    }
    if (const std::size_t lengthless = directionsWithoutLength(); lengthless != 0) {
        return fail("after " + after + " the model holds " + std::to_string(lengthless) +
                    " directions without length");
    }
    return true;
}

bool Soak::errorShownSince(std::size_t messageCount) {
    const auto& messages = bench_.messages();
    for (std::size_t i = messageCount; i < messages.size(); ++i) {
        if (messages[i].severity == host::Severity::Error) {
            return true;
        }
    }
    return false;
}

namespace {

// Whether `text` holds a placeholder "{N}" that no argument filled.
bool keepsPlaceholder(const icu::UnicodeString& text) {
    for (int32_t i = 0; i + 2 < text.length(); ++i) {
        if (text.charAt(i) != u'{') {
            continue;
        }
        int32_t j = i + 1;
        while (j < text.length() && text.charAt(j) >= u'0' && text.charAt(j) <= u'9') {
            ++j;
        }
        if (j > i + 1 && j < text.length() && text.charAt(j) == u'}') {
            return true;
        }
    }
    return false;
}

}  // namespace

bool Soak::textsRead(const std::string& after, bool stepMade) {
    const auto& messages = bench_.messages();
    const std::size_t first = messagesRead_;
    messagesRead_ = messages.size();
    for (std::size_t i = first; i < messages.size(); ++i) {
        const host::ShownMessage& message = messages[i];
        const bool bareKey = !message.key.empty() && !host::LocalStr::hasText(message.key) &&
                             message.text == icu::UnicodeString::fromUTF8(message.key);
        if (bareKey || keepsPlaceholder(message.text)) {
            return fail(after + " showed the message " + message.key + " \"" + message.utf8() + '"' +
                        (bareKey ? ", a key without a text" : ", with a placeholder left unfilled"));
        }
    }
    if (stepMade && keepsPlaceholder(bench_.undoStack().undoLabel())) {
        std::string label;
        return fail(after + " made a step labelled \"" + bench_.undoStack().undoLabel().toUTF8String(label) +
                    "\", with a placeholder left unfilled");
    }
    return true;
}

void Soak::note(const std::string& name) {
    std::ostringstream line;
    line << '#' << actionIndex_ << ' ' << name;
    recent_.push_back(line.str());
    if (recent_.size() > RecentActionsShown) {
        recent_.pop_front();
    }
    lastActionMessages_ = bench_.messages().size();
}

bool Soak::fail(const std::string& what) {
    std::ostringstream text;
    text << "soak failed at action #" << actionIndex_ << " of seed " << settings_.seed << ": " << what
         << "\nthe actions before it:\n";
    for (const auto& line : recent_) {
        text << "  " << line << '\n';
    }
    const auto& messages = bench_.messages();
    if (lastActionMessages_ < messages.size()) {
        text << "the messages it showed:\n";
    }
    for (std::size_t i = lastActionMessages_; i < messages.size(); ++i) {
        text << "  " << messages[i].key << ": " << messages[i].utf8() << '\n';
    }
    std::string label;
    text << "the step on top: \"" << bench_.undoStack().undoLabel().toUTF8String(label) << "\"\n";
    text << "run it again with: ./dev soak " << settings_.actions << ' ' << settings_.seed;
    if (!settings_.onlyTool.empty()) {
        text << " '" << settings_.onlyTool << '\'';
    }
    text << '\n';
    report_.passed = false;
    report_.failure = text.str();
    return false;
}

Verdict Soak::panelVerdict(const ToolRun& run) {
    Verdict strictest = Verdict::Either;
    for (const auto& [key, verdict] : run.typed) {
        if (verdict == Verdict::Refused) {
            return Verdict::Refused;
        }
        if (verdict == Verdict::Unchanged) {
            strictest = Verdict::Unchanged;
        }
    }
    return strictest;
}

Outcome Soak::startTool(ToolRun& run) {
    run.driver = std::make_unique<host::ToolDriver>(bench_.startTool(run.tool->command));
    run.state = ToolState::Running;
    run.typed.clear();
    context_.setTool(run.driver.get());
    return {};
}

Outcome Soak::stopTool(ToolRun& run, ToolState next) {
    const bool suspending = next == ToolState::Suspended;
    const auto answer = suspending ? run.driver->suspend() : run.driver->terminate();
    run.state = next;
    context_.setTool(nullptr);
    // A tool without a suspend handler of its own answers the framework's plain failure, and the host
    // suspends it all the same: the answer tells no refusal. Suspending changes nothing of the model.
    return suspending ? Outcome{false, Verdict::Unchanged} : answered(answer);
}

Outcome Soak::typeValue(ToolRun& run, bool bad) {
    const PanelField& field = context_.oneOf(run.tool->panel);
    const PanelValue value = bad && !field.bad.empty() ? context_.oneOf(field.bad) : field.good(context_);
    note("  " + field.key + " = " + value.label);
    const auto answer = run.driver->set(field.key, value.value);
    if (answer.isOk()) {
        run.typed[field.key] = value.verdict;
    }
    return answered(answer, value.verdict == Verdict::Unchanged ? Verdict::Unchanged : Verdict::Either);
}

Outcome Soak::clickSomewhere(ToolRun& run) {
    const host::ViewPoint pixel{context_.integer(0, host::VirtualCamera::ViewportWidth - 1),
                                context_.integer(0, host::VirtualCamera::ViewportHeight - 1)};
    note("  at " + std::to_string(pixel.x) + ", " + std::to_string(pixel.y));
    return answered(run.driver->pickAt(pixel));
}

Candidate Soak::resumeCandidate(ToolRun& run) {
    return {.name = "resume " + run.tool->name,
            .run =
                [this, &run] {
                    run.state = ToolState::Running;
                    context_.setTool(run.driver.get());
                    return answered(run.driver->resume());
                },
            .turnsToTool = true};
}

Candidate Soak::applyCandidate(ToolRun& run) {
    const std::string& name = run.tool->name;
    if (run.tool->ownApplyOnly) {
        return {"apply " + name,
                [&run] {
                    (void)run.driver->apply();
                    return Outcome{false, Verdict::Unchanged};
                },
                ApplyWeight};
    }
    if (run.tool->applyEnabled && !run.tool->applyEnabled()) {
        return {"apply " + name + " (Apply disabled)",
                [&run] { return answered(run.driver->apply(), Verdict::Refused); }, ApplyWeight};
    }
    return {"apply " + name,
            [this, &run] {
                return pressAnswering(
                    run, [&run] { return run.driver->apply(); }, panelVerdict(run));
            },
            ApplyWeight};
}

Outcome Soak::pressAnswering(const ToolRun& run, const std::function<Zyn::ZynResult_22_3()>& press,
                             Verdict verdict) {
    if (!run.tool->asksOnApply) {
        return answered(press(), verdict);
    }
    static constexpr std::array Answers{host::DialogAnswer::First, host::DialogAnswer::Cancel};
    bench_.answerDialogs({context_.oneOf(Answers)});
    const auto answer = press();
    bench_.withdrawDialogAnswers();
    return answered(answer, verdict);
}

Candidate Soak::endCandidate(ToolRun& run) {
    return {"end " + run.tool->name, [this, &run] { return stopTool(run, ToolState::Stopped); }};
}

bool Soak::endActiveTools() {
    for (ToolRun& run : runs_) {
        if (run.state == ToolState::Suspended && !takeCandidate(resumeCandidate(run))) {
            return false;
        }
        if (run.state == ToolState::Running && !takeCandidate(endCandidate(run))) {
            return false;
        }
    }
    return true;
}

void Soak::addToolCandidates(ToolRun& run, bool anotherToolActive, std::vector<Candidate>& out) {
    const std::string& name = run.tool->name;
    const std::size_t first = out.size();
    const bool hasCommand = !run.tool->command.empty();
    if (hasCommand && run.state == ToolState::Stopped && !anotherToolActive) {
        out.push_back(
            {.name = "start " + name, .run = [this, &run] { return startTool(run); }, .turnsToTool = true});
    }
    if (hasCommand && run.state == ToolState::Suspended) {
        out.push_back(resumeCandidate(run));
    }
    const bool running = hasCommand && run.state == ToolState::Running;
    if (running) {
        out.push_back(endCandidate(run));
        out.push_back({"suspend " + name, [this, &run] { return stopTool(run, ToolState::Suspended); }});
        out.push_back(applyCandidate(run));
        out.push_back({"click in the view of " + name, [this, &run] { return clickSomewhere(run); }});
        out.push_back({"confirm " + name, [this, &run] {
                           // Not every tool applies on the confirming click; none may take a bad value there.
                           const Verdict verdict =
                               panelVerdict(run) == Verdict::Either ? Verdict::Either : Verdict::Unchanged;
                           const Outcome outcome = pressAnswering(
                               run, [&run] { return run.driver->confirm(); }, verdict);
                           if (run.tool->noConfirm) {
                               return Outcome{false, Verdict::Unchanged};
                           }
                           return run.tool->confirmAnswersFailure ? Outcome{false, verdict} : outcome;
                       }});
        if (!run.tool->panel.empty()) {
            out.push_back({"type into " + name,
                           [this, &run] { return typeValue(run, context_.chance(BadValueChance)); },
                           TypingWeight});
        }
    }
    for (const Action& action : run.tool->actions) {
        if (action.needsTool && !running) {
            continue;
        }
        // In a run of one tool and its partners, the tool's edit sessions come whenever no tool is at
        // work. Among every tool one nearly always is: there the user leaves the tools at work for an
        // object in the browser now and then, and only for one the browser shows.
        if (action.alone && anotherToolActive &&
            (!everyTool_ || !context_.chance(LeaveToolsForEditChance) ||
             (action.hasTarget && !action.hasTarget(context_)))) {
            continue;
        }

        out.push_back({name + ": " + action.name,
                       [this, &action] { return action.run(context_); },
                       action.weight,
                       {},
                       action.alone});
    }
    for (std::size_t i = first; i < out.size(); ++i) {
        out[i].tool = name;
    }
}

std::vector<std::vector<Candidate>> Soak::candidates() {
    bool active = false;
    for (const ToolRun& run : runs_) {
        active = active || run.state != ToolState::Stopped;
    }
    std::vector<std::vector<Candidate>> byTool;
    for (ToolRun& run : runs_) {
        std::vector<Candidate> offered;
        addToolCandidates(run, active, offered);
        if (!offered.empty()) {
            byTool.push_back(std::move(offered));
        }
    }
    return byTool;
}

const Candidate& Soak::choose(const std::vector<Candidate>& offered) {
    std::vector<int> weights;
    weights.reserve(offered.size());
    for (const Candidate& candidate : offered) {
        weights.push_back(candidate.weight);
    }
    return offered[std::discrete_distribution<std::size_t>(weights.begin(),
                                                           weights.end())(context_.random())];
}

bool Soak::failOnSteps(const std::string& name, const Snapshot& before, const Snapshot& after) {
    std::ostringstream what;
    what << '"' << name << "\" left " << after.undoCount << " undo and " << after.redoCount
         << " redo steps after " << before.undoCount << " and " << before.redoCount
         << "; one user action makes one step";
    if (after.undoCount > before.undoCount) {
        what << " (the new steps, the last first:";
        const auto labels = bench_.undoStack().undoLabels();
        for (std::size_t i = 0; i < after.undoCount - before.undoCount && i < labels.size(); ++i) {
            std::string label;
            what << " \"" << labels[i].toUTF8String(label) << '"';
        }
        what << ')';
    }
    return fail(what.str());
}

bool Soak::takeCandidate(const Candidate& candidate) {
    note(candidate.name);
    const Snapshot before = snapshot();
    const Outcome outcome = candidate.run();
    takePrint();
    const Snapshot after = snapshot();
    if (!modelHolds("\"" + candidate.name + "\"")) {
        return false;
    }
    const bool refused = outcome.failed || errorShownSince(before.messageCount);
    if (outcome.verdict == Verdict::Refused && !refused) {
        return fail("\"" + candidate.name + "\" was taken, but it must be refused");
    }
    if (outcome.verdict == Verdict::Taken && refused) {
        return fail("\"" + candidate.name + "\" was refused, but it must be taken");
    }

    const bool stepMade = after.undoCount != before.undoCount || after.redoCount != before.redoCount;
    if (outcome.verdict == Verdict::Unchanged && stepMade) {
        return fail("\"" + candidate.name + "\" made a step, but it must change nothing");
    }
    if (refused || !stepMade) {
        if (after.print.fingerprint != before.print.fingerprint) {
            return fail(refused ? "\"" + candidate.name + "\" was refused but changed the model"
                                : "\"" + candidate.name + "\" changed the model without an undo step");
        }
        if (stepMade) {
            return fail("\"" + candidate.name + "\" was refused but changed the undo stack");
        }
        ++(refused ? report_.refusals : report_.unchanged)[candidate.name];
        return textsRead("\"" + candidate.name + "\"", false);
    }
    if (after.undoCount != before.undoCount + 1 || after.redoCount != 0) {
        return failOnSteps(candidate.name, before, after);
    }
    // A tool's command may change only what the view shows, but the host makes a step of its own
    // only for a change of the model.
    if (after.print.fingerprint == before.print.fingerprint && bench_.undoStack().topCommand().isNull()) {
        return fail("\"" + candidate.name + "\" made an undo step of the host's own that changes nothing");
    }
    if (!textsRead("\"" + candidate.name + "\"", true)) {
        return false;
    }
    history_.resize(level_ + 1);
    history_.push_back(after.print.fingerprint);
    ++level_;
    ++report_.steps[candidate.name];
    std::string label;
    bench_.undoStack().undoLabel().toUTF8String(label);
    ++report_.stepKinds[label];
    ++report_.toolStepKinds[candidate.tool][label];
    return true;
}

bool Soak::undo() {
    note("undo");
    ++report_.undos;
    if (!bench_.undo()) {
        return fail("undo refused with steps to undo");
    }
    --level_;
    return arrivedAt("undo");
}

bool Soak::redo() {
    note("redo");
    ++report_.redos;
    const bool canRedo = level_ + 1 < history_.size();
    const bool redone = bench_.redo();
    if (redone != canRedo) {
        return fail(redone ? "redo brought back a step the soak never made"
                           : "redo refused with steps to redo");
    }
    if (redone) {
        ++level_;
    }
    return arrivedAt(redone ? "redo" : "a redo with nothing to redo");
}

bool Soak::arrivedAt(const std::string& after) {
    if (bench_.undoStack().undoCount() != baseUndoCount_ + level_ ||
        bench_.undoStack().redoCount() + level_ + 1 != history_.size()) {
        std::ostringstream where;
        where << "after " << after << " the undo stack is not where the soak's steps put it ("
              << bench_.undoStack().undoCount() - baseUndoCount_ << " undo and "
              << bench_.undoStack().redoCount() << " redo steps for " << level_ << " and "
              << history_.size() - level_ - 1 << "; on top \"";
        std::string top;
        where << bench_.undoStack().undoLabel().toUTF8String(top) << "\")";
        return fail(where.str());
    }
    if (!textsRead(after, false)) {
        return false;
    }
    takePrint();
    if (print_.fingerprint != history_[level_]) {
        return fail("after " + after + " the model differs from what it was at that point");
    }
    return modelHolds(after);
}

bool Soak::takeAction() {
    const double roll = std::uniform_real_distribution<double>(0.0, 1.0)(context_.random());
    // Below the start lie the steps that built the model; the soak leaves them alone.
    if (roll < UndoChance && level_ > 0) {
        return undo();
    }
    if (roll < UndoChance + RedoChance) {
        return redo();
    }
    const auto choices = candidates();
    if (choices.empty()) {
        return redo();
    }
    // Each tool is as likely as the next, however many actions it offers; but among every tool, a
    // user at work in one mostly goes on with it, and every tool is started about as often as the
    // next. A run of one tool and its partners has few of them: there each is chosen as it offers
    // itself.
    const std::vector<Candidate>* running = everyTool_ ? runningToolsChoices(choices) : nullptr;
    const std::vector<Candidate> offered = running != nullptr && context_.chance(RunningToolFocus) ? *running
                                           : everyTool_ ? chooseTool(choices)
                                                        : context_.oneOf(choices);
    const Candidate& chosen = choose(offered);
    if (chosen.alone && !endActiveTools()) {
        return false;
    }
    return takeCandidate(chosen);
}

const std::vector<Candidate>* Soak::runningToolsChoices(const std::vector<std::vector<Candidate>>& choices) {
    const auto run = std::find_if(runs_.begin(), runs_.end(), [](const ToolRun& candidate) {
        return candidate.state == ToolState::Running;
    });
    if (run == runs_.end()) {
        return nullptr;
    }
    const auto found = std::find_if(
        choices.begin(), choices.end(),
        [&](const std::vector<Candidate>& offered) { return offered.front().tool == run->tool->name; });
    return found == choices.end() ? nullptr : &*found;
}

std::vector<Candidate> Soak::chooseTool(const std::vector<std::vector<Candidate>>& choices) {
    // A tool that offers many actions while it waits would otherwise be started seldom: its start
    // would be one of them all.
    std::vector<std::vector<Candidate>> shares;
    std::vector<double> weights;
    for (const std::vector<Candidate>& offered : choices) {
        std::vector<Candidate> turning;
        std::vector<Candidate> meanwhile;
        for (const Candidate& candidate : offered) {
            (candidate.turnsToTool ? turning : meanwhile).push_back(candidate);
        }
        const bool split = !turning.empty();
        for (auto* share : {&turning, &meanwhile}) {
            if (!share->empty()) {
                weights.push_back(split ? Half : 1.0);
                shares.push_back(std::move(*share));
            }
        }
    }
    return shares[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(context_.random())];
}

bool Soak::takeGuardedAction() {
    // An exception out of the host or a tool is a finding like any other: it gets its seed too.
    try {
        return takeAction();
    } catch (const std::exception& error) {
        return fail(std::string("an exception reached the user: ") + error.what());
    }
}

bool Soak::unwind() {
    while (level_ > 0) {
        if (!undo()) {
            return false;
        }
    }
    while (level_ + 1 < history_.size()) {
        if (!redo()) {
            return false;
        }
    }
    return true;
}

Report Soak::run() {
    const CrashTrail trail(recent_, settings_.seed);
    baseUndoCount_ = bench_.undoStack().undoCount();
    messagesRead_ = bench_.messages().size();
    takePrint();
    history_.push_back(print_.fingerprint);
    for (actionIndex_ = 1; actionIndex_ <= settings_.actions; ++actionIndex_) {
        if (!takeGuardedAction()) {
            report_.actionsRun = actionIndex_;
            return report_;
        }
        if (settings_.log != nullptr && actionIndex_ % ProgressEvery == 0) {
            std::fprintf(settings_.log, "soak: %zu actions, %zu steps on the stack\n", actionIndex_, level_);
        }
    }
    report_.actionsRun = settings_.actions;
    try {
        (void)unwind();
    } catch (const std::exception& error) {
        (void)fail(std::string("an exception reached the user while unwinding: ") + error.what());
    }
    return report_;
}

}  // namespace

Outcome answered(const Zyn::ZynResult_22_3& answer, Verdict verdict) {
    return {!answer.isOk(), verdict};
}

Outcome pressEscape(Context& context) {
    return answered(context.tool()->key(host::GestureKeyCode::Escape));
}

namespace {

// A box has eight vertices, twelve edges and six faces.
constexpr std::int32_t LastBoxVertex = 7;
constexpr std::int32_t LastBoxEdge = 11;
constexpr std::int32_t LastBoxFace = 5;

std::uint32_t anyUpTo(Context& context, std::int32_t last) {
    return static_cast<std::uint32_t>(context.integer(0, last));
}

}  // namespace

const host::BenchPart& someShownPart(Context& context) {
    std::vector<const host::BenchPart*> shown;
    for (const host::BenchPart& part : context.parts()) {
        if (isShown(&part)) {
            shown.push_back(&part);
        }
    }
    return shown.empty() ? context.oneOf(context.parts()) : *context.oneOf(shown);
}

Outcome pickAnyFace(Context& context) {
    const auto& part = someShownPart(context);
    return answered(context.tool()->pick(part.face(anyUpTo(context, LastBoxFace))));
}

Outcome pickAnyEdge(Context& context) {
    const auto& part = someShownPart(context);
    return answered(context.tool()->pick(part.edge(anyUpTo(context, LastBoxEdge))));
}

Outcome pickAnyVertex(Context& context) {
    const auto& part = someShownPart(context);
    return answered(context.tool()->pick(part.vertex(anyUpTo(context, LastBoxVertex))));
}

Outcome hoverAnyFace(Context& context) {
    const auto& part = someShownPart(context);
    return answered(context.tool()->hover({part.face(0)}), Verdict::Unchanged);
}

Outcome confirmPicks(Context& context) {
    return answered(context.tool()->confirm());
}

Outcome pickInTurnAndConfirm(Context& context, const std::vector<host::EntityReference>& picks,
                             const std::function<void()>& beforeLastPick) {
    host::ToolDriver& tool = *context.tool();
    host::Workbench& bench = context.bench();
    const std::size_t steps = bench.undoStack().undoCount();
    const std::size_t messages = bench.messages().size();
    const auto goesOn = [&](const Zyn::ZynResult_22_3& answer) {
        return answer.isOk() && bench.undoStack().undoCount() == steps &&
               !soak::errorShownSince(bench, messages);
    };
    Zyn::ZynResult_22_3 answer = tool.key(host::GestureKeyCode::Escape);
    for (std::size_t i = 0; i < picks.size() && goesOn(answer); ++i) {
        if (i + 1 == picks.size() && beforeLastPick) {
            beforeLastPick();
        }
        answer = tool.pick(picks[i]);
    }
    if (goesOn(answer)) {
        answer = tool.confirm();
    }
    return answered(answer);
}

Outcome stepBackOnce(Context& context) {
    return answered(context.tool()->stepBack(), Verdict::Unchanged);
}

Outcome editOneOf(Context& context, const char16_t* typeKey) {
    const auto entities = Context::entitiesOfType(typeKey);
    if (entities.empty()) {
        return {false, Verdict::Unchanged};
    }
    return answered(context.tool()->editFromBrowser(context.oneOf(entities)), Verdict::Unchanged);
}

Outcome chooseAnOrientation(Context& context) {
    constexpr double IntegratedChance = 0.3;
    auto& panel = host::OrientationPanel::instance();
    auto& record = panel.getPanelData();
    if (record.coordSysList.empty() && !panel.invoke("initDataStruct")) {
        return {false, Verdict::Unchanged};
    }
    const bool integrated = record.coordSysList.size() < 2 || context.chance(IntegratedChance);
    record.useIntegrated = integrated;
    (void)panel.invoke("setUseIntegCoordSysTag");
    if (!integrated) {
        record.selected = record.coordSysList[static_cast<std::size_t>(
            context.integer(1, static_cast<std::int32_t>(record.coordSysList.size()) - 1))];
        (void)panel.invoke("setSelectedCoordSys");
    }
    return {false, Verdict::Either};
}

bool registerTool(Tool tool) {
    toolTable().push_back(std::move(tool));
    return true;
}

const std::vector<Tool>& registeredTools() {
    return toolTable();
}

Context::Context(host::Workbench& bench, std::uint64_t seed) : bench_(&bench), random_(seed) {}

bool Context::chance(double p) {
    return std::bernoulli_distribution(p)(random_);
}

double Context::number(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
}

std::int32_t Context::integer(std::int32_t low, std::int32_t high) {
    return std::uniform_int_distribution<std::int32_t>(low, high)(random_);
}

std::function<bool(const Context&)> anyOfType(const char16_t* typeKey) {
    return [typeKey](const Context&) { return !Context::entitiesOfType(typeKey).empty(); };
}

host::EntityReferenceSequence Context::entitiesOfType(const char16_t* typeKey) {
    host::EntityReferenceSequence references;
    for (const auto& entity :
         host::ServiceHelper::getEntityFactory()->getEntitiesOfType(icu::UnicodeString(typeKey))) {
        references.push_back(entity->getEntityReference());
    }
    return references;
}

Report run(const Settings& settings) {
    Soak soak(settings);
    return soak.run();
}

namespace {

// Whether `label` is of `kind`, where each '*' of the kind stands for any text, none included.
bool isOfKind(std::string_view label, std::string_view kind) {
    const std::size_t star = kind.find('*');
    if (star == std::string_view::npos) {
        return label == kind;
    }
    if (label.substr(0, star) != kind.substr(0, star)) {
        return false;
    }
    const std::string_view rest = kind.substr(star + 1);
    for (std::size_t from = star; from <= label.size(); ++from) {
        if (isOfKind(label.substr(from), rest)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::size_t stepsOfKind(const Report& report, const std::string& tool, const std::string& kind) {
    const auto made = report.toolStepKinds.find(tool);
    if (made == report.toolStepKinds.end()) {
        return 0;
    }
    std::size_t count = 0;
    for (const auto& [label, steps] : made->second) {
        count += isOfKind(label, kind) ? steps : 0;
    }
    return count;
}

void printSummary(const Report& report, std::FILE* out) {
    std::fprintf(out, "soak: seed %llu, %zu actions, %zu undos, %zu redos\n",
                 static_cast<unsigned long long>(report.seed), report.actionsRun, report.undos, report.redos);
    std::map<std::string, bool> names;
    for (const auto* counts : {&report.steps, &report.refusals, &report.unchanged}) {
        for (const auto& [name, count] : *counts) {
            names[name] = true;
        }
    }
    const auto countOf = [](const std::map<std::string, std::size_t>& counts, const std::string& name) {
        const auto found = counts.find(name);
        return found == counts.end() ? std::size_t{0} : found->second;
    };
    std::fprintf(out, "  %-44s %8s %8s %8s\n", "action", "steps", "refused", "no change");
    for (const auto& [name, unused] : names) {
        std::fprintf(out, "  %-44s %8zu %8zu %8zu\n", name.c_str(), countOf(report.steps, name),
                     countOf(report.refusals, name), countOf(report.unchanged, name));
    }
    std::fprintf(out, "  %-44s %8s\n", "kind of step", "steps");
    for (const auto& [kind, count] : report.stepKinds) {
        std::fprintf(out, "  %-44s %8zu\n", kind.c_str(), count);
    }
}

}  // namespace soak
