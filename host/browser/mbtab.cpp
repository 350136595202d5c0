#include "host/api/browser/mbtab.h"

#include <unordered_set>

namespace host {

namespace {

struct TextHash {
    std::size_t operator()(const icu::UnicodeString& text) const {
        return static_cast<std::size_t>(text.hashCode());
    }
};

// Studies, scenarios and what hangs under them, and the damping of the frequency response.
const std::unordered_set<icu::UnicodeString, TextHash>& simulationTypes() {
    static const std::unordered_set<icu::UnicodeString, TextHash> types = {
        u"Simulation.Modeling.Study",
        u"Simulation.Modeling.StaticScenario",
        u"Simulation.Modeling.ModesScenario",
        u"Simulation.Modeling.DynamicScenario",
        u"Simulation.Modeling.SeqDynamicScenario",
        u"Simulation.Modeling.BucklingScenarios",
        u"Simulation.Modeling.SimulationStatus",
        u"Simulation.Modeling.ValidationContainer",
        u"Simulation.Modeling.ScenarioModelReps",
        u"Simulation.Modeling.ScenarioLoads",
        u"Simulation.Modeling.ScenarioConstraints",
        u"Simulation.Modeling.SimSettings",
        u"Simulation.Modeling.SeqScenarioSimSettings",
        u"Simulation.Modeling.DampingTable",
        u"Simulation.Modeling.GlobalStructuralDamping",
        u"Simulation.Modeling.Results",
    };
    return types;
}

}  // namespace

MBTab tabForType(const icu::UnicodeString& typeKey) {
    return simulationTypes().count(typeKey) != 0 ? MBTab::Simulation : MBTab::Model;
}

}  // namespace host
