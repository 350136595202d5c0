#include "host/import/bulkdata.h"

#include <algorithm>
#include <numeric>

namespace host::deck {

namespace {

template <typename Item>
std::vector<std::uint32_t> orderById(const std::vector<Item>& items) {
    std::vector<std::uint32_t> order(items.size());
    std::iota(order.begin(), order.end(), 0U);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return items[a].id < items[b].id; });
    return order;
}

template <typename Item>
const Item* findById(const std::vector<Item>& items, const std::vector<std::uint32_t>& order,
                     std::int64_t id) {
    const auto found =
        std::lower_bound(order.begin(), order.end(), id,
                         [&](std::uint32_t index, std::int64_t key) { return items[index].id < key; });
    return found != order.end() && items[*found].id == id ? &items[*found] : nullptr;
}

}  // namespace

std::int64_t Card::integer(std::size_t index, std::int64_t fallback) const {
    return index < fields.size() && fields[index].type == FieldType::Integer ? fields[index].integer
                                                                             : fallback;
}

double Card::real(std::size_t index, double fallback) const {
    if (index >= fields.size()) {
        return fallback;
    }
    const auto& field = fields[index];
    return field.type == FieldType::Real || field.type == FieldType::Integer ? field.real : fallback;
}

std::string Card::text(std::size_t index) const {
    return index < fields.size() && fields[index].type == FieldType::Text ? texts[fields[index].text]
                                                                          : std::string();
}

bool Card::isBlank(std::size_t index) const {
    return index >= fields.size() || fields[index].type == FieldType::Blank;
}

std::vector<const Card*> BulkData::cardsOf(CardKind kind) const {
    std::vector<const Card*> found;
    for (const auto& card : cards) {
        if (card.kind == kind) {
            found.push_back(&card);
        }
    }
    return found;
}

const GridCard* BulkData::grid(std::int64_t id) const {
    return findById(grids, gridsById_, id);
}

const ElementCard* BulkData::element(std::int64_t id) const {
    return findById(elements, elementsById_, id);
}

void BulkData::index() {
    gridsById_ = orderById(grids);
    elementsById_ = orderById(elements);
}

}  // namespace host::deck
