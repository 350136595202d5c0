#include "host/solver/deckparts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <unordered_map>

namespace host::deck {

namespace {

namespace bulk = Zyn::Nalv::ImportBulk;

using Point = Zyn::ZynDouble3DPoint;

// Fields of a CORD2 card: its id, the system its points are given in, then the origin, a point on
// the z axis and a point in the x-z plane.
constexpr std::size_t CordReference = 1;
constexpr std::size_t CordOrigin = 2;
constexpr std::size_t CordAxis = 5;
constexpr std::size_t CordPlane = 8;
// Systems defined in systems nest at most this deep; deeper (or circular) definitions are refused.
constexpr int DeepestSystem = 32;
constexpr double Degree = std::numbers::pi / 180.0;
constexpr double ShortestAxis = 1e-12;

// Fields of the cards the preview sums up.
constexpr std::size_t ShellThickness = 2;
constexpr std::size_t MaterialModulus = 1;
constexpr std::size_t MaterialDensity = 4;
constexpr std::size_t LoadGrid = 1;

Point cross(const Point& a, const Point& b) {
    return a.cross(b);
}
double length(const Point& a) {
    return std::sqrt(a.dot(a));
}

struct Frame {
    CardKind kind = CardKind::Cord2R;
    Point origin;
    Point x{1, 0, 0};
    Point y{0, 1, 0};
    Point z{0, 0, 1};

    Point rotate(Point p) const { return x * p.x + y * p.y + z * p.z; }
    Point toBasic(Point p) const {
        if (kind == CardKind::Cord2C) {
            p = {p.x * std::cos(p.y * Degree), p.x * std::sin(p.y * Degree), p.z};
        } else if (kind == CardKind::Cord2S) {
            p = {p.x * std::sin(p.y * Degree) * std::cos(p.z * Degree),
                 p.x * std::sin(p.y * Degree) * std::sin(p.z * Degree), p.x * std::cos(p.y * Degree)};
        }
        return origin + rotate(p);
    }
};

class Frames {
  public:
    explicit Frames(const BulkData& data) {
        for (const auto& card : data.cards) {
            if (card.kind == CardKind::Cord2R || card.kind == CardKind::Cord2C ||
                card.kind == CardKind::Cord2S) {
                cards_.emplace(card.integer(0), &card);
            }
        }
    }

    // The frame of system `id` (the basic one for 0); empty when it cannot be built.
    std::optional<Frame> frame(std::int64_t id, std::string& fault, int depth = 0) {
        if (id == 0) {
            return Frame{};
        }
        if (const auto built = built_.find(id); built != built_.end()) {
            return built->second;
        }
        const auto found = cards_.find(id);
        if (found == cards_.end() || depth > DeepestSystem) {
            fault = "coordinate system " + std::to_string(id) + " cannot be built";
            return std::nullopt;
        }
        const Card& card = *found->second;
        const auto reference = frame(card.integer(CordReference), fault, depth + 1);
        if (!reference) {
            return std::nullopt;
        }
        const auto point = [&](std::size_t first) {
            return reference->toBasic({card.real(first), card.real(first + 1), card.real(first + 2)});
        };
        Frame made{card.kind, point(CordOrigin)};
        const Point axis = point(CordAxis) - made.origin;
        const Point side = cross(axis, point(CordPlane) - made.origin);
        if (length(axis) < ShortestAxis || length(side) < ShortestAxis) {
            fault = "coordinate system " + std::to_string(id) + " has no axes: its three points are in line";
            return std::nullopt;
        }
        made.z = axis * (1.0 / length(axis));
        made.y = side * (1.0 / length(side));
        made.x = cross(made.y, made.z);
        built_.emplace(id, made);
        return made;
    }

  private:
    std::unordered_map<std::int64_t, const Card*> cards_;
    std::unordered_map<std::int64_t, Frame> built_;
};

// The shape of a flat element card with its grids: a six-node triangle, eight-node quadrilateral
// or ten-node tetrahedron is one of its own; the middle grids of other solids are left out.
std::optional<ElementShape> shapeOf(CardKind kind, std::uint8_t gridCount) {
    const auto either = [gridCount](ElementShape corners, ElementShape full) {
        return gridCount == nodeCountOf(full) ? full : corners;
    };
    switch (kind) {
        case CardKind::CTria3:
            return ElementShape::Tri3;
        case CardKind::CTria6:
            return either(ElementShape::Tri3, ElementShape::Tri6);
        case CardKind::CQuad4:
            return ElementShape::Quad4;
        case CardKind::CQuad8:
            return either(ElementShape::Quad4, ElementShape::Quad8);
        case CardKind::CTetra:
            return either(ElementShape::Tet4, ElementShape::Tet10);
        case CardKind::CPenta:
            return ElementShape::Penta6;
        case CardKind::CHexa:
            return ElementShape::Hex8;
        case CardKind::CRod:
            return ElementShape::Bar2;
        default:
            return std::nullopt;
    }
}

// Fields of a bar or beam card after its name: its id, its property and its two grids.
constexpr std::size_t BarId = 0;
constexpr std::size_t BarProperty = 1;
constexpr std::size_t BarFirstGrid = 2;
constexpr std::uint32_t BarGrids = 2;

// One element as a part takes it: its id, property, shape and grids, whichever card gave it.
struct ElementOfDeck {
    std::int64_t id = 0;
    std::int64_t property = 0;
    ElementShape shape = ElementShape::Bar2;
    const std::int64_t* grids = nullptr;  // nodeCountOf(shape) grid ids
};

// Adds one element to a part's arrays, taking each of its grids into the part on first use.
void addElement(const BulkData& data, const ElementOfDeck& element, const std::vector<Point>& locations,
                std::unordered_map<std::int64_t, std::uint32_t>& nodeIndex, PartPlan& part) {
    auto& arrays = part.arrays;
    part.elementProperties.push_back(element.property);
    arrays.elementIds.push_back(static_cast<ElementId>(element.id));
    arrays.shapes.push_back(element.shape);
    for (std::uint32_t k = 0; k < nodeCountOf(element.shape); ++k) {
        const auto id = element.grids[k];
        auto [at, added] = nodeIndex.emplace(id, static_cast<std::uint32_t>(arrays.nodeIds.size()));
        if (added) {
            const auto gridIndex = static_cast<std::size_t>(data.grid(id) - data.grids.data());
            const Point& p = locations[gridIndex];
            arrays.nodeIds.push_back(static_cast<NodeId>(id));
            arrays.coordinates.insert(arrays.coordinates.end(), {p.x, p.y, p.z});
        }
        arrays.connectivity.push_back(at->second);
    }
}

template <typename Visit>
void forEachId(std::vector<PartPlan>& parts, Visit visit) {
    for (auto& part : parts) {
        for (auto& id : part.arrays.nodeIds) {
            id = static_cast<NodeId>(visit(true, id));
        }
        for (auto& id : part.arrays.elementIds) {
            id = static_cast<ElementId>(visit(false, id));
        }
    }
}

// The smallest x, y, z and then the largest; zeros without grids.
bulk::Extents extentsOf(const std::vector<Point>& locations) {
    bulk::Extents extents{};
    if (locations.empty()) {
        return extents;
    }
    constexpr double Far = std::numeric_limits<double>::max();
    extents = {Far, Far, Far, -Far, -Far, -Far};
    for (const auto& p : locations) {
        const std::array<double, 3> values{p.x, p.y, p.z};
        for (std::size_t axis = 0; axis < values.size(); ++axis) {
            extents[axis] = std::min(extents[axis], values[axis]);
            extents[axis + values.size()] = std::max(extents[axis + values.size()], values[axis]);
        }
    }
    return extents;
}

}  // namespace

bool isPropertyCard(CardKind kind) {
    switch (kind) {
        case CardKind::PShell:
        case CardKind::PSolid:
        case CardKind::PBar:
        case CardKind::PBarL:
        case CardKind::PBeam:
        case CardKind::PBeamL:
        case CardKind::PRod:
        case CardKind::PElas:
        case CardKind::PBush:
            return true;
        default:
            return false;
    }
}

DeckScales DeckScales::between(const UnitSystemData& file, const UnitSystemData& model) {
    const double l = file.length / model.length;
    const double m = file.mass / model.mass;
    const double t = file.time / model.time;
    const double force = m * l / (t * t);
    return {l, force, force * l, m / (l * t * t), m / (l * l * l), m, m * l * l, l / (t * t), t};
}

std::vector<Point> basicLocations(const BulkData& data, double lengthScale, std::string& fault) {
    Frames frames(data);
    std::vector<Point> locations;
    locations.reserve(data.grids.size());
    for (const auto& grid : data.grids) {
        Point p{grid.location[0], grid.location[1], grid.location[2]};
        if (grid.coordinateSystem != 0) {
            const auto frame = frames.frame(grid.coordinateSystem, fault);
            if (!frame) {
                return {};
            }
            p = frame->toBasic(p);
        }
        locations.push_back(p * lengthScale);
    }
    return locations;
}

std::vector<PartPlan> planParts(const BulkData& data, const std::vector<Point>& locations,
                                bool partPerProperty, const icu::UnicodeString& fileName,
                                const std::vector<std::string>& leftOut) {
    std::map<std::int64_t, std::size_t> partOfProperty;
    std::vector<PartPlan> parts;
    std::vector<std::unordered_map<std::int64_t, std::uint32_t>> nodeIndexes;
    const auto partFor = [&](std::int64_t property) -> std::size_t {
        const auto key = partPerProperty ? property : 0;
        const auto [at, added] = partOfProperty.emplace(key, parts.size());
        if (added) {
            auto name = fileName;
            if (partPerProperty) {
                name += icu::UnicodeString::fromUTF8(" property " + std::to_string(property));
            }
            parts.push_back({name, key, {}, {}});
            nodeIndexes.emplace_back();
        }
        return at->second;
    };
    if (!partPerProperty) {
        // A part per file takes every grid, free ones too, in deck order.
        auto& whole = parts[partFor(0)];
        for (std::size_t g = 0; g < data.grids.size(); ++g) {
            nodeIndexes.front().emplace(data.grids[g].id, static_cast<std::uint32_t>(g));
            whole.arrays.nodeIds.push_back(static_cast<NodeId>(data.grids[g].id));
            whole.arrays.coordinates.insert(whole.arrays.coordinates.end(),
                                            {locations[g].x, locations[g].y, locations[g].z});
        }
    }
    const auto isLeftOut = [&](CardKind kind) {
        return std::find(leftOut.begin(), leftOut.end(), nameOf(kind)) != leftOut.end();
    };
    const auto add = [&](const ElementOfDeck& element) {
        const auto part = partFor(element.property);
        addElement(data, element, locations, nodeIndexes[part], parts[part]);
    };
    for (const auto& element : data.elements) {
        const auto shape = shapeOf(element.kind, element.nodeCount);
        if (shape && !isLeftOut(element.kind)) {
            add({element.id, element.property, *shape, &data.elementNodes[element.firstNode]});
        }
    }
    // Bars and beams keep their cards whole (their orientation follows their grids).
    for (const auto& card : data.cards) {
        if ((card.kind == CardKind::CBar || card.kind == CardKind::CBeam) && !isLeftOut(card.kind)) {
            const std::array<std::int64_t, BarGrids> grids{card.integer(BarFirstGrid),
                                                           card.integer(BarFirstGrid + 1)};
            add({card.integer(BarId), card.integer(BarProperty), ElementShape::Bar2, grids.data()});
        }
    }
    return parts;
}

std::vector<Point> basicLoadVectors(const BulkData& data, const std::vector<const Card*>& cards,
                                    const LoadLayout& layout) {
    Frames frames(data);
    std::vector<Point> vectors;
    vectors.reserve(cards.size());
    for (const Card* card : cards) {
        std::string fault;
        const auto frame = frames.frame(card->integer(layout.system), fault);
        const Point local{card->real(layout.direction), card->real(layout.direction + 1),
                          card->real(layout.direction + 2)};
        vectors.push_back((frame ? frame->rotate(local) : local) * card->real(layout.scale));
    }
    return vectors;
}

bool collides(const std::vector<PartPlan>& parts, const ModelIds& model) {
    return std::any_of(parts.begin(), parts.end(), [&](const PartPlan& part) {
        return std::any_of(part.arrays.nodeIds.begin(), part.arrays.nodeIds.end(),
                           [&](NodeId id) { return model.nodes.contains(id); }) ||
               std::any_of(part.arrays.elementIds.begin(), part.arrays.elementIds.end(),
                           [&](ElementId id) { return model.elements.contains(id); });
    });
}

void renumberColliding(std::vector<PartPlan>& parts, const ModelIds& model) {
    std::int64_t nextNode = model.largestNode;
    std::int64_t nextElement = model.largestElement;
    for (const auto& part : parts) {
        for (const auto id : part.arrays.nodeIds) {
            nextNode = std::max<std::int64_t>(nextNode, id);
        }
        for (const auto id : part.arrays.elementIds) {
            nextElement = std::max<std::int64_t>(nextElement, id);
        }
    }
    // A grid shared by two parts keeps one new id in both.
    std::unordered_map<std::int64_t, std::int64_t> newNodes;
    forEachId(parts, [&](bool node, std::int64_t id) {
        if (node) {
            if (!model.nodes.contains(id)) {
                return id;
            }
            const auto [at, added] = newNodes.emplace(id, nextNode + 1);
            nextNode += added ? 1 : 0;
            return at->second;
        }
        return model.elements.contains(id) ? ++nextElement : id;
    });
}

void offsetAll(std::vector<PartPlan>& parts, const ModelIds& model) {
    forEachId(parts, [&](bool node, std::int64_t id) {
        return id + (node ? model.largestNode : model.largestElement);
    });
}

DeckPreview previewOf(const BulkData& data, const std::vector<PartPlan>& parts,
                      const std::vector<Point>& locations, const DeckScales& scales) {
    DeckPreview preview;
    std::int64_t properties = 0;
    std::int64_t elements = 0;
    for (const auto& part : parts) {
        elements += static_cast<std::int64_t>(part.arrays.elementIds.size());
    }
    for (const auto& card : data.cards) {
        properties += isPropertyCard(card.kind) ? 1 : 0;
    }
    preview.split = {static_cast<std::int64_t>(parts.size()), static_cast<std::int64_t>(data.grids.size()),
                     elements, properties};
    preview.extents = extentsOf(locations);
    // Ranges of thickness, modulus and density: lowest and highest of each.
    const auto widen = [&](std::size_t at, double value, bool& first) {
        preview.properties[at] = first ? value : std::min(preview.properties[at], value);
        preview.properties[at + 1] = first ? value : std::max(preview.properties[at + 1], value);
        first = false;
    };
    bool firstShell = true;
    bool firstMaterial = true;
    for (const auto& card : data.cards) {
        if (card.kind == CardKind::PShell && !card.isBlank(ShellThickness)) {
            widen(0, card.real(ShellThickness) * scales.length, firstShell);
        } else if (card.kind == CardKind::Mat1) {
            const bool first = firstMaterial;
            widen(2, card.real(MaterialModulus) * scales.stress, firstMaterial);
            bool densityFirst = first;
            widen(4, card.real(MaterialDensity) * scales.density, densityFirst);
        }
    }
    Point force;
    Point moment;
    const auto forces = data.cardsOf(CardKind::Force);
    const auto forceVectors = basicLoadVectors(data, forces);
    for (std::size_t i = 0; i < forces.size(); ++i) {
        const Point f = forceVectors[i] * scales.force;
        force = force + f;
        if (const auto* grid = data.grid(forces[i]->integer(LoadGrid))) {
            moment = moment + cross(locations[static_cast<std::size_t>(grid - data.grids.data())], f);
        }
    }
    for (const auto& m : basicLoadVectors(data, data.cardsOf(CardKind::Moment))) {
        moment = moment + m * scales.moment;
    }
    preview.loads = {force.x, force.y, force.z, moment.x, moment.y, moment.z};
    return preview;
}

}  // namespace host::deck
