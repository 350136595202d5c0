#pragma once
// The soak: thousands of random user actions through the workbench, with undo and redo at random
// between them, checked as they go. After every undo and redo the model's fingerprint must equal
// the one recorded when the stack was last at that point; after every refused action nothing may
// have changed; after every action, undo and redo every number the model holds must be finite, and
// every message shown and every new step's label must read as a text (no bare key, no placeholder
// left unfilled); a run ends by undoing to the start and redoing to the end. A run repeats exactly
// from its seed.
//
// Every tool joins with one registration in a file of its own, `tests/soak/<tool>actions.cpp`:
//
//     const bool registered = soak::registerTool({
//         .name = "pressure",
//         .command = host::panelkey::pressure::Panel,
//         .panel = {{host::panelkey::pressure::Magnitude, someNumber, {nanValue, emptyText}}},
//         .actions = {{"pick a face", true, pickAnyFace}},
//     });
//
// The soak starts, suspends, resumes and ends a tool that names its command, types its panel
// fields (good and bad values), clicks anywhere in the view and presses Apply and the confirming
// click; the tool's own actions (picks of what it picks, edits, deletions) come on top.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "framework/kernel/zynany.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/workbench/workbench.h"

namespace soak {

// What an action must have done. A refusal is a failure answer or an error message; after one,
// model, browser and undo stack must be as they were.
enum class Verdict {
    // The tool may take it or refuse it; either way the soak checks that what happened is whole.
    Either,
    // The tool must refuse it.
    Refused,
    // The tool may refuse it or pass it by, but it must change nothing.
    Unchanged,
    // The tool must take it: the user does what the tool asks for, so a refusal is a fault of the
    // tool or of the soak's action. Taking it may still change nothing (a run that finds what the
    // last run found).
    Taken,

};

// What came of an action: whether the tool answered failure, and what the action must have done.
struct Outcome {
    bool failed = false;
    Verdict verdict = Verdict::Either;
};

// The outcome of a tool's answer.
Outcome answered(const Zyn::ZynResult_22_3& answer, Verdict verdict = Verdict::Either);

// A value a user may type into a panel field, with the label the soak's log shows.
struct PanelValue {
    std::string label;
    Zyn::ZynAny_22_3 value;
    // What Apply must do while this value is in the panel. `Unchanged` is for a value no field may
    // take (a number that is not finite): the panel refuses it as it is typed, so typing it, and
    // Apply and the confirming click while it should be in the panel, must change nothing.
    Verdict verdict = Verdict::Either;
};

// A text typed into a field, under a label for the log.
PanelValue textValue(const std::string& label, const std::string& value);

// What a user may type into a text field that the tool must survive: a very long text of `fill`,
// a number instead of a text, and (where the field may not be empty) nothing.
std::vector<PanelValue> badTexts(char fill, bool emptyIsBad = true);

class Context;

// One panel field: how to make a good value at random, and the bad values a user may type
// (empty, of the wrong type, NaN, huge, short).
struct PanelField {
    std::string key;
    std::function<PanelValue(Context&)> good;
    std::vector<PanelValue> bad;
};

// The fields many panels share. A check mark: on or off at random, a text or nothing as bad values.
PanelField switchField(const std::string& key);
// A real in the panel's unit `unitCode`: good values within `largest` either side of zero, set or
// not; bad ones NaN and an infinity (which the panel refuses as they are typed), 1e300, a text and
// nothing.
PanelField realField(const std::string& key, double largest, std::uint16_t unitCode);
// The name of what the tool makes (`initial` and a number) and its description, with the bad texts
// of `badTexts(initial, false)`: either may be left empty.
std::vector<PanelField> nameFields(const std::string& nameKey, const std::string& descriptionKey,
                                   char initial);

// One action of a tool's own.
struct Action {
    std::string name;
    // Offered only while the tool runs (started and not suspended).
    bool needsTool = false;
    std::function<Outcome(Context&)> run;
    // How much more often than a tool's other actions of weight 1 it runs.
    int weight = 1;
    // The action starts a tool of its own, drives it and ends it, as one user action (an object
    // opened from the browser for editing). Before it, as the user would, the soak ends the tool
    // that runs and those that wait suspended, each as an action of its own.
    bool alone = false;
    // Whether the model holds what the action opens, as the browser shows it: only then does the
    // soak end the tools at work for the action. Always, when not given.

    std::function<bool(const Context&)> hasTarget = {};
};

// The target of an action that opens an entity of the type: the model holds one.
std::function<bool(const Context&)> anyOfType(const char16_t* typeKey);

struct Tool {
    std::string name;
    // The command the workbench starts the tool with; empty for actions that need no tool.
    std::string command;
    std::vector<PanelField> panel;
    std::vector<Action> actions;
    // The tool answers the confirming click with failure even where the click applied, so that the
    // view goes on with it: its answer there tells no refusal, and only an error shown does.
    bool confirmAnswersFailure = false;
    // The tool's panel has no Apply that reaches the tool as the host's apply code: its Apply is one
    // of the tool's own actions, or it has none. The host's Apply finds no handler in the tool and
    // answers the framework's plain failure, which tells no refusal; it must change nothing.
    bool ownApplyOnly = false;
    // The tool takes no confirming click: the click finds no handler in it and answers the
    // framework's plain failure, which tells no refusal; it must change nothing.
    bool noConfirm = false;
    // The tool may ask the user a question in a dialog when Apply or the confirming click goes on
    // (whether faces that have a section take the new one): the user answers it with the dialog's
    // button or Cancel, at random; an answer that no dialog took is taken back after the press.
    bool asksOnApply = false;
    // Whether the panel's Apply is enabled now, as the panel asks the tool; always, when not given.
    // An Apply pressed while it is disabled, which no user can press, must be refused.
    std::function<bool()> applyEnabled = {};
    // The kinds of step, by their undo labels, that the tool's own actions must make in a run: the
    // soak's own test fails when a short run of the tool, with its partners, makes none of one of
    // them. A '*' in a kind stands for any text (the name or the count a label carries).
    std::vector<std::string> makes = {};
    // The registered tools, by name, that make what this tool works on: a run of this tool alone
    // drives them beside it.
    std::vector<std::string> partners = {};
};

// Files a tool's actions for every soak of this program; answers true so that it can initialise a
// constant at namespace scope.
bool registerTool(Tool tool);
const std::vector<Tool>& registeredTools();

// What actions see of the run: the workbench, the run's random numbers, the parts of the model it
// started from, and the running tool's driver.
class Context {
  public:
    Context(host::Workbench& bench, std::uint64_t seed);

    host::Workbench& bench() { return *bench_; }
    std::mt19937_64& random() { return random_; }
    // True with probability `p`.
    bool chance(double p);
    // A number in [low, high].
    double number(double low, double high);
    std::int32_t integer(std::int32_t low, std::int32_t high);
    // One of a non-empty range, at random.
    template <class Range>
    const auto& oneOf(const Range& choices) {
        return choices[static_cast<std::size_t>(integer(0, static_cast<std::int32_t>(choices.size()) - 1))];
    }

    const std::vector<host::BenchPart>& parts() const { return parts_; }
    void addPart(const host::BenchPart& part) { parts_.push_back(part); }
    // Parts of the start model that only the tools that ask for them by name pick; null for a name
    // the model has no part of.
    void addNamedPart(const std::string& name, const host::BenchPart& part) { namedParts_[name] = part; }
    const host::BenchPart* namedPart(const std::string& name) const {
        const auto found = namedParts_.find(name);
        return found == namedParts_.end() ? nullptr : &found->second;
    }

    // The driver of the tool that runs, or null when none does.
    host::ToolDriver* tool() { return tool_; }
    void setTool(host::ToolDriver* tool) { tool_ = tool; }

    // The live entities of a type, as a user finds them in the browser.
    static host::EntityReferenceSequence entitiesOfType(const char16_t* typeKey);

  private:
    host::Workbench* bench_;
    std::mt19937_64 random_;
    std::vector<host::BenchPart> parts_;
    std::map<std::string, host::BenchPart> namedParts_;
    host::ToolDriver* tool_ = nullptr;
};

// The named parts of the start model: a meshed mid-surface sheet and the solid slab around it.
inline constexpr const char* MidSurfacePart = "Mid";
inline constexpr const char* SlabPart = "Slab";
// The two cubes of the start model's sub-assembly, which touch each other along a face.
inline constexpr const char* LeftCubePart = "Left";
inline constexpr const char* RightCubePart = "Right";

// Escape pressed in the view of the running tool.
Outcome pressEscape(Context& context);

// One of the run's parts (boxes) that the view still shows, at random, as a user picks it; once the
// user has deleted them all, any of them (a pick of it names what the view no longer shows).
const host::BenchPart& someShownPart(Context& context);

// The picks many tools take, each on one of the run's parts that the view shows: a face, an edge, a
// vertex; the pointer over a face, which must change nothing; the confirming click; and a step back,
// which must change nothing.
Outcome pickAnyFace(Context& context);
Outcome pickAnyEdge(Context& context);
Outcome pickAnyVertex(Context& context);
Outcome hoverAnyFace(Context& context);
Outcome confirmPicks(Context& context);
Outcome stepBackOnce(Context& context);
// The user lets go of what the running tool holds (Escape), picks `picks` one after the other and,
// unless the tool made its object at a pick by itself (as it does while it applies at once),
// confirms them: the whole of what the tool is for, where its own random picks seldom meet in that
// order. `beforeLastPick` runs just before the last pick (a dialog's answer scripted there). A pick
// the tool refuses, or an error it shows, ends the action there, as the user would stop.
Outcome pickInTurnAndConfirm(Context& context, const std::vector<host::EntityReference>& picks,
                             const std::function<void()>& beforeLastPick = {});
// The user opens an entity of the type from the browser for editing in the running tool, which
// takes it into its panel and picks and changes nothing; nothing happens while the model has none.
Outcome editOneOf(Context& context, const char16_t* typeKey);
// The user opens the orientation panel's list and chooses one of the model's coordinate systems in
// it, or goes back to the integrated system (the list's first entry, "None"); what it changes is
// the running tool's to say.
Outcome chooseAnOrientation(Context& context);

struct Settings {
    std::size_t actions = 2000;
    std::uint64_t seed = 7;
    // Tools beyond the registered ones, for this run alone.
    std::vector<Tool> extraTools;
    // The one registered tool the run drives, by its name, with its partners and the extra tools;
    // every registered tool when empty.
    std::string onlyTool;
    // Where the run writes its progress and, on failure, the actions that led there; none when
    // null.
    std::FILE* log = nullptr;
};

struct Report {
    bool passed = true;
    std::uint64_t seed = 0;
    std::size_t actionsRun = 0;
    // On failure: what did not hold, at which action, and the actions just before it.
    std::string failure;
    // How often each action ran, and what came of it.
    std::map<std::string, std::size_t> steps;
    std::map<std::string, std::size_t> refusals;
    std::map<std::string, std::size_t> unchanged;
    // How many steps of each kind, by their undo labels, the run made.
    std::map<std::string, std::size_t> stepKinds;
    // The same, by the tool whose action made the step.
    std::map<std::string, std::map<std::string, std::size_t>> toolStepKinds;
    std::size_t undos = 0;
    std::size_t redos = 0;
};

// Runs `settings.actions` random actions in a fresh workbench and checks them as they go.
Report run(const Settings& settings);

// How many steps of `kind` (as a tool's `makes` names it) the actions of `tool` made in the run.
std::size_t stepsOfKind(const Report& report, const std::string& tool, const std::string& kind);

// Prints what the report counted, one line per action.
void printSummary(const Report& report, std::FILE* out);

}  // namespace soak
