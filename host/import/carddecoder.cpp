#include "host/import/carddecoder.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <unordered_map>

#include "host/import/connectorcards.h"
#include "host/import/deckfields.h"

namespace host::deck {

// The layout of one kind of card. `fields` has one letter per data field: I an integer, R a real,
// N a grid, E an element, each in lower case when it may be blank, and x a field that is kept as
// text and not read. After a "*" the letters repeat to the end of the card; a repeated grid list
// takes "THRU" ranges, and any repeated list ends at "ENDT". `corners` and `full` are the grid
// counts an element takes (its corner grids alone, or with its middle grids); 0 for other cards.
struct CardSchema {
    std::string_view name;
    CardKind kind;
    std::string_view fields;
    std::uint8_t corners = 0;
    std::uint8_t full = 0;
    bool flat = false;  // kept in the flat element arrays
};

namespace {

// Index of the first grid among an element's fields (after its id and property).
constexpr std::size_t FirstElementNode = 2;
// The most grids an element names (a hexahedron with its middle grids).
constexpr std::size_t MostElementNodes = 20;
// Fields of a GRID after its id: the system of its location, the location, its output system.
constexpr std::size_t GridLocation = 2;
constexpr std::size_t GridOutputSystem = 5;
// A "THRU" range longer than this is refused rather than spelled out, so that one short card cannot
// ask for more memory than a deck of its ids would.
constexpr std::int64_t LongestRange = 100'000;
constexpr std::string_view Thru = "THRU";
constexpr std::string_view EndOfTable = "ENDT";
const std::string UnnamedDeck = "deck";
// Room a fault's message holds after its file's name, for the line and a sentence about the card,
// so that it is written without growing.
constexpr std::size_t FaultTextRoom = 120;
// Room for the card names, the faults, the fields of a card and the cards kept whole that a deck
// meets first, so that a short deck does not grow them card by card.
constexpr std::size_t CountsRoom = 16;
constexpr std::size_t FaultsRoom = 8;
constexpr std::size_t FieldsRoom = 32;
constexpr std::size_t CardsRoom = 16;

constexpr std::array Schemas = {
    CardSchema{"GRID", CardKind::Grid, "Iirrri"},
    CardSchema{"CORD2R", CardKind::Cord2R, "Iirrrrrrrrr"},
    CardSchema{"CORD2C", CardKind::Cord2C, "Iirrrrrrrrr"},
    CardSchema{"CORD2S", CardKind::Cord2S, "Iirrrrrrrrr"},
    CardSchema{"CTRIA3", CardKind::CTria3, "Iinnn", 3, 3, true},
    CardSchema{"CTRIA6", CardKind::CTria6, "Iinnnnnn", 3, 6, true},
    CardSchema{"CQUAD4", CardKind::CQuad4, "Iinnnn", 4, 4, true},
    CardSchema{"CQUAD8", CardKind::CQuad8, "Iinnnnnnnn", 4, 8, true},
    CardSchema{"CTETRA", CardKind::CTetra, "Iinnnnnnnnnn", 4, 10, true},
    CardSchema{"CPENTA", CardKind::CPenta, "Iinnnnnnnnnnnnnnn", 6, 15, true},
    CardSchema{"CHEXA", CardKind::CHexa, "Iinnnnnnnnnnnnnnnnnnnn", 8, 20, true},
    CardSchema{"CROD", CardKind::CRod, "Iinn", 2, 2, true},
    CardSchema{"CBAR", CardKind::CBar, "Iinnrrr", 2, 2},
    CardSchema{"CBEAM", CardKind::CBeam, "Iinnrrr", 2, 2},
    CardSchema{"CONM2", CardKind::Conm2, "INirrrrxrrrrrr"},
    CardSchema{"RBE2", CardKind::Rbe2, "INI*N"},
    CardSchema{"RBE3", CardKind::Rbe3, "IxNI*x"},
    CardSchema{"CELAS1", CardKind::Celas1, "IINinii"},
    CardSchema{"CELAS2", CardKind::Celas2, "IRNinirr"},
    CardSchema{"CBUSH", CardKind::CBush, "Iinnrrri", 1, 2},
    CardSchema{"PSHELL", CardKind::PShell, "IIririrr"},
    CardSchema{"PSOLID", CardKind::PSolid, "II"},
    CardSchema{"PBAR", CardKind::PBar, "IIrrrrr"},
    CardSchema{"PBARL", CardKind::PBarL, "IIxxxxxx*r"},
    CardSchema{"PBEAM", CardKind::PBeam, "IIrrrrr"},
    CardSchema{"PBEAML", CardKind::PBeamL, "IIxxxxxx*x"},
    CardSchema{"PROD", CardKind::PRod, "IIrr"},
    CardSchema{"PELAS", CardKind::PElas, "IRrrirrr"},
    CardSchema{"PBUSH", CardKind::PBush, "Ixrrrrrr*x"},
    CardSchema{"MAT1", CardKind::Mat1, "Irrrrrrr"},
    CardSchema{"SPC", CardKind::Spc, "INirnir"},
    CardSchema{"SPC1", CardKind::Spc1, "II*N"},
    CardSchema{"SPCD", CardKind::Spcd, "INirnir"},
    CardSchema{"FORCE", CardKind::Force, "INiRrrr"},
    CardSchema{"MOMENT", CardKind::Moment, "INiRrrr"},
    CardSchema{"PLOAD4", CardKind::PLoad4, "IERrrrnn"},
    CardSchema{"GRAV", CardKind::Grav, "IiRrrr"},
    CardSchema{"LOAD", CardKind::Load, "IR*RI"},
    CardSchema{"DAREA", CardKind::DArea, "INiRnir"},
    CardSchema{"TABLED1", CardKind::TableD1, "Ixxxxxxx*RR"},
    CardSchema{"RLOAD1", CardKind::RLoad1, "IIxxiix"},
    CardSchema{"RLOAD2", CardKind::RLoad2, "IIxxiix"},
    CardSchema{"DELAY", CardKind::Delay, "INiR*nir"},
    CardSchema{"DPHASE", CardKind::DPhase, "INiR*nir"},
    CardSchema{"EIGRL", CardKind::Eigrl, "Irri"},
    CardSchema{"FREQ", CardKind::Freq, "I*R"},
    CardSchema{"FREQ1", CardKind::Freq1, "IRRi"},
    CardSchema{"FREQ2", CardKind::Freq2, "IRRi"},
    CardSchema{"FREQ3", CardKind::Freq3, "IRrxir"},
    CardSchema{"FREQ4", CardKind::Freq4, "Irrri"},
    CardSchema{"FREQ5", CardKind::Freq5, "Irr*R"},
    CardSchema{"TABDMP1", CardKind::TabDmp1, "Ixxxxxxx*RR"},
    CardSchema{"PARAM", CardKind::Param, "x*x"},
};
static_assert(std::all_of(Schemas.begin(), Schemas.end(),
                          [](const CardSchema& schema) { return schema.full <= MostElementNodes; }));

// Every line of a deck asks for its card's layout by name: the layouts are found by a hash of the
// name, not by going through the table.
// Connector cards: where an RBE2 gives its components and its first dependent grid, where a
// spring gives the component of each end, and the largest component of a spring's end.
constexpr std::size_t Rbe2Components = 2;
constexpr std::size_t Rbe2FirstDependent = 3;
constexpr std::size_t SpringFirstComponent = 3;
constexpr std::size_t SpringSecondComponent = 5;
constexpr std::int64_t LastDigit = 6;
// Where a CELAS1 and a CBUSH name their property card.
constexpr std::size_t ConnectorProperty = 1;

const CardSchema* schemaOf(std::string_view name) {
    static const auto ByName = [] {
        std::unordered_map<std::string_view, const CardSchema*> byName;
        for (const auto& schema : Schemas) {
            byName.emplace(schema.name, &schema);
        }
        return byName;
    }();
    const auto found = ByName.find(name);
    return found == ByName.end() ? nullptr : found->second;
}

// The layout of a kind of card; each kept card asks for it when the deck is checked, by its kind.
const CardSchema* schemaOf(CardKind kind) {
    static const auto ByKind = [] {
        std::array<const CardSchema*, static_cast<std::size_t>(CardKind::Param) + 1> byKind{};
        for (const auto& schema : Schemas) {
            byKind[static_cast<std::size_t>(schema.kind)] = &schema;
        }
        return byKind;
    }();
    const auto index = static_cast<std::size_t>(kind);
    return index < ByKind.size() ? ByKind[index] : nullptr;
}

// The letter that reads field `index`, or 0 past the layout's end.
char letterOf(std::string_view layout, std::size_t index) {
    const auto star = layout.find('*');
    if (star == std::string_view::npos) {
        return index < layout.size() ? layout[index] : '\0';
    }
    if (index < star) {
        return layout[index];
    }
    const auto repeat = layout.substr(star + 1);
    return repeat[(index - star) % repeat.size()];
}

bool isOptional(char letter) {
    return letter >= 'a' && letter <= 'z';
}
char upper(char letter) {
    return isOptional(letter) ? static_cast<char>(letter - 'a' + 'A') : letter;
}

bool isReference(char letter) {
    return upper(letter) == 'N' || upper(letter) == 'E';
}

// Whether a field reads as `word` (upper case) as a card's name would, in any case and with or
// without a "*" after it; without a copy of the field, since every field of a list is asked.
bool isWord(std::string_view text, std::string_view word) {
    if (!text.empty() && text.back() == '*') {
        text.remove_suffix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text.size() == word.size() &&
           std::equal(text.begin(), text.end(), word.begin(), [](char c, char w) { return upper(c) == w; });
}

}  // namespace

bool isKnownCard(std::string_view name) {
    return schemaOf(name) != nullptr;
}

std::string CardDecoder::placeText(SourcePlace place) {
    while (fileNames_.size() < data_.files.size()) {
        // The name after the last separator, as the file system's path would give it, without
        // taking the path apart: every fault names its file.
        const std::string_view file = data_.files[fileNames_.size()];
        fileNames_.emplace_back(file.substr(file.find_last_of('/') + 1));
    }
    const auto& name = place.file < fileNames_.size() ? fileNames_[place.file] : UnnamedDeck;
    std::string text;
    text.reserve(name.size() + FaultTextRoom);
    text.append(name);
    if (place.line != 0) {
        text.append(", line ").append(std::to_string(place.line));
    }
    return text;
}

CardCount& CardDecoder::countOf(std::string_view name, bool known) {
    if (data_.counts.empty()) {
        data_.counts.reserve(CountsRoom);
    }
    auto found = std::find_if(data_.counts.begin(), data_.counts.end(),
                              [&](const CardCount& count) { return count.name == name; });
    if (found == data_.counts.end()) {
        data_.counts.push_back({std::string(name), 0, known, false});
        return data_.counts.back();
    }
    return *found;
}

void CardDecoder::keepFault(std::string message, std::string_view cardName) {
    if (data_.faults.empty()) {
        data_.faults.reserve(FaultsRoom);
    }
    data_.faults.push_back({std::move(message), std::string(cardName)});
    if (!cardName.empty()) {
        countOf(cardName, schemaOf(cardName) != nullptr).faulty = true;
    }
}

std::string& CardDecoder::appendCardLabel(std::string& label, const CardSchema& schema,
                                          const std::vector<std::string_view>& fields) {
    label.append(schema.name);
    if (!fields.empty() && !fields.front().empty()) {
        label.append(" ").append(fields.front());
    }
    return label;
}

std::string CardDecoder::cardLabel(const CardSchema& schema, const std::vector<std::string_view>& fields) {
    std::string label;
    return appendCardLabel(label, schema, fields);
}

std::string& CardDecoder::fieldLabel(const CardSchema& schema, const std::vector<std::string_view>& fields,
                                     std::size_t index) {
    faultText_.clear();
    return appendCardLabel(faultText_, schema, fields)
        .append(": field ")
        .append(std::to_string(index + FirstElementNode));
}

void CardDecoder::decode(std::string_view firstField, const std::vector<std::string_view>& fields,
                         SourcePlace place, std::string_view firstLine) {
    // Cards of one name come in runs: the name of the card before is looked up only once.
    if (firstField != lastFirstField_) {
        const auto name = cardName(firstField);
        lastFirstField_.assign(firstField);
        lastSchema_ = schemaOf(name);
        lastCount_ = static_cast<std::size_t>(&countOf(name, lastSchema_ != nullptr) - data_.counts.data());
    }
    const auto* schema = lastSchema_;
    ++data_.counts[lastCount_].count;
    if (schema == nullptr) {
        return;
    }
    if (schema->kind == CardKind::Param && (fields.empty() || !isWord(fields.front(), "G"))) {
        data_.bulkParameters.emplace_back(firstLine);
        return;
    }
    // Grids and elements, which a large deck holds by the million, are read straight into the
    // deck's arrays when they read as most do; any other, and one that does not, is read field by
    // field, which finds its fault.
    if (schema->kind == CardKind::Grid ? keepGrid(fields, place)
                                       : schema->flat && keepElement(*schema, fields, place)) {
        return;
    }
    // The card is read into buffers kept from card to card: a grid or an element is kept as a few
    // numbers, and only other cards are copied out whole.
    Card& read = scratch_;
    read.fields.reserve(FieldsRoom);
    read.kind = schema->kind;
    read.place = place;
    read.fields.clear();
    read.texts.clear();
    if (!readFields(*schema, fields, read) || !checkNodeCount(*schema, read.fields, place) ||
        !checkConnector(*schema, read)) {
        return;
    }
    keep(*schema, read);
}

bool CardDecoder::expandRange(const CardSchema& schema, const std::vector<std::string_view>& fields,
                              std::size_t thru, Card& out) {
    const auto last = readInteger(thru + 1 < fields.size() ? fields[thru + 1] : std::string_view{});
    auto& read = out.fields;
    const auto first =
        read.empty() || read.back().type != FieldType::Integer ? std::int64_t{0} : read.back().integer;
    const auto to = last.value_or(0);
    if (first <= 0 || to < first || to - first > LongestRange) {
        fault(out.place, schema.name, cardLabel(schema, fields) + " has a THRU range that cannot be read");
        return false;
    }
    read.reserve(read.size() + static_cast<std::size_t>(to - first) + (fields.size() - thru));
    for (auto id = first + 1; id <= to; ++id) {
        read.push_back({FieldType::Integer, id, static_cast<double>(id)});
    }
    return true;
}

bool CardDecoder::readField(const CardSchema& schema, const std::vector<std::string_view>& fields,
                            std::size_t index, bool inList, Card& card) {
    const auto place = card.place;
    Field out;
    const char letter = letterOf(schema.fields, index);
    const auto text = fields[index];
    // The fault's text is written into the string kept for it.
    const auto refuse = [&](std::string_view what, std::string_view shown) {
        auto& message = fieldLabel(schema, fields, index);
        if (!shown.empty()) {
            message.append(" \"").append(shown).append("\"");
        }
        fault(place, schema.name, message.append(what));
        return false;
    };
    if (text.empty()) {
        if (!isOptional(letter) && !inList) {
            return refuse(" is blank", {});
        }
    } else if (upper(letter) == 'X') {
        out = {FieldType::Text, 0, 0.0, static_cast<std::uint32_t>(card.texts.size())};
        card.texts.emplace_back(text);
    } else if (upper(letter) == 'R') {
        double value = 0.0;
        if (!readReal(text, value)) {
            return refuse(" is not a number", text);
        }
        out = {FieldType::Real, 0, value};
    } else {
        std::int64_t value = 0;
        if (!readInteger(text, value) || (isReference(letter) && value <= 0)) {
            return refuse(isReference(letter) ? " is not an id" : " is not an integer", text);
        }
        out = {FieldType::Integer, value, static_cast<double>(value)};
    }
    card.fields.push_back(out);
    return true;
}

bool CardDecoder::readFields(const CardSchema& schema, const std::vector<std::string_view>& fields,
                             Card& out) {
    const auto star = schema.fields.find('*');
    const bool repeats = star != std::string_view::npos;
    std::size_t index = 0;
    while (index < fields.size() && letterOf(schema.fields, index) != '\0') {
        const bool inList = repeats && index >= star;
        if (inList && isWord(fields[index], EndOfTable)) {
            break;
        }
        if (inList && isWord(fields[index], Thru)) {
            if (!expandRange(schema, fields, index, out)) {
                return false;
            }
            index += 2;  // the word and the range's last id
            continue;
        }
        if (!readField(schema, fields, index, inList, out)) {
            return false;
        }
        ++index;
    }
    // Required fields past the card's end.
    const auto required = repeats ? star : schema.fields.size();
    for (auto missing = out.fields.size(); missing < required; ++missing) {
        if (!isOptional(schema.fields[missing])) {
            fault(out.place, schema.name, fieldLabel(schema, fields, missing).append(" is missing"));
            return false;
        }
    }
    return true;
}

bool CardDecoder::checkNodeCount(const CardSchema& schema, const std::vector<Field>& read,
                                 SourcePlace place) {
    if (schema.corners == 0) {
        return true;
    }
    std::size_t present = 0;
    std::size_t cornersPresent = 0;
    for (std::size_t index = 0; index < schema.full; ++index) {
        const auto at = FirstElementNode + index;
        const bool there = at < read.size() && read[at].type == FieldType::Integer;
        present += there ? 1 : 0;
        cornersPresent += there && index < schema.corners ? 1 : 0;
    }
    if (cornersPresent == schema.corners && (present == schema.corners || present == schema.full)) {
        return true;
    }
    const auto id = read.empty() ? std::string() : " " + std::to_string(read.front().integer);
    const auto orFull = schema.full != schema.corners ? " or " + std::to_string(schema.full) : std::string();
    fault(place, schema.name, schema.name, id, " has ", present, " nodes, needs ", schema.corners, orFull);
    return false;
}

bool CardDecoder::checkConnector(const CardSchema& schema, const Card& card) {
    std::string problem;
    const auto components = [&](std::size_t index, bool scalar) {
        const auto value = card.integer(index);
        if (!card.isBlank(index) && !(isComponentList(value, scalar) && (!scalar || value <= LastDigit))) {
            problem = std::string(schema.name) + " " + std::to_string(card.integer(0)) + ": components " +
                      std::to_string(value) + " are not " + (scalar ? "one of 0 to 6" : "among 1 to 6");
        }
    };
    switch (schema.kind) {
        case CardKind::Rbe2:
            components(Rbe2Components, false);
            if (problem.empty() &&
                std::none_of(
                    card.fields.begin() +
                        static_cast<std::ptrdiff_t>(std::min(Rbe2FirstDependent, card.fields.size())),
                    card.fields.end(), [](const Field& field) { return field.type == FieldType::Integer; })) {
                problem = "RBE2 " + std::to_string(card.integer(0)) + " has no dependent grid";
            }
            break;
        case CardKind::Rbe3:
            (void)readRbe3(card, problem);
            break;
        case CardKind::Celas1:
        case CardKind::Celas2:
            components(SpringFirstComponent, true);
            if (problem.empty()) {
                components(SpringSecondComponent, true);
            }
            break;
        case CardKind::PBush:
            (void)readPBush(card, problem);
            break;
        default:
            break;
    }
    if (!problem.empty()) {
        fault(card.place, schema.name, problem);
        return false;
    }
    return true;
}

void CardDecoder::addGrid(std::int64_t id, std::int64_t system, std::int64_t output,
                          const std::array<double, Grids::Axes>& location, SourcePlace place) {
    auto& grids = data_.grids;
    if (system != 0 || output != 0) {
        grids.systems.push_back({static_cast<std::uint32_t>(grids.size()), system, output});
    }
    grids.ids.push_back(id);
    grids.locations.insert(grids.locations.end(), location.begin(), location.end());
    grids.places.push_back(place);
}

void CardDecoder::addElement(CardKind kind, std::int64_t id, std::int64_t property,
                             std::span<const std::uint32_t> nodes, SourcePlace place) {
    ElementCard element;
    element.kind = kind;
    element.id = id;
    element.property = property;
    element.firstNode = static_cast<std::uint32_t>(data_.elementNodes.size());
    element.place = place;
    element.nodeCount = static_cast<std::uint8_t>(nodes.size());
    data_.elementNodes.insert(data_.elementNodes.end(), nodes.begin(), nodes.end());
    data_.elements.push_back(element);
}

bool CardDecoder::keepGrid(const std::vector<std::string_view>& fields, SourcePlace place) {
    const auto blank = [&](std::size_t index) { return index >= fields.size() || fields[index].empty(); };
    std::int64_t id = 0;
    std::int64_t system = 0;
    std::int64_t output = 0;
    if (blank(0) || !readInteger(fields.front(), id) || !(blank(1) || readInteger(fields[1], system)) ||
        !(blank(GridOutputSystem) || readInteger(fields[GridOutputSystem], output))) {
        return false;
    }
    std::array<double, Grids::Axes> location{};
    for (std::size_t axis = 0; axis < Grids::Axes; ++axis) {
        const auto index = axis + GridLocation;
        if (!blank(index) && !readReal(fields[index], location[axis])) {
            return false;
        }
    }
    addGrid(id, system, output, location, place);
    return true;
}

bool CardDecoder::keepElement(const CardSchema& schema, const std::vector<std::string_view>& fields,
                              SourcePlace place) {
    std::int64_t id = 0;
    if (fields.empty() || fields.front().empty() || !readInteger(fields.front(), id)) {
        return false;
    }
    // An element without a property field takes its own id as its property, as a blank one takes 0.
    std::int64_t property = fields.size() > 1 ? 0 : id;
    if (fields.size() > 1 && !fields[1].empty() && !readInteger(fields[1], property)) {
        return false;
    }
    std::array<std::uint32_t, MostElementNodes> nodes{};
    std::size_t count = 0;
    std::size_t corners = 0;
    const auto end = std::min(fields.size(), FirstElementNode + schema.full);
    for (auto index = FirstElementNode; index < end; ++index) {
        if (fields[index].empty()) {
            continue;
        }
        std::int64_t node = 0;
        if (!readInteger(fields[index], node) || node <= 0 ||
            node > std::numeric_limits<std::int32_t>::max()) {
            return false;
        }
        nodes[count++] = static_cast<std::uint32_t>(node);
        corners += index < FirstElementNode + schema.corners ? 1 : 0;
    }
    if (corners != schema.corners || (count != schema.corners && count != schema.full)) {
        return false;
    }
    addElement(schema.kind, id, property, std::span(nodes).first(count), place);
    return true;
}

void CardDecoder::keep(const CardSchema& schema, const Card& card) {
    const auto& read = card.fields;
    const auto place = card.place;
    if (schema.kind == CardKind::Grid) {
        std::array<double, Grids::Axes> location{};
        for (std::size_t axis = 0; axis < Grids::Axes && axis + GridLocation < read.size(); ++axis) {
            location[axis] = read[axis + GridLocation].real;
        }
        addGrid(read[0].integer, read.size() > 1 ? read[1].integer : 0,
                read.size() > GridOutputSystem ? read[GridOutputSystem].integer : 0, location, place);
        return;
    }
    if (schema.flat) {
        // Grid ids are kept in 32 bits, as the model numbers nodes: a larger one names no grid.
        const auto tooLarge = std::find_if(
            read.begin() + static_cast<std::ptrdiff_t>(FirstElementNode), read.end(), [](const Field& field) {
                return field.type == FieldType::Integer &&
                       field.integer > std::numeric_limits<std::int32_t>::max();
            });
        if (tooLarge != read.end()) {
            fault(place, schema.name, schema.name, " ", read[0].integer, " names node ", tooLarge->integer,
                  ", which no GRID defines");
            return;
        }
        std::array<std::uint32_t, MostElementNodes> nodes{};
        std::size_t count = 0;
        for (std::size_t index = FirstElementNode; index < read.size() && count < nodes.size(); ++index) {
            if (read[index].type == FieldType::Integer) {
                nodes[count++] = static_cast<std::uint32_t>(read[index].integer);
            }
        }
        addElement(schema.kind, read[0].integer, read.size() > 1 ? read[1].integer : read[0].integer,
                   std::span(nodes).first(count), place);
        return;
    }
    if (data_.cards.empty()) {
        data_.cards.reserve(CardsRoom);
    }
    data_.cards.push_back(card);
}

void CardDecoder::checkDuplicates() {
    // The model numbers nodes and elements in 32 bits.
    const auto checkRange = [this](std::int64_t id, SourcePlace place, const char* what) {
        if (id > std::numeric_limits<std::int32_t>::max()) {
            fault(place, what, "id ", id, " is larger than the model can number");
        } else if (id <= 0) {
            fault(place, what, "id ", id, " is not positive");
        }
    };
    const auto& grids = data_.grids;
    for (std::size_t g = 0; g < grids.size(); ++g) {
        checkRange(grids.ids[g], grids.places[g], "GRID");
    }
    // Bars and beams are elements of the same mesh, though their cards are kept whole, and the
    // connector cards number elements too.
    for (std::uint32_t e = 0; e < data_.numberedElements(); ++e) {
        checkRange(data_.elementIdAt(e), data_.elementPlaceAt(e), nameOf(data_.elementKindAt(e)));
    }
    // The second card of the smallest id given twice is the one reported.
    if (const auto twice = data_.gridLookup().firstRepeat()) {
        fault(grids.places[*twice], "GRID", "GRID ", grids.ids[*twice], " is defined twice");
    }
    if (const auto twice = data_.elementLookup().firstRepeat()) {
        // The card that gives the id again is flagged, under its own name.
        fault(data_.elementPlaceAt(*twice), nameOf(data_.elementKindAt(*twice)), "element ",
              data_.elementIdAt(*twice), " is defined twice");
    }
}

void CardDecoder::checkSystems() {
    std::vector<std::int64_t> systems;
    for (const auto& card : data_.cards) {
        if (card.kind == CardKind::Cord2R || card.kind == CardKind::Cord2C || card.kind == CardKind::Cord2S) {
            systems.push_back(card.integer(0));
        }
    }
    std::sort(systems.begin(), systems.end());
    const auto known = [&](std::int64_t id) {
        return id == 0 || std::binary_search(systems.begin(), systems.end(), id);
    };
    const auto& grids = data_.grids;
    for (const auto& grid : grids.systems) {
        const auto missing = !known(grid.location) ? grid.location : grid.output;
        if (!known(missing)) {
            fault(grids.places[grid.grid], "GRID", "GRID ", grids.ids[grid.grid], " names coordinate system ",
                  missing, ", which no CORD2 card defines");
        }
    }
}

void CardDecoder::checkConnectorReferences() {
    std::vector<std::int64_t> springs;
    std::vector<std::int64_t> bushings;
    for (const auto& card : data_.cards) {
        if (card.kind == CardKind::PElas) {
            for (const auto& property : readPElas(card)) {
                springs.push_back(property.id);
            }
        } else if (card.kind == CardKind::PBush) {
            bushings.push_back(card.integer(0));
        }
    }
    std::sort(springs.begin(), springs.end());
    std::sort(bushings.begin(), bushings.end());
    for (const auto& card : data_.cards) {
        const auto id = card.integer(0);
        if (card.kind == CardKind::Rbe3) {
            // The reference grid is checked with the card's other fields of its layout.
            std::string ignored;
            const auto read = readRbe3(card, ignored);
            const auto grids = read ? read->grids() : std::vector<std::int64_t>{};
            for (std::size_t g = 1; g < grids.size(); ++g) {
                const auto grid = grids[g];
                if (!data_.grid(grid)) {
                    fault(card.place, "RBE3", "RBE3 ", id, " names node ", grid, ", which no GRID defines");
                    break;
                }
            }
            continue;
        }
        const bool spring = card.kind == CardKind::Celas1;
        if (!spring && card.kind != CardKind::CBush) {
            continue;
        }
        // A bushing without a property id takes the property of its own id.
        const auto property = card.integer(ConnectorProperty, card.integer(0));
        const auto& known = spring ? springs : bushings;
        if (!std::binary_search(known.begin(), known.end(), property)) {
            const char* name = spring ? "CELAS1" : "CBUSH";
            fault(card.place, name, name, " ", id, " names property ", property, ", which no ",
                  spring ? "PELAS" : "PBUSH", " defines");
        }
    }
}

void CardDecoder::checkReferences() {
    checkSystems();
    checkConnectorReferences();
    for (const auto& element : data_.elements) {
        for (std::uint32_t k = 0; k < element.nodeCount; ++k) {
            const auto node = data_.elementNodes[element.firstNode + k];
            if (!data_.grid(node)) {
                fault(element.place, nameOf(element.kind), nameOf(element.kind), " ", element.id,
                      " names node ", node, ", which no GRID defines");
                break;
            }
        }
    }
    for (const auto& card : data_.cards) {
        const auto* schema = schemaOf(card.kind);
        for (std::size_t index = 0; index < card.fields.size(); ++index) {
            const char letter = upper(letterOf(schema->fields, index));
            const auto& field = card.fields[index];
            if (field.type != FieldType::Integer || !isReference(letter)) {
                continue;
            }
            const bool found = letter == 'N' ? data_.grid(field.integer).has_value()
                                             : data_.element(field.integer) != nullptr;
            if (!found) {
                fault(card.place, schema->name, schema->name, " ", card.integer(0), " names ",
                      letter == 'N' ? "node " : "element ", field.integer, ", which no ",
                      letter == 'N' ? "GRID" : "element card", " defines");
                break;
            }
        }
    }
}

void CardDecoder::finish() {
    data_.index();
    checkDuplicates();
    checkReferences();
    checkDynamicLoads();
    checkFrequencies();
}

const char* nameOf(CardKind kind) {
    const auto* schema = schemaOf(kind);
    return schema == nullptr ? "" : schema->name.data();
}

}  // namespace host::deck
