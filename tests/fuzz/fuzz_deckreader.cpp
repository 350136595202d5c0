// A bulk-data deck as it comes from a file: any bytes, read by the deck reader. Whatever it is
// given, the reader must end, report each fault with the file and line it lies on, and keep only
// what it checked: a deck it takes without a fault has every element's grids defined, and each
// grid and element is found again by its id.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/import/deckreader.h"
#include "tests/fuzz/fuzzcheck.h"

namespace {

constexpr std::string_view DeckName = "deck.bdf";
// A deck of a few hundred cards; longer inputs reach nothing new and only slow the search.
constexpr std::size_t LongestDeck = 16384;
constexpr std::string_view FaultPlace = "deck.bdf, line ";

void checkKept(const host::deck::BulkData& data) {
    for (const auto& element : data.elements) {
        fuzzing::expect(data.element(element.id) != nullptr, "an element is found by its id");
        for (std::uint32_t k = 0; k < element.nodeCount; ++k) {
            fuzzing::expect(data.grid(data.elementNodes[element.firstNode + k]) != nullptr,
                            "an element of a deck without faults names defined grids");
        }
    }
    // Bars and beams keep their cards whole, but are elements of the same mesh: their ids are
    // positive and no other element's.
    for (const auto& card : data.cards) {
        if (card.kind == host::deck::CardKind::CBar || card.kind == host::deck::CardKind::CBeam) {
            fuzzing::expect(card.integer(0) > 0 && data.element(card.integer(0)) == nullptr,
                            "a bar's id is positive and no other element's");
        }
    }
    for (const auto& grid : data.grids) {
        fuzzing::expect(data.grid(grid.id) != nullptr && data.grid(grid.id)->id == grid.id,
                        "a grid is found by its id");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), std::min(size, LongestDeck));
    const auto deck = host::deck::DeckReader::readText(text, std::string(DeckName));
    for (const auto& fault : deck.faults) {
        fuzzing::expect(fault.text.starts_with(FaultPlace), "a fault names its file and line");
    }
    if (!deck.isMalformed()) {
        checkKept(deck);
    }
    return 0;
}
