#pragma once
// What the soak's edit sessions share: a tool opened on an object of the model, as the browser's
// double-click opens it, and driven as one user action. The user makes a few changes at random,
// then presses Apply or leaves without it, and the tool ends. A session stops at the first change
// that made a step of its own (a tool that applies by itself), since one user action makes one
// step; it stops changing and is not applied once an error was shown, since an action that showed
// an error must change nothing.

#include <cstdint>
#include <functional>
#include <vector>

#include "host/workbench/tooldriver.h"
#include "tests/soak/soak.h"

namespace soak {

struct EditSession {
    // The changes the user may make while the tool edits; each drives the context's tool.
    std::vector<std::function<Outcome(Context&)>> changes;
    // The panel's Apply of the tool.
    std::function<Zyn::ZynResult_22_3(host::ToolDriver&)> apply = [](host::ToolDriver& tool) {
        return tool.apply();
    };
    // The fewest and the most changes one session makes, and how often the user leaves without Apply.
    std::int32_t leastChanges = 0;
    std::int32_t mostChanges = 4;
    double cancelChance = 0.3;
};

inline bool errorShownSince(host::Workbench& bench, std::size_t messageCount) {
    const auto& messages = bench.messages();
    for (std::size_t i = messageCount; i < messages.size(); ++i) {
        if (messages[i].severity == host::Severity::Error) {
            return true;
        }
    }
    return false;
}

// Drives `tool`, which the caller opened on the edited object, through `session` and ends it. What
// the action must have done: nothing when it was neither applied nor changed the model by itself.
inline Outcome runEditSession(Context& context, host::ToolDriver& tool, const EditSession& session) {
    host::Workbench& bench = context.bench();
    const std::size_t messageCount = bench.messages().size();
    const std::size_t undoCount = bench.undoStack().undoCount();
    const auto stepMade = [&] { return bench.undoStack().undoCount() != undoCount; };
    host::ToolDriver* running = context.tool();
    context.setTool(&tool);
    const std::int32_t changes =
        session.changes.empty() ? 0 : context.integer(session.leastChanges, session.mostChanges);
    // A change refused with an error ends the session's changes too: a later one that applies by
    // itself (a confirming click) would make the action show an error and still change the model.
    for (std::int32_t i = 0; i < changes && !stepMade() && !errorShownSince(bench, messageCount); ++i) {
        (void)context.oneOf(session.changes)(context);
    }
    const bool madeByItself = stepMade();
    const bool applied =
        !madeByItself && !errorShownSince(bench, messageCount) && !context.chance(session.cancelChance);
    const bool failed = applied && !session.apply(tool).isOk();
    (void)tool.terminate();
    context.setTool(running);
    return {failed, applied || madeByItself ? Verdict::Either : Verdict::Unchanged};
}

// A change typed into one of the tool's panel fields: mostly a good value, sometimes a bad one.
inline std::function<Outcome(Context&)> typeInto(std::vector<PanelField> fields) {
    constexpr double BadValueChance = 0.15;
    return [fields = std::move(fields)](Context& context) {
        const PanelField& field = context.oneOf(fields);
        const PanelValue value = context.chance(BadValueChance) && !field.bad.empty()
                                     ? context.oneOf(field.bad)
                                     : field.good(context);
        return answered(context.tool()->set(field.key, value.value));
    };
}

}  // namespace soak
