#pragma once
// The loads and constraints a deck defines, made in the model the way the force/moment and
// displacement-constraint tools make theirs. The FORCE and MOMENT cards of one load set at one grid,
// with those of the sets a LOAD combination of it lists, scaled as it says, become one load event: a
// force/moment definition of their summed components, in the basic system and the model's units, applied to
// the grid's node in its part's instance. The SPC1 cards, and the SPC cards that enforce no displacement, of
// one constraint set that hold the same degrees of freedom become one constraint event: a fixed constraint of
// those degrees of freedom applied to their grids' nodes. Where a grid lies in several parts, the first part
// that has it takes it.

#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/api/loads/loadevents.h"
#include "host/api/model/entity.h"
#include "host/import/bulkdata.h"
#include "host/solver/deckattributes.h"
#include "host/solver/deckparts.h"

namespace host::deck {

// A gravity load made of a GRAV card, with the card's set, and its application to the whole model,
// which is what a scenario's event switches on.
struct DeckGravity {
    std::int64_t set = 0;
    EntityPointer load;
    EntityPointer application;
};

// The load and constraint events made, each with the set id of the cards it came of, each kind in
// the order of its set ids; the gravity loads, in deck order; and the enforced displacements of
// constraint sets, load events that a constraint set's selection switches on.
struct DeckEvents {
    std::vector<std::pair<std::int64_t, EntityPointer>> loads;
    std::vector<std::pair<std::int64_t, EntityPointer>> constraints;
    std::vector<DeckGravity> gravity;
    std::vector<std::pair<std::int64_t, EntityPointer>> enforcedConstraints;
    // The frequency-dependent loads and motions, each with the set of the RLOAD card it came of,
    // which a frequency response's dynamic load selection switches on.
    std::vector<std::pair<std::int64_t, EntityPointer>> dynamicLoads;
};

// A new load definition set of one kind, with its one definition of the class, both named `name`
// and given their entities; empty where the host cannot make both.
struct DefinitionSet {
    EntityPointer set;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> definition;
    EntityPointer definitionEntity;
};
DefinitionSet makeDefinitionSet(const icu::UnicodeString& name, LoadKind kind, const char16_t* className);

// The load event of a load definition set, with an application of the set to the regions of each
// instance, in the order given; `overSurface` where the load acts on the regions' surface as a
// whole, as a pressure does. Empty when the host makes none.
EntityPointer makeLoadEvent(const EntityPointer& setEntity, const icu::UnicodeString& name,
                            const GridNodes& regions, bool overSurface = false);

// "plate load 1": the file's name, a space and what the object is.
icu::UnicodeString nameFor(const icu::UnicodeString& fileName, const std::string& what);

// "load 1", or "load 1 grid 6" where more than one key of `all` has the set of `key`: keys are a
// set and a second number, which `second` names.
template <typename Key, typename Value>
std::string labelOf(const std::map<Key, Value>& all, const Key& key, const char* what, const char* second) {
    const auto sameSet = std::count_if(all.begin(), all.end(),
                                       [&](const auto& entry) { return entry.first.first == key.first; });
    auto label = std::string(what) + " " + std::to_string(key.first);
    if (sameSet > 1) {
        label += std::string(" ") + second + " " + std::to_string(key.second);
    }
    return label;
}

// A load card's share in a load set: the set, and the factor the card's values take there.
struct SetShare {
    std::int64_t set = 0;
    double factor = 1.0;
};
// The load sets the cards of each load set count in besides their own: each LOAD combination that
// lists the set, with the combination's scale times the set's own (a factor of 0 counts in none).
// A deselected LOAD count combines nothing.
class LoadCombinations {
  public:
    LoadCombinations() = default;  // combines nothing
    LoadCombinations(const BulkData& data, const std::vector<std::string>& leftOut);
    // The card's own set with factor 1, then the combinations, in deck order.
    std::vector<SetShare> sharesOf(std::int64_t set) const;

  private:
    std::unordered_map<std::int64_t, std::vector<SetShare>> combined_;
};

// Card names in `leftOut` (deselected by the client) are not made.
DeckEvents makeLoadsAndConstraints(const BulkData& data, const DeckScales& scales,
                                   const icu::UnicodeString& fileName,
                                   const std::vector<std::string>& leftOut,
                                   const std::vector<MadePart>& parts);

}  // namespace host::deck
