#pragma once
// What the soak's scenario actions pick: the linear-static and buckling scenario service, one of
// those scenarios (as a study lists it, not one of its steps or events) and one of its events at
// random, now and then an id that names nothing.

#include <cstdint>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "host/api/scenarios/scenario.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynibucklingscenariobizlogicinterface.h"
#include "tests/soak/soak.h"
#include "tests/support/texts.h"

namespace soak::scenarios {

namespace modeling = drovek::vorla::plugin::modeling;
using Ids = modeling::ZynIBucklingScenarioBizLogicInterface::Ids;
using Names = modeling::ZynIBucklingScenarioBizLogicInterface::Names;

// An object id no model of a soak run reaches.
inline constexpr std::int64_t UnknownObject = 1'000'000'000;
// How often a pick names nothing.
inline constexpr double UnknownChance = 0.05;

inline Zyn::ZynSmartPointer<modeling::ZynIBucklingScenarioBizLogicInterface> staticService() {
    return testsupport::as<modeling::ZynIBucklingScenarioBizLogicInterface>(
        host::RegistryAccess::featureService("CreateLinearStaticScenario"));
}

// Whether the entity is a scenario as the study lists it in the browser, rather than one of its steps
// or events, which share its entity type.
inline bool isWholeScenario(const host::EntityReference& reference) {
    const auto scenario = testsupport::as<Zyn::EOM::IEOMScenarioInterface>(
        host::ServiceHelper::getRootManager()->getEntity(reference));
    return scenario && scenario->getLevel() == static_cast<std::int32_t>(host::ScenarioLevel::Scenario);
}

// The linear-static and buckling scenarios of the model, as the user finds them under the studies.
inline std::vector<host::EntityReference> eventScenarios() {
    std::vector<host::EntityReference> scenarios;
    for (const char16_t* type : {host::entitytype::StaticScenario, host::entitytype::BucklingScenarios}) {
        for (const auto& scenario : Context::entitiesOfType(type)) {
            if (isWholeScenario(scenario)) {
                scenarios.push_back(scenario);
            }
        }
    }
    return scenarios;
}

// A linear-static or buckling scenario's id at random, or one no scenario has.
inline std::int32_t someEventScenario(Context& context) {
    const auto scenarios = eventScenarios();
    return scenarios.empty() || context.chance(UnknownChance)
               ? static_cast<std::int32_t>(UnknownObject)
               : static_cast<std::int32_t>(context.oneOf(scenarios).objectId());
}

// The events of every step of the scenario, by id.
inline Ids eventsOf(std::int32_t scenario) {
    Ids steps;
    Names names;
    Names typeKeys;
    Ids events;
    (void)staticService()->getScenarioSteps(scenario, steps, names, typeKeys);
    for (const int step : steps) {
        Ids ofStep;
        (void)staticService()->getStepEvents(scenario, step, ofStep, names);
        for (const int event : ofStep) {
            events.push_back(event);
        }
    }
    return events;
}

// One of the scenario's events at random, or an id no event has.
inline std::int32_t someEvent(Context& context, std::int32_t scenario) {
    const auto events = eventsOf(scenario);
    return events.empty() || context.chance(UnknownChance) ? static_cast<std::int32_t>(UnknownObject)
                                                           : context.oneOf(events);
}

}  // namespace soak::scenarios
