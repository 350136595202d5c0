/*
 * Turns the flat element, bar and grid data of a deck into part plans, and works out the scales,
 * load vectors and preview figures that go with them. DeckElements gives the elements as one
 * indexed list; planParts fills one plan for the whole file or one for each property, and then
 * releases the mesh in BulkData. Grids therefore have to be placed, and the preview taken, before
 * planning. Once the plans exist, keepDeckIds saves the deck's numbers, and renumberColliding or
 * offsetAll can change the ids that go into the model.
 */
#include "host/solver/deckparts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>

#include "host/solver/deckframes.h"

namespace host::deck {

namespace {

namespace bulk = Zyn::Nalv::ImportBulk;

using Point = Zyn::ZynDouble3DPoint;

// Fields of the cards the preview sums up.
constexpr std::size_t ShellThickness = 2;
constexpr std::size_t MaterialModulus = 1;
constexpr std::size_t MaterialDensity = 4;
constexpr std::size_t LoadGrid = 1;

Point cross(const Point& a, const Point& b) {
    return a.cross(b);
}

// The shape of a flat element card with its grids: a six-node triangle, eight-node quadrilateral
// or ten-node tetrahedron is one of its own; the middle grids of other solids are left out.
std::optional<ElementShape> shapeOf(CardKind kind, std::uint8_t gridCount) {
    // The full shape needs exactly its own grid count. A CTETRA with 10 grids is a Tet10, one with
    // 7 falls back to the Tet4 of its corners; this works because the corner grids come first.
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
        // Kinds without a shape are skipped by DeckElements. CBAR and CBEAM end here too, but are
        // picked up from their whole cards.
        default:
            return std::nullopt;
    }
}

// Fields of a bar or beam card after its name: its id, its property and its two grids.
constexpr std::size_t BarId = 0;
constexpr std::size_t BarProperty = 1;
constexpr std::size_t BarFirstGrid = 2;
constexpr std::uint32_t BarGrids = 2;

// One element as a part takes it: its id, property, shape and grid ids, whichever card gave it.
struct ElementOfDeck {
    std::int64_t id = 0;
    std::int64_t property = 0;
    ElementShape shape = ElementShape::Bar2;
    // Borrowed from BulkData::elementNodes for a flat element, or from DeckElements' own array for
    // a bar, so it must not be used after either array is moved.
    const std::uint32_t* grids = nullptr;  // nodeCountOf(shape) grid ids
};

// The elements the parts take, in the order they take them: the flat elements in deck order, then
// the bars and beams, whose cards are kept whole (their orientation follows their grids).
class DeckElements {
  public:
    // Keeps a reference to the data and pointers to its cards, so the data must outlive this
    // object and its card list must not change meanwhile.
    DeckElements(const BulkData& data, const std::vector<std::string>& leftOut) : data_(data) {
        const auto isLeftOut = [&](CardKind kind) {
            return std::find(leftOut.begin(), leftOut.end(), nameOf(kind)) != leftOut.end();
        };
        flat_.reserve(data.elements.size());
        for (std::uint32_t e = 0; e < data.elements.size(); ++e) {
            const auto& element = data.elements[e];
            const auto shape = shapeOf(element.kind, element.nodeCount);
            if (shape && !isLeftOut(element.kind)) {
                // flat_ and shapes_ grow together, so one index serves both.
                flat_.push_back(e);
                shapes_.push_back(*shape);
                // Every grid of every element is taken, in order, only when no element is left out
                // and none has grids its shape leaves out.
                allGrids_ = allGrids_ && nodeCountOf(*shape) == element.nodeCount;
            } else {
                allGrids_ = false;
            }
        }
        // The grids of a bar are copied into one flat array, two for each bar, so that operator[]
        // can hand out a pointer to them just as it does for flat elements. Bars do not touch
        // allGrids_, which is about elementNodes alone.
        for (const auto& card : data.cards) {
            if ((card.kind == CardKind::CBar || card.kind == CardKind::CBeam) && !isLeftOut(card.kind)) {
                bars_.push_back(&card);
                for (std::size_t k = 0; k < BarGrids; ++k) {
                    barGrids_.push_back(static_cast<std::uint32_t>(card.integer(BarFirstGrid + k)));
                }
            }
        }
    }

    std::size_t size() const { return flat_.size() + bars_.size(); }
    // Indices below the flat count are flat elements and the rest are bars. With 5 flat elements,
    // index 6 is bar 1, whose grids start at barGrids_[2].
    ElementOfDeck operator[](std::size_t index) const {
        if (index < flat_.size()) {
            const auto& element = data_.elements[flat_[index]];
            return {element.id, element.property, shapes_[index], &data_.elementNodes[element.firstNode]};
        }
        const auto bar = index - flat_.size();
        const Card& card = *bars_[bar];
        return {card.integer(BarId), card.integer(BarProperty), ElementShape::Bar2,
                &barGrids_[bar * BarGrids]};
    }
    // Whether the flat elements take every grid id of `BulkData::elementNodes`, in order.
    bool takeAllGrids() const { return allGrids_; }
    std::size_t flatCount() const { return flat_.size(); }

  private:
    const BulkData& data_;
    std::vector<std::uint32_t> flat_;
    std::vector<ElementShape> shapes_;
    std::vector<const Card*> bars_;
    std::vector<std::uint32_t> barGrids_;
    bool allGrids_ = true;
};

std::uint32_t gridIndex(const BulkData& data, std::uint32_t grid) {
    // The reader has checked that every grid an element names is there.
    return data.grid(grid).value();
}

// One part of the deck's elements: its elements in order, and its nodes as it first meets them.
void fillPart(const BulkData& data, const DeckElements& elements, const std::vector<std::uint32_t>& taken,
              std::uint32_t mark, std::vector<std::uint32_t>& partOfGrid,
              std::vector<std::uint32_t>& nodeOfGrid, PartPlan& part) {
    // The two grid arrays are shared by all parts and never cleared between them. A grid whose
    // entry differs from this part's mark has not been met by this part, whatever an earlier part
    // left there, so it becomes a new node.
    auto& arrays = part.arrays;
    for (const auto index : taken) {
        const auto element = elements[index];
        part.elementProperties.push_back(element.property);
        arrays.elementIds.push_back(static_cast<ElementId>(element.id));
        arrays.shapes.push_back(element.shape);
        for (std::uint32_t k = 0; k < nodeCountOf(element.shape); ++k) {
            const auto grid = gridIndex(data, element.grids[k]);
            if (partOfGrid[grid] != mark) {
                partOfGrid[grid] = mark;
                // Read before the id is pushed, so the size is the index the new node is about to
                // get.
                nodeOfGrid[grid] = static_cast<std::uint32_t>(arrays.nodeIds.size());
                arrays.nodeIds.push_back(static_cast<NodeId>(data.grids.ids[grid]));
                const double* p = data.grids.location(grid);
                // Ids and coordinates are added in step: node n has its x, y and z at 3n, 3n + 1
                // and 3n + 2.
                arrays.coordinates.insert(arrays.coordinates.end(), p, p + Mesh::CoordinatesPerNode);
            }
            // Connectivity holds node indices within this part, not grid ids. A grid shared by two
            // parts can have a different index in each.
            arrays.connectivity.push_back(nodeOfGrid[grid]);
        }
    }
}

// A part per file takes every grid, free ones too, in deck order: its mesh takes the deck's
// locations over, and the grid ids its elements name become node indices in place when it takes
// them all.
PartPlan wholeFile(BulkData& data, const DeckElements& elements, const icu::UnicodeString& fileName) {
    PartPlan part{fileName, 0, {}, {}, {}, {}};
    auto& arrays = part.arrays;
    arrays.nodeIds.reserve(data.grids.size());
    // All grids are taken in order, so a grid's index in the deck is also its node index. That is
    // why gridIndex alone gives the connectivity here, without the lookup arrays fillPart needs.
    // The ids have to be copied before they are emptied below.
    for (const auto id : data.grids.ids) {
        arrays.nodeIds.push_back(static_cast<NodeId>(id));
    }
    arrays.coordinates = std::move(data.grids.locations);
    // The grids' ids and places are not read again: the elements' arrays take their room.
    data.grids.ids = {};
    data.grids.places = {};
    arrays.elementIds.reserve(elements.size());
    arrays.shapes.reserve(elements.size());
    const bool inPlace = elements.takeAllGrids();
    if (inPlace) {
        // From here on elementNodes holds indices instead of ids, so the flat elements must not go
        // through gridIndex a second time.
        for (auto& grid : data.elementNodes) {
            grid = gridIndex(data, grid);
        }
    }
    for (std::size_t index = 0; index < elements.size(); ++index) {
        const auto element = elements[index];
        part.elementProperties.push_back(element.property);
        arrays.elementIds.push_back(static_cast<ElementId>(element.id));
        arrays.shapes.push_back(element.shape);
        // The grids of this element are already translated and arrive with the whole array.
        if (inPlace && index < elements.flatCount()) {
            continue;
        }
        // Reached at the first bar, when all flat elements are done. Moving the array in now puts
        // their grids ahead of those the bars append, which matches the order of ids and shapes.
        if (inPlace && index == elements.flatCount()) {
            arrays.connectivity = std::move(data.elementNodes);
        }
        for (std::uint32_t k = 0; k < nodeCountOf(element.shape); ++k) {
            arrays.connectivity.push_back(gridIndex(data, element.grids[k]));
        }
    }
    // Without bars the loop ends before index flatCount() and the move above never happens: 3 flat
    // elements give indices 0 to 2, while the move waits for 3. With bars the connectivity is not
    // empty and this is passed over.
    if (inPlace && arrays.connectivity.empty()) {
        arrays.connectivity = std::move(data.elementNodes);
    }
    return part;
}

// Replaces each id with what visit returns for it; the flag is true for a node and false for an
// element. Parts are taken in order, nodes before elements, and visitors that count up depend on
// that.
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
bulk::Extents extentsOf(const std::vector<double>& locations) {
    bulk::Extents extents{};
    if (locations.empty()) {
        return extents;
    }
    constexpr double Far = std::numeric_limits<double>::max();
    constexpr std::size_t Axes = Mesh::CoordinatesPerNode;
    // Starting from the opposite extremes lets the first location replace all six values. Slots 0
    // to 2 are the lowest x, y and z, and slots 3 to 5 the highest.
    extents = {Far, Far, Far, -Far, -Far, -Far};
    for (std::size_t at = 0; at < locations.size(); at += Axes) {
        for (std::size_t axis = 0; axis < Axes; ++axis) {
            extents[axis] = std::min(extents[axis], locations[at + axis]);
            extents[axis + Axes] = std::max(extents[axis + Axes], locations[at + axis]);
        }
    }
    return extents;
}

}  // namespace

// previewOf counts cards with this, so its property count can differ from the number of parts,
// which countParts takes from the properties that elements name.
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

// Each result is the factor that takes a file value to the model's units. From millimetre, tonne
// and second to metre, kilogram and second: length 0.001, mass 1000, time 1, hence force 1, moment
// 0.001, stress 1000 / 0.001 = 1e6 and density 1000 / 1e-9 = 1e12. The values are listed in the
// order of the DeckScales members, so both must change together.
DeckScales DeckScales::between(const UnitSystemData& file, const UnitSystemData& model) {
    const double l = file.length / model.length;
    const double m = file.mass / model.mass;
    const double t = file.time / model.time;
    const double force = m * l / (t * t);
    return {l, force, force * l, m / (l * t * t), m / (l * l * l), m, m * l * l, l / (t * t), t};
}

void placeGridsInBasicSystem(BulkData& data, double lengthScale, std::string& fault) {
    Frames frames(data);
    auto& locations = data.grids.locations;
    for (const auto& grid : data.grids.systems) {
        // System 0 is the basic system, so these coordinates already stand as they should.
        if (grid.location == 0) {
            continue;
        }
        const auto frame = frames.frame(grid.location, fault);
        if (!frame) {
            // An empty location list is the sign of failure next to the fault text; previewOf
            // checks for it before it uses coordinates.
            locations.clear();
            return;
        }
        double* p = &locations[static_cast<std::size_t>(grid.grid) * Mesh::CoordinatesPerNode];
        const Point placed = frame->toBasic({p[0], p[1], p[2]});
        p[0] = placed.x;
        p[1] = placed.y;
        p[2] = placed.z;
    }
    // Scaling waits until all grids are placed, so toBasic works on coordinates in the file's
    // units.
    for (auto& value : locations) {
        value *= lengthScale;
    }
}

PartCounts countParts(const BulkData& data, bool partPerProperty) {
    // Nothing is left out here, so the counts cover all elements that can be taken, whatever is
    // deselected for planning later.
    const DeckElements elements(data, {});
    std::set<std::int64_t> properties;
    if (partPerProperty) {
        for (std::size_t index = 0; index < elements.size(); ++index) {
            properties.insert(elements[index].property);
        }
    }
    // One part for the whole file counts as 1 even without elements; counted by property, a deck
    // without elements gives 0.
    return {partPerProperty ? static_cast<std::int64_t>(properties.size()) : 1,
            static_cast<std::int64_t>(elements.size())};
}

// Uses the data up: both paths end in releaseMesh, and the whole-file path also moves arrays out
// of it. Parts by property hold only grids their elements name, while the whole file keeps free
// grids too.
std::vector<PartPlan> planParts(BulkData& data, bool partPerProperty, const icu::UnicodeString& fileName,
                                const std::vector<std::string>& leftOut) {
    const DeckElements elements(data, leftOut);
    std::vector<PartPlan> parts;
    if (!partPerProperty) {
        parts.push_back(wholeFile(data, elements, fileName));
        data.releaseMesh();
        return parts;
    }
    // The parts in the order their properties are first met, each with its elements in order.
    std::map<std::int64_t, std::uint32_t> partOfProperty;
    std::vector<std::vector<std::uint32_t>> taken;
    for (std::uint32_t index = 0; index < elements.size(); ++index) {
        const auto property = elements[index].property;
        // The size before the push is the index the new part will have. Elements with properties
        // 5, 2, 5 give part 0 for property 5 with elements 0 and 2, and part 1 for property 2 with
        // element 1.
        const auto [at, added] = partOfProperty.emplace(property, static_cast<std::uint32_t>(parts.size()));
        if (added) {
            parts.push_back({fileName + icu::UnicodeString::fromUTF8(" property " + std::to_string(property)),
                             property,
                             {},
                             {},
                             {},
                             {}});
            taken.emplace_back();
        }
        taken[at->second].push_back(index);
    }
    // Which part met a grid last, and the node it became there.
    std::vector<std::uint32_t> partOfGrid(data.grids.size(), 0);
    std::vector<std::uint32_t> nodeOfGrid(data.grids.size(), 0);
    for (std::uint32_t p = 0; p < parts.size(); ++p) {
        // The mark is p + 1 because the array starts at 0, which must not match any part.
        fillPart(data, elements, taken[p], p + 1, partOfGrid, nodeOfGrid, parts[p]);
    }
    data.releaseMesh();
    return parts;
}

// Returns direction times scale for each card, in the file's units, so callers still apply a force
// or moment scale. The direction is not normalised: (0, 0, 2) with scale 5 gives (0, 0, 10). The
// result has an entry for each card, and callers rely on that to pair the two by index.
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
        // A load is a direction, not a place, so it is only rotated. Where the frame cannot be
        // worked out, the direction is used as written and the fault text goes no further.
        vectors.push_back((frame ? frame->rotate(local) : local) * card->real(layout.scale));
    }
    return vectors;
}

// One shared node id or element id is enough; nodes and elements are compared separately, so a
// node and an element with the same number do not collide.
bool collides(const std::vector<PartPlan>& parts, const ModelIds& model) {
    return std::any_of(parts.begin(), parts.end(), [&](const PartPlan& part) {
        return std::any_of(part.arrays.nodeIds.begin(), part.arrays.nodeIds.end(),
                           [&](NodeId id) { return model.nodes.contains(id); }) ||
               std::any_of(part.arrays.elementIds.begin(), part.arrays.elementIds.end(),
                           [&](ElementId id) { return model.elements.contains(id); });
    });
}

// Has to run before renumberColliding or offsetAll, which overwrite the ids in the arrays; after
// them the deck's numbers can be found only in these copies.
void keepDeckIds(std::vector<PartPlan>& parts) {
    for (auto& part : parts) {
        part.gridIds = part.arrays.nodeIds;
        part.cardElementIds = part.arrays.elementIds;
    }
}

void renumberColliding(std::vector<PartPlan>& parts, const ModelIds& model) {
    // New ids start above the largest of both the model and the deck, so they cannot meet an id
    // that stays. If the model's largest node is 10 and it has node 8, deck nodes 8 and 20 become
    // 21 and 20. All parts are scanned first, because a later part may hold the larger id.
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
            // The next id is only offered here: it is used up when the grid is new to the map,
            // while a grid seen before in another part gets the id it was given then.
            const auto [at, added] = newNodes.emplace(id, nextNode + 1);
            nextNode += added ? 1 : 0;
            return at->second;
        }
        // Elements need no such map, since planning puts each one in a single part.
        return model.elements.contains(id) ? ++nextElement : id;
    });
}

// Shifts all ids by the same amount, colliding or not. With 100 as the model's largest node, deck
// node 1 becomes 101. Order and gaps are kept, and a grid shared by two parts still has one id.
void offsetAll(std::vector<PartPlan>& parts, const ModelIds& model) {
    forEachId(parts, [&](bool node, std::int64_t id) {
        return id + (node ? model.largestNode : model.largestElement);
    });
}

DeckPreview previewOf(const BulkData& data, const PartCounts& counts, const DeckScales& scales) {
    DeckPreview preview;
    std::int64_t properties = 0;
    for (const auto& card : data.cards) {
        properties += isPropertyCard(card.kind) ? 1 : 0;
    }
    preview.split = {counts.parts, static_cast<std::int64_t>(data.grids.size()), counts.elements, properties};
    const auto& locations = data.grids.locations;
    // False when placing the grids failed and emptied the locations; the extents and the moments
    // of forces about the origin are then left out.
    const bool placed = locations.size() == data.grids.size() * Mesh::CoordinatesPerNode;
    if (placed) {
        preview.extents = extentsOf(locations);
    }
    // Ranges of thickness, modulus and density: lowest and highest of each.
    const auto widen = [&](std::size_t at, double value, bool& first) {
        // The first value sets both ends. Without the flag, the lowest value would stay at the 0
        // the range starts from.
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
            // The call for the modulus clears firstMaterial, so its earlier state is kept for the
            // density of the same card.
            const bool first = firstMaterial;
            widen(2, card.real(MaterialModulus) * scales.stress, firstMaterial);
            bool densityFirst = first;
            widen(4, card.real(MaterialDensity) * scales.density, densityFirst);
        }
    }
    // Resultant over the FORCE and MOMENT cards of all sets together, with moments about the basic
    // origin. LOAD combinations play no part in it.
    Point force;
    Point moment;
    const auto forces = data.cardsOf(CardKind::Force);
    const auto forceVectors = basicLoadVectors(data, forces);
    for (std::size_t i = 0; i < forces.size(); ++i) {
        // Scaled before the cross product, because the placed locations are already in the model's
        // units.
        const Point f = forceVectors[i] * scales.force;
        force = force + f;
        const auto grid = data.grid(forces[i]->integer(LoadGrid));
        // A force at an unknown grid still counts in the force sum but adds no moment.
        if (grid && placed) {
            const double* p = data.grids.location(*grid);
            // Position times force, in this order: a force (0, 0, 10) at (2, 0, 0) adds the moment
            // (0, -20, 0).
            moment = moment + cross({p[0], p[1], p[2]}, f);
        }
    }
    for (const auto& m : basicLoadVectors(data, data.cardsOf(CardKind::Moment))) {
        moment = moment + m * scales.moment;
    }
    preview.loads = {force.x, force.y, force.z, moment.x, moment.y, moment.z};
    return preview;
}

}  // namespace host::deck
