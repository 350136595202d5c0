/*
 * Names the steps of a sequential scenario and applies shared settings to steps and scenarios that
 * already exist. Nothing is kept between calls: the functions work on the pointers handed in,
 * which must not be null, and only the damping is read from elsewhere, namely the current model.
 * Linking covers the steps present at the time of the call, so it belongs after the last step has
 * been added.
 */
#include "plugins/modelingplugin/bizlogic/scenarios/sequencesteps.h"

#include "host/api/base/servicehelper.h"
#include "host/api/damping/damping.h"
#include "host/api/model/eommodel.h"
#include "host/api/model/eomobjectadapter.h"
#include "host/api/tools/basehelper.h"
#include "plugins/modelingplugin/bizlogic/scenarios/scenariotree.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling::sequencesteps {
namespace {

constexpr int StaticStepNameText = 160201;
constexpr std::int32_t StepModeCount = 10;

// The results of a frequency response, in the order they are switched on.
constexpr host::FrequencyResponseOption ResultOptions[] = {
    host::FrequencyResponseOption::Displacements,  host::FrequencyResponseOption::Velocities,
    host::FrequencyResponseOption::Accelerations,  host::FrequencyResponseOption::Stresses,
    host::FrequencyResponseOption::Strains,        host::FrequencyResponseOption::ElementForces,
    host::FrequencyResponseOption::ReactionForces,
};

}  // namespace

icu::UnicodeString staticStepName() {
    return scenariotree::text(StaticStepNameText);
}

icu::UnicodeString modesStepName(bool afterStatics) {
    return scenariotree::text(afterStatics ? "LABEL_SeqScenario_ModesStep_DefaultName2"
                                           : "LABEL_SeqScenario_ModesStep_DefaultName1");
}

// The choice depends on statics alone and not on whether a modes step exists, so the key ends in 3
// after statics and in 2 otherwise.
icu::UnicodeString frequencyStepName(bool afterStatics) {
    return scenariotree::text(afterStatics ? "LABEL_FrequencyScenario_DefaultName3"
                                           : "LABEL_FrequencyScenario_DefaultName2");
}

void linkSteps(const SequencePointer& scenario, SettingsLink settingsLink) {
    for (const auto& step : scenario->getSteps()) {
        if (!step) {
            continue;
        }
        const auto stepObject = softCast<Zyn::EOM::IEOMObjectInterface>(step);
        // The event takes the step's name with a suffix, so a step named Modes gets ModesEvent.
        // The step must have its final name by now.
        const bool withEvent = !step->addEvent(step->getName() + u"Event").isNull();
        const auto status = step->getSimulationStatus();
        if (withEvent && status) {
            (void)host::EOMObjectAdapter(softCast<Zyn::EOM::IEOMObjectInterface>(status))
                .addUpstreamNode(stepObject);
        }
        const auto settings = step->getSimulationSettings();
        // With the setting Always, a step whose event could not be made is still linked to its
        // settings, though not to its status. With WithEvent, the same step gets neither link.
        if (settings && (withEvent || settingsLink == SettingsLink::Always)) {
            (void)host::EOMObjectAdapter(softCast<Zyn::EOM::IEOMObjectInterface>(settings))
                .addDownstreamNode(stepObject);
        }
    }
}

void setUpFrequencyResponse(const FrequencySettings& settings, bool withModalSolution) {
    settings->setWriteOutput(false);
    settings->setNumModes(StepModeCount);
    // When the flag is false the option is left as it was; it is not switched off.
    if (withModalSolution) {
        settings->setOption(host::FrequencyResponseOption::ModalSolution, true);
    }
    for (const auto option : ResultOptions) {
        settings->setOption(option, true);
    }
}

void giveModelDamping(const FrequencySettings& settings) {
    // The damping comes from whichever model is current at the time of the call, not from the
    // scenario that owns the settings.
    const auto model = softCast<Zyn::EOM::IEOMModelInterface>(host::BaseHelper::getCurrentModelEntity());
    const auto attributes = model ? model->getSystemAttributes()
                                  : Zyn::ZynSmartPointer<Zyn::EOM::IEOMSystemAttributesInterface>();
    if (!attributes) {
        return;
    }
    // Each kind of damping is handed over only when the model has it; otherwise the settings keep
    // the value they already hold. Callers that want no leftovers reset the damping first.
    if (attributes->hasDampingTable()) {
        settings->setDampingTable(attributes->getDampingTable());
    }
    if (attributes->hasGlobalStructuralDamping()) {
        settings->setGlobalStructuralDamping(attributes->getGlobalStructuralDamping());
    }
}

void setFinalOptions(const SequencePointer& scenario, bool inertiaRelief) {
    scenario->setOption(host::SequenceOption::ResidualVectors, true);
    scenario->setOption(host::SequenceOption::InertiaRelief, inertiaRelief);
}

}  // namespace drovek::vorla::plugin::modeling::sequencesteps
