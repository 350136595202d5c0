// A sequential scenario as a caller describes it: its name and description and which of the
// three steps it has, each with its default settings and its event, shown under the given parent.
// It takes no loads or constraints and no frequency selection methods.

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "host/api/model/eommodel.h"
#include "host/api/session/persistence.h"
#include "plugins/modelingplugin/bizlogic/scenarios/dynamicsceanriobizlogic.h"
#include "plugins/modelingplugin/bizlogic/scenarios/scenariotree.h"
#include "plugins/modelingplugin/bizlogic/scenarios/sequencesteps.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using sequencesteps::SequencePointer;
constexpr std::int32_t StepModeCount = 10;
constexpr const char* MaxDisplayProperty = "SimSettingsMaxDisplay";
constexpr std::int32_t MaxDisplayedModes = 10;

// Adds the linear-statics step and switches its output file off. A step that cannot be added is
// passed over without telling the caller, so the scenario is still built with the steps that
// remain.
void addStaticStep(const SequencePointer& scenario) {
    const auto step = strictCast<Zyn::EOM::IEOMLinearStaticsScenarioInterface>(
        scenario->addStep(host::objectclass::LinearStaticsScenario, sequencesteps::staticStepName()));
    // A missing step and a step without settings both end as an empty pointer here, so the single
    // test below covers both.
    const auto settings = step ? step->getSimulationSettings()
                               : Zyn::ZynSmartPointer<Zyn::EOM::IEOMSimulationSettingsInterface>();
    if (!settings) {
        return;
    }
    // Part reduction belongs to a separate interface, so settings that lack it skip this call and
    // still get the output switch.
    if (const auto statics = softCast<ILStaticSimSettingsEntityInterface>(settings)) {
        (void)statics->setPartReduction(false);
    }
    settings->setWriteOutput(false);
}

// The flag affects only the name of the step; the settings are the same with or without statics
// before it.
void addModesStep(const SequencePointer& scenario, bool afterStatics) {
    const auto step =
        scenario->addStep(host::objectclass::ModesScenario, sequencesteps::modesStepName(afterStatics));
    const auto settings =
        step ? strictCast<Zyn::EOM::IEOMModesSimulationSettingsInterface>(step->getSimulationSettings())
             : Zyn::ZynSmartPointer<Zyn::EOM::IEOMModesSimulationSettingsInterface>();
    if (!settings) {
        return;
    }
    settings->setWriteOutput(false);
    settings->setNumModes(StepModeCount);
    // The property setter takes a generic value, so the number is wrapped first. Its result is
    // ignored, which leaves the other defaults to be applied even when the property is refused.
    Zyn::ZynAny_22_3 maxDisplay;
    maxDisplay <<= MaxDisplayedModes;
    (void)settings->setProperty(MaxDisplayProperty, maxDisplay);
    settings->clearFrequencyRange();
    settings->normalizeByMass();
}

void addFrequencyStep(const SequencePointer& scenario, bool afterStatics) {
    const auto step = scenario->addStep(host::objectclass::FrequencyResponseScenario,
                                        sequencesteps::frequencyStepName(afterStatics));
    const auto settings = step ? softCast<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface>(
                                     step->getSimulationSettings())
                               : sequencesteps::FrequencySettings();
    if (!settings) {
        return;
    }
    // The shared defaults include the modal solution here, because the second argument is true.
    sequencesteps::setUpFrequencyResponse(settings, true);
    settings->resetResponseRange();
    settings->setDampingReferenceFrequency(host::FloatValue{});
    settings->resetModeRange();
    // The damping is reset before the model's own damping is handed over; the other way round, the
    // reset would come last and could undo it.
    settings->resetDamping();
    sequencesteps::giveModelDamping(settings);
}

}  // namespace

void DynamicSceanrioBizLogic::createSequentialScenario(Zyn::ZynResult_22_3& result,
                                                       const host::EntityReference& parent,
                                                       const SequentialScenarioDescription& description,
                                                       SequenceEntity& scenario) {
    // Both outputs get their failure values first, so each early return below reports a failed
    // result and an empty scenario without further code.
    scenario = SequenceEntity();
    result = scenariotree::failed();
    // The parent is looked up before anything is created, so an unknown parent leaves no scenario
    // object behind in the model.
    const auto parentEntity = host::ServiceHelper::getRootManager()->getEntity(parent);
    if (!parentEntity) {
        return;
    }
    const auto sequence = strictCast<Zyn::EOM::IEOMDynamicScenarioInterface>(
        host::ServiceHelper::getEOMObjectFactory()->createObject(
            host::objectclass::DynamicScenario, description.name, host::ServiceHelper::getCurrentModel()));
    if (!sequence) {
        return;
    }
    sequence->setOption(host::SequenceOption::Chained, true);
    sequence->setDescription(description.description);
    // The steps are added in the order statics, modes, frequency response, and the later two are
    // told only whether statics come first. With statics and frequency response but no modes, the
    // frequency step still takes the name key ending in 3, although it is the second step.
    if (description.withLinearStatics) {
        addStaticStep(sequence);
    }
    if (description.withModes) {
        addModesStep(sequence, description.withLinearStatics);
    }
    if (description.withFrequencyResponse) {
        addFrequencyStep(sequence, description.withLinearStatics);
    }
    sequencesteps::setFinalOptions(sequence, false);
    // This must follow the last added step, since it walks the steps the scenario has at that
    // moment. A step added later would get neither an event nor its links.
    sequencesteps::linkSteps(sequence, sequencesteps::SettingsLink::WithEvent);
    EntityPointer entity;
    (void)buildSequentialScenarioEntities(strictCast<Zyn::EOM::IEOMScenarioInterface>(sequence), entity);
    scenario = softCast<ISeqDynamicScenarioEntityInterface>(entity);
    // The tree build may leave the entity empty, and only an existing entity can be shown under
    // the parent.
    if (entity) {
        host::ModelBrowserHelper(host::MBTab::Simulation).addNode(entity, parentEntity);
    }
    result = Zyn::ZynResult_22_3();
}

}  // namespace drovek::vorla::plugin::modeling
