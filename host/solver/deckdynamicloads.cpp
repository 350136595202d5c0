/*
 * Turns RLOAD1 and RLOAD2 cards into load events that vary with frequency. makeDynamicLoads first
 * gathers the deck's tables, excitation entries, delays and phases into lookups by id, then walks
 * the cards in deck order. For a card it builds a curve from its tables, groups the grids excited
 * alike, and for a group makes a definition set with one table of complex points per component,
 * which is then applied to the group's nodes. Values stay in deck units until the points of a
 * table are written. Cards that cannot be read, or that name an excitation set with no entries,
 * are passed over without a report.
 */
#include "host/solver/deckdynamicloads.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "framework/bindings/dynamiccomponenttable.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/loaddefinitions.h"
#include "host/import/dynamicloads.h"

namespace host::deck {

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

// The set id is the first field of the DELAY, DPHASE, DAREA and SPCD cards indexed here.
constexpr std::size_t SetField = 0;
constexpr std::size_t ComponentCount = 6;
// Components are numbered from 1: 1 to 3 are translations and 4 to 6 rotations.
constexpr std::int32_t Translations = 3;
// Indexed by component number less one, so the order must stay x, y, z translations and then x, y,
// z rotations; LoadKeys keeps the same order.
constexpr std::array<const char*, ComponentCount> MotionKeys{definitionkey::DTX, definitionkey::DTY,
                                                             definitionkey::DTZ, definitionkey::DRX,
                                                             definitionkey::DRY, definitionkey::DRZ};
constexpr std::array<const char*, ComponentCount> LoadKeys{definitionkey::DFX, definitionkey::DFY,
                                                           definitionkey::DFZ, definitionkey::DMX,
                                                           definitionkey::DMY, definitionkey::DMZ};

// The motions as the enforced-motion definitions name them.
constexpr std::string_view MotionNames[] = {"", "displacement", "velocity", "acceleration"};

// What the model's units make of a value of the component in the deck's units.
double unitScale(Excitation excitation, std::int32_t component, const DeckScales& scales) {
    const bool translation = component <= Translations;
    // A rate is per unit of time, so it scales by the inverse of the time scale. With scales.time
    // 0.001 and scales.length 0.01, a translational velocity scales by 0.01 * 1000 = 10 and an
    // acceleration by 0.01 * 1000 * 1000 = 10000.
    const double perTime = 1.0 / scales.time;
    switch (excitation) {
        case Excitation::Load:
            return translation ? scales.force : scales.moment;
        case Excitation::Displacement:
            // Rotations are angles and have no length in them, so they pass unscaled here and take
            // just the time factors below.
            return translation ? scales.length : 1.0;
        case Excitation::Velocity:
            return (translation ? scales.length : 1.0) * perTime;
        case Excitation::Acceleration:
            return (translation ? scales.length : 1.0) * perTime * perTime;
    }
    return 1.0;
}

// One excited component of a grid: its scale, and the delay and phase it is excited with.
struct ExcitedComponent {
    std::int32_t component = 0;
    double scale = 0.0;
    double delay = 0.0;
    double phaseDegrees = 0.0;
    // Compares the doubles exactly. gridGroups relies on this, so grids whose scales differ in the
    // last bit end up in separate load events.
    friend bool operator==(const ExcitedComponent&, const ExcitedComponent&) = default;
};
// The excited components of a grid, in the order its entries name them.
using Components = std::vector<ExcitedComponent>;

// The delays or phases of a deck's DELAY or DPHASE sets, by set, grid and component.
using PointTerms = std::map<std::tuple<std::int64_t, std::int64_t, std::int32_t>, double>;

PointTerms pointTermsOf(const BulkData& data, CardKind kind, const std::vector<std::string>& leftOut) {
    PointTerms terms;
    // With the kind deselected the map stays empty, and termOf then gives 0 to components whose
    // card names a set of it.
    if (isLeftOut(leftOut, kind)) {
        return terms;
    }
    std::string fault;
    for (const Card* card : data.cardsOf(kind)) {
        if (const auto read = readPointTerms(*card, fault)) {
            for (const auto& term : *read) {
                // emplace keeps the value already there, so the first card to give a set, grid and
                // component wins over later repeats.
                terms.emplace(std::tuple(card->integer(SetField), term.grid, term.component), term.value);
            }
        }
    }
    return terms;
}

// The delay or phase one component of a grid is excited with: the card's own value, or the one
// the set it names gives that component (none where the set leaves it out).
double termOf(std::int64_t set, double own, const PointTerms& terms, std::int64_t grid,
              std::int32_t component) {
    // A set id of zero or less means that the card names no set and its own value holds for
    // whichever component is asked for.
    if (set <= 0) {
        return own;
    }
    const auto found = terms.find(std::tuple(set, grid, component));
    return found == terms.end() ? 0.0 : found->second;
}

// The excitation sets of the deck, entries in card order.
std::unordered_map<std::int64_t, std::vector<ExcitationEntry>> excitationSets(
    const BulkData& data, const std::vector<std::string>& leftOut) {
    std::unordered_map<std::int64_t, std::vector<ExcitationEntry>> sets;
    std::string fault;
    // DAREA and SPCD cards share one space of set ids. Within a set the DAREA entries come first
    // and the SPCD entries after them, each kind in card order, and this order decides the order
    // of the groups later on.
    for (const CardKind kind : {CardKind::DArea, CardKind::Spcd}) {
        if (isLeftOut(leftOut, kind)) {
            continue;
        }
        for (const Card* card : data.cardsOf(kind)) {
            if (auto entries = readExcitationEntries(*card, fault)) {
                auto& set = sets[card->integer(SetField)];
                set.insert(set.end(), entries->begin(), entries->end());
            }
        }
    }
    return sets;
}

// The grids of one card's excitation that share their components, scales, delays and phases, in
// the order of their first entries.
std::vector<std::pair<Components, std::set<std::int64_t>>> gridGroups(
    const DynamicLoad& load, const std::vector<ExcitationEntry>& entries, const PointTerms& delays,
    const PointTerms& phases) {
    // The map finds a grid's components quickly but sorts by grid id, so the order in which grids
    // first appear is kept beside it.
    std::map<std::int64_t, Components> byGrid;
    std::vector<std::int64_t> order;
    for (const auto& entry : entries) {
        auto [found, added] = byGrid.try_emplace(entry.grid);
        if (added) {
            order.push_back(entry.grid);
        }
        for (const std::int32_t component : entry.components) {
            auto same = std::find_if(found->second.begin(), found->second.end(),
                                     [&](const auto& held) { return held.component == component; });
            // A component named again for the same grid adds its scale to the one held: scales 2.0
            // and 0.5 for grid 6, component 3 give one component of scale 2.5. Delay and phase
            // need no merging, as they depend just on the card, the grid and the component and so
            // come out the same for a repeat.
            if (same == found->second.end()) {
                found->second.push_back(
                    {component, entry.scale,
                     termOf(load.delayCard, load.delay, delays, entry.grid, component),
                     termOf(load.phaseCard, load.phaseDegrees, phases, entry.grid, component)});
            } else {
                same->scale += entry.scale;
            }
        }
    }
    std::vector<std::pair<Components, std::set<std::int64_t>>> groups;
    for (const std::int64_t grid : order) {
        const auto& components = byGrid.at(grid);
        // Lists are compared in order, so a grid excited in components 1 then 3 does not join one
        // excited in 3 then 1, even with equal scales.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& held) { return held.first == components; });
        if (group == groups.end()) {
            groups.push_back({components, {grid}});
        } else {
            group->second.insert(grid);
        }
    }
    return groups;
}

// A card's tables and the frequencies they give points at.
struct Curve {
    // Points into the table map that makeDynamicLoads holds, so a curve must not outlive that map.
    // Null when the card's table id is not among the tables read.
    const FrequencyTable* first = nullptr;
    const FrequencyTable* second = nullptr;
    std::vector<double> frequencies;
};

Curve curveOf(const DynamicLoad& load, const std::unordered_map<std::int64_t, FrequencyTable>& tables) {
    const auto tableOf = [&](std::int64_t id) {
        const auto found = tables.find(id);
        return found == tables.end() ? nullptr : &found->second;
    };
    Curve curve{tableOf(load.firstTable), tableOf(load.secondTable), {}};
    // May come out empty, in which case makeDynamicLoads makes no event for the card.
    curve.frequencies = tableFrequencies(curve.first, curve.second);
    return curve;
}

// One component's dependence: the load at each frequency of the curve, and between them where its
// delay turns it faster, with the component's scale, delay and phase, in the model's units.
modeling::DynamicComponentTable tableOf(const DynamicLoad& load, const Curve& curve,
                                        const ExcitedComponent& component, double valueScale,
                                        double frequencyScale) {
    // Works on a copy, because the delay and phase here belong to one component while the card's
    // load is used again for the next.
    DynamicLoad excited = load;
    excited.delay = component.delay;
    excited.phaseDegrees = component.phaseDegrees;
    modeling::DynamicComponentTable table;
    table.flag = true;
    // The deck's checks refused a delay whose points the load cannot hold.
    const auto frequencies =
        excited.frequenciesOfPoints(curve.frequencies, curve.second).value_or(curve.frequencies);
    // The load is evaluated at the deck's own frequency, and units are applied to the results
    // alone: with scales.time 0.001 the frequency scale is 1000, so a point at 0.05 is stored at
    // 50.
    for (const double f : frequencies) {
        const auto value = excited.at(f, curve.first, curve.second) * (component.scale * valueScale);
        table.points.push_back({f * frequencyScale, value.real(), value.imag()});
    }
    return table;
}

// The command that the call passes back and its result are both discarded, so the caller carries
// on whether or not the property was taken.
void setProperty(const EntityPointer& entity, const char* key, const Zyn::ZynAny_22_3& value) {
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> dropped;
    (void)entity->setProperty(key, value, dropped);
}

// A definition set of the load's kind whose definition has the group's frequency dependences.
EntityPointer definitionSetOf(const DynamicLoad& load, const Curve& curve, const Components& components,
                              const DeckScales& scales, const icu::UnicodeString& name) {
    // Decides the kind of definition, the property keys and whether the motion is named; the steps
    // below must agree on it.
    const bool motion = load.excitation != Excitation::Load;
    const auto made = motion
                          ? makeDefinitionSet(name, LoadKind::EnforcedMotion, objectclass::EnforcedMotion)
                          : makeDefinitionSet(name, LoadKind::ForceMoment, objectclass::DynamicForceMoment);
    // An empty set tells makeDynamicLoads to make no event for this group.
    if (!made.definitionEntity) {
        return {};
    }
    if (motion) {
        // The excitation's numeric value picks the name, so MotionNames must follow the order of
        // the enumerators; its empty first slot is not meant for a motion.
        setProperty(made.definitionEntity, definitionkey::Motion,
                    Zyn::ZynAny_22_3(std::string(MotionNames[static_cast<std::size_t>(load.excitation)])));
    }
    const auto& keys = motion ? MotionKeys : LoadKeys;
    std::vector<std::int32_t> excited;
    for (const auto& component : components) {
        excited.push_back(component.component);
        const auto table =
            tableOf(load, curve, component, unitScale(load.excitation, component.component, scales),
                    1.0 / scales.time);
        // Component numbers must lie in 1 to 6, since the lookup is unchecked: component 5 takes
        // index 4, which is DRY for a motion and DMY for a load.
        setProperty(made.definitionEntity, keys[static_cast<std::size_t>(component.component - 1)],
                    Zyn::ZynAny_22_3(table));
    }
    // Runs for definitions that offer the enforced-motion interface, which keep the excited
    // components beside their tables.
    if (const auto enforced = as<Zyn::EOM::IEOMEnforcedMotionLoadInterface>(made.definition)) {
        enforced->setExcitedComponents(Zyn::EOM::IEOMEnforcedMotionLoadInterface::ComponentCodes::copyOf(
            excited.data(), excited.size()));
        // One source per excited component, matched by position: two components of set 7 give 7,
        // 7.
        Zyn::ZynSequence<std::int32_t> sources;
        for (std::size_t i = 0; i < excited.size(); ++i) {
            sources.push_back(static_cast<std::int32_t>(load.set));
        }
        enforced->setDependenceSources(sources);
    }
    return made.set;
}

}  // namespace

void makeDynamicLoads(const BulkData& data, const DeckScales& scales, const icu::UnicodeString& fileName,
                      const std::vector<std::string>& leftOut, const std::vector<MadePart>& parts,
                      DeckEvents& events) {
    std::unordered_map<std::int64_t, FrequencyTable> tables;
    std::string fault;
    // Tables are read whatever leftOut holds. For a repeated table id the first card that can be
    // read is kept.
    for (const Card* card : data.cardsOf(CardKind::TableD1)) {
        if (auto table = readFrequencyTable(*card, fault)) {
            tables.emplace(table->id, std::move(*table));
        }
    }
    const auto excitations = excitationSets(data, leftOut);
    const auto delays = pointTermsOf(data, CardKind::Delay, leftOut);
    const auto phases = pointTermsOf(data, CardKind::DPhase, leftOut);
    // Walks the whole deck instead of one kind after the other, so that RLOAD1 and RLOAD2 cards
    // keep their order relative to each other in the events.
    for (const auto& card : data.cards) {
        if ((card.kind != CardKind::RLoad1 && card.kind != CardKind::RLoad2) ||
            isLeftOut(leftOut, card.kind)) {
            continue;
        }
        const auto load = readDynamicLoad(card, fault);
        // A card that cannot be read and a set without entries both end up as end(), so one test
        // covers the two.
        const auto entries = load ? excitations.find(load->excitationSet) : excitations.end();
        if (entries == excitations.end()) {
            continue;
        }
        const Curve curve = curveOf(*load, tables);
        const auto groups = gridGroups(*load, entries->second, delays, phases);
        const char* what = load->excitation == Excitation::Load ? "dynamic load " : "enforced motion ";
        for (const auto& [components, grids] : groups) {
            const auto nodes = nodesOfGrids(parts, grids);
            // A group whose grids have no nodes in the made parts is skipped before anything is
            // created for it, so no unused definition set is left in the model.
            if (nodes.empty() || curve.frequencies.empty()) {
                continue;
            }
            auto label = what + std::to_string(load->set);
            // Skipped groups count here too, so a lone event can still carry a grid number. The
            // set of grids is sorted, so the number is the lowest: groups {9, 6} and {2} of set 3
            // are labelled "dynamic load 3 grid 6" and "dynamic load 3 grid 2".
            if (groups.size() > 1) {
                label += " grid " + std::to_string(*grids.begin());
            }
            const auto name = nameFor(fileName, label);
            const auto set = definitionSetOf(*load, curve, components, scales, name);
            if (const auto event = set ? makeLoadEvent(set, name, nodes) : EntityPointer()) {
                events.dynamicLoads.emplace_back(load->set, event);
            }
        }
    }
}

}  // namespace host::deck
