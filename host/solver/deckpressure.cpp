#include "host/solver/deckpressure.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/entity/modelingidhelper.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/loaddefinitions.h"
#include "host/api/units/unitcodes.h"
#include "host/mesh/meshentities.h"
#include "host/solver/deckloads.h"

namespace host::deck {

namespace {

// Fields of a PLOAD4 card, after its name: set, element, the four corner pressures, and the grids
// that name a solid's face.
constexpr std::size_t SetField = 0;
constexpr std::size_t ElementField = 1;
constexpr std::size_t FirstPressure = 2;
constexpr std::size_t CornerPressures = 4;
constexpr std::size_t FaceCornerField = 6;
constexpr std::size_t FaceOtherField = 7;
constexpr int ShellDimension = 2;
constexpr int SolidDimension = 3;
constexpr std::size_t FourSided = 4;
// Attribute ids are 32 bits wide in the model.
constexpr std::int64_t AttributeIdMask = 0xFFFFFFFF;

// A set and the pressure its cards apply.
using PressureKey = std::pair<std::int64_t, double>;

// Blank corner pressures are the first one's.
double pressureOf(const Card& card) {
    const double first = card.real(FirstPressure);
    double sum = first;
    for (std::size_t c = 1; c < CornerPressures; ++c) {
        sum += card.isBlank(FirstPressure + c) ? first : card.real(FirstPressure + c);
    }
    return sum / static_cast<double>(CornerPressures);
}

// Where a deck's element lies: its part and its index in the part's mesh.
struct ElementPlace {
    std::size_t part = 0;
    std::uint32_t index = 0;
};

std::unordered_map<std::int64_t, ElementPlace> placesOfElements(const std::vector<MadePart>& parts) {
    std::unordered_map<std::int64_t, ElementPlace> places;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        for (std::size_t e = 0; e < parts[p].elementCount(); ++e) {
            places.emplace(parts[p].cardElementId(e), ElementPlace{p, static_cast<std::uint32_t>(e)});
        }
    }
    return places;
}

std::optional<std::uint32_t> meshNodeOf(const MadePart& part, const Mesh& mesh, std::int64_t grid) {
    const auto node = part.nodeOfGrid(grid);
    return node ? mesh.nodeIndex(*node) : std::nullopt;
}

// The side of a solid element the card names: a four-sided face holds both its grids (diagonal
// corners); a three-sided one holds the corner grid and not the other, which for a tetrahedron is
// the corner off the face and for a pentahedron is blank.
std::optional<std::uint32_t> namedSide(const Card& card, const MadePart& part, const Mesh& mesh,
                                       std::uint32_t element) {
    const auto corner = meshNodeOf(part, mesh, card.integer(FaceCornerField));
    const auto other =
        card.isBlank(FaceOtherField) ? std::nullopt : meshNodeOf(part, mesh, card.integer(FaceOtherField));
    if (!corner) {
        return std::nullopt;
    }
    std::optional<std::uint32_t> threeSided;
    for (std::uint32_t side = 0; side < sideCountOf(mesh.shape(element)); ++side) {
        const auto nodes = mesh.sideNodes(element, side);
        const auto holds = [&](std::optional<std::uint32_t> node) {
            return node && std::find(nodes.begin(), nodes.end(), *node) != nodes.end();
        };
        if (!holds(corner)) {
            continue;
        }
        if (nodes.size() == FourSided && holds(other)) {
            return side;
        }
        if (nodes.size() < FourSided && !holds(other) && !threeSided) {
            threeSided = side;
        }
    }
    return threeSided;
}

// The reference the card loads: a shell element itself, or the named side of a solid.
std::optional<EntityReference> loadedReference(const Card& card, const MadePart& part,
                                               std::uint32_t element) {
    const auto mesh = part.meshBody ? part.meshBody->getMesh() : MeshPtr();
    if (!mesh) {
        return std::nullopt;
    }
    const int dimension = dimensionOf(mesh->shape(element));
    if (dimension == ShellDimension) {
        return elementReference(part.meshBodyId, mesh->elementId(element), ShellDimension);
    }
    if (dimension != SolidDimension) {
        return std::nullopt;
    }
    const auto side = namedSide(card, part, *mesh, element);
    return side ? std::optional(elementFaceReference(part.meshBodyId, mesh->elementId(element), *side))
                : std::nullopt;
}

// A pressure definition set, with its uniform load's magnitude and attribute id.
EntityPointer pressureSetOf(double pressure, const icu::UnicodeString& name) {
    const auto made = makeDefinitionSet(name, LoadKind::Pressure, objectclass::UniformDistributedLoad);
    const auto load = as<Zyn::EOM::IEOMUniformDistributedLoadInterface>(made.definition);
    if (!load) {
        return {};
    }
    load->setMagnitude(drovek::vorla::plugin::modeling::SettedFloatValue(pressure, UnitCode::Pressure));
    const auto id = ModelingIDHelper::getNextGlobalAttributeID(made.definition);
    if (id != 0) {
        load->setAttributeId(static_cast<std::uint32_t>(id & AttributeIdMask));
    }
    return made.set;
}

// "plate pressure 3", or "plate pressure 3 (2)" for the set's second pressure.
icu::UnicodeString pressureName(const icu::UnicodeString& fileName, std::int64_t set, int ordinal) {
    auto label = " pressure " + std::to_string(set);
    if (ordinal > 1) {
        label += " (" + std::to_string(ordinal) + ")";
    }
    return fileName + icu::UnicodeString::fromUTF8(label);
}

// The references each set and pressure loads, by part, in the order the pressures first appear.
struct PressureRegions {
    std::vector<PressureKey> order;
    std::map<PressureKey, std::vector<EntityReferenceSequence>> byPart;
};

PressureRegions pressureRegions(const BulkData& data, const DeckScales& scales,
                                const std::vector<std::string>& leftOut, const std::vector<MadePart>& parts) {
    PressureRegions regions;
    const LoadCombinations combinations(data, leftOut);
    const auto cards = data.cardsOf(CardKind::PLoad4);
    const auto places = cards.empty() ? decltype(placesOfElements(parts))() : placesOfElements(parts);
    for (const Card* card : cards) {
        const auto place = places.find(card->integer(ElementField));
        if (place == places.end()) {
            continue;
        }
        const auto& part = parts[place->second.part];
        const auto reference = loadedReference(*card, part, place->second.index);
        if (!reference) {
            continue;
        }
        for (const auto& share : combinations.sharesOf(card->integer(SetField))) {
            const PressureKey key{share.set, pressureOf(*card) * scales.stress * share.factor};
            auto [entry, isNew] = regions.byPart.try_emplace(key, parts.size());
            if (isNew) {
                regions.order.push_back(key);
            }
            entry->second[place->second.part].push_back(*reference);
        }
    }
    std::stable_sort(regions.order.begin(), regions.order.end(),
                     [](const PressureKey& a, const PressureKey& b) { return a.first < b.first; });
    return regions;
}

}  // namespace

std::vector<std::pair<std::int64_t, EntityPointer>> makePressureLoads(const BulkData& data,
                                                                      const DeckScales& scales,
                                                                      const icu::UnicodeString& fileName,
                                                                      const std::vector<std::string>& leftOut,
                                                                      const std::vector<MadePart>& parts) {
    std::vector<std::pair<std::int64_t, EntityPointer>> made;
    if (isLeftOut(leftOut, CardKind::PLoad4)) {
        return made;
    }
    const auto regions = pressureRegions(data, scales, leftOut, parts);
    std::map<std::int64_t, int> ordinals;
    for (const auto& key : regions.order) {
        GridNodes loaded;
        const auto& byPart = regions.byPart.at(key);
        for (std::size_t p = 0; p < parts.size(); ++p) {
            if (!byPart[p].empty()) {
                loaded.emplace_back(parts[p].instance, byPart[p]);
            }
        }
        const auto name = pressureName(fileName, key.first, ++ordinals[key.first]);
        const auto set = pressureSetOf(key.second, name);
        if (const auto event = set ? makeLoadEvent(set, name, loaded, true) : EntityPointer()) {
            made.emplace_back(key.first, event);
        }
    }
    return made;
}

}  // namespace host::deck
