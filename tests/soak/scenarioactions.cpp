// Studies and scenarios in the soak: the user makes studies, linear-static, buckling and modes
// scenarios (for a part too), runs them, types a scenario's solver deck and applies it,
// adds, copies and removes the events of a linear-static or buckling scenario and switches the
// loads and constraints they use, and names studies, scenarios and events that are not there.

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

// A study of the model at random, or an unknown one when there is none.
host::EntityReference someStudy(Context& context) {
    const auto studies = Context::entitiesOfType(host::entitytype::Study);
    return studies.empty() ? host::EntityReference(0, UnknownObject) : context.oneOf(studies);
}

soak::Outcome createStudy(Context& context) {
    modeling::DataBunch bundle;
    bundle.setValue(host::propertykey::Name, icu::UnicodeString(u"Study"));
    bundle.setValue(host::propertykey::Description, icu::UnicodeString(u"Soak"));
    Zyn::ZynResult_22_3 answer;
    context.bench().act(
        [&] { answer = host::CmdInvoker("CreateStudy", host::plugins::ModelingPlugin).invoke(bundle); });
    return soak::answered(answer);
}

soak::Outcome createModesScenario(Context& context) {
    const auto study = someStudy(context);
    modeling::EntityPointer created;
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] { answer = modesLogic()->createModesScenario(study, u"Modes", u"", created); });
    return soak::answered(answer);
}

soak::Outcome createStaticScenario(Context& context) {
    const auto study = someStudy(context);
    Zyn::ZynSmartPointer<modeling::ILinearStaticScenarioEntityInterface> created;
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] {
        answer =
            staticService()->createLinearStaticScenario(study, u"Static", u"", EventsPerScenario, created);
    });
    return soak::answered(answer);
}

soak::Outcome createBucklingScenario(Context& context) {
    const auto study = someStudy(context);
    const bool preloaded = context.chance(0.5);
    modeling::ZynIBucklingScenarioBizLogicInterface::BucklingEntity created;
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] {
        answer = staticService()->createBucklingScenario(study, u"Buckling", u"", preloaded,
                                                         EventsPerScenario, created);
    });
    return soak::answered(answer);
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
    return {!made};
}

soak::Outcome copyAnEvent(Context& context) {
    const std::int32_t scenario = someEventScenario(context);
    const std::int32_t event = someEvent(context, scenario);
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] { answer = staticService()->copyEventForScenario(scenario, event); });
    return soak::answered(answer, event == UnknownObject ? soak::Verdict::Refused : soak::Verdict::Either);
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
    return soak::answered(answer, event == UnknownObject ? soak::Verdict::Unchanged : soak::Verdict::Either);
}

// The panel lists what the scenario may use and the user switches one of its loads or constraints
// on or off in one of the scenario's events, as the check boxes do, one user action.
soak::Outcome switchWhatAnEventUses(Context& context) {
    const std::int32_t scenario = someEventScenario(context);
    const std::int32_t event = someEvent(context, scenario);
    const bool on = context.chance(0.5);
    const bool pickALoad = context.chance(0.5);
    context.bench().act([&] {
        const auto service = staticService();
        Zyn::ZynSequence<modeling::ScenarioLoadEventInfo> loads;
        Zyn::ZynSequence<modeling::ScenarioConstraintEventInfo> constraints;
        service->getAvailableLoadsAndConstraints(scenario, loads, constraints);
        const bool aLoad = !loads.empty() && (constraints.empty() || pickALoad);
        if (aLoad) {
            const auto& load = context.oneOf(loads);
            const auto loadEvent = static_cast<std::int32_t>(load.entityRef.objectId());
            const auto definition =
                load.definitionRefs.empty()
                    ? loadEvent
                    : static_cast<std::int32_t>(context.oneOf(load.definitionRefs).objectId());
            on ? service->activateEventLoad(scenario, event, loadEvent, definition)
               : service->deactivateEventLoad(scenario, event, loadEvent);
        } else if (!constraints.empty()) {
            const auto constraint =
                static_cast<std::int32_t>(context.oneOf(constraints).entityRef.objectId());
            on ? service->activateEventConstraint(scenario, event, constraint)
               : service->deactivateEventConstraint(scenario, event, constraint);
        }
    });
    return {};
}

soak::Outcome autoCreateModesScenario(Context& context) {
    if (context.parts().empty()) {
        return createModesScenario(context);
    }
    const host::EntityReference instance(0, context.oneOf(context.parts()).instanceEntityId);
    const auto entity = host::ServiceHelper::getRootManager()->getEntity(instance);
    modeling::EntityPointer created;
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] {
        answer = entity ? modesLogic()->autoCreateModesScenario(entity->getEntityReference(), {}, created)
                        : Zyn::ZynResult_22_3::failure();
    });
    return soak::answered(answer);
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
    return soak::answered(answer);
}

// A run of a linear-static or buckling scenario at random: the steps' statuses and results, and the
// status the scenario shows, all in the run's step.
soak::Outcome runStaticOrBucklingScenario(Context& context) {
    std::vector<host::EntityReference> scenarios;
    for (const char16_t* type : {host::entitytype::StaticScenario, host::entitytype::BucklingScenarios}) {
        for (const auto& scenario : Context::entitiesOfType(type)) {
            scenarios.push_back(scenario);
        }
    }
    if (scenarios.empty()) {
        return createStaticScenario(context);
    }
    const auto scenario = context.oneOf(scenarios);
    Zyn::Nalv::SimulationResult outcome;
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] { answer = staticService()->runScenario(scenario, outcome); });
    return soak::answered(answer);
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
    return {.failed = !applied};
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
