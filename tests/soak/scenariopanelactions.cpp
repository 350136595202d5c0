// The linear-static and buckling scenario panel in the soak: the user opens it on one of a
// scenario's events, and it lists what the scenario may use, what the event switches on, the
// scenario's steps and their events. Reading changes nothing, also once events the scenario
// switched on have left the model, which the partners' removals and the undo bring about.

#include "tests/soak/scenariopicks.h"
#include "tests/soak/soak.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using soak::Context;
using soak::scenarios::Ids;
using soak::scenarios::Names;

soak::Outcome readThePanel(Context& context) {
    const std::int32_t scenario = soak::scenarios::someEventScenario(context);
    const std::int32_t event = soak::scenarios::someEvent(context, scenario);
    context.bench().act([&] {
        const auto service = soak::scenarios::staticService();
        Zyn::ZynSequence<modeling::ScenarioLoadEventInfo> loads;
        Zyn::ZynSequence<modeling::ScenarioConstraintEventInfo> constraints;
        service->getAvailableLoadsAndConstraints(scenario, loads, constraints);
        Ids loadEvents;
        Ids loadIds;
        Ids constraintIds;
        service->getEventLoadsAndConstraints(scenario, event, loadEvents, loadIds, constraintIds);
        Ids steps;
        Names names;
        Names typeKeys;
        (void)service->getScenarioSteps(scenario, steps, names, typeKeys);
        for (const std::int32_t step : steps) {
            Ids events;
            (void)service->getStepEvents(scenario, step, events, names);
        }
    });
    return {false, soak::Verdict::Unchanged};
}

const bool Registered = soak::registerTool({
    .name = "scenario panel",
    .command = {},
    .panel = {},
    .actions = {{"read the scenario panel", false, readThePanel}},
    // They make the scenarios, and the loads and constraints that the events switch and that leave.
    .partners = {"scenarios", "force/moment", "displacement constraint"},
});

}  // namespace
