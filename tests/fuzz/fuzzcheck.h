#pragma once
// The one check every fuzz target shares: a property that must hold of what the reader made stops
// the run with a report when it does not. Targets that read plain text need nothing else of the
// frame, and include only this.

namespace fuzzing {

// Stops the run with a report when a round trip that must hold does not.
void expect(bool holds, const char* what);

}  // namespace fuzzing
