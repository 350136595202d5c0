// Buckling scenarios (an optional static preload step, then the buckling step) and linear-static
// scenarios (one static step), made under a study with named events.

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "host/api/model/eommodel.h"
#include "host/api/session/persistence.h"
#include "plugins/modelingplugin/bizlogic/scenarios/bucklingscenariobizlogicss.h"
#include "plugins/modelingplugin/bizlogic/scenarios/scenariotree.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using ScenarioPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>;

constexpr std::int32_t PresetOff = 0;
constexpr std::int32_t DefaultBucklingModes = 10;
// Unlike the mode count this is 64-bit, and it goes into the ZynAny as it stands, so changing its
// type changes what the settings are given.
constexpr std::int64_t DefaultIncrements = 5;
constexpr const char16_t* IncrementsKey = u"KQV_NumberOfIncrements";

// The names are not numbered: a count of 3 gives three copies of the same default text. A count of
// 0 gives an empty list, which the methods taking event names refuse.
ZynIBucklingScenarioBizLogicInterface::Names defaultEventNames(std::uint32_t count) {
    ZynIBucklingScenarioBizLogicInterface::Names names;
    const icu::UnicodeString name = scenariotree::text("Scenario_Event_DefaultName");
    for (std::uint32_t i = 0; i < count; ++i) {
        names.push_back(name);
    }
    return names;
}

// The result may be empty; both creating methods test it before they make anything in the model.
EntityPointer parentOf(const host::EntityReference& reference) {
    return host::ServiceHelper::getRootManager()->getEntity(reference);
}

// A new scenario object of the class in the current model, at level 1 with its description.
ScenarioPointer newScenario(const char16_t* className, const icu::UnicodeString& name,
                            const icu::UnicodeString& description) {
    const auto factory = host::ServiceHelper::getEOMObjectFactory();
    if (!factory) {
        return {};
    }
    // The empty pointer is the guard's fallback value, so a creation that fails comes back as an
    // empty scenario, which the callers turn into a failed result.
    auto scenario = guardOperation("BucklingScenarioBizLogicSS::createScenario", ScenarioPointer(), [&] {
        return strictCast<Zyn::EOM::IEOMScenarioInterface>(
            factory->createObject(className, name, host::ServiceHelper::getCurrentModel()));
    });
    if (scenario) {
        // Level and description are set under a guard of their own whose result is dropped, so the
        // new scenario is returned whatever comes of it. The level matters later: entityChanged
        // updates only entities at scenario level.
        guardOperation("BucklingScenarioBizLogicSS::setLevel", true, [&] {
            scenario->setLevel(static_cast<std::int32_t>(host::ScenarioLevel::Scenario));
            scenario->setDescription(description);
            return true;
        });
    }
    return scenario;
}

// The scenario must not be empty, as it is used unchecked; the returned step may be, and callers
// test it.
ScenarioPointer addStep(const ScenarioPointer& scenario, const char16_t* className,
                        const icu::UnicodeString& name) {
    return guardOperation("BucklingScenarioBizLogicSS::addStep", ScenarioPointer(),
                          [&] { return scenario->addStep(className, name); });
}

void addEvents(const ScenarioPointer& step, const ZynIBucklingScenarioBizLogicInterface::Names& names) {
    for (const auto& name : names) {
        // Each name has its own guard, so one event that fails does not keep the following names
        // from being added.
        guardOperation("BucklingScenarioBizLogicSS::addEvent", true, [&] {
            (void)step->addEvent(name);
            return true;
        });
    }
}

void presetsOff(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMSimulationSettingsInterface>& settings) {
    // A step without settings is left as it was made, and creation goes on.
    if (settings) {
        settings->setFirstPreset(PresetOff);
        settings->setSecondPreset(PresetOff);
    }
}

void showUnder(const EntityPointer& node, const EntityPointer& parent) {
    if (node) {
        host::ModelBrowserHelper(host::MBTab::Simulation).addNode(node, parent);
    }
}

}  // namespace

Zyn::ZynResult_22_3 BucklingScenarioBizLogicSS::createBucklingScenario(
    const host::EntityReference& parentReference, const icu::UnicodeString& scenarioName,
    const icu::UnicodeString& description, bool withStaticPreload, std::uint32_t eventCount,
    BucklingEntity& scenarioEntity) {
    // A count of 0 is refused before any name is made; for other counts the method taking names
    // does the whole job, including clearing scenarioEntity.
    if (eventCount == 0) {
        return scenariotree::failed();
    }
    return createBucklingScenarioWithEventName(parentReference, scenarioName, description, withStaticPreload,
                                               defaultEventNames(eventCount), scenarioEntity);
}

Zyn::ZynResult_22_3 BucklingScenarioBizLogicSS::createBucklingScenarioWithEventName(
    const host::EntityReference& parentReference, const icu::UnicodeString& scenarioName,
    const icu::UnicodeString& description, bool withStaticPreload, const Names& eventNames,
    BucklingEntity& scenarioEntity) {
    // Cleared first, so that each failure return below leaves the caller an empty entity and not
    // one from an earlier call.
    scenarioEntity = BucklingEntity();
    const EntityPointer parent = parentOf(parentReference);
    // Both inputs are checked before newScenario, so a missing parent or an empty name list leaves
    // the model untouched.
    if (!parent || eventNames.empty()) {
        return scenariotree::failed();
    }
    const auto scenario = newScenario(host::objectclass::BucklingScenario, scenarioName, description);
    if (!scenario) {
        return scenariotree::failed();
    }
    // The preload step has to be added before the buckling step, since steps are appended through
    // successive addStep calls and the preload comes first in the scenario.
    if (withStaticPreload) {
        const icu::UnicodeString preloadName = scenariotree::text("Scenario_Step_StaticPreLoad_DefaultName");
        const auto preload = addStep(scenario, host::objectclass::LinearStaticsScenario, preloadName);
        // One test covers two cases: no step was made, or the step is not a linear-static one.
        if (!softCast<Zyn::EOM::IEOMLinearStaticsScenarioInterface>(preload)) {
            return scenariotree::failed();
        }
        presetsOff(preload->getSimulationSettings());
        // The preload gets a single event carrying the step's own name; the caller's names go to
        // the buckling step alone. With three names and a preload the scenario is given 1 + 3 = 4
        // events, without it 3.
        addEvents(preload, Names{preloadName});
    }
    // The buckling step's default name depends on its position: the Buckling2 text when a preload
    // precedes it, the Buckling1 text when it is the only step.
    const auto stepName = scenariotree::text(withStaticPreload ? "Scenario_Step_Buckling2_DefaultName"
                                                               : "Scenario_Step_Buckling1_DefaultName");
    const auto step = softCast<Zyn::EOM::IEOMBucklingScenarioInterface>(
        addStep(scenario, host::objectclass::BucklingScenario, stepName));
    if (!step) {
        return scenariotree::failed();
    }
    // The mode count exists only on the buckling settings interface, so settings of another type
    // are left alone. Only the first preset is switched off here, whereas presetsOff also switches
    // off the second.
    if (const auto settings =
            softCast<Zyn::EOM::IEOMBucklingSimulationSettingsInterface>(step->getSimulationSettings())) {
        settings->setNumModes(DefaultBucklingModes);
        settings->setFirstPreset(PresetOff);
    }
    // Steps and events are complete before the scenario is handed over for its structure to be
    // built.
    addEvents(step, eventNames);
    (void)buildBucklingScenarioStructure(softCast<Zyn::EOM::IEOMBucklingScenarioInterface>(scenario),
                                         scenarioEntity);
    // This comes last because the build fills scenarioEntity; an entity still empty is passed over
    // by showUnder.
    showUnder(softCast<appfw::IEntityInterface>(scenarioEntity), parent);
    return {};
}

Zyn::ZynResult_22_3 BucklingScenarioBizLogicSS::createLinearStaticScenario(
    const host::EntityReference& parentReference, const icu::UnicodeString& scenarioName,
    const icu::UnicodeString& description, std::uint32_t eventCount, StaticEntity& scenarioEntity) {
    // As for buckling, 0 events is refused here, before the names are made.
    if (eventCount == 0) {
        return scenariotree::failed();
    }
    return createLinearStaticScenarioWithEventName(parentReference, scenarioName, description,
                                                   defaultEventNames(eventCount), scenarioEntity);
}

Zyn::ZynResult_22_3 BucklingScenarioBizLogicSS::createLinearStaticScenarioWithEventName(
    const host::EntityReference& parentReference, const icu::UnicodeString& scenarioName,
    const icu::UnicodeString& description, const Names& eventNames, StaticEntity& scenarioEntity) {
    // The sequence matches the buckling one, with a single static step and no preload: two event
    // names give one step with two events.
    scenarioEntity = StaticEntity();
    const EntityPointer parent = parentOf(parentReference);
    if (!parent || eventNames.empty()) {
        return scenariotree::failed();
    }
    const auto scenario = newScenario(host::objectclass::LinearStaticsScenario, scenarioName, description);
    if (!scenario) {
        return scenariotree::failed();
    }
    const auto step = addStep(scenario, host::objectclass::LinearStaticsScenario,
                              scenariotree::text("Scenario_Step_DefaultName"));
    if (!step) {
        return scenariotree::failed();
    }
    // Settings are optional, so a step without them keeps its defaults and still gets its events.
    // The increment count is set by key, and setNamedValue takes its value wrapped in a ZynAny.
    if (const auto settings = step->getSimulationSettings()) {
        presetsOff(settings);
        Zyn::ZynAny_22_3 increments;
        increments <<= DefaultIncrements;
        (void)settings->setNamedValue(IncrementsKey, increments);
    }
    addEvents(step, eventNames);
    (void)buildLinearStaticScenarioStructure(scenario, scenarioEntity);
    // The parent found at the start becomes the browser parent, so the scenario appears under the
    // study it was made for.
    showUnder(softCast<appfw::IEntityInterface>(scenarioEntity), parent);
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
