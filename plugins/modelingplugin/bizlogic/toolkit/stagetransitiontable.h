#pragma once
// The stage table of a staged tool: which of the tool's own actions run when its stage changes.
// A tool fills the table once in its constructor and fires it on every stage change; the table
// holds no stage of its own.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <type_traits>
#include <vector>

namespace drovek::vorla::plugin::modeling {

// A set of stages, or, when negated, every stage but the listed ones.
class StageStateSet {
  public:
    StageStateSet(std::int32_t stage);  // NOLINT(google-explicit-constructor): a stage is a set of one
    StageStateSet(std::initializer_list<std::int32_t> stages);

    // The set that matches every stage.
    static StageStateSet anyState();

    // The set of the listed stages of a tool that names its stages in an enumeration.
    template <class Stage>
    requires std::is_enum_v<Stage>
    static StageStateSet of(std::initializer_list<Stage> stages) {
        StageStateSet set;
        for (const Stage stage : stages) {
            set.stages_.insert(static_cast<std::int32_t>(stage));
        }
        return set;
    }

    // Every stage except the listed ones (or only the listed ones, for a negated set).
    StageStateSet operator!() const;

    bool matches(std::int32_t stage) const;

  private:
    StageStateSet() = default;

    bool negated_ = false;
    std::set<std::int32_t> stages_;
};

// The order keys the staged tools share; a higher key runs earlier among the actions of one
// change. A manipulator goes first (the one a stage leaves is let go before anything else), then
// what the stage left lit or selected is cleared, then the plain work of the stage; previews are
// drawn after it and the panel is told last, when the stage's state is complete. A tool names its
// own keys between these when it needs a finer order.
namespace stageorder {
inline constexpr std::int32_t ReleaseManipulator = 11;
inline constexpr std::int32_t Manipulator = 10;
inline constexpr std::int32_t Clear = 5;
inline constexpr std::int32_t Plain = 0;
inline constexpr std::int32_t Preview = -5;
inline constexpr std::int32_t Panel = -10;
}  // namespace stageorder

// What a transition runs; a higher order runs earlier among the actions of one change.
class StageAction {
  public:
    StageAction(std::function<void()> callable, std::int32_t order = stageorder::Plain);

    // The action that runs one of a tool's own operations.
    template <class Tool>
    static StageAction of(Tool* tool, void (Tool::*operation)(), std::int32_t order = stageorder::Plain) {
        return StageAction([tool, operation] { (tool->*operation)(); }, order);
    }

    std::int32_t order() const { return order_; }
    void run() const { callable_(); }

  private:
    std::function<void()> callable_;
    std::int32_t order_;
};

// One entry of a table: from a stage matching `from` to one matching `to`, run `action`.
struct StageTransition {
    StageStateSet from;
    StageStateSet to;
    StageAction action;
};

class StageTransitionTable {
  public:
    StageTransitionTable() = default;

    // Appends a transition; equal transitions are all kept and all run.
    void addTransition(const StageStateSet& from, const StageStateSet& to, const StageAction& action);

    // Runs the actions of every transition matching the change from one stage to the other, by
    // descending order and, within one order, as they were added. Without force, a change to the
    // same stage runs nothing. The actions to run are fixed before the first one runs, so an action
    // may fire the table again.
    void fire(std::int32_t from, std::int32_t to, bool force) const;

    // Moves a tool's stage to `next` and runs the actions of the change; nothing when the stage is
    // `next` already. The stage is written before the actions run, so that they read the new one.
    template <class Stage>
    void moveTo(Stage& current, Stage next) const {
        if (current == next) {
            return;
        }
        const auto from = static_cast<std::int32_t>(current);
        current = next;
        fire(from, static_cast<std::int32_t>(next), false);
    }

  private:
    std::vector<StageTransition> transitions_;
};

}  // namespace drovek::vorla::plugin::modeling
