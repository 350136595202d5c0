/*
 * Gathers enforced displacements from SPCD and SPC cards into a map by set and grid, then makes a
 * load event for an entry whose grid has a node. Merging comes before any object is made, so cards
 * that give different components of one grid in one set share an event. Both kinds take the same
 * path and differ in the load combinations they are given and in the list that receives their
 * events. The map is ordered, so events come out by set and then grid, whatever the order of the
 * cards.
 */
#include "host/solver/deckdisplacements.h"

#include <array>
#include <map>
#include <optional>
#include <utility>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/loads.h"
#include "host/api/units/unitcodes.h"

namespace host::deck {

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

// Fields of SPC and SPCD after the name: the set, then (grid, components, displacement) triples.
constexpr std::size_t SetField = 0;
constexpr std::size_t FirstTriple = 1;
constexpr std::size_t TripleSize = 3;
constexpr std::size_t Triples = 2;
constexpr std::size_t ComponentCount = 6;
constexpr std::size_t Translations = 3;
constexpr std::int64_t DigitBase = 10;
// The enforced displacement's components, in the order of the degrees of freedom 1 to 6.
constexpr std::array<const char*, ComponentCount> ComponentKeys{definitionkey::TX, definitionkey::TY,
                                                                definitionkey::TZ, definitionkey::RX,
                                                                definitionkey::RY, definitionkey::RZ};

using GridKey = std::pair<std::int64_t, std::int64_t>;  // set, grid
using Components = std::array<std::optional<double>, ComponentCount>;

// The displacements of each set at each grid, in the model's units; SPC entries count only where
// they enforce a displacement, SPCD ones always.
std::map<GridKey, Components> displacements(const BulkData& data, CardKind kind, const DeckScales& scales,
                                            const LoadCombinations& combinations) {
    std::map<GridKey, Components> out;
    for (const Card* card : data.cardsOf(kind)) {
        for (std::size_t t = 0; t < Triples; ++t) {
            // The two triples start at fields 1 and 4; within one, the grid comes first, then the
            // components, then the displacement.
            const std::size_t at = FirstTriple + t * TripleSize;
            const double value = card->real(at + 2);
            // A zero on an SPC is a plain support and not a motion, so it is left out here. A zero
            // on an SPCD is kept, as it holds the grid in place. A blank grid means the triple is
            // unused.
            if (card->isBlank(at) || (kind == CardKind::Spc && value == 0.0)) {
                continue;
            }
            // One entry can count in several sets: its value is stored under the set of each
            // share, multiplied by that share's factor.
            for (const auto& share : combinations.sharesOf(card->integer(SetField))) {
                auto& components = out[{share.set, card->integer(at)}];
                // Takes the component digits from the right, so 123 sets 3, then 2, then 1. Digits
                // outside 1 to 6 are passed over.
                for (auto dofs = card->integer(at + 1); dofs > 0; dofs /= DigitBase) {
                    const auto dof = static_cast<std::size_t>(dofs % DigitBase);
                    if (dof >= 1 && dof <= ComponentCount) {
                        // Rotations are in radians and take no length scale. With a factor of 2
                        // and a length scale of 0.001, a value of 5 becomes 0.01 for component 1
                        // but 10 for component 4.
                        components[dof - 1] =
                            value * share.factor * (dof <= Translations ? scales.length : 1.0);
                    }
                }
            }
        }
    }
    return out;
}

EntityPointer displacementSetOf(const Components& components, const icu::UnicodeString& name) {
    const auto made = makeDefinitionSet(name, LoadKind::EnforcedMotion, objectclass::EnforcedDisplacement);
    if (!made.definitionEntity) {
        return {};
    }
    // All six components are written, those not given with their flag off, so that a free
    // component stays distinct from one held at zero.
    for (std::size_t c = 0; c < ComponentCount; ++c) {
        const auto unit = c < Translations ? UnitCode::Length : UnitCode::Angle;
        const modeling::SettedFloatValueWraper value(components[c].has_value(), components[c].value_or(0.0),
                                                     unit);
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> dropped;
        (void)made.definitionEntity->setProperty(ComponentKeys[c], Zyn::ZynAny_22_3(value), dropped);
    }
    return made.set;
}

// "plate displacement 1", or "plate displacement 1 grid 6" where the set enforces several grids.
void makeEvents(const std::map<GridKey, Components>& all, const char* what,
                const icu::UnicodeString& fileName, const std::vector<MadePart>& parts,
                std::vector<std::pair<std::int64_t, EntityPointer>>& made) {
    for (const auto& [key, components] : all) {
        // A grid that no part took has no node to move, so its entry makes neither a definition
        // set nor an event.
        const auto nodes = nodesOfGrids(parts, {key.second});
        if (nodes.empty()) {
            continue;
        }
        const auto name = nameFor(fileName, labelOf(all, key, what, "grid"));
        const auto set = displacementSetOf(components, name);
        // No event is attempted without a definition set. The set id is stored beside the event so
        // that it can later be found by its set.
        if (const auto event = set ? makeLoadEvent(set, name, nodes) : EntityPointer()) {
            made.emplace_back(key.first, event);
        }
    }
}

}  // namespace

void makeEnforcedDisplacements(const BulkData& data, const DeckScales& scales,
                               const icu::UnicodeString& fileName, const std::vector<std::string>& leftOut,
                               const std::vector<MadePart>& parts, DeckEvents& events) {
    if (!isLeftOut(leftOut, CardKind::Spcd)) {
        makeEvents(displacements(data, CardKind::Spcd, scales, LoadCombinations(data, leftOut)),
                   "displacement", fileName, parts, events.loads);
    }
    if (!isLeftOut(leftOut, CardKind::Spc)) {
        // A constraint set is no load set: LOAD combinations do not list it.
        makeEvents(displacements(data, CardKind::Spc, scales, LoadCombinations()), "constraint displacement",
                   fileName, parts, events.enforcedConstraints);
    }
}

}  // namespace host::deck
