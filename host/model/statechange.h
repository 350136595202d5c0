#pragma once
// Changing a journaled state struct through a copy: the cell is written only when the change
// leaves a different state, so that setting a value it already holds costs the journal nothing.

#include <utility>

#include "host/journal/journal.h"

namespace host {

template <class State, class Change>
void changeState(Journaled<State>& cell, Change&& apply) {
    State next = cell.state();
    apply(next);
    if (!(next == cell.state())) {
        cell.edit() = std::move(next);
    }
}

}  // namespace host
