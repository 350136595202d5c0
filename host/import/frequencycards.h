#pragma once
// The frequencies a deck's FREQ, FREQ1 to FREQ5 cards choose for a frequency response, as the
// reader understands them. FREQ lists frequencies; FREQ1 steps from a start by an increment; FREQ2
// spreads frequencies evenly over the logarithm between two; FREQ3 places them between the natural
// frequencies within its bounds, FREQ4 about each of them, and FREQ5 at fractions of each. A
// frequency response takes the cards of the set its case control's FREQUENCY selects. An EIGRL card
// says how many natural frequencies a modes step seeks, and in which range; a step takes the card
// its case control's METHOD selects. The same reading serves the checks of the deck and the making
// of the steps' settings.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/import/bulkdata.h"

namespace host::deck {

// How FREQ3 spaces its frequencies between neighbouring natural frequencies.
enum class FrequencySpacing : std::uint8_t { Linear, Logarithmic };

// One FREQ card: its set and the values of its kind, with the defaults of its blank fields.
struct FrequencyChoice {
    CardKind kind = CardKind::Freq;
    std::int64_t set = 0;
    SourcePlace place;
    // FREQ, and FREQ2 spelled out: the frequencies themselves, in card order.
    std::vector<double> frequencies;
    // FREQ1: the first frequency, the increment and how many frequencies it makes.
    double start = 0.0;
    double step = 0.0;
    std::int64_t count = 0;
    // FREQ3, FREQ4 and FREQ5: the natural frequencies they take lie between these bounds.
    double lower = 0.0;
    double upper = 0.0;
    // FREQ3: frequencies each interval between natural frequencies is cut into (`count`), their
    // spacing and how they cluster towards the interval's ends (1 for none).
    FrequencySpacing spacing = FrequencySpacing::Linear;
    double cluster = 1.0;
    // FREQ4: the fraction of each natural frequency the band about it spans on either side, and
    // the frequencies in the band (`count`).
    double spread = 0.0;
    // FREQ5: the fractions of each natural frequency.
    std::vector<double> fractions;
};

// An EIGRL card: its set, the range of the natural frequencies sought and how many are sought, each
// where the card gives it.
struct ModeChoice {
    std::int64_t set = 0;
    std::optional<double> lower;
    std::optional<double> upper;
    std::optional<std::int64_t> count;
};

// The card read, or nothing and a sentence saying what is wrong in `fault`.
std::optional<FrequencyChoice> readFrequencyChoice(const Card& card, std::string& fault);
std::optional<ModeChoice> readModeChoice(const Card& card, std::string& fault);

// Whether the card is one of FREQ, FREQ1 to FREQ5.
bool isFrequencyCard(CardKind kind);

}  // namespace host::deck
