/*
 * Gathers a deck's load and constraint cards into ordered maps and turns each entry into host
 * objects. makeLoadsAndConstraints drives it: gridLoads sums the load cards by set and grid,
 * heldGrids collects grids by set and degrees of freedom, and an entry becomes an event only if
 * nodesOfGrids finds nodes for it in the made parts. A load passes from a definition set to its
 * applications and then to the event that holds them; a constraint takes the matching path through
 * a fixed constraint. An empty pointer from a step makes the driver leave that entry out and go on
 * with the next.
 */
#include "host/solver/deckloads.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/modelingidhelper.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/constraints.h"
#include "host/api/loads/loaddefinitions.h"
#include "host/api/loads/loadevents.h"
#include "host/api/loads/regions.h"
#include "host/api/units/unitcodes.h"

namespace host::deck {

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using Entities = drovek::vorla::appfw::IEntities;
using Point = Zyn::ZynDouble3DPoint;

// Fields of the cards, after the name: a load's set and grid; SPC1's set, degrees of freedom and
// first grid; SPC's set and its (grid, degrees of freedom, displacement) triples; a combination's
// set.
constexpr std::size_t SetField = 0;
constexpr std::size_t LoadGridField = 1;
constexpr std::size_t Spc1DofField = 1;
constexpr std::size_t Spc1FirstGrid = 2;
// The first triple fills fields 1 to 3 and the second fields 4 to 6, so triple t starts at 1 + 3t.
constexpr std::size_t SpcFirstTriple = 1;
constexpr std::size_t SpcTripleSize = 3;
constexpr std::size_t SpcTriples = 2;
// A LOAD combination's scale, then its (scale, set) pairs.
constexpr std::size_t CombinationScaleField = 1;
constexpr std::size_t FirstCombinedField = 2;
constexpr std::size_t CombinedFieldPair = 2;
// Degrees of freedom written as digits: all six, and the three translations.
constexpr std::int64_t AllDofs = 123456;
constexpr std::int64_t Translations = 123;
constexpr std::int32_t NoFlags = 0;
constexpr std::int32_t NewEventCode = 0;
// A constraint event's fixed constraint is named after it, as the constraint tool names it.
constexpr const char16_t* DefinitionSuffix = u"_definition";

using LoadKey = std::pair<std::int64_t, std::int64_t>;        // set, grid
using ConstraintKey = std::pair<std::int64_t, std::int64_t>;  // set, degrees of freedom

Zyn::EOM::IEOMRegionSequence regionsOf(const EntityReferenceSequence& nodes) {
    Zyn::EOM::IEOMRegionSequence regions;
    for (const auto& region : PluginHelper::getEomRegionByRefs(nodes, {})) {
        regions.push_back(as<Zyn::EOM::IEOMRegionInterface>(region));
    }
    return regions;
}

// Summed force and moment components of one load set at one grid, in the model's units.
struct GridLoad {
    Point force;
    Point moment;
};

// The key's set is the one a share lands in, not always the card's own. With a LOAD 10 of scale 2
// that lists set 1 at 1.5, a FORCE of set 1 at grid 6 adds to (1, 6) with factor 1 and to (10, 6)
// with factor 3. Cards that meet at one key add up.
std::map<LoadKey, GridLoad> gridLoads(const BulkData& data, const DeckScales& scales,
                                      const std::vector<std::string>& leftOut) {
    const LoadCombinations combinations(data, leftOut);
    std::map<LoadKey, GridLoad> loads;
    for (const auto kind : {CardKind::Force, CardKind::Moment}) {
        if (isLeftOut(leftOut, kind)) {
            continue;
        }
        const auto cards = data.cardsOf(kind);
        // One vector comes back for each card, in the same order, so vectors[i] belongs to
        // cards[i] below.
        const auto vectors = basicLoadVectors(data, cards);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            for (const auto& share : combinations.sharesOf(cards[i]->integer(SetField))) {
                // Looking the key up creates it, so forces that cancel out still leave an entry,
                // and an event with zero components can follow.
                auto& load = loads[{share.set, cards[i]->integer(LoadGridField)}];
                if (kind == CardKind::Force) {
                    load.force = load.force + vectors[i] * (scales.force * share.factor);
                } else {
                    // The vectors are still in the file's units; the model's scale and the share's
                    // factor are applied in this one step.
                    load.moment = load.moment + vectors[i] * (scales.moment * share.factor);
                }
            }
        }
    }
    return loads;
}

// A force/moment definition set with one definition of the load's components.
EntityPointer definitionSetOf(const GridLoad& load, const icu::UnicodeString& name) {
    // Empty when the definition is not to be had as a force/moment load; the caller then makes no
    // event for the entry.
    const auto made = makeDefinitionSet(name, LoadKind::ForceMoment, objectclass::ForceMoment);
    const auto definition = as<Zyn::EOM::IEOMForceMomentLoadInterface>(made.definition);
    if (!definition) {
        return {};
    }
    // The order must match LoadComponents, because one index reads both arrays.
    const std::array<double, 6> values{load.force.x,  load.force.y,  load.force.z,
                                       load.moment.x, load.moment.y, load.moment.z};
    for (std::size_t c = 0; c < values.size(); ++c) {
        // Indices 0 to 2 are forces and 3 to 5 moments, and each half is stored with its own unit.
        const bool isForce = c < values.size() / 2;
        definition->setComponent(
            LoadComponents[c],
            modeling::SettedFloatValueWraper(true, values[c], isForce ? UnitCode::Force : UnitCode::Moment));
    }
    return made.set;
}

}  // namespace

icu::UnicodeString nameFor(const icu::UnicodeString& fileName, const std::string& what) {
    auto name = fileName;
    name += icu::UnicodeString::fromUTF8(" " + what);
    return name;
}

// The index is turned round: it is keyed by the listed set and holds the combinations that list
// it, so a card can ask where it counts. LOAD 10 with scale 2 and the pair (1.5, set 1) stores
// {10, 3.0} under key 1. A set listed twice gets two shares, which both add.
LoadCombinations::LoadCombinations(const BulkData& data, const std::vector<std::string>& leftOut) {
    if (isLeftOut(leftOut, CardKind::Load)) {
        return;
    }
    for (const Card* card : data.cardsOf(CardKind::Load)) {
        const double scale = card->real(CombinationScaleField);
        // Pairs start at fields 2, 4, 6 and so on. Testing f + 1 keeps a last scale without a set
        // after it from being read as a pair.
        for (std::size_t f = FirstCombinedField; f + 1 < card->fields.size(); f += CombinedFieldPair) {
            const double factor = scale * card->real(f);
            // Dropping a zero factor here also keeps gridLoads from creating an entry for the
            // combination that would hold nothing but zeros.
            if (!card->isBlank(f + 1) && factor != 0.0) {
                combined_[card->integer(f + 1)].push_back({card->integer(SetField), factor});
            }
        }
    }
}

// Looks one level deep. If LOAD 20 lists set 10 and set 10 is itself a combination of set 1, a
// card of set 1 gets a share in 10 but none in 20.
std::vector<SetShare> LoadCombinations::sharesOf(std::int64_t set) const {
    std::vector<SetShare> shares{{set, 1.0}};
    if (const auto found = combined_.find(set); found != combined_.end()) {
        shares.insert(shares.end(), found->second.begin(), found->second.end());
    }
    return shares;
}

// The set entity comes first because the definition is created through it. A failure at either
// step returns an empty DefinitionSet, so callers can test its members instead of asking for a
// reason.
DefinitionSet makeDefinitionSet(const icu::UnicodeString& name, LoadKind kind, const char16_t* className) {
    const auto factory = ServiceHelper::getEntityFactory();
    DefinitionSet made;
    made.set = factory->createEntity(name, entitytype::LoadDefinitionSet, NoFlags, {});
    const auto set = as<Zyn::EOM::IEOMLoadDefinitionSetInterface>(made.set);
    if (!set) {
        return {};
    }
    set->setLoadKind(static_cast<std::int32_t>(kind));
    made.definition = set->createDefinition(className, name);
    if (!made.definition) {
        return {};
    }
    // The definition is made as a plain object by its set, so it is given an entity in a separate
    // step.
    made.definitionEntity = factory->createEntityForObject(made.definition, entitytype::LoadDefinition);
    // The set holds a single definition, at index 0.
    set->setActiveIndex(0);
    return made;
}

// Each instance gets a link entity that joins it to the definition set and carries the regions of
// that instance. The links are collected first because the event takes the whole list when it is
// created.
EntityPointer makeLoadEvent(const EntityPointer& setEntity, const icu::UnicodeString& name,
                            const GridNodes& regions, bool overSurface) {
    const auto factory = ServiceHelper::getEntityFactory();
    Zyn::EOM::IEOMLoadEventSequence applications;
    for (const auto& [instance, references] : regions) {
        const auto apply = as<Zyn::EOM::IEOMApplyAppRegLoadInterface>(
            factory->createLinkEntity(entitytype::ApplyLoad, NoFlags, instance, setEntity));
        // An instance whose link cannot be made is passed over; the event still covers the others.
        if (!apply) {
            continue;
        }
        const auto applied = regionsOf(references);
        // Without overSurface the loop runs over an empty sequence, so the regions keep the
        // setting they came with.
        for (const auto& region : overSurface ? applied : Zyn::EOM::IEOMRegionSequence()) {
            if (const auto area = as<Zyn::EOM::IEOMApplicationRegionInterface>(region)) {
                area->setBooleanSetting(true);
            }
        }
        apply->setRegions(applied);
        applications.push_back(as<Zyn::EOM::IEOMLoadEventInterface>(apply));
    }
    const auto manager = as<modeling::IModelLoadEventEntityManagerInterface>(
        factory->getEntityManager(entitytype::ModelLoadEvent));
    // Without a manager this is a null pointer of the type createModelLoadEvent gives, and the
    // caller sees an empty event.
    const auto entity =
        manager ? manager->createModelLoadEvent(
                      NewEventCode, name, as<Zyn::EOM::IEOMObjectInterface>(setEntity), applications, {})
                : Zyn::ZynSmartPointer<modeling::IBaseEntityInterface>();
    return as<drovek::vorla::appfw::IEntityInterface>(entity);
}

namespace {

// The grids each set holds, by the degrees of freedom it holds them in; SPC entries that enforce a
// displacement are not constraints of this kind and are left out.
std::map<ConstraintKey, std::set<std::int64_t>> heldGrids(const BulkData& data,
                                                          const std::vector<std::string>& leftOut) {
    // The inner std::set takes a grid once even if SPC1 and SPC cards both name it with the same
    // degrees of freedom. Grids of one constraint set with different degrees of freedom go under
    // separate keys, and so into separate events.
    std::map<ConstraintKey, std::set<std::int64_t>> held;
    if (!isLeftOut(leftOut, CardKind::Spc1)) {
        for (const Card* card : data.cardsOf(CardKind::Spc1)) {
            auto& grids = held[{card->integer(SetField), card->integer(Spc1DofField)}];
            for (std::size_t f = Spc1FirstGrid; f < card->fields.size(); ++f) {
                if (!card->isBlank(f)) {
                    grids.insert(card->integer(f));
                }
            }
        }
    }
    if (!isLeftOut(leftOut, CardKind::Spc)) {
        for (const Card* card : data.cardsOf(CardKind::Spc)) {
            for (std::size_t t = 0; t < SpcTriples; ++t) {
                const std::size_t at = SpcFirstTriple + t * SpcTripleSize;
                // A blank grid marks an unused triple. The two triples are judged one by one, so a
                // card can give a held grid in one and an enforced displacement in the other.
                if (!card->isBlank(at) && card->real(at + 2) == 0.0) {
                    held[{card->integer(SetField), card->integer(at + 1)}].insert(card->integer(at));
                }
            }
        }
    }
    return held;
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMFixedConstraintInterface> fixedConstraintOf(
    std::int64_t dofs, const icu::UnicodeString& name) {
    const auto entity =
        ServiceHelper::getEntityFactory()->createEntity(entitytype::FixedConstraint, name, {}, false);
    auto fixed = as<Zyn::EOM::IEOMFixedConstraintInterface>(entity);
    if (!fixed) {
        return {};
    }
    // An id of 0 means none was given out, and the constraint then keeps the attribute id it has.
    if (const auto id = ModelingIDHelper::getNextGlobalAttributeID(as<Zyn::EOM::IEOMObjectInterface>(fixed));
        id != 0) {
        fixed->setAttributeId(static_cast<std::uint32_t>(id));
    }
    // The digits are compared as one number: 123456 is clamped, 123 is pinned, and any other code,
    // such as 12 or 321, is general. The exact digits are stored below in all three cases.
    if (dofs == AllDofs) {
        fixed->setClamped();
    } else if (dofs == Translations) {
        fixed->setPinned();
    } else {
        fixed->setGeneral();
    }
    fixed->setDofCode(static_cast<std::int32_t>(dofs));
    return fixed;
}

EntityPointer makeConstraintEvent(std::int64_t dofs, const icu::UnicodeString& name, const GridNodes& nodes) {
    const auto factory = ServiceHelper::getEntityFactory();
    const auto fixed = fixedConstraintOf(dofs, name + DefinitionSuffix);
    const auto manager = as<modeling::IModelConstraintEventEntityManagerInterface>(
        factory->getEntityManager(entitytype::ModelConstraintEvent));
    // The event is created only when both the fixed constraint and the manager exist; otherwise
    // the check below returns empty.
    auto entity = fixed && manager ? manager->createModelConstraintEvent(name, fixed) : EntityPointer();
    const auto event = as<Zyn::EOM::IEOMModelConstraintEventInterface>(entity);
    if (!event) {
        return {};
    }
    // createLinkEntity joins entities, so the entity of the constraint object is looked up for it.
    const auto fixedEntity = factory->getEntityForObject(as<Zyn::EOM::IEOMObjectInterface>(fixed));
    Zyn::EOM::IEOMBoundaryEventSequence applications;
    for (const auto& [instance, references] : nodes) {
        const auto apply = as<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(
            factory->createLinkEntity(entitytype::FCApply, NoFlags, instance, fixedEntity));
        if (apply) {
            apply->setConstraint(fixed);
            apply->setApplicationRegions(regionsOf(references));
            applications.push_back(as<Zyn::EOM::IEOMBoundaryEventInterface>(apply));
        }
    }
    // The applications were given regions, so the event is switched to that way of applying before
    // it receives them.
    event->switchToRegionApplication();
    event->setAppliedConstraints(applications);
    return entity;
}

}  // namespace

// Fills only the loads and constraints of DeckEvents; its other lists are left empty here.
DeckEvents makeLoadsAndConstraints(const BulkData& data, const DeckScales& scales,
                                   const icu::UnicodeString& fileName,
                                   const std::vector<std::string>& leftOut,
                                   const std::vector<MadePart>& parts) {
    DeckEvents made;
    const auto loads = gridLoads(data, scales, leftOut);
    for (const auto& [key, load] : loads) {
        // The key's second number is the grid, so at most this one grid is looked for. No nodes
        // means that no made part has it.
        const auto nodes = nodesOfGrids(parts, {key.second});
        if (nodes.empty()) {
            continue;
        }
        // The label counts all keys of the set, including those passed over for want of nodes. A
        // set with grids 6 and 7 gives "load 1 grid 6" even if grid 7 is in no part.
        const auto name = nameFor(fileName, labelOf(loads, key, "load", "grid"));
        const auto setEntity = definitionSetOf(load, name);
        if (const auto event = setEntity ? makeLoadEvent(setEntity, name, nodes) : EntityPointer()) {
            // Several events can carry the same set id, one for each grid. The map's order keeps
            // them sorted by set.
            made.loads.emplace_back(key.first, event);
        }
    }
    const auto held = heldGrids(data, leftOut);
    for (const auto& [key, grids] : held) {
        const auto nodes = nodesOfGrids(parts, grids);
        if (nodes.empty()) {
            continue;
        }
        // A set that holds some grids in 123 and others in 3 gives "constraint 1 dofs 3" and
        // "constraint 1 dofs 123", in that order.
        const auto name = nameFor(fileName, labelOf(held, key, "constraint", "dofs"));
        if (const auto event = makeConstraintEvent(key.second, name, nodes)) {
            made.constraints.emplace_back(key.first, event);
        }
    }
    return made;
}

}  // namespace host::deck
