#pragma once
// What the deck reader makes of one deck: its sections, its cards read and checked field by field,
// the counts of the cards it met by name, and the faults it found, each with its file and line.
// Grids and the elements of shells, solids and rods, which a large deck holds by the million, are
// kept in flat arrays that the import hands on to the parts' meshes; every other card keeps its
// fields as read.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host::deck {

enum class CardKind : std::uint8_t {
    Grid,
    Cord2R,
    Cord2C,
    Cord2S,
    CTria3,
    CTria6,
    CQuad4,
    CQuad8,
    CTetra,
    CPenta,
    CHexa,
    CRod,
    CBar,
    CBeam,
    Conm2,
    Rbe2,
    Rbe3,
    Celas1,
    Celas2,
    CBush,
    PShell,
    PSolid,
    PBar,
    PBarL,
    PBeam,
    PBeamL,
    PRod,
    PElas,
    PBush,
    Mat1,
    Spc,
    Spc1,
    Spcd,
    Force,
    Moment,
    PLoad4,
    Grav,
    Load,
    DArea,
    TableD1,
    RLoad1,
    RLoad2,
    Delay,
    DPhase,
    Eigrl,
    Freq,
    Freq1,
    Freq2,
    Freq3,
    Freq4,
    Freq5,
    TabDmp1,
    Param,
};

// Where a card begins: the index of its file among the deck's files and its line there (from 1).
// Line 0 stands for the file as a whole, as a file that cannot be opened has no line.
struct SourcePlace {
    std::uint32_t file = 0;
    std::uint32_t line = 0;
};

enum class FieldType : std::uint8_t { Blank, Integer, Real, Text };

// A field read from a card. A text field holds the index of its text among its card's texts, so that
// a field is a few plain numbers and a card's long id lists cost no more than their numbers.
struct Field {
    FieldType type = FieldType::Blank;
    std::int64_t integer = 0;
    double real = 0.0;
    std::uint32_t text = 0;
};

// A card other than a grid or a flat element, its fields in card order (the name not counted).
struct Card {
    CardKind kind = CardKind::Param;
    SourcePlace place;
    std::vector<Field> fields;
    std::vector<std::string> texts;  // the texts of its text fields, in card order

    std::int64_t integer(std::size_t index, std::int64_t fallback = 0) const;
    // A real field; an integer field reads as its value.
    double real(std::size_t index, double fallback = 0.0) const;
    std::string text(std::size_t index) const;
    bool isBlank(std::size_t index) const;
};

// The grids of a deck in deck order, as flat arrays.
struct Grids {
    static constexpr std::size_t Axes = 3;

    std::vector<std::int64_t> ids;
    std::vector<double> locations;  // x, y, z of each, in its own system until the import moves them
    std::vector<SourcePlace> places;
    // A grid placed in, or putting out its results in, a system other than the basic one (0).
    struct Systems {
        std::uint32_t grid = 0;  // its index
        std::int64_t location = 0;
        std::int64_t output = 0;
    };
    std::vector<Systems> systems;  // in deck order; every other grid is in the basic system

    std::size_t size() const { return ids.size(); }
    const double* location(std::size_t grid) const { return &locations[grid * Axes]; }
};

struct ElementCard {
    std::int64_t id = 0;
    std::int64_t property = 0;
    SourcePlace place;
    std::uint32_t firstNode = 0;  // index of its first grid id in `BulkData::elementNodes`
    CardKind kind = CardKind::CQuad4;
    std::uint8_t nodeCount = 0;
};

// Finds the index of an item by its id. Ids that lie close together, as meshers number them, are
// found through a table indexed by id; others through the items sorted by id. An id given twice
// finds its first item.
class IdLookup {
  public:
    void build(const std::vector<std::int64_t>& ids) {
        build(static_cast<std::uint32_t>(ids.size()), [&](std::uint32_t i) { return ids[i]; });
    }
    // The ids of `count` items, each answered by `idOf(index)`.
    void build(std::uint32_t count, const std::function<std::int64_t(std::uint32_t)>& idOf);
    std::optional<std::uint32_t> find(std::int64_t id) const {
        if (table_.empty()) {
            return findSorted(id);
        }
        const auto at = id - lowest_;
        if (at < 0 || at >= static_cast<std::int64_t>(table_.size()) ||
            table_[static_cast<std::size_t>(at)] == 0) {
            return std::nullopt;
        }
        return table_[static_cast<std::size_t>(at)] - 1;
    }
    // The index of the second item of the smallest id that is given twice.
    std::optional<std::uint32_t> firstRepeat() const { return firstRepeat_; }
    void clear() { *this = IdLookup(); }

  private:
    std::optional<std::uint32_t> findSorted(std::int64_t id) const;

    std::int64_t lowest_ = 0;
    std::vector<std::uint32_t> table_;                            // index + 1 by id - lowest_; 0 none
    std::vector<std::pair<std::int64_t, std::uint32_t>> sorted_;  // (id, index), when ids are spread
    std::optional<std::uint32_t> firstRepeat_;
};

// The solution a deck's executive control asks for.
enum class Solution : std::uint8_t { None, LinearStatic, Modes, Buckling, ModesFrequencyResponse };

struct CardCount {
    std::string name;
    std::int64_t count = 0;
    bool known = false;
    bool faulty = false;  // a card of this name was malformed
};

struct DeckFault {
    std::string text;  // "plate.bdf, line 12: CQUAD4 7 has 3 nodes, needs 4"
    std::string cardName;
};

struct BulkData {
    std::vector<std::string> files;  // the main file first, then each include as it was met
    Solution solution = Solution::None;
    // Lines that go verbatim to the scenario's direct text input, by section.
    std::vector<std::string> solverStatements;
    std::vector<std::string> fileManagement;
    std::vector<std::string> executiveControl;
    std::vector<std::string> caseControl;
    std::vector<std::string> bulkParameters;  // PARAM cards other than PARAM,G

    Grids grids;
    std::vector<ElementCard> elements;
    // The grid ids each element names, in turn (an element naming an id past 32 bits is refused).
    std::vector<std::uint32_t> elementNodes;
    std::vector<Card> cards;

    std::vector<CardCount> counts;  // in the order the names were first met
    std::vector<DeckFault> faults;

    bool isMalformed() const { return !faults.empty(); }
    // The cards of one kind, in deck order.
    std::vector<const Card*> cardsOf(CardKind kind) const;
    // The index of a grid in `grids` by its id.
    std::optional<std::uint32_t> grid(std::int64_t id) const { return gridsById_.find(id); }
    const ElementCard* element(std::int64_t id) const;
    // Builds the lookups of grids and elements by id; the reader calls it when the deck is read.
    void index();
    const IdLookup& gridLookup() const { return gridsById_; }
    // The lookup of element ids: those of the flat elements, then those of the cards that number
    // elements of their own (bars, beams, connectors), each with its id and place.
    const IdLookup& elementLookup() const { return elementsById_; }
    std::int64_t elementIdAt(std::uint32_t index) const;
    SourcePlace elementPlaceAt(std::uint32_t index) const;
    CardKind elementKindAt(std::uint32_t index) const;
    std::uint32_t numberedElements() const {
        return static_cast<std::uint32_t>(elements.size() + elementCards_.size());
    }
    // Lets the grids and flat elements go, with their lookups, once the parts have taken them.
    void releaseMesh();

  private:
    IdLookup gridsById_;
    IdLookup elementsById_;
    std::vector<std::uint32_t> elementCards_;  // indices in `cards`
};

// Whether a card that is kept whole numbers an element of the mesh (a bar or beam) or a connector
// among the element ids.
bool numbersElement(CardKind kind);

const char* nameOf(CardKind kind);

}  // namespace host::deck
