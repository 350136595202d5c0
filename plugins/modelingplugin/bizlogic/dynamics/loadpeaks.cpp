#include "plugins/modelingplugin/bizlogic/dynamics/loadpeaks.h"

#include <algorithm>

#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/loads/loaddefinitions.h"
#include "host/api/scenarios/scenario.h"
#include "plugins/modelingplugin/api/setteddynamicvalue.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling::loadpeaks {
namespace {

using ForceMoment = Zyn::ZynSmartPointer<Zyn::EOM::IEOMDynamicForceMomentLoadInterface>;
using Motion = Zyn::ZynSmartPointer<Zyn::EOM::IEOMEnforcedMotionLoadInterface>;
using Dependence = Zyn::ZynSmartPointer<Zyn::EOM::IEOMDynamicLoadFrequencyDependenceInterface>;

// A component's curve is drawn at its full size.
constexpr double CurveScale = 1.0;
// The six components of a force/moment are numbered from 1 on, in the order the load lists them.
constexpr std::uint64_t FirstComponentCode = 1;

// The curve of a dependence: one point per frequency of its table, each with its value.
Zyn::ZynSequence<FrequencyValuePair> curveOf(const Dependence& dependence) {
    Zyn::ZynSequence<FrequencyValuePair> curve;
    DynamicComponentTable table;
    if (!dependence || !(dependence->getTable() >>= table)) {
        return curve;
    }
    for (const auto& point : table.points) {
        curve.push_back({point.x, point.y});
    }
    return curve;
}

LoadPeakComponentData componentOf(bool dependent, const Dependence& dependence) {
    return {dependent, curveOf(dependence), CurveScale};
}

LoadPeakEventData recordOf(const Event& event, const Load& load) {
    LoadPeakEventData record;
    record.name = event->getName();
    record.fullName = load->getName();
    return record;
}

// The code of a component, or nothing for a code that names none.
std::optional<host::LoadComponent> componentOfCode(std::uint64_t code) {
    const std::uint64_t index = code - FirstComponentCode;
    if (code < FirstComponentCode || index >= std::size(host::LoadComponents)) {
        return std::nullopt;
    }
    return host::LoadComponents[index];
}

// Where an object stands in the model's order of objects, as the model's ordered maps place it.
std::uint64_t orderOf(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object) {
    return object.target()->getInstanceID();
}

}  // namespace

DynamicLoads dynamicLoadsOf(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface>& settings) {
    DynamicLoads loads;
    const auto step = settings ? softCast<Zyn::EOM::IEOMFrequencyResponseScenarioInterface>(
                                     softCast<Zyn::EOM::IEOMObjectInterface>(settings)->getOwner())
                               : Zyn::ZynSmartPointer<Zyn::EOM::IEOMFrequencyResponseScenarioInterface>();
    if (!step) {
        return loads;
    }
    // The step switches its loads on in its first event, or in itself while it has none.
    const auto events = step->getEvents();
    const auto holder = events.empty() ? softCast<Zyn::EOM::IEOMScenarioInterface>(step) : events[0];
    Zyn::EOM::IEOMObjectSequence loadEvents;
    Zyn::EOM::IEOMObjectSequence used;
    holder->getLoadActivations(loadEvents, used);
    for (std::size_t i = 0; i < loadEvents.size() && i < used.size(); ++i) {
        const auto event = softCast<Zyn::EOM::IEOMModelLoadEventInterface>(loadEvents[i]);
        const auto& load = used[i];
        if (!event || !load) {
            continue;
        }
        const icu::UnicodeString kind = load->getTypeName();
        if (kind == host::objectclass::DynamicForceMoment || kind == host::objectclass::EnforcedMotion) {
            loads.push_back({orderOf(loadEvents[i]), event, load});
        }
    }
    // A step switches its loads on in the order they were made, as a rule: then they are only
    // checked, not sorted. The first activation of an event is the one kept.
    const auto before = [](const DynamicLoad& a, const DynamicLoad& b) { return a.order < b.order; };
    if (!std::is_sorted(loads.begin(), loads.end(), before)) {
        std::stable_sort(loads.begin(), loads.end(), before);
    }
    const auto same = [](const DynamicLoad& a, const DynamicLoad& b) { return a.order == b.order; };
    loads.erase(std::unique(loads.begin(), loads.end(), same), loads.end());
    return loads;
}

const DynamicLoad* findLoad(const DynamicLoads& loads,
                            const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& event) {
    if (event.isNull()) {
        return nullptr;
    }
    const std::uint64_t order = orderOf(event);
    const auto found =
        std::lower_bound(loads.begin(), loads.end(), order,
                         [](const DynamicLoad& load, std::uint64_t key) { return load.order < key; });
    return found != loads.end() && found->order == order ? &*found : nullptr;
}

std::optional<LoadPeakEventData> candidateOf(const Event& event, const Load& load) {
    if (const auto forceMoment = softCast<Zyn::EOM::IEOMDynamicForceMomentLoadInterface>(load)) {
        LoadPeakEventData record = recordOf(event, load);
        std::uint64_t code = FirstComponentCode;
        for (const host::LoadComponent component : host::LoadComponents) {
            if (forceMoment->hasFrequencyDependence(component)) {
                record.componentCodes.push_back(code);
                record.components.push_back(
                    componentOf(true, forceMoment->getFrequencyDependence(component)));
            }
            ++code;
        }
        return record;
    }
    if (const auto motion = softCast<Zyn::EOM::IEOMEnforcedMotionLoadInterface>(load)) {
        LoadPeakEventData record = recordOf(event, load);
        Zyn::ZynSequence<std::int32_t> codes;
        Zyn::ZynSequence<Dependence> dependences;
        motion->getFrequencyDependences(codes, dependences);
        for (std::size_t j = 0; j < codes.size() && j < dependences.size(); ++j) {
            record.componentCodes.push_back(static_cast<std::uint64_t>(codes[j]));
            record.components.push_back(componentOf(true, dependences[j]));
        }
        return record;
    }
    return std::nullopt;
}

std::optional<LoadPeakEventData> chosenOf(const Event& event, const Load& load, const Codes& codes) {
    if (const auto forceMoment = softCast<Zyn::EOM::IEOMDynamicForceMomentLoadInterface>(load)) {
        LoadPeakEventData record = recordOf(event, load);
        record.componentCodes = codes;
        for (const std::uint64_t code : codes) {
            const auto component = componentOfCode(code);
            const Dependence dependence =
                component ? forceMoment->getFrequencyDependence(*component) : Dependence();
            if (dependence) {
                record.components.push_back(
                    componentOf(forceMoment->hasFrequencyDependence(*component), dependence));
            }
        }
        return record;
    }
    if (const auto motion = softCast<Zyn::EOM::IEOMEnforcedMotionLoadInterface>(load)) {
        LoadPeakEventData record = recordOf(event, load);
        record.componentCodes = codes;
        Zyn::ZynSequence<std::int32_t> motionCodes;
        Zyn::ZynSequence<Dependence> dependences;
        motion->getFrequencyDependences(motionCodes, dependences);
        // A chosen code that the motion lists with a dependence brings that curve, as it did when
        // it was offered; the motion's own codes are the only ones it answers to.
        for (const std::uint64_t code : codes) {
            for (std::size_t j = 0; j < motionCodes.size() && j < dependences.size(); ++j) {
                if (static_cast<std::uint64_t>(motionCodes[j]) == code) {
                    record.components.push_back(componentOf(true, dependences[j]));
                    break;
                }
            }
        }
        return record;
    }
    return std::nullopt;
}

}  // namespace drovek::vorla::plugin::modeling::loadpeaks
