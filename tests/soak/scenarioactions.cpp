// Studies and scenarios in the soak: the user makes studies, linear-static and modes scenarios
// (for a part too), runs modes scenarios, types a scenario's solver deck and applies it, and
// names studies that are not there.

#include <string>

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
#include "tests/soak/soak.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using soak::Context;
using testsupport::as;

// An object id no model of a soak run reaches.
constexpr std::int64_t UnknownObject = 1'000'000'000;
constexpr std::uint32_t EventsPerScenario = 1;
constexpr std::int32_t LastSection = host::DeckSectionCount - 1;
constexpr std::int32_t LongestText = 3;

modeling::IScenarioBizlogic* modesLogic() {
    return host::RegistryAccess::feature<modeling::IScenarioBizlogic>("CreateModesScenario");
}

Zyn::ZynSmartPointer<modeling::ZynIBucklingScenarioBizLogicInterface> staticService() {
    return as<modeling::ZynIBucklingScenarioBizLogicInterface>(
        host::RegistryAccess::featureService("CreateLinearStaticScenario"));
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
            {"create a modes scenario for a part", false, autoCreateModesScenario},
            {"run a modes scenario", false, runModesScenario},
            {"type a deck and apply it", false, applyDeck},
            {"create a modes scenario under nothing", false, createUnderNothing},
        },
});

}  // namespace
