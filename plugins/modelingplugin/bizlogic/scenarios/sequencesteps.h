#pragma once
// What the two ways of making a sequential scenario share: the names of its steps, the links of
// each step to its settings and status in the model's dependency graph, the defaults of the modes
// and frequency-response settings, and the model's damping on a frequency response.

#include <unicode/unistr.h>

#include "host/api/scenarios/frequencyresponse.h"
#include "host/api/scenarios/scenario.h"

namespace drovek::vorla::plugin::modeling::sequencesteps {

using SequencePointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMDynamicScenarioInterface>;
using FrequencySettings = Zyn::ZynSmartPointer<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface>;

// The step names: the modes and frequency-response steps say whether statics come first.
icu::UnicodeString staticStepName();
icu::UnicodeString modesStepName(bool afterStatics);
icu::UnicodeString frequencyStepName(bool afterStatics);

// Whether a step is linked to its settings only when its event could be made, or always.
enum class SettingsLink { WithEvent, Always };

// Gives every step its event, named after the step, and puts each step after its settings and
// before its status; the status only when the event was made.
void linkSteps(const SequencePointer& scenario, SettingsLink settingsLink);

// The frequency-response defaults: no output file, 10 modes and every result switched on; the
// modal solution too when `withModalSolution`.
void setUpFrequencyResponse(const FrequencySettings& settings, bool withModalSolution);
// Hands the settings the damping table and global structural damping the model uses, as far as
// it has them.
void giveModelDamping(const FrequencySettings& settings);

// The switches a new sequential scenario ends with: residual vectors on, and inertia relief only
// when `inertiaRelief`.
void setFinalOptions(const SequencePointer& scenario, bool inertiaRelief);

}  // namespace drovek::vorla::plugin::modeling::sequencesteps
