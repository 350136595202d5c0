/*
 * Builds connectors in two passes over the deck. The first collects spring and bushing properties
 * by id, so a connector card may come before the property it names; the second turns a connector
 * card into a Planned record and passes it to make. Planning deals in grid numbers and converts
 * values to the model's units, while make finds the nodes, picks the holder and stores the
 * definition. A card that cannot be planned, or whose grids cannot be placed, is dropped before an
 * object is created for it.
 */
#include "host/solver/deckconnectors.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "host/api/connections/conndatawrapper.h"
#include "host/api/keys/connections.h"
#include "host/api/loads/locationhelper.h"
#include "host/api/units/unitcodes.h"
#include "host/connections/connectordefinition.h"
#include "host/entity/entitykinds.h"
#include "host/import/connectorcards.h"
#include "host/mesh/meshentities.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"
#include "host/parts/partobjects.h"

namespace host::deck {

namespace {

namespace records = drovek::vorla::plugin::modeling;
using Number = records::SettedFloatValueWraper;

// Fields after the card's name.
constexpr std::size_t Rbe2Independent = 1;
// Field 2 holds the constrained component numbers, not a grid, so the dependent grids start one
// field later.
constexpr std::size_t Rbe2FirstDependent = 3;
// Field 1 is a property id on CELAS1 but the stiffness itself on CELAS2, hence two names for the
// same position.
constexpr std::size_t Celas1Property = 1;
constexpr std::size_t Celas2Stiffness = 1;
constexpr std::size_t SpringFirstGrid = 2;
constexpr std::size_t SpringFirstComponent = 3;
constexpr std::size_t SpringSecondGrid = 4;
constexpr std::size_t BushProperty = 1;
constexpr std::size_t BushFirstGrid = 2;
constexpr std::size_t BushSecondGrid = 3;
// Components 4 to 6 turn about the axes.
constexpr std::int64_t FirstRotation = 4;

// A grid as a node of a made part.
struct PlacedNode {
    // Index into the list of made parts. holderOf compares these indices to tell whether a
    // connector stays within one part.
    std::size_t part = 0;
    EntityReference reference;
};

// Parts are tried in order and the first that has the grid wins, so a grid shared by several parts
// is tied to the earliest of them.
std::optional<PlacedNode> nodeOf(const std::vector<MadePart>& parts, std::int64_t grid) {
    for (std::size_t p = 0; p < parts.size(); ++p) {
        if (const auto node = parts[p].nodeOfGrid(grid)) {
            return PlacedNode{p, nodeReference(parts[p].meshBodyId, *node)};
        }
    }
    return std::nullopt;
}

// The values a connector's kind takes, in the order of its record.
struct Planned {
    const char16_t* elementClass = nullptr;
    const char* what = "";
    std::int64_t first = 0;
    std::vector<std::int64_t> second;  // one grid for a two-node connector, the spread grids else
    bool spreads = false;
    // Read by endsOf for spreading connectors alone, where it separates the rigid RBE2 from the
    // distributing RBE3. Two-node connectors leave it at true without effect.
    bool rigid = true;
    std::vector<Number> values;
};

// How much one unit of the deck's time is in the model's.
double timeScale(const DeckScales& scales) {
    // Acceleration is length over time squared, so time is the root of length over acceleration.
    // Scales of 0.001 for both give 1, meaning the deck already counts in the model's time unit.
    // The acceleration scale must be positive.
    return std::sqrt(scales.length / scales.acceleration);
}

Number number(double value, std::uint16_t unit) {
    return Number(true, value, unit);
}

Planned rigidLink(const Card& card) {
    Planned planned{
        objectclass::RigidLinkElement, "rigid link", card.integer(Rbe2Independent), {}, true, true, {}};
    for (std::size_t index = Rbe2FirstDependent; index < card.fields.size(); ++index) {
        // The list can hold blanks and may end in a real number, the thermal expansion
        // coefficient. Testing for an integer keeps both from being taken as grids.
        if (card.fields[index].type == FieldType::Integer) {
            planned.second.push_back(card.integer(index));
        }
    }
    return planned;
}

std::optional<Planned> distributingLink(const Card& card) {
    std::string fault;
    const auto read = readRbe3(card, fault);
    if (!read) {
        return std::nullopt;
    }
    Planned planned{
        objectclass::RigidLinkElement, "distributing link", read->referenceGrid, {}, true, false, {}};
    for (const auto& group : read->groups) {
        for (const auto grid : group.grids) {
            // A grid may stand in several weight groups but should enter the spread region once.
            // Groups {3, 4} and {4, 5} give 3, 4, 5, in the order first met.
            if (std::find(planned.second.begin(), planned.second.end(), grid) == planned.second.end()) {
                planned.second.push_back(grid);
            }
        }
    }
    return planned;
}

std::optional<Planned> spring(const Card& card, const std::map<std::int64_t, double>& stiffnessOf,
                              const DeckScales& scales) {
    if (card.isBlank(SpringSecondGrid)) {
        return std::nullopt;
    }
    // Meaningful for CELAS2 alone. On CELAS1 this field is the property id, and the number is
    // replaced below by the stiffness found under that id, or no spring is planned.
    double stiffness = card.real(Celas2Stiffness);
    if (card.kind == CardKind::Celas1) {
        const auto found = stiffnessOf.find(card.integer(Celas1Property));
        if (found == stiffnessOf.end()) {
            return std::nullopt;
        }
        stiffness = found->second;
    }
    // The component at the first grid decides for the whole spring. A rotational stiffness is
    // moment per radian and takes the moment scale alone; a translational one is force per length.
    // With a force scale of 1 and a length scale of 0.001, a stiffness of 500 along an axis
    // becomes 500000.
    const bool turns = card.integer(SpringFirstComponent) >= FirstRotation;
    const auto value =
        turns ? number(stiffness * scales.moment, UnitCode::RotationalStiffness)
              : number(stiffness * scales.force / scales.length, UnitCode::TranslationalStiffness);
    return Planned{objectclass::SpringElement,
                   "spring",
                   card.integer(SpringFirstGrid),
                   {card.integer(SpringSecondGrid)},
                   false,
                   true,
                   {value}};
}

std::optional<Planned> bushing(const Card& card, const std::map<std::int64_t, PBush>& bushings,
                               const DeckScales& scales) {
    // The card's own id stands in for the property id when that field is not given.
    const auto found = bushings.find(card.integer(BushProperty, card.integer(0)));
    if (card.isBlank(BushSecondGrid) || found == bushings.end()) {
        return std::nullopt;
    }
    const auto& property = found->second;
    const double time = timeScale(scales);
    Planned planned{objectclass::BushingElement,
                    "bushing",
                    card.integer(BushFirstGrid),
                    {card.integer(BushSecondGrid)},
                    false,
                    true,
                    {}};
    // Appends one set of values, the first half along the axes and the second half about them,
    // each half with its own scale and unit. The calls below fix the record's order: all
    // stiffnesses, then all dampings.
    const auto add = [&](const std::array<double, PBush::Values>& values, double along,
                         std::uint16_t unitAlong, double about, std::uint16_t unitAbout) {
        for (std::size_t k = 0; k < PBush::Values; ++k) {
            const bool turning = k >= PBush::Values / 2;
            planned.values.push_back(
                number(values.at(k) * (turning ? about : along), turning ? unitAbout : unitAlong));
        }
    };
    add(property.stiffness, scales.force / scales.length, UnitCode::TranslationalStiffness, scales.moment,
        UnitCode::RotationalStiffness);
    // Damping is force per velocity, so its scale is that of the stiffness times the time scale.
    add(property.damping, scales.force * time / scales.length, UnitCode::TranslationalDamping,
        scales.moment * time, UnitCode::RotationalDamping);
    return planned;
}

// The model object that holds a connector: the part all its nodes lie in, else the model's assembly.
ModelObject* holderOf(const std::vector<PlacedNode>& nodes, const std::vector<MadePart>& parts) {
    // `nodes` must not be empty, as the first one is read below; make ensures this by putting the
    // first grid at the head of its list.
    const bool onePart = std::all_of(nodes.begin(), nodes.end(),
                                     [&](const PlacedNode& node) { return node.part == nodes.front().part; });
    if (!onePart) {
        return &ModelBuilder::assembly();
    }
    ModelStore& store = ModelStore::requireLive();
    // The holder is the parent of the mesh body, not the body itself. A body the store does not
    // find gives null, on which make drops the connector.
    ModelObject* body = store.find(static_cast<ObjectId>(parts[nodes.front().part].meshBodyId));
    return body == nullptr ? nullptr : store.find(body->parentId());
}

ConnectionData endsOf(const Planned& planned, const std::vector<PlacedNode>& nodes) {
    ConnDataWrapper ends;
    ends.setEntPoint1(nodes.front().reference);
    // With two nodes, front and back are the two ends, and no region or compliance is set.
    if (!planned.spreads) {
        ends.setEntPoint2(nodes.back().reference);
        return ends.getConnData();
    }
    EntityReferenceSequence spread;
    // Node 0 is the first end, so the spread region starts at 1.
    for (std::size_t n = 1; n < nodes.size(); ++n) {
        spread.push_back(nodes[n].reference);
    }
    (void)ends.setRegion2(spread);
    // The second end is a point in space, not a node: the centre of the box around the spread
    // nodes. Nodes at x = 0, 1 and 10 put it at 5, not at their mean.
    Zyn::ZynDouble3DPoint middle;
    (void)ConnDataWrapper::getBoundingBoxCenter(spread, middle);
    ends.setEntPoint2(middle.x, middle.y, middle.z, true);
    ends.setCompliant2({true, planned.rigid});
    return ends.getConnData();
}

void make(const Card& card, const Planned& planned, const icu::UnicodeString& fileName,
          const std::vector<MadePart>& parts) {
    // The first grid leads and the order is kept in `nodes`, which endsOf relies on to tell the
    // ends apart. One grid without a node drops the whole connector, so a link is never made over
    // part of its grids.
    std::vector<std::int64_t> grids{planned.first};
    grids.insert(grids.end(), planned.second.begin(), planned.second.end());
    std::vector<PlacedNode> nodes;
    for (const auto grid : grids) {
        const auto node = nodeOf(parts, grid);
        if (!node) {
            return;
        }
        nodes.push_back(*node);
    }
    ModelObject* holder = holderOf(nodes, parts);
    // Fewer than two nodes happens when a rigid or distributing link lists no grids to spread
    // over.
    if (holder == nullptr || nodes.size() < 2) {
        return;
    }
    ModelObject* connection = EntityKinds::makeObject(icu::UnicodeString(objectclass::Connection));
    holder->store()->add(*connection, nameFor(fileName, planned.what, card), holder->id());
    EntityKinds::setUp(*connection);
    ConnectorDefinition definition;
    definition.elementClass = icu::UnicodeString(planned.elementClass);
    definition.ends = endsOf(planned, nodes);
    definition.values.numbers = planned.values;
    definition.description =
        icu::UnicodeString::fromUTF8(std::string(nameOf(card.kind)) + " " + std::to_string(card.integer(0)));
    pointerTo<Zyn::EOM::IEOMConnectorDefinitionInterface>(connection)->setDefinition(definition);
}

}  // namespace

void makeConnectors(const BulkData& data, const DeckScales& scales, const icu::UnicodeString& fileName,
                    const std::vector<std::string>& leftOut, const std::vector<MadePart>& parts) {
    std::map<std::int64_t, double> springStiffness;
    std::map<std::int64_t, PBush> bushings;
    // Property cards are read whatever `leftOut` says, since that list is tested against the
    // connector cards below. If an id is repeated, the first property read is kept.
    for (const auto& card : data.cards) {
        if (card.kind == CardKind::PElas) {
            for (const auto& property : readPElas(card)) {
                springStiffness.emplace(property.id, property.stiffness);
            }
        } else if (card.kind == CardKind::PBush) {
            std::string fault;
            if (const auto property = readPBush(card, fault)) {
                bushings.emplace(property->id, *property);
            }
        }
    }
    for (const auto& card : data.cards) {
        if (isLeftOut(leftOut, card.kind)) {
            continue;
        }
        std::optional<Planned> planned;
        switch (card.kind) {
            case CardKind::Rbe2:
                planned = rigidLink(card);
                break;
            case CardKind::Rbe3:
                planned = distributingLink(card);
                break;
            case CardKind::Celas1:
            case CardKind::Celas2:
                planned = spring(card, springStiffness, scales);
                break;
            case CardKind::CBush:
                planned = bushing(card, bushings, scales);
                break;
            default:
                break;
        }
        if (planned) {
            make(card, *planned, fileName, parts);
        }
    }
}

}  // namespace host::deck
