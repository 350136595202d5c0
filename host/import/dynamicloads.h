#pragma once
// The frequency-dependent loads of a deck as the reader understands them: TABLED1 tables of a value
// over frequency, and RLOAD1 and RLOAD2 cards, which scale an excitation set (DAREA or SPCD entries
// at grids) by such tables; a DELAY or DPHASE card may give the delay and the phase of each grid's
// component in place of the card's own. An RLOAD1 gives the load at frequency f as A (C(f) + i D(f)) times
// e^(i (θ - 2π f τ)), an RLOAD2 as A B(f) e^(i (φ(f) + θ - 2π f τ)), with A the entry's scale, θ
// the card's phase and φ(f) its phase table in degrees, and τ its delay. The same reading serves
// the checks of the deck and the making of its loads.
//
// A load made from such a card is a table of points over frequency, read along straight lines
// between them. The delay turns the load's phase by 2π τ between frequencies 1 apart, so between
// points far apart the straight line cuts across the circle the load goes round: the load takes
// further points between its tables' own wherever its phase would turn by more than
// `LargestTurnBetweenPoints` from one to the next.

#include <complex>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "host/import/bulkdata.h"

namespace host::deck {

// What an RLOAD's TYPE field names: an applied load, or a motion the grids are given.
enum class Excitation : std::uint8_t { Load, Displacement, Velocity, Acceleration };

// A TABLED1: points in increasing x, read along straight lines between them, in logarithms of x
// or y where its axes say "LOG", and along its end segments beyond them.
struct FrequencyTable {
    std::int64_t id = 0;
    bool logFrequency = false;
    bool logValue = false;
    std::vector<double> x;
    std::vector<double> y;

    double at(double frequency) const;
};

// The code a damping table's values are read by: TABDMP1's TYPE "G" (structural damping, the
// model's default code), "CRIT" (a fraction of critical damping) or "Q" (a quality factor).
enum class DampingTableType : std::uint32_t { Structural = 1, Critical = 2, Quality = 3 };

// A TABDMP1: damping values over frequencies that rise, none negative.
struct DampingTableCard {
    std::int64_t id = 0;
    DampingTableType type = DampingTableType::Structural;
    std::vector<double> frequencies;
    std::vector<double> values;
};

// The phase a load's points may turn by from one to the next: read along the straight line between
// two such points, its size is off by at most 1 - cos(π / 32), half a percent.
inline constexpr double LargestTurnBetweenPoints = std::numbers::pi / 16.0;
// The points a load made from a card may hold; a card whose delay would need more is refused.
inline constexpr std::size_t MostPointsOfALoad = std::size_t{1} << 16U;

struct DynamicLoad {
    CardKind kind = CardKind::RLoad1;
    std::int64_t set = 0;
    std::int64_t excitationSet = 0;
    double delay = 0.0;
    double phaseDegrees = 0.0;
    // DELAY or DPHASE cards the fields name in place of a value; 0 for none.
    std::int64_t delayCard = 0;
    std::int64_t phaseCard = 0;
    // TC and TD of an RLOAD1, TB and TP of an RLOAD2; 0 for none.
    std::int64_t firstTable = 0;
    std::int64_t secondTable = 0;
    Excitation excitation = Excitation::Load;
    SourcePlace place;

    // The load at `frequency` for an entry of scale 1, with its tables (null where it names none).
    std::complex<double> at(double frequency, const FrequencyTable* first,
                            const FrequencyTable* second) const;
    // The frequencies a load of this card takes its points at: `frequencies` (rising, its tables'
    // own), and between each two as many more, evenly spaced, as keep the turn of its phase by its
    // delay and, for an RLOAD2, its phase table (`second`, null for none) within
    // `LargestTurnBetweenPoints`. Nothing when that makes more than `MostPointsOfALoad`.
    std::optional<std::vector<double>> frequenciesOfPoints(const std::vector<double>& frequencies,
                                                           const FrequencyTable* second) const;
};

// The frequencies of the tables' points, from 0 up, each once, rising (null where none is named).
std::vector<double> tableFrequencies(const FrequencyTable* first, const FrequencyTable* second);

// One entry of a DELAY or DPHASE card: the delay (in the deck's time) or the phase lead (in
// degrees) that one component of one grid is excited with, in place of the RLOAD's own.
struct PointTerm {
    std::int64_t grid = 0;
    std::int32_t component = 0;
    double value = 0.0;
};

// One entry of an excitation set: a grid, the components it excites (1 to 6) and its scale.
struct ExcitationEntry {
    std::int64_t grid = 0;
    std::vector<std::int32_t> components;
    double scale = 0.0;
};

// Each reading answers nothing, and a sentence saying what is wrong in `fault`, for a card it
// cannot take.
std::optional<FrequencyTable> readFrequencyTable(const Card& card, std::string& fault);
std::optional<DampingTableCard> readDampingTable(const Card& card, std::string& fault);
std::optional<DynamicLoad> readDynamicLoad(const Card& card, std::string& fault);
// The entries of a DELAY or DPHASE card, in card order.
std::optional<std::vector<PointTerm>> readPointTerms(const Card& card, std::string& fault);
// The entries of a DAREA or SPCD card, in card order.
std::optional<std::vector<ExcitationEntry>> readExcitationEntries(const Card& card, std::string& fault);

}  // namespace host::deck
