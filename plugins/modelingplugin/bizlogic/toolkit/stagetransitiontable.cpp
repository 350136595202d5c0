/*
 * Keeps a list of transitions, each pairing two stage sets with an action, and runs the matching
 * actions when a stage change is fired. Actions are registered first through addTransition, and
 * fire then selects, orders and runs them.
 */
#include "plugins/modelingplugin/bizlogic/toolkit/stagetransitiontable.h"

#include <algorithm>
#include <utility>

namespace drovek::vorla::plugin::modeling {

StageStateSet::StageStateSet(std::int32_t stage) : stages_{stage} {}

StageStateSet::StageStateSet(std::initializer_list<std::int32_t> stages) : stages_(stages) {}

StageStateSet StageStateSet::anyState() {
    StageStateSet every;
    every.negated_ = true;
    return every;
}

StageStateSet StageStateSet::operator!() const {
    StageStateSet inverse = *this;
    inverse.negated_ = !negated_;
    return inverse;
}

bool StageStateSet::matches(std::int32_t stage) const {
    // Negation flips the membership test: {1, 2} matches 1 but not 3, and its inverse matches 3
    // but not 1. An empty negated set therefore matches every stage.
    return stages_.contains(stage) != negated_;
}

StageAction::StageAction(std::function<void()> callable, std::int32_t order)
    : callable_(std::move(callable)), order_(order) {}

void StageTransitionTable::addTransition(const StageStateSet& from, const StageStateSet& to,
                                         const StageAction& action) {
    transitions_.push_back({from, to, action});
}

void StageTransitionTable::fire(std::int32_t from, std::int32_t to, bool force) const {
    // Staying in the same stage runs nothing unless forced.
    if (from == to && !force) {
        return;
    }
    // Matching actions are copied out before any runs, so one that registers a transition does not
    // disturb this round.
    std::vector<StageAction> pending;
    for (const auto& transition : transitions_) {
        if (transition.from.matches(from) && transition.to.matches(to)) {
            pending.push_back(transition.action);
        }
    }
    // Higher orders run first and equal ones keep their registration order: orders 0, 5, 0 run as
    // the 5, then the two zeros as added.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const StageAction& a, const StageAction& b) { return a.order() > b.order(); });
    for (const auto& action : pending) {
        action.run();
    }
}

}  // namespace drovek::vorla::plugin::modeling
