/*
 * Makes materials and shell sections from a deck's cards and ties them to the elements of the
 * parts made from the same deck. Making comes first and yields maps from card id to entity;
 * assigning then walks each part's elements, groups their ids by property card and looks up
 * section and material in those maps. Deck ids serve only for lookup, while the assignments use
 * the ids of the model's mesh. The file also finds the node that a deck grid became, which other
 * importers of loads and masses can use.
 */
#include "host/solver/deckattributes.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/modelingidhelper.h"
#include "host/api/keys/assignment.h"
#include "host/api/properties/attributeassigning.h"
#include "host/api/properties/properties.h"
#include "host/api/units/unitcodes.h"
#include "host/mesh/meshentities.h"

namespace host::deck {

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

// Fields of a MAT1 card after its id, and of a PSHELL card after its id.
constexpr std::size_t Id = 0;
constexpr std::size_t Modulus = 1;
constexpr std::size_t ShearModulus = 2;
constexpr std::size_t Poisson = 3;
constexpr std::size_t Density = 4;
constexpr std::size_t StructuralDamping = 7;
// This index belongs to a PSHELL card; on a MAT1 the same index is the shear modulus, so the
// card's kind must be known before reading it.
constexpr std::size_t Thickness = 2;
// The material a property card names (a PSHELL its membrane material).
constexpr std::size_t PropertyMaterial = 1;

// The property cards whose second field names their material: all but those of springs and
// bushes.
bool namesMaterial(CardKind kind) {
    // Spring and bush property cards hold something else in that field, and reading it as a
    // material id could match an unrelated material.
    return isPropertyCard(kind) && kind != CardKind::PElas && kind != CardKind::PBush;
}

// The model object of the entity made for card `id`, as the kind an assignment takes; empty when
// none was made.
template <typename Kind>
Zyn::ZynSmartPointer<Kind> persistentOf(const std::map<std::int64_t, EntityPointer>& made, std::int64_t id) {
    // An id with no entity gives an empty pointer, and so does an entity whose persistent object
    // is not of the wanted kind. Callers test the result and skip the assignment.
    const auto found = made.find(id);
    const auto object = found == made.end() ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>()
                                            : as<Zyn::EOM::IEOMObjectInterface>(found->second);
    Zyn::ZynSmartPointer<Kind> kind;
    if (object) {
        kind.narrowFrom(object->getPersistentObject().target(), false);
    }
    return kind;
}

// Keeps a blank field apart from a written zero: a blank gives no value, while 0.0 is a value and
// gets set.
std::optional<double> valueOf(const Card& card, std::size_t index) {
    return card.isBlank(index) ? std::nullopt : std::optional<double>(card.real(index));
}

// A new entity of `typeKey` named `name`, with the model's next attribute id given through
// `giveId`, appended to `made`; empty when the host makes none.
template <typename Typed, typename Object>
Zyn::ZynSmartPointer<Typed> newAttribute(const char16_t* typeKey, const icu::UnicodeString& name,
                                         void (Object::*giveId)(std::uint32_t),
                                         drovek::vorla::appfw::IEntities& made) {
    // The one entity is seen through two interfaces, one for its values and one for its id. Both
    // must be there before it is given an id and listed.
    const auto entity = newEntity(typeKey, name);
    auto typed = as<Typed>(entity);
    const auto object = as<Object>(entity);
    if (!typed || !object) {
        return {};
    }
    // An id of 0 is not passed on; the entity is then still listed, without an id given here.
    if (const auto id = ModelingIDHelper::getNextGlobalAttributeID(as<Zyn::EOM::IEOMObjectInterface>(entity));
        id != 0) {
        ((*object).*giveId)(static_cast<std::uint32_t>(id));
    }
    made.push_back(entity);
    return typed;
}

void fillMaterial(modeling::ILineIsoMaterialEntityInterface& material, const Card& card,
                  const DeckScales& scales) {
    // Two of modulus, shear modulus and ratio give the third: E = 2 G (1 + nu).
    auto modulus = valueOf(card, Modulus);
    auto poisson = valueOf(card, Poisson);
    const auto shear = valueOf(card, ShearModulus);
    // With G = 80000 and a ratio of 0.25, the modulus becomes 2 * 80000 * 1.25 = 200000. When the
    // card gives all three values, modulus and ratio are taken as written.
    if (!modulus && shear && poisson) {
        modulus = 2.0 * *shear * (1.0 + *poisson);
    } else if (!poisson && shear && modulus && *shear != 0.0) {
        // The reverse case: E = 200000 and G = 80000 give 200000 / 160000 - 1 = 0.25. A zero shear
        // modulus is excluded beforehand because it is the divisor.
        poisson = *modulus / (2.0 * *shear) - 1.0;
    }
    // A value that is neither on the card nor derived is not set at all, so the material keeps
    // what it had when created.
    const auto set = [&](modeling::MaterialFamily family, std::optional<double> value, double scale,
                         std::uint16_t unit) {
        if (value) {
            material.setValue(family, 0, 0, {*value * scale, unit});
        }
    };
    set(modeling::MaterialFamily::Elasticity, modulus, scales.stress, UnitCode::Stress);
    set(modeling::MaterialFamily::Poisson, poisson, 1.0, UnitCode::None);
    set(modeling::MaterialFamily::Density, valueOf(card, Density), scales.density, UnitCode::Density);
    set(modeling::MaterialFamily::Damping, valueOf(card, StructuralDamping), 1.0, UnitCode::None);
}

void fillShellSection(modeling::IShellSectionPropertyEntityInterface& section, const Card& card,
                      const DeckScales& scales) {
    if (const auto thickness = valueOf(card, Thickness)) {
        (void)section.setThickness({*thickness * scales.length, UnitCode::Length});
    }
}

}  // namespace

EntityPointer newEntity(const char16_t* typeKey, const icu::UnicodeString& name) {
    const auto factory = ServiceHelper::getEntityFactory();
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityManagerInterface> manager;
    if (factory) {
        manager = factory->getEntityManager(icu::UnicodeString(typeKey));
    }
    return manager ? manager->createEntity(name, {}) : EntityPointer();
}

icu::UnicodeString nameFor(const icu::UnicodeString& fileName, const char* what, const Card& card) {
    auto name = fileName;
    name += icu::UnicodeString::fromUTF8(std::string(" ") + what + " " + std::to_string(card.integer(Id)));
    return name;
}

bool isLeftOut(const std::vector<std::string>& leftOut, CardKind kind) {
    return std::find(leftOut.begin(), leftOut.end(), nameOf(kind)) != leftOut.end();
}

DeckAttributes makeAttributes(const BulkData& data, const DeckScales& scales,
                              const icu::UnicodeString& fileName, const std::vector<std::string>& leftOut,
                              drovek::vorla::appfw::IEntities& made) {
    DeckAttributes attributes;
    for (const auto& card : data.cards) {
        if (isLeftOut(leftOut, card.kind)) {
            continue;
        }
        if (card.kind == CardKind::Mat1) {
            if (const auto material = newAttribute<modeling::ILineIsoMaterialEntityInterface>(
                    entitytype::LineIsoMaterial, nameFor(fileName, "material", card),
                    &Zyn::EOM::IEOMMaterialInterface::setMaterialId, made)) {
                fillMaterial(*material, card, scales);
                // `newAttribute` appends the entity just before it returns a filled pointer, so
                // the last entry of `made` is this card's. For a repeated id, `emplace` keeps the
                // first entity in the map.
                attributes.materials.emplace(card.integer(Id), made[made.size() - 1]);
            }
        } else if (card.kind == CardKind::PShell) {
            if (const auto section = newAttribute<modeling::IShellSectionPropertyEntityInterface>(
                    entitytype::ShellSectionProperty, nameFor(fileName, "section", card),
                    &Zyn::EOM::IEOMShellSectionPropertyInterface::setGlobalAttributeId, made)) {
                fillShellSection(*section, card, scales);
                attributes.sections.emplace(card.integer(Id), made[made.size() - 1]);
            }
        }
    }
    return attributes;
}

namespace {

// Makes room in `byProperty` for the element ids of each property of the part, so that a list of a
// million ids is written once and never moves.
void reserveByProperty(const MadePart& part,
                       std::map<std::int64_t, Zyn::ZynSequence<std::uint64_t>>& byProperty) {
    std::map<std::int64_t, std::size_t> counts;
    // A property can come in several runs, so their lengths are summed first: runs of 100, 50 and
    // 30 elements for properties 1, 2 and 1 reserve 130 and 50.
    part.elementProperties.forEachRun(
        [&](std::int64_t property, std::size_t elements) { counts[property] += elements; });
    for (const auto& [property, count] : counts) {
        byProperty[property].reserve(count);
    }
}

}  // namespace

std::optional<NodeId> MadePart::nodeOfGrid(std::int64_t grid) const {
    // Once ids have moved, only the map decides. The mesh may use the grid's old number for a
    // different node, so a grid missing from the map must not be looked up there.
    if (!movedNodes.empty()) {
        const auto found = movedNodes.find(grid);
        return found == movedNodes.end() ? std::nullopt
                                         : std::optional<NodeId>(static_cast<NodeId>(found->second));
    }
    // The range is checked before the cast, since a number too large for a node id could otherwise
    // be narrowed to that of another node.
    if (!mesh || grid <= 0 || grid > std::numeric_limits<NodeId>::max() ||
        !mesh->nodeIndex(static_cast<NodeId>(grid))) {
        return std::nullopt;
    }
    return static_cast<NodeId>(grid);
}

GridNodes nodesOfGrids(const std::vector<MadePart>& parts, const std::set<std::int64_t>& grids) {
    // One slot per part, so the part's index finds its entry while the grids are sorted in. The
    // set yields each grid once and in ascending order.
    GridNodes out(parts.size());
    for (const auto grid : grids) {
        for (std::size_t p = 0; p < parts.size(); ++p) {
            if (const auto node = parts[p].nodeOfGrid(grid)) {
                out[p].first = parts[p].instance;
                out[p].second.push_back(nodeReference(parts[p].meshBodyId, *node));
                break;
            }
        }
    }
    // Dropping empty slots ends the match between index and part: if only the first and third of
    // three parts take nodes, two entries remain. Use the instance entity in the entry to tell the
    // part.
    std::erase_if(out, [](const auto& entry) { return entry.second.empty(); });
    return out;
}

void assignAttributes(const BulkData& data, const DeckAttributes& attributes,
                      const std::vector<MadePart>& parts) {
    std::map<std::int64_t, std::int64_t> materialOf;
    for (const auto& card : data.cards) {
        if (namesMaterial(card.kind)) {
            // Property ids are looked up across card kinds, and the first card with an id decides
            // its material.
            materialOf.emplace(card.integer(Id), card.integer(PropertyMaterial));
        }
    }
    for (const auto& part : parts) {
        std::map<std::int64_t, Zyn::ZynSequence<std::uint64_t>> byProperty;
        reserveByProperty(part, byProperty);
        // The index runs on across the runs, which follow mesh order: a run of 3 and then one of 2
        // cover elements 0 to 2 and 3 to 4.
        std::size_t element = 0;
        part.elementProperties.forEachRun([&](std::int64_t property, std::size_t elements) {
            auto& ids = byProperty[property];
            for (const auto end = element + elements; element < end; ++element) {
                ids.push_back(static_cast<std::uint64_t>(part.elementId(element)));
            }
        });
        for (const auto& [property, elements] : byProperty) {
            const MeshBodyIdMap targets{{part.meshBody, elements}};
            URAssignRecords records;
            // Solids, bars and the like have no entry among the sections, so this is empty for
            // them and only the material below is assigned.
            if (const auto section =
                    persistentOf<Zyn::EOM::ISectionPropertyInterface>(attributes.sections, property)) {
                AttributeAssigning::instance().assign(section, targets, records);
            }
            const auto material = materialOf.find(property);
            if (material == materialOf.end()) {
                continue;
            }
            if (const auto assigned =
                    persistentOf<Zyn::EOM::IMaterialInterface>(attributes.materials, material->second)) {
                AttributeAssigning::instance().assign(assigned, targets, records);
            }
        }
    }
}

}  // namespace host::deck
