/*
 * Decides which browser tab an entity type belongs to by looking its key up in one fixed set. A
 * type missing from the set falls to the model tab, so a new simulation type has to be listed
 * there to appear under simulation.
 */
#include "host/api/browser/mbtab.h"
#include "host/api/keys/damping.h"
#include "host/api/keys/scenarios.h"

#include <unordered_set>

namespace host {

namespace {

// Equal strings have equal hash codes, which the set's lookup depends on; a negative code simply
// wraps to a large unsigned value.
struct TextHash {
    std::size_t operator()(const icu::UnicodeString& text) const {
        return static_cast<std::size_t>(text.hashCode());
    }
};

// Studies, scenarios and what hangs under them, and the damping of the frequency response.
const std::unordered_set<icu::UnicodeString, TextHash>& simulationTypes() {
    // Built on the first call and then shared by later ones.
    static const std::unordered_set<icu::UnicodeString, TextHash> Types = {
        host::entitytype::Study,
        host::entitytype::StaticScenario,
        host::entitytype::ModesScenario,
        host::entitytype::DynamicScenario,
        host::entitytype::SeqDynamicScenario,
        host::entitytype::BucklingScenarios,
        host::entitytype::SimulationStatus,
        host::entitytype::ValidationContainer,
        host::entitytype::ScenarioModelReps,
        host::entitytype::ScenarioLoads,
        host::entitytype::ScenarioConstraints,
        host::entitytype::SimSettings,
        host::entitytype::SeqScenarioSimSettings,
        host::entitytype::DampingTable,
        host::entitytype::GlobalStructuralDamping,
        host::entitytype::Results,
    };
    return Types;
}

}  // namespace

MBTab tabForType(const icu::UnicodeString& typeKey) {
    return simulationTypes().count(typeKey) != 0 ? MBTab::Simulation : MBTab::Model;
}

}  // namespace host
