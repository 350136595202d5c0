// Sequential scenarios in the soak: the user makes one for a part's loads and constraints, or one
// with the steps of their choice under a study, runs one, and names a parent that is not there.

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/keys/scenarios.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/isequentialscenariosbizlogic.h"
#include "tests/soak/soak.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using soak::Context;
using Sequence = modeling::ISequentialScenariosBizLogic::SequenceEntity;

// An object id no model of a soak run reaches.
constexpr std::int64_t UnknownObject = 1'000'000'000;

modeling::ISequentialScenariosBizLogic* sequenceLogic() {
    return host::RegistryAccess::feature<modeling::ISequentialScenariosBizLogic>("CreateSequentialScenarios");
}

soak::Outcome describeSequence(Context& context, const host::EntityReference& parent,
                               soak::Verdict verdict = soak::Verdict::Either) {
    const modeling::SequentialScenarioDescription description{u"Sequence", u"Soak", context.chance(0.5),
                                                              context.chance(0.5), context.chance(0.5)};
    Sequence created;
    Zyn::ZynResult_22_3 answer;
    context.bench().act(
        [&] { sequenceLogic()->createSequentialScenario(answer, parent, description, created); });
    return soak::answered(answer, verdict);
}

soak::Outcome createDescribed(Context& context) {
    const auto studies = Context::entitiesOfType(host::entitytype::Study);
    return describeSequence(
        context, studies.empty() ? host::EntityReference(0, UnknownObject) : context.oneOf(studies));
}

soak::Outcome createForPart(Context& context) {
    if (context.parts().empty()) {
        return createDescribed(context);
    }
    const host::EntityReference part(0, context.oneOf(context.parts()).instanceEntityId);
    Sequence created;
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] { sequenceLogic()->autoCreate(answer, part, created); });
    return soak::answered(answer);
}

soak::Outcome runSequence(Context& context) {
    const auto scenarios = Context::entitiesOfType(host::entitytype::SeqDynamicScenario);
    if (scenarios.empty()) {
        return createForPart(context);
    }
    modeling::DataBunch bundle;
    bundle.setValue(host::scenariokey::SequentialScenario, context.oneOf(scenarios));
    Zyn::ZynResult_22_3 answer;
    context.bench().act(
        [&] { answer = host::CmdInvoker("RunSeqScenario", host::plugins::ModelingPlugin).invoke(bundle); });
    return soak::answered(answer);
}

soak::Outcome describeUnderNothing(Context& context) {
    return describeSequence(context, host::EntityReference(0, UnknownObject), soak::Verdict::Refused);
}

const bool Registered = soak::registerTool({
    .name = "sequential scenarios",
    .command = {},
    .panel = {},
    .actions =
        {
            {"create a sequential scenario for a part", false, createForPart},
            {"create a described sequential scenario", false, createDescribed},
            {"run a sequential scenario", false, runSequence},
            {"create a sequential scenario under nothing", false, describeUnderNothing},
        },
    // The sequence logic makes its scenarios as changes of the model's own, without a command.
    .makes = {"Model Change"},
    .partners = {"scenarios"},
});

}  // namespace
