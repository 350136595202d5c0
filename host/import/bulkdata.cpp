/*
 * Gives access to a read deck: typed fields of its cards, and grids and elements by id.
 * `BulkData::index` builds both id lookups from the filled arrays, so it has to run after the deck
 * is read and again if ids change. Flat elements and element-numbering cards share one index
 * range, flat ones first, and the `element...At` methods translate an index back to its source.
 * `releaseMesh` empties the mesh arrays and the lookups together, so no index outlives its item.
 */
#include "host/import/bulkdata.h"

#include <algorithm>

namespace host::deck {

namespace {

// Ids are found through a table when it holds at most this many entries for each item, and a few
// more for decks of few items.
constexpr std::int64_t TableEntriesPerItem = 2;
constexpr std::int64_t TableSlack = 1024;

}  // namespace

// Clears first, so a lookup can be rebuilt. With no items both containers stay empty and `find`
// returns nothing.
void IdLookup::build(std::uint32_t count, const std::function<std::int64_t(std::uint32_t)>& idOf) {
    clear();
    if (count == 0) {
        return;
    }
    std::int64_t lowest = idOf(0);
    std::int64_t highest = lowest;
    for (std::uint32_t i = 1; i < count; ++i) {
        lowest = std::min(lowest, idOf(i));
        highest = std::max(highest, idOf(i));
    }
    // For 10 items the limit is 2 * 10 + 1024 = 1044: ids 1 to 1044 span 1043 and use the table,
    // ids 1 to 1045 are sorted instead.
    if (highest - lowest < TableEntriesPerItem * static_cast<std::int64_t>(count) + TableSlack) {
        lowest_ = lowest;
        table_.assign(static_cast<std::size_t>(highest - lowest + 1), 0);
        std::optional<std::int64_t> repeated;
        for (std::uint32_t i = 0; i < count; ++i) {
            const auto id = idOf(i);
            auto& slot = table_[static_cast<std::size_t>(id - lowest_)];
            if (slot == 0) {
                // Stores index + 1, since 0 marks a free slot. Ids 5, 7, 5 give a table of three
                // slots holding 1, 0, 2; the third item finds its slot taken, so the first keeps
                // it and `firstRepeat_` becomes 2.
                slot = i + 1;
            } else if (!repeated || id < *repeated) {
                // The first repeat of an id met in deck order is its second item.
                repeated = id;
                firstRepeat_ = i;
            }
        }
        return;
    }
    sorted_.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        sorted_.emplace_back(idOf(i), i);
    }
    // Pairs order by id and then by index, so equal ids stay in deck order and the first adjacent
    // match is the smallest repeated id.
    std::sort(sorted_.begin(), sorted_.end());
    const auto twice = std::adjacent_find(sorted_.begin(), sorted_.end(),
                                          [](const auto& a, const auto& b) { return a.first == b.first; });
    if (twice != sorted_.end()) {
        firstRepeat_ = std::next(twice)->second;
    }
}

std::optional<std::uint32_t> IdLookup::findSorted(std::int64_t id) const {
    // Index 0 sorts before or equal to every pair of the same id, so the search lands on the first
    // item with it.
    const auto found = std::lower_bound(sorted_.begin(), sorted_.end(), std::make_pair(id, std::uint32_t{0}));
    return found != sorted_.end() && found->first == id ? std::optional<std::uint32_t>(found->second)
                                                        : std::nullopt;
}

// A kind listed here must carry its element id in its first field, because `elementIdAt` reads it
// there.
bool numbersElement(CardKind kind) {
    switch (kind) {
        case CardKind::CBar:
        case CardKind::CBeam:
        case CardKind::Rbe2:
        case CardKind::Rbe3:
        case CardKind::Celas1:
        case CardKind::Celas2:
        case CardKind::CBush:
            return true;
        default:
            return false;
    }
}

std::int64_t Card::integer(std::size_t index, std::int64_t fallback) const {
    // A real field is not converted; it yields the fallback, as do blank, text and absent fields.
    return index < fields.size() && fields[index].type == FieldType::Integer ? fields[index].integer
                                                                             : fallback;
}

double Card::real(std::size_t index, double fallback) const {
    if (index >= fields.size()) {
        return fallback;
    }
    const auto& field = fields[index];
    // Integer fields are read from `real` as well, so whoever fills a field must set both members
    // for an integer.
    return field.type == FieldType::Real || field.type == FieldType::Integer ? field.real : fallback;
}

std::string Card::text(std::size_t index) const {
    return index < fields.size() && fields[index].type == FieldType::Text ? texts[fields[index].text]
                                                                          : std::string();
}

bool Card::isBlank(std::size_t index) const {
    // Fields past the end of a short card count as blank.
    return index >= fields.size() || fields[index].type == FieldType::Blank;
}

std::vector<const Card*> BulkData::cardsOf(CardKind kind) const {
    std::vector<const Card*> found;
    for (const auto& card : cards) {
        if (card.kind == kind) {
            // The pointers refer into `cards` and become invalid when that vector reallocates.
            found.push_back(&card);
        }
    }
    return found;
}

const ElementCard* BulkData::element(std::int64_t id) const {
    const auto index = elementsById_.find(id);
    // The lookup also covers ids numbered by cards; their indices lie past the flat elements and
    // give null here.
    return index && *index < elements.size() ? &elements[*index] : nullptr;
}

std::int64_t BulkData::elementIdAt(std::uint32_t index) const {
    // With 100 flat elements, index 102 means `elementCards_[2]`. The index must be below
    // `numberedElements()`.
    return index < elements.size() ? elements[index].id
                                   : cards[elementCards_[index - elements.size()]].integer(0);
}

SourcePlace BulkData::elementPlaceAt(std::uint32_t index) const {
    return index < elements.size() ? elements[index].place
                                   : cards[elementCards_[index - elements.size()]].place;
}

CardKind BulkData::elementKindAt(std::uint32_t index) const {
    return index < elements.size() ? elements[index].kind
                                   : cards[elementCards_[index - elements.size()]].kind;
}

void BulkData::index() {
    gridsById_.build(grids.ids);
    // This list has to be complete before the element lookup is built, as both the count and
    // `elementIdAt` depend on it.
    elementCards_.clear();
    for (std::uint32_t c = 0; c < cards.size(); ++c) {
        if (numbersElement(cards[c].kind)) {
            elementCards_.push_back(c);
        }
    }
    elementsById_.build(numberedElements(), [this](std::uint32_t index) { return elementIdAt(index); });
}

// The cards themselves stay, but those that number elements are no longer found by id either.
void BulkData::releaseMesh() {
    grids = {};
    elements = {};
    elementNodes = {};
    gridsById_.clear();
    elementsById_.clear();
    elementCards_.clear();
}

}  // namespace host::deck
