// Studies and scenarios in the soak: the user makes studies, linear-static, buckling and modes
// scenarios (for a part too), runs them, types a scenario's solver deck and applies it,
// adds, copies and removes the events of a linear-static or buckling scenario and switches the
// loads and constraints they use, and names studies, scenarios and events that are not there.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "host/api/model/propertykeys.h"
#include "host/api/scenarios/exportscenariosettingsdataservice.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/solver/simulation.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/iscenariobizlogic.h"
#include "plugins/modelingplugin/api/zynibucklingscenariobizlogicinterface.h"
#include "tests/soak/scenariopicks.h"
#include "tests/soak/soak.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using soak::Context;
using soak::scenarios::Ids;
using soak::scenarios::someEvent;
using soak::scenarios::someEventScenario;
using soak::scenarios::staticService;
using soak::scenarios::UnknownObject;
using testsupport::as;

constexpr std::uint32_t EventsPerScenario = 1;
constexpr std::int32_t LastSection = host::DeckSectionCount - 1;
constexpr std::int32_t LongestText = 3;

modeling::IScenarioBizlogic* modesLogic() {
    return host::RegistryAccess::feature<modeling::IScenarioBizlogic>("CreateModesScenario");
}

// A study of the model at random; none while the model has none.
std::optional<host::EntityReference> someStudy(Context& context) {
    const auto studies = Context::entitiesOfType(host::entitytype::Study);
    return studies.empty() ? std::nullopt : std::optional(context.oneOf(studies));
}

soak::Outcome createStudy(Context& context) {
    modeling::DataBunch bundle;
    bundle.setValue(host::propertykey::Name, icu::UnicodeString(u"Study"));
    bundle.setValue(host::propertykey::Description, icu::UnicodeString(u"Soak"));
    Zyn::ZynResult_22_3 answer;
    context.bench().act(
        [&] { answer = host::CmdInvoker("CreateStudy", host::plugins::ModelingPlugin).invoke(bundle); });
    return soak::answered(answer, soak::Verdict::Taken);
}

// A scenario is made under a study the user picks in the browser; while the model has none, the user
// makes one first.
soak::Outcome createModesScenario(Context& context) {
    const auto study = someStudy(context);
    if (!study) {
        return createStudy(context);
    }
    modeling::EntityPointer created;
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] { answer = modesLogic()->createModesScenario(*study, u"Modes", u"", created); });
    return soak::answered(answer, soak::Verdict::Taken);
}

soak::Outcome createStaticScenario(Context& context) {
    const auto study = someStudy(context);
    if (!study) {
        return createStudy(context);
    }
    Zyn::ZynSmartPointer<modeling::ILinearStaticScenarioEntityInterface> created;
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] {
        answer =
            staticService()->createLinearStaticScenario(*study, u"Static", u"", EventsPerScenario, created);
    });
    return soak::answered(answer, soak::Verdict::Taken);
}

soak::Outcome createBucklingScenario(Context& context) {
    const auto study = someStudy(context);
    if (!study) {
        return createStudy(context);
    }
    const bool preloaded = context.chance(0.5);
    modeling::ZynIBucklingScenarioBizLogicInterface::BucklingEntity created;
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] {
        answer = staticService()->createBucklingScenario(*study, u"Buckling", u"", preloaded,
                                                         EventsPerScenario, created);
    });
    return soak::answered(answer, soak::Verdict::Taken);
}

// A new event on one of the scenario's steps, as the panel's button adds it.
soak::Outcome addAnEvent(Context& context) {
    const std::int32_t scenario = someEventScenario(context);
    modeling::ZynIBucklingScenarioBizLogicInterface::Ids steps;
    modeling::ZynIBucklingScenarioBizLogicInterface::Names names;
    modeling::ZynIBucklingScenarioBizLogicInterface::Names typeKeys;
    (void)staticService()->getScenarioSteps(scenario, steps, names, typeKeys);
    if (steps.empty()) {
        return {true, soak::Verdict::Unchanged};
    }
    const auto step =
        host::ServiceHelper::getRootManager()->getEntity(host::EntityReference(0, context.oneOf(steps)));
    modeling::EntityPointer made;
    context.bench().act([&] { made = staticService()->createEvent(Zyn::ZynIService(step)); });
    return {!made, soak::Verdict::Taken};
}

soak::Outcome copyAnEvent(Context& context) {
    const std::int32_t scenario = someEventScenario(context);
    const std::int32_t event = someEvent(context, scenario);
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] { answer = staticService()->copyEventForScenario(scenario, event); });
    return soak::answered(answer, event == UnknownObject ? soak::Verdict::Refused : soak::Verdict::Taken);
}

soak::Outcome removeAnEvent(Context& context) {
    const std::int32_t scenario = someEventScenario(context);
    const std::int32_t event = someEvent(context, scenario);
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] {
        answer =
            staticService()->removeEvent(host::EntityReference(0, scenario), host::EntityReference(0, event));
    });
    // The removal answers success whatever it finds; an event that is not there it leaves alone.
    return soak::answered(answer, event == UnknownObject ? soak::Verdict::Unchanged : soak::Verdict::Taken);
}

// What the event's column of the panel shows checked: the load events and constraint events it uses.
struct Checked {
    Ids loads;
    Ids constraints;
};

Checked checkedIn(std::int32_t scenario, std::int32_t event) {
    Checked checked;
    Ids definitions;
    staticService()->getEventLoadsAndConstraints(scenario, event, checked.loads, definitions,
                                                 checked.constraints);
    return checked;
}

bool holds(const Ids& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The panel lists what the scenario may use, with a check box for each in the event's column; the
// user clicks one of them, which switches that load or constraint off where it was on and on where
// it was off, one user action. A load is switched on with one of its definitions. A click the box
// does not follow counts as refused.
soak::Outcome switchWhatAnEventUses(Context& context) {
    const std::int32_t scenario = someEventScenario(context);
    const std::int32_t event = someEvent(context, scenario);
    const bool pickALoad = context.chance(0.5);
    const auto service = staticService();
    Zyn::ZynSequence<modeling::ScenarioLoadEventInfo> loads;
    Zyn::ZynSequence<modeling::ScenarioConstraintEventInfo> constraints;
    service->getAvailableLoadsAndConstraints(scenario, loads, constraints);
    if (loads.empty() && constraints.empty()) {
        return {false, soak::Verdict::Unchanged};
    }
    const Checked before = checkedIn(scenario, event);
    const bool aLoad = !loads.empty() && (constraints.empty() || pickALoad);
    std::int32_t clicked = 0;
    bool wasOn = false;
    context.bench().act([&] {
        if (aLoad) {
            const auto& load = context.oneOf(loads);
            clicked = static_cast<std::int32_t>(load.entityRef.objectId());
            const auto definition =
                load.definitionRefs.empty()
                    ? clicked
                    : static_cast<std::int32_t>(context.oneOf(load.definitionRefs).objectId());
            wasOn = holds(before.loads, clicked);
            wasOn ? service->deactivateEventLoad(scenario, event, clicked)
                  : service->activateEventLoad(scenario, event, clicked, definition);
            return;
        }
        clicked = static_cast<std::int32_t>(context.oneOf(constraints).entityRef.objectId());
        wasOn = holds(before.constraints, clicked);
        wasOn ? service->deactivateEventConstraint(scenario, event, clicked)
              : service->activateEventConstraint(scenario, event, clicked);
    });
    // A click for an event that is not there must change nothing.
    if (event == UnknownObject) {
        return {false, soak::Verdict::Unchanged};
    }
    const Checked after = checkedIn(scenario, event);
    const bool isOn = holds(aLoad ? after.loads : after.constraints, clicked);
    return {isOn == wasOn, soak::Verdict::Taken};
}

// The user asks for a modes scenario of a part's instance from the browser; the scenario goes under
// the current study, so without a study the user makes one first.
soak::Outcome autoCreateModesScenario(Context& context) {
    const host::EntityReference instance(0, context.oneOf(context.parts()).instanceEntityId);
    const auto entity = host::ServiceHelper::getRootManager()->getEntity(instance);
    if (!someStudy(context) || !entity) {
        return createModesScenario(context);
    }
    modeling::EntityPointer created;
    Zyn::ZynResult_22_3 answer;
    context.bench().act(
        [&] { answer = modesLogic()->autoCreateModesScenario(entity->getEntityReference(), {}, created); });
    return soak::answered(answer, soak::Verdict::Taken);
}

soak::Outcome runModesScenario(Context& context) {
    const auto scenarios = Context::entitiesOfType(host::entitytype::ModesScenario);
    if (scenarios.empty()) {
        return createModesScenario(context);
    }
    const auto scenario = context.oneOf(scenarios);
    Zyn::Nalv::SimulationResult outcome;
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] { answer = modesLogic()->runScenario(scenario, outcome); });
    return soak::answered(answer, soak::Verdict::Taken);
}

// A run of a linear-static or buckling scenario at random: the steps' statuses and results, and the
// status the scenario shows, all in the run's step.
soak::Outcome runStaticOrBucklingScenario(Context& context) {
    const auto scenarios = soak::scenarios::eventScenarios();
    if (scenarios.empty()) {
        return createStaticScenario(context);
    }
    const auto scenario = context.oneOf(scenarios);
    Zyn::Nalv::SimulationResult outcome;
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] { answer = staticService()->runScenario(scenario, outcome); });
    return soak::answered(answer, soak::Verdict::Taken);
}

// The export settings of a scenario at random, or empty.
modeling::EntityPointer someExportSettings(Context& context) {
    const auto all = Context::entitiesOfType(host::entitytype::ExportScenarioSettings);
    return all.empty() ? modeling::EntityPointer()
                       : host::ServiceHelper::getRootManager()->getEntity(context.oneOf(all));
}

soak::Outcome applyDeck(Context& context) {
    const auto settings = someExportSettings(context);
    if (!settings) {
        return createStaticScenario(context);
    }
    auto& panel = host::ExportSettingsPanel::instance();
    bool applied = false;
    context.bench().act([&] {
        if (!panel.open(as<modeling::IExportScenarioSettingsEntityInterface>(settings)) ||
            panel.items().empty()) {
            return;
        }
        auto& item = panel.items()[static_cast<std::size_t>(context.integer(0, LastSection))];
        item.sectionText =
            std::wstring(static_cast<std::size_t>(context.integer(0, LongestText)), L'x') + L"\r\nEND";
        item.exportFlag = context.chance(0.5);
        item.optionValue = context.integer(-1, 1);
        applied = panel.apply();
    });
    panel.close();
    return {.failed = !applied, .verdict = soak::Verdict::Taken};
}

soak::Outcome createUnderNothing(Context& context) {
    modeling::EntityPointer created;
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] {
        answer =
            modesLogic()->createModesScenario(host::EntityReference(0, UnknownObject), u"X", u"", created);
    });
    return soak::answered(answer, soak::Verdict::Refused);
}

const bool Registered = soak::registerTool({
    .name = "scenarios",
    .command = {},
    .panel = {},
    .actions =
        {
            {"create a study", false, createStudy},
            {"create a modes scenario", false, createModesScenario},
            {"create a linear-static scenario", false, createStaticScenario},
            {"create a buckling scenario", false, createBucklingScenario},
            {"add an event to a scenario", false, addAnEvent},
            {"copy an event of a scenario", false, copyAnEvent},
            {"remove an event of a scenario", false, removeAnEvent},
            {"switch a load or constraint of an event", false, switchWhatAnEventUses},
            {"create a modes scenario for a part", false, autoCreateModesScenario},
            {"run a modes scenario", false, runModesScenario},
            {"run a linear-static or buckling scenario", false, runStaticOrBucklingScenario},
            {"type a deck and apply it", false, applyDeck},
            {"create a modes scenario under nothing", false, createUnderNothing},
        },
    // They make the loads and constraints the events switch.
    .partners = {"force/moment", "displacement constraint"},
});

}  // namespace
