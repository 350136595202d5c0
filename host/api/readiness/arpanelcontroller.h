#pragma once
// The readiness panel's record of which scenarios have a run result: the panel shows a scenario's
// readiness findings beside the outcome of its latest run, so whoever finishes a run (a solver run
// or results imported from a file) tells it. View state, not part of the model: undo does not
// take it back, and each host starts without any.

#include <cstddef>
#include <vector>

#include "host/api/base/entityreference.h"

namespace host {

class ARPanelController {
  public:
    // The scenario has a run result. Told again, the scenario keeps its place.
    static void setRunResult(const EntityReference& scenario);
    // The scenario's run result is out of date (a new run is under way).
    static void clearRunResult(const EntityReference& scenario);
    static bool hasRunResult(const EntityReference& scenario);
    // The scenarios with a run result, in the order they were first told.
    static std::vector<EntityReference> scenariosWithRunResult();
    // How often `setRunResult` was called, on any scenario.
    static std::size_t runResultsTold();

    static void startFresh();
};

}  // namespace host
