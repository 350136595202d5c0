#pragma once
// What a load-peak method works with: the dynamic loads a frequency-response step switches on,
// each model load event once with the definition it uses (a dynamic force/moment or an enforced
// motion), in the model's order of objects; the record of such a load as a candidate, every
// frequency-dependent component with its curve; and the record of a load a method chose, read back
// with the components it chose.

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/loads/loadevents.h"
#include "host/api/scenarios/frequencyresponse.h"
#include "plugins/modelingplugin/api/frequencymethodrecords.h"

namespace drovek::vorla::plugin::modeling::loadpeaks {

using Event = Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>;
using Load = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;
using Codes = Zyn::ZynSequence<std::uint64_t>;

// A load event the step switches on, with the definition it uses and the event's place in the
// model's order of objects (its instance id, which grows with creation).
struct DynamicLoad {
    std::uint64_t order = 0;
    Event event;
    Load load;
};

// The dynamic loads of a step, in the model's order of objects, each event once. The orders are
// kept beside the handles, so that putting the list in order and finding an event in it compare
// numbers and never reach into the objects.
using DynamicLoads = std::vector<DynamicLoad>;

// The dynamic loads of the step that owns the settings; none without such a step.
DynamicLoads dynamicLoadsOf(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface>& settings);

// The load of the event among the dynamic loads, or null when the event is not among them.
const DynamicLoad* findLoad(const DynamicLoads& loads,
                            const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& event);

// A force/moment lists each component whose dependence is set, numbered 1 to 6; an enforced motion
// each code it lists with a dependence. Nothing for a load of another kind.
std::optional<LoadPeakEventData> candidateOf(const Event& event, const Load& load);

// The components of a load that a method chose by their codes, each code kept: of a force/moment
// each code from 1 to 6 with a dependence is read with its curve, of an enforced motion each code
// it lists with a dependence. Nothing for a load of another kind.
std::optional<LoadPeakEventData> chosenOf(const Event& event, const Load& load, const Codes& codes);

}  // namespace drovek::vorla::plugin::modeling::loadpeaks
