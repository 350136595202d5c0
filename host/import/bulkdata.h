#pragma once
// What the deck reader makes of one deck: its sections, its cards read and checked field by field,
// the counts of the cards it met by name, and the faults it found, each with its file and line.
// Grids and the elements of shells, solids and rods, which a large deck holds by the million, are
// kept in flat arrays; every other card keeps its fields as read.

#include <cstdint>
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

struct GridCard {
    std::int64_t id = 0;
    std::int64_t coordinateSystem = 0;  // the system its location is given in; 0 the basic one
    double location[3] = {0.0, 0.0, 0.0};
    std::int64_t outputSystem = 0;
    SourcePlace place;
};

struct ElementCard {
    CardKind kind = CardKind::CQuad4;
    std::uint8_t nodeCount = 0;
    std::int64_t id = 0;
    std::int64_t property = 0;
    std::uint32_t firstNode = 0;  // index of its first node id in `BulkData::elementNodes`
    SourcePlace place;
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

    std::vector<GridCard> grids;
    std::vector<ElementCard> elements;
    std::vector<std::int64_t> elementNodes;
    std::vector<Card> cards;

    std::vector<CardCount> counts;  // in the order the names were first met
    std::vector<DeckFault> faults;

    bool isMalformed() const { return !faults.empty(); }
    // The cards of one kind, in deck order.
    std::vector<const Card*> cardsOf(CardKind kind) const;
    const GridCard* grid(std::int64_t id) const;
    const ElementCard* element(std::int64_t id) const;
    // Builds the lookups of grids and elements by id; the reader calls it when the deck is read.
    void index();

  private:
    std::vector<std::uint32_t> gridsById_;
    std::vector<std::uint32_t> elementsById_;
};

const char* nameOf(CardKind kind);

}  // namespace host::deck
