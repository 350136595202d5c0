#pragma once
// The connector cards of a deck read past their layout: RBE3, whose weighted groups of grids run
// to the card's end, and PBUSH, whose lines each start with the flag of what they give. The reader
// refuses a card that does not read here, and the import reads the accepted ones the same way.
// Also the check of a component list ("123456": digits 1 to 6, each once).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/import/bulkdata.h"

namespace host::deck {

// Components given as digits 1 to 6, each at most once; `allowZero` also takes 0 alone (the
// scalar component of a spring's end).
bool isComponentList(std::int64_t value, bool allowZero = false);

// One weighted group of an RBE3: its weight, the components it weighs and its grids.
struct Rbe3Group {
    double weight = 0.0;
    std::int64_t components = 0;
    std::vector<std::int64_t> grids;
};

struct Rbe3 {
    std::int64_t id = 0;
    std::int64_t referenceGrid = 0;
    std::int64_t referenceComponents = 0;
    std::vector<Rbe3Group> groups;
    // Grids given as dependent in the "UM" list, with their components.
    std::vector<std::pair<std::int64_t, std::int64_t>> dependent;

    // Every grid the card names: the reference grid, the groups' grids, then the dependent ones.
    std::vector<std::int64_t> grids() const;
};

// The card read; a fault names the card and the field ("RBE3 5: field 7 \"x\" is not a number").
std::optional<Rbe3> readRbe3(const Card& card, std::string& fault);

// A PBUSH's stiffness (K1 to K6) and viscous damping (B1 to B6); a blank value is 0.
struct PBush {
    static constexpr std::size_t Values = 6;
    std::int64_t id = 0;
    std::array<double, Values> stiffness{};
    std::array<double, Values> damping{};
};

std::optional<PBush> readPBush(const Card& card, std::string& fault);

// The stiffness each property id of a deck's PELAS cards gives (a card may define two).
struct PElas {
    std::int64_t id = 0;
    double stiffness = 0.0;
};
std::vector<PElas> readPElas(const Card& card);

}  // namespace host::deck
