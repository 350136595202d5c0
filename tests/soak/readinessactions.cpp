// The readiness check in the soak: the user opens the readiness panel on a scenario or on the whole
// model, so that every later action, undo and redo of every tool is collected and checked again
// while it stays open; closes it; and asks for a whole check of a scenario or of the model. The
// checks only report: none of it may change the model.

#include <array>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/readiness.h"
#include "host/api/keys/scenarios.h"
#include "host/api/readiness/analysisreadiness.h"
#include "host/api/readiness/offensecodes.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"
#include "host/readiness/readinesspanel.h"
#include "host/registry/registryaccess.h"
#include "tests/soak/soak.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using soak::Context;
using soak::Verdict;

// The scenario kinds a readiness context may be.
constexpr std::array ScenarioTypes{host::entitytype::StaticScenario, host::entitytype::ModesScenario};

// The whole model (its own assembly) or one of its scenarios, at random; null when the model has
// neither.
host::ReadinessObject someContext(Context& context) {
    std::vector<host::EntityReference> scenarios;
    for (const char16_t* type : ScenarioTypes) {
        for (const auto& scenario : Context::entitiesOfType(type)) {
            scenarios.push_back(scenario);
        }
    }
    if (!scenarios.empty() && context.chance(0.7)) {
        const auto entity = host::ServiceHelper::getRootManager()->getEntity(context.oneOf(scenarios));
        host::ReadinessObject object;
        object.narrowFrom(entity.target(), false);
        return object;
    }
    const auto assemblies = context.bench().model().ofType(host::objectclass::Assembly);
    return assemblies.empty() ? host::ReadinessObject()
                              : host::pointerTo<Zyn::EOM::IEOMObjectInterface>(assemblies.front());
}

soak::Outcome openPanel(Context& context) {
    const host::ReadinessObject on = someContext(context);
    if (on.isNull()) {
        return {true, Verdict::Unchanged};
    }
    context.bench().act([&] { host::ReadinessPanel::instance().open(on, 0); });
    return {false, Verdict::Unchanged};
}

soak::Outcome closePanel(Context& context) {
    context.bench().act([] { host::ReadinessPanel::instance().close(); });
    return {false, Verdict::Unchanged};
}

// The panel's button that checks its whole context again: every check of the delayed group.
soak::Outcome checkEverything(Context& context) {
    const host::ReadinessObject on = someContext(context);
    auto* checks = host::RegistryAccess::feature<modeling::IAnalysisReadinessCheckBizLogic>(
        host::commandname::AnalysisReadinessCheck);
    host::ModelObject* object = on.isNull() ? nullptr : host::modelObjectOf(on);
    if (checks == nullptr || object == nullptr) {
        return {true, Verdict::Unchanged};
    }
    context.bench().act([&] {
        checks->refreshReadiness(object->id(), 0, {{on, {host::offense::DelayedChecks}}});
    });
    return {false, Verdict::Unchanged};
}

const bool Registered = soak::registerTool({
    .name = "readiness check",
    .command = {},
    .panel = {},
    .actions = {{"open the readiness panel", false, openPanel, 2},
                {"close the readiness panel", false, closePanel},
                {"check everything again", false, checkEverything, 2}},
    .partners = {"scenarios"},
});

}  // namespace
