#pragma once
// The session's tools on a meshed deck, a block on it and two blocks side by side, each driven as
// the user drives it through its panel and the view: a force/moment, a pressure, a displacement
// constraint, an enforced motion, a spring between two corners, a point mass, a material with its
// values and a shell section, each assigned to a face, glue between the two blocks, a point sensor
// on a node, a discrete tie, a ball joint and a cross-section sensor; then a study, a linear-static
// scenario of the deck and a modes scenario, each run, a damping table and a sequence of a modes and
// a frequency-response step, run. Each must make one undo step, which the session prints by its
// label (a run may make none, but must answer success). Then the whole session is undone to the
// model it started from and redone to its end, each checked by the model's fingerprint.

#include <string>

#include "host/workbench/workbench.h"

// Answers whether every tool made its step.
bool runToolSession(host::Workbench& bench);

// Undoes every step to the first and redoes them all; answers whether the model was the one of
// `first` at the bottom and the one of `last` at the top again.
bool undoAndRedoTheWholeSession(host::Workbench& bench, const std::string& first, const std::string& last);
