// A sequential scenario made for a model representation in the current study without asking: its
// static loads go to a linear-statics step (made only when there are some), its dynamic loads to
// a modes and a frequency-response step, and every step takes the representation's constraints.
// The steps get their default settings, the frequency response the model's damping and, where the
// frequency-response service is there, two default frequency selection methods.

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "host/api/model/eommodel.h"
#include "host/api/scenarios/frequencyresponse.h"
#include "host/api/session/persistence.h"
#include "host/api/tools/basehelper.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynifreqrespsimsettingbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/scenarios/dynamicsceanriobizlogic.h"
#include "plugins/modelingplugin/bizlogic/scenarios/scenariotree.h"
#include "plugins/modelingplugin/bizlogic/scenarios/sequenceloads.h"
#include "plugins/modelingplugin/bizlogic/scenarios/sequencesteps.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using sequencesteps::SequencePointer;
// The number of modes setUpModesStep writes into the modes step's settings.
constexpr std::int32_t StepModeCount = 10;

// The bounds and steps of the two default frequency selection methods.
constexpr double LowestFrequency = 0.0;
// Both selection methods get this as their upper bound, in hertz.
constexpr double HighestFrequency = 1e20;
constexpr double ModalSpreadFraction = 0.1;
constexpr std::int32_t ModalSpreadCount = 5;
constexpr std::int32_t IncrementsBelowFirstMode = 0;
constexpr std::int32_t ModalIncrementCount = 3;
constexpr double ModalIncrementFactor = 1.0;

// The ranges of a new frequency response: the response from 0 Hz, over the modes from the first,
// the other bounds left open.
constexpr host::FlagDoubleValue LowerResponseFrequency{true, 0.0};
constexpr host::FlagIntValue FirstMode{true, 1};

// What the scenario offers to its steps. The loads are still unsorted here; the constraints go
// unchanged to each step that is made.
struct SequenceItems {
    appfw::IEntities loads;
    appfw::IEntities constraints;
};

// The steps in the order they are added. The statics pointer stays empty when there are no static
// loads; the other two are both set once addSteps has returned true.
struct SequenceSteps {
    Zyn::ZynSmartPointer<ILinearStaticScenarioEntityInterface> statics;
    Zyn::ZynSmartPointer<IModesScenarioEntityInterface> modes;
    Zyn::ZynSmartPointer<IDynamicScenarioEntityInterface> frequency;
};

// The step is first added to the model's scenario, and the factory then makes the entity for that
// new object. The result is empty when the scenario adds no step.
template <class Typed>
Zyn::ZynSmartPointer<Typed> stepEntity(const SequencePointer& scenario, const char16_t* className,
                                       const icu::UnicodeString& name) {
    const auto step = scenario->addStep(className, name);
    if (!step) {
        return {};
    }
    return strictCast<Typed>(host::ServiceHelper::getEntityFactory()->createEntityForObject(
        strictCast<Zyn::EOM::IEOMObjectInterface>(step), {}));
}

// What the scenario may use: its load items, and its constraint items as far as the query filled
// them before it raised.
SequenceItems itemsOf(const Zyn::ZynSmartPointer<ISeqDynamicScenarioEntityInterface>& scenario) {
    SequenceItems items;
    appfw::IEntities inUse;
    appfw::IEntities dynamic;
    (void)scenario->getLoadItems(items.loads, inUse, dynamic);
    (void)guardOperation("drovek::vorla::plugin::modeling::DynamicSceanrioBizLogic::autoCreate",
                         scenariotree::failed(), [&] {
                             // The query fills items.constraints by reference, so entries written
                             // before an exception remain. The guard's result is dropped on
                             // purpose of going on: a scenario can be made with few constraints or
                             // none.
                             appfw::IEntities constraintsInUse;
                             return scenario->getConstraintItems(items.constraints, constraintsInUse);
                         });
    return items;
}

// The dynamic loads the modes and frequency-response steps take: those applied as they stand, or,
// when there are none, those applied as transfer functions, which switches the scenario to them.
SequenceLoadMap frequencyLoads(const SequenceLoadMaps& maps, const SequencePointer& scenario) {
    // With no dynamic loads and two approach loads, the option is switched on and those two are
    // returned. With three dynamic loads and two approach loads, the three are returned, the
    // option is left alone and the two go to no step. With neither, the map is empty.
    if (maps.dynamicLoads.empty() && !maps.approachLoads.empty()) {
        scenario->setOption(host::SequenceOption::LoadingApproach, true);
        return maps.approachLoads;
    }
    return maps.dynamicLoads;
}

// Adds two or three steps in the order in which they follow each other, and returns true only when
// both the modes and the frequency-response step exist. setUpSteps relies on that, because it uses
// those two without testing them.
bool addSteps(const SequencePointer& scenario, bool withStatics, SequenceSteps& steps) {
    if (withStatics) {
        steps.statics = stepEntity<ILinearStaticScenarioEntityInterface>(
            scenario, host::objectclass::LinearStaticsScenario, sequencesteps::staticStepName());
    }
    // Taken from the step that was really made and not from withStatics, so the names of the later
    // steps fit the sequence as it stands.
    const bool afterStatics = static_cast<bool>(steps.statics);
    steps.modes = stepEntity<IModesScenarioEntityInterface>(scenario, host::objectclass::ModesScenario,
                                                            sequencesteps::modesStepName(afterStatics));
    if (!steps.modes) {
        return false;
    }
    steps.frequency =
        stepEntity<IDynamicScenarioEntityInterface>(scenario, host::objectclass::FrequencyResponseScenario,
                                                    sequencesteps::frequencyStepName(afterStatics));
    return static_cast<bool>(steps.frequency);
}

// The entity of a step's first event, through which the step takes its loads; made here, since
// the tree is built only once the steps are set up.
template <class Typed>
Zyn::ZynSmartPointer<Typed> eventOf(const Zyn::ZynIService& step) {
    // The helper gives the event as a model object, and entityOfObject turns it into an entity.
    // The cast leaves the pointer empty when the entity lacks the wanted interface, so users of
    // the result check it.
    return softCast<Typed>(scenariotree::entityOfObject(
        ScenarioHelper::getEventScenario(strictCast<Zyn::EOM::IEOMScenarioInterface>(step))));
}

// Shared by the static and the frequency-response step; the modes step assigns its loads in
// another way. An empty event is skipped, and empty loads or constraints make their loop do
// nothing.
void activate(const Zyn::ZynSmartPointer<IScenarioExEntityInterface>& event, const SequenceLoadMap& loads,
              const appfw::IEntities& constraints) {
    if (!event) {
        return;
    }
    // Each entry pairs a load event with its load, and the scenario event needs both to activate
    // one.
    for (const auto& [loadEvent, load] : loads) {
        (void)event->activateLoad(softCast<appfw::IEntityInterface>(loadEvent),
                                  softCast<appfw::IEntityInterface>(load));
    }
    for (const auto& constraint : constraints) {
        (void)event->activateConstraint(constraint);
    }
}

void setUpStaticStep(const Zyn::ZynSmartPointer<ILinearStaticScenarioEntityInterface>& step,
                     const SequenceLoadMap& loads, const appfw::IEntities& constraints) {
    // The tree is built once the steps are set up, so the step's status gets its entity here.
    (void)step->getSimulationStatusEntity();
    for (const auto& status : step->getSimulationStatusEntities()) {
        if (const auto typed = softCast<ISimulationStatusEntityInterface>(status)) {
            typed->setShown(false);
        }
    }
    // Settings that cannot be reached leave the step with the values it was created with; loads
    // and constraints are still activated below.
    if (const auto settings =
            strictCast<ILStaticSimSettingsEntityInterface>(step->getSimulationSettingsEntity())) {
        (void)settings->setPartReduction(false);
        settings->setMassCheck(false);
    }
    activate(eventOf<ILinearStaticScenarioEntityInterface>(step), loads, constraints);
}

// Sets up status, settings and event independently: a missing status or missing settings does not
// stop the rest, while a missing event means that no loads or constraints are assigned.
void setUpModesStep(const Zyn::ZynSmartPointer<IModesScenarioEntityInterface>& step,
                    const SequenceLoadMap& loads, const appfw::IEntities& constraints) {
    if (const auto status = strictCast<ISimulationStatusEntityInterface>(step->getSimulationStatusEntity())) {
        status->setShown(false);
    }
    if (const auto settings = softCast<ISimSettingsEntityInterface>(step->getSimulationSettingsEntity())) {
        settings->setResultOutput(false);
        settings->setModeCount(StepModeCount);
        settings->resetFrequencyRange();
        settings->resetNormalization();
    }
    const auto event = eventOf<IScenarioEntityInterface>(step);
    if (!event) {
        return;
    }
    // The call takes one value for its whole list, and here the value is the object id of the
    // load. Each load event therefore travels alone with its own load: three entries make three
    // calls with a list of one.
    for (const auto& [loadEvent, load] : loads) {
        appfw::IEntities one;
        one.push_back(softCast<appfw::IEntityInterface>(loadEvent));
        appfw::IEntities refused;
        (void)event->assignEntitiesWithResultListAndValue(one, refused,
                                                          load->getEntityReference().objectId());
    }
    // Constraints need no value beside them, so all go in a single call. What the event refuses is
    // collected because the call asks for a list, and is not used further.
    appfw::IEntities refused;
    (void)event->assignEntitiesWithResultList(constraints, refused);
}

// A default frequency selection method of the model, set up by `setUp` and added to the settings
// switched on.
template <class SetUp>
void addSelectionMethod(const sequencesteps::FrequencySettings& settings, const char* nameKey,
                        SetUp&& setUp) {
    // The method is created in the current model under its localised default name, before it
    // belongs to any settings.
    const auto method = softCast<Zyn::EOM::IEOMSolutionFrequenciesInterface>(
        host::ServiceHelper::getEOMObjectFactory()->createObject(host::objectclass::SolutionFrequencies,
                                                                 scenariotree::text(nameKey),
                                                                 host::ServiceHelper::getCurrentModel()));
    // Without a method object the settings simply go without this default; the other method is
    // still tried.
    if (!method) {
        return;
    }
    (void)setUp(method);
    (void)settings->addFrequencySelectionMethod(method, true);
}

// True when the logic registry can be reached and the service filed under the edit command has the
// frequency-response interface. An empty registry ends the test before the lookup.
bool frequencyServiceIsThere() {
    Zyn::ZynSmartPointer<ZynIBizLogicInterface> registry;
    registry.narrowFrom(host::ServiceHelper::getBizLogicService().target(), false);
    return registry && softCast<ZynIFreqRespSimSettingBizLogicInterface>(
                           registry->getFeatureService(host::commandname::EditFreqRespSimSetting));
}

void addSelectionMethods(const sequencesteps::FrequencySettings& settings) {
    // The methods are created in the current model, so a current model entity is required as well
    // as the service. If either is missing, the step keeps its other settings and gets no default
    // methods.
    if (!frequencyServiceIsThere() ||
        !softCast<Zyn::EOM::IEOMModelInterface>(host::BaseHelper::getCurrentModelEntity())) {
        return;
    }
    // Both methods cover the same range, from 0 to 1e20 hertz, and differ in how they are set up
    // within it.
    const host::FloatValue lower{host::TaggedUnitCode::Hertz, LowestFrequency};
    const host::FloatValue upper{host::TaggedUnitCode::Hertz, HighestFrequency};
    // The method is set up inside addSelectionMethod before it is added to the settings, so the
    // settings receive it complete.
    addSelectionMethod(settings, "DefaultName_FrequencySelectionMethod_ModalSpread", [&](const auto& method) {
        return method->setModalSpread(lower, upper, ModalSpreadFraction, ModalSpreadCount);
    });
    addSelectionMethod(settings, "DefaultName_FrequencySelectionMethod_ModalIncrement",
                       [&](const auto& method) {
                           return method->setModalIncrement(lower, upper, IncrementsBelowFirstMode,
                                                            ModalIncrementCount, ModalIncrementFactor);
                       });
}

void setUpFrequencySettings(const Zyn::ZynSmartPointer<IDynamicScenarioEntityInterface>& step) {
    const auto entity = strictCast<IDynamicSimSettingsEntityInterface>(step->getSimulationSettingsEntity());
    // The same settings seen through the model's interface: entity takes the range bounds,
    // settings takes damping and selection methods. As the one is cast from the other, the single
    // test below covers both.
    const auto settings = softCast<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface>(entity);
    if (!settings) {
        return;
    }
    sequencesteps::setUpFrequencyResponse(settings, false);
    (void)entity->setLowerFrequency(LowerResponseFrequency);
    (void)entity->setUpperFrequency({});
    (void)entity->setLowestModeCount({});
    (void)entity->setLowestMode(FirstMode);
    (void)entity->setHighestMode({});
    sequencesteps::giveModelDamping(settings);
    addSelectionMethods(settings);
}

// Must run after addSteps has succeeded. Only the statics step is optional; the modes and the
// frequency-response step share one load map, so both see the same loads.
void setUpSteps(const SequenceSteps& steps, const SequenceLoadMaps& maps, const SequenceLoadMap& frequencyMap,
                const appfw::IEntities& constraints) {
    if (steps.statics) {
        setUpStaticStep(steps.statics, maps.staticLoads, constraints);
    }
    setUpModesStep(steps.modes, frequencyMap, constraints);
    setUpFrequencySettings(steps.frequency);
    // The settings belong to the step, but loads and constraints are activated on its first event.
    activate(eventOf<IScenarioExEntityInterface>(steps.frequency), frequencyMap, constraints);
}

}  // namespace

void DynamicSceanrioBizLogic::autoCreate(Zyn::ZynResult_22_3& result, const host::EntityReference& modelRep,
                                         SequenceEntity& scenario) {
    // Failure and an empty scenario are the answer from the start, so each early return below
    // reports them without further work. Both are replaced only at the very end.
    result = scenariotree::failed();
    scenario = SequenceEntity();
    const auto study = scenariotree::currentStudy();
    // The representation is looked up only when there is a study, so the one test below covers a
    // missing study and an unknown reference.
    const auto representation =
        study ? host::ServiceHelper::getRootManager()->getEntity(modelRep) : EntityPointer();
    if (!representation) {
        return;
    }
    // The name is built by nameFor: a prefix "Dynamic" and a representation "Frame" would give
    // "Dynamic Frame".
    auto made =
        strictCast<ISeqDynamicScenarioEntityInterface>(host::ServiceHelper::getEntityFactory()->createEntity(
            scenariotree::nameFor(scenariotree::text("DyanmicScenario_DefaultName"), representation),
            host::entitytype::SeqDynamicScenario, 0, {}));
    // From here made is used for the entity side of the scenario and sequence for its model side.
    const auto sequence = softCast<Zyn::EOM::IEOMDynamicScenarioInterface>(made);
    if (!sequence) {
        return;
    }
    sequence->setOption(host::SequenceOption::Chained, true);
    (void)made->setModelRep(representation);
    // The items are read and sorted before any step is added, because the presence of static loads
    // decides whether there is a statics step and how the later steps are named.
    const auto items = itemsOf(made);
    const auto maps = sortSequenceLoads(items.loads);
    const auto frequencyMap = frequencyLoads(maps, sequence);
    SequenceSteps steps;
    if (!addSteps(sequence, !maps.staticLoads.empty(), steps)) {
        return;
    }
    sequencesteps::linkSteps(sequence, sequencesteps::SettingsLink::Always);
    setUpSteps(steps, maps, frequencyMap, items.constraints);
    // The second argument is true only when there are no constraints and a statics step was made;
    // one constraint, or a sequence of just modes and frequency response, makes it false.
    sequencesteps::setFinalOptions(sequence, items.constraints.empty() && steps.statics);
    auto entity = softCast<appfw::IEntityInterface>(made);
    (void)buildSequentialScenarioEntities(strictCast<Zyn::EOM::IEOMScenarioInterface>(sequence), entity);
    host::ModelBrowserHelper(host::MBTab::Simulation).addNode(entity, study);
    // The scenario is taken back from entity, the variable handed to the tree building, so the
    // browser node, the update and the caller's result all concern the same entity.
    made = softCast<ISeqDynamicScenarioEntityInterface>(entity);
    made->update();
    scenario = made;
    // Reached once the tree has been built and its node added under the study; this replaces the
    // failure set at the top.
    result = Zyn::ZynResult_22_3();
}

}  // namespace drovek::vorla::plugin::modeling
