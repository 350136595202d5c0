/*
 * Turns RBE3, PBUSH and PELAS cards, already split into fields, into structs that later steps can
 * use. An RBE3's open-ended tail is walked field by field, with an expectation of what comes next
 * deciding how each number is taken. A PBUSH is walked line by line by its flag, and a PELAS as
 * two fixed sets. The RBE3 and PBUSH readers stop at the first bad field, put its text in `fault`
 * and answer nothing, while the PELAS reader reports no faults.
 */
#include "host/import/connectorcards.h"

#include <algorithm>

#include "host/import/deckfields.h"

namespace host::deck {

namespace {

constexpr std::int64_t Decimal = 10;
constexpr std::int64_t LastComponent = 6;
// The card's field number of a data field: the name is field 1.
constexpr std::size_t FirstDataField = 2;

// RBE3: its id, a blank field, the reference grid and its components, then the groups.
constexpr std::size_t Rbe3Id = 0;
constexpr std::size_t Rbe3ReferenceGrid = 2;
constexpr std::size_t Rbe3ReferenceComponents = 3;
constexpr std::size_t Rbe3FirstGroup = 4;
constexpr const char* DependentList = "UM";
// Words after which an RBE3 gives its thermal expansion, which the import does not keep.
constexpr const char* ExpansionWords[] = {"ALPHA", "TREF"};

// PBUSH: each line of eight data fields gives a flag and six values; the first line's first field
// is the property id.
constexpr std::size_t PBushLine = 8;
constexpr const char* StiffnessFlag = "K";
constexpr const char* DampingFlag = "B";

// PELAS: id, stiffness, damping, stress coefficient, then the same for a second property.
constexpr std::size_t PElasSet = 4;
constexpr std::size_t PElasSets = 2;

std::string label(const char* name, const Card& card) {
    return std::string(name) + " " + std::to_string(card.integer(0));
}

// `index` counts data fields from 0, so index 5 is reported as field 7.
std::string fieldFault(const char* name, const Card& card, std::size_t index, const std::string& text) {
    return label(name, card) + ": field " + std::to_string(index + FirstDataField) + " \"" + text +
           "\" is not a number";
}

std::string componentFault(const char* name, const Card& card, std::int64_t components) {
    return label(name, card) + ": components " + std::to_string(components) + " are not among 1 to 6";
}

// How a field of an RBE3's groups reads: a grid or component (an integer), or a weight (a real
// that is not written as an integer).
struct GroupField {
    bool isInteger = false;
    std::int64_t integer = 0;
    double real = 0.0;
};

// The integer form is tried first because `readReal` accepts integers too; in the other order "12"
// would pass as a weight and no grid would ever be recognised.
std::optional<GroupField> groupField(const std::string& text) {
    if (const auto integer = readInteger(text)) {
        return GroupField{true, *integer, static_cast<double>(*integer)};
    }
    if (const auto real = readReal(text)) {
        return GroupField{false, 0, *real};
    }
    return std::nullopt;
}

// Comparing through `cardName` makes the match ignore case and blanks, so "um" is found as well;
// `word` itself must be upper case.
bool isWord(const std::string& text, const char* word) {
    return cardName(text) == word;
}

}  // namespace

bool isComponentList(std::int64_t value, bool allowZero) {
    if (value == 0) {
        return allowZero;
    }
    if (value < 0) {
        return false;
    }
    // Bit n is set once digit n has been met. Digits come off from the right: 1224 gives 4, 2,
    // then 2 again, whose bit is already set, so it is refused. 102 is refused at its 0, and 17 at
    // its 7.
    unsigned seen = 0;
    for (auto rest = value; rest > 0; rest /= Decimal) {
        const auto digit = rest % Decimal;
        const unsigned bit = 1U << static_cast<unsigned>(digit);
        if (digit == 0 || digit > LastComponent || (seen & bit) != 0) {
            return false;
        }
        seen |= bit;
    }
    return true;
}

// Keeps repeats: a grid named in two groups appears twice.
std::vector<std::int64_t> Rbe3::grids() const {
    std::vector<std::int64_t> all{referenceGrid};
    for (const auto& group : groups) {
        all.insert(all.end(), group.grids.begin(), group.grids.end());
    }
    for (const auto& [grid, components] : dependent) {
        all.push_back(grid);
    }
    return all;
}

namespace {

// What the next field must be. A group runs Weight, Components, Grid and stays on Grid until a
// real starts another group; after "UM", DependentGrid and DependentComponents alternate.
enum class Expect { Weight, Components, Grid, DependentGrid, DependentComponents };

// Takes one field of an RBE3's groups or of its dependent list into `read`; answers the fault, or
// nothing. `where` names the card and the field ("RBE3 5: field 7 \"x\"").
std::optional<std::string> take(Rbe3& read, Expect& expect, const GroupField& field, const std::string& label,
                                const std::string& where) {
    // Only the way a number is written separates a new weight from one more grid. The fields 1.0,
    // 123, 5, 6, 2.0, 3, 7 give a group of weight 1.0 with grids 5 and 6, then one of weight 2.0
    // with grid 7. A 2 in place of 2.0 would be taken as a grid.
    if (!field.isInteger && (expect == Expect::Weight || expect == Expect::Grid)) {
        read.groups.push_back({field.real, 0, {}});
        expect = Expect::Components;
        return std::nullopt;
    }
    if (!field.isInteger || expect == Expect::Weight) {
        return where + " is not a " + (field.isInteger ? "weight" : "grid or component");
    }
    if (expect == Expect::Components || expect == Expect::DependentComponents) {
        if (!isComponentList(field.integer)) {
            return label + ": components " + std::to_string(field.integer) + " are not among 1 to 6";
        }
        // `back()` is valid here because each of these two states is entered only just after a
        // group or a dependent pair has been appended.
        const bool group = expect == Expect::Components;
        (group ? read.groups.back().components : read.dependent.back().second) = field.integer;
        expect = group ? Expect::Grid : Expect::DependentGrid;
        return std::nullopt;
    }
    if (field.integer <= 0) {
        return where + " is not an id";
    }
    if (expect == Expect::Grid) {
        read.groups.back().grids.push_back(field.integer);
    } else {
        // The 0 holds the place of the components until the next field supplies them; a card that
        // ends before that is refused by `readRbe3`.
        read.dependent.emplace_back(field.integer, 0);
        expect = Expect::DependentComponents;
    }
    return std::nullopt;
}

}  // namespace

// `fault` is written only when nothing is returned.
std::optional<Rbe3> readRbe3(const Card& card, std::string& fault) {
    constexpr const char* Name = "RBE3";
    Rbe3 read{
        card.integer(Rbe3Id), card.integer(Rbe3ReferenceGrid), card.integer(Rbe3ReferenceComponents), {}, {}};
    if (!isComponentList(read.referenceComponents)) {
        fault = componentFault(Name, card, read.referenceComponents);
        return std::nullopt;
    }
    Expect expect = Expect::Weight;
    for (std::size_t index = Rbe3FirstGroup; index < card.fields.size(); ++index) {
        const auto text = card.text(index);
        // A blank leaves the expectation as it was, so padding may stand anywhere between or
        // inside groups.
        if (card.isBlank(index)) {
            continue;
        }
        // Everything from this word to the card's end is left unread.
        if (isWord(text, ExpansionWords[0]) || isWord(text, ExpansionWords[1])) {
            break;
        }
        // This must come before the number check, which would refuse the word. It also overrides a
        // group still waiting for components, but that group has no grids and so fails the check
        // after the loop.
        if (isWord(text, DependentList)) {
            expect = Expect::DependentGrid;
            continue;
        }
        const auto field = groupField(text);
        const auto problem = field ? take(read, expect, *field, label(Name, card),
                                          label(Name, card) + ": field " +
                                              std::to_string(index + FirstDataField) + " \"" + text + "\"")
                                   : std::optional<std::string>(fieldFault(Name, card, index, text));
        if (problem) {
            fault = *problem;
            return std::nullopt;
        }
    }
    // Ending on DependentGrid is accepted, so "UM" with nothing after it gives an empty dependent
    // list.
    const bool unfinished = expect == Expect::Components || expect == Expect::DependentComponents;
    if (read.groups.empty() || unfinished ||
        std::any_of(read.groups.begin(), read.groups.end(), [](const auto& g) { return g.grids.empty(); })) {
        fault = label(Name, card) + " has a weight without its components and grids";
        return std::nullopt;
    }
    return read;
}

std::optional<PBush> readPBush(const Card& card, std::string& fault) {
    constexpr const char* Name = "PBUSH";
    PBush read;
    read.id = card.integer(0);
    // Index 0 is the property id, so flags stand at 1, 9, 17 and so on, one line apart, each with
    // its values in the six fields after it.
    for (std::size_t flag = 1; flag < card.fields.size(); flag += PBushLine) {
        const auto word = cardName(card.text(flag));
        std::array<double, PBush::Values>* values = word == StiffnessFlag ? &read.stiffness
                                                    : word == DampingFlag ? &read.damping
                                                                          : nullptr;
        if (values == nullptr) {
            continue;  // damping coefficients, stress recovery and the rest are not kept
        }
        // The second bound lets a card end early; values it does not reach stay 0.
        for (std::size_t k = 0; k < PBush::Values && flag + 1 + k < card.fields.size(); ++k) {
            const auto index = flag + 1 + k;
            // Skipping a blank, rather than storing 0, keeps a value given by an earlier line with
            // the same flag.
            if (card.isBlank(index)) {
                continue;
            }
            const auto& field = card.fields[index];
            // Integer fields are taken from `real` as well, so the card must carry their value
            // there; other field types are read again from their text.
            if (field.type == FieldType::Real || field.type == FieldType::Integer) {
                (*values)[k] = field.real;
            } else if (const auto real = readReal(card.text(index))) {
                (*values)[k] = *real;
            } else {
                fault = fieldFault(Name, card, index, card.text(index));
                return std::nullopt;
            }
        }
    }
    return read;
}

// The sets start at data fields 0 and 4, each an id followed by its stiffness. A set with a blank
// id is skipped, so the result holds zero to two entries.
std::vector<PElas> readPElas(const Card& card) {
    std::vector<PElas> read;
    for (std::size_t set = 0; set < PElasSets; ++set) {
        const auto at = set * PElasSet;
        if (!card.isBlank(at)) {
            read.push_back({card.integer(at), card.real(at + 1)});
        }
    }
    return read;
}

}  // namespace host::deck
