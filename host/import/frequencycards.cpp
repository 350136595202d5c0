/*
 * Checks the cards that choose frequencies or modes and turns each into a choice. For a frequency
 * card, `ChoiceReader` picks a method by kind, fills the choice it was given by reference and
 * answers the end of a fault sentence, empty when all is well; `readFrequencyChoice` puts the
 * card's label before it. FREQ and FREQ2 become explicit lists, FREQ1 a start, step and count, and
 * FREQ3 to FREQ5 bounds with rules to apply around natural frequencies. `checkFrequencies` runs
 * the same readers over the deck just for their faults and drops the choices.
 */
#include "host/import/frequencycards.h"

#include <cmath>
#include <sstream>

#include "host/import/carddecoder.h"
#include "host/import/deckfields.h"

namespace host::deck {

namespace {

constexpr std::size_t SetField = 0;
constexpr std::size_t FirstValueField = 1;
// FREQ1 and FREQ2: the first frequency, then the increment or the last frequency, then the count.
constexpr std::size_t SecondValueField = 2;
constexpr std::size_t CountField = 3;
// FREQ3: bounds, spacing, frequencies each interval is cut into, cluster.
constexpr std::size_t SpacingField = 3;
constexpr std::size_t IntervalCountField = 4;
constexpr std::size_t ClusterField = 5;
// FREQ4: bounds, spread, frequencies in each band.
constexpr std::size_t SpreadField = 3;
constexpr std::size_t BandCountField = 4;
// FREQ5: bounds, then the fractions.
constexpr std::size_t FirstFractionField = 3;

// EIGRL: the range, then the number of modes.
constexpr std::size_t ModeCountField = 3;

// A card may ask for no more frequencies from one count than this, so that one short card cannot
// ask for more memory than a deck listing them would.
constexpr std::int64_t MostCounted = 100'000;

// The defaults of blank fields.
constexpr std::int64_t OneIncrement = 1;
constexpr std::int64_t IntervalFrequencies = 10;
constexpr std::int64_t BandFrequencies = 3;
constexpr double NoCluster = 1.0;
constexpr double BandSpread = 0.1;
// Stands in for a blank upper bound of a FREQ4 or FREQ5. It is finite because `bounds` refuses an
// infinite one.
constexpr double HighestBound = 1e20;

std::string labelOf(const Card& card) {
    return std::string(nameOf(card.kind)) + " " + std::to_string(card.integer(SetField));
}

std::string numberText(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Reads one card's fields into `choice`; an empty answer when they pass, else what is wrong.
class ChoiceReader {
  public:
    ChoiceReader(const Card& card, FrequencyChoice& choice) : card_(card), choice_(choice) {}

    std::string read() {
        switch (card_.kind) {
            case CardKind::Freq:
                return listed();
            case CardKind::Freq1:
                return stepped();
            case CardKind::Freq2:
                return logarithmic();
            case CardKind::Freq3:
                return betweenModes();
            case CardKind::Freq4:
                return aboutModes();
            case CardKind::Freq5:
                return fractionsOfModes();
            default:
                return "is not a frequency card";
        }
    }

  private:
    double real(std::size_t field, double fallback = 0.0) const { return card_.real(field, fallback); }

    // Stores the count before checking it, so the message can quote it; after a fault the choice
    // must not be used. Both limits are themselves allowed.
    std::string count(std::size_t field, std::int64_t fallback, std::int64_t least) {
        choice_.count = card_.integer(field, fallback);
        if (choice_.count < least || choice_.count > MostCounted) {
            return ": count " + std::to_string(choice_.count) + " is not between " + std::to_string(least) +
                   " and " + std::to_string(MostCounted);
        }
        return {};
    }

    // FREQ3 to FREQ5 take the natural frequencies between two bounds.
    std::string bounds(double lowerFallback, double upperFallback) {
        choice_.lower = real(FirstValueField, lowerFallback);
        // The fallback for a blank upper bound is the caller's choice: a FREQ3 repeats its lower
        // bound, while FREQ4 and FREQ5 leave the range practically open.
        choice_.upper = card_.isBlank(SecondValueField) ? upperFallback : real(SecondValueField);
        // Equal bounds pass, which a FREQ3 with only its first bound relies on.
        if (!std::isfinite(choice_.lower) || !std::isfinite(choice_.upper) || choice_.lower < 0.0 ||
            choice_.upper < choice_.lower) {
            return ": its bounds " + numberText(choice_.lower) + " and " + numberText(choice_.upper) +
                   " do not rise from 0 or more";
        }
        return {};
    }

    std::string listed() {
        for (std::size_t field = FirstValueField; field < card_.fields.size(); ++field) {
            if (card_.isBlank(field)) {
                continue;
            }
            const double frequency = real(field);
            // The finite test is needed beside the comparison, because a NaN is not below 0 and
            // would pass it. The other checks in this class pair the two for the same reason.
            if (!std::isfinite(frequency) || frequency < 0.0) {
                return ": frequency " + numberText(frequency) + " is not 0 or more";
            }
            // Values stay in card order with any repeats; nothing is sorted or merged here.
            choice_.frequencies.push_back(frequency);
        }
        return choice_.frequencies.empty() ? " gives no frequency" : "";
    }

    std::string stepped() {
        choice_.start = real(FirstValueField);
        choice_.step = real(SecondValueField);
        if (!std::isfinite(choice_.start) || choice_.start < 0.0) {
            return ": frequency " + numberText(choice_.start) + " is not 0 or more";
        }
        if (!std::isfinite(choice_.step) || choice_.step <= 0.0) {
            return ": the increment " + numberText(choice_.step) + " is not above 0";
        }
        // The limit applies to the increments, before the first frequency is counted in: 100000
        // passes and leaves a count of 100001. A blank field means one increment and so two
        // frequencies. After a fault the count is raised too, but the choice is then dropped.
        auto problem = count(CountField, OneIncrement, 1);
        // The first frequency and one more after each increment.
        ++choice_.count;
        return problem;
    }

    std::string logarithmic() {
        const double first = real(FirstValueField);
        const double last = real(SecondValueField);
        // The first frequency must be above 0 because the steps are equal in logarithm and the
        // last is divided by it.
        if (!std::isfinite(first) || !std::isfinite(last) || first <= 0.0 || last <= first) {
            return ": its frequencies " + numberText(first) + " and " + numberText(last) +
                   " do not rise from above 0";
        }
        if (auto problem = count(CountField, OneIncrement, 1); !problem.empty()) {
            return problem;
        }
        const double ratio = std::log(last / first);
        const auto intervals = static_cast<double>(choice_.count);
        // The count is of intervals, so the list gets one frequency more. From 1 to 100 in 2
        // intervals it holds 1, 10 and 100.
        for (std::int64_t i = 0; i <= choice_.count; ++i) {
            choice_.frequencies.push_back(first * std::exp(ratio * static_cast<double>(i) / intervals));
        }
        // Rounding in the exponential can miss the last frequency slightly, so the card's own
        // value is put in its place.
        choice_.frequencies.back() = last;
        return {};
    }

    std::string betweenModes() {
        // With a blank second bound the range shrinks to one value: 20 alone gives 20 to 20.
        if (auto problem = bounds(0.0, real(FirstValueField)); !problem.empty()) {
            return problem;
        }
        const auto spacing = cardName(card_.text(SpacingField));
        // A blank field and "LINEAR" both leave the spacing the choice started with; only "LOG"
        // changes it.
        if (spacing == "LOG") {
            choice_.spacing = FrequencySpacing::Logarithmic;
        } else if (!spacing.empty() && spacing != "LINEAR") {
            return ": spacing \"" + card_.text(SpacingField) + "\" is not LINEAR or LOG";
        }
        if (auto problem = count(IntervalCountField, IntervalFrequencies, 2); !problem.empty()) {
            return problem;
        }
        choice_.cluster = real(ClusterField, NoCluster);
        if (!std::isfinite(choice_.cluster) || choice_.cluster <= 0.0) {
            return ": cluster " + numberText(choice_.cluster) + " is not above 0";
        }
        return {};
    }

    std::string aboutModes() {
        if (auto problem = bounds(0.0, HighestBound); !problem.empty()) {
            return problem;
        }
        choice_.spread = real(SpreadField, BandSpread);
        // Both ends are excluded, so a spread of 0 or of 1 is refused; a blank field gives 0.1.
        if (!std::isfinite(choice_.spread) || choice_.spread <= 0.0 || choice_.spread >= 1.0) {
            return ": spread " + numberText(choice_.spread) + " is not between 0 and 1";
        }
        return count(BandCountField, BandFrequencies, 1);
    }

    std::string fractionsOfModes() {
        if (auto problem = bounds(0.0, HighestBound); !problem.empty()) {
            return problem;
        }
        for (std::size_t field = FirstFractionField; field < card_.fields.size(); ++field) {
            if (card_.isBlank(field)) {
                continue;
            }
            const double fraction = real(field);
            // Fractions have no upper limit, so 1.05 is taken as readily as 0.95. Blank fields
            // between them are passed over, but a card with none at all is a fault.
            if (!std::isfinite(fraction) || fraction <= 0.0) {
                return ": fraction " + numberText(fraction) + " is not above 0";
            }
            choice_.fractions.push_back(fraction);
        }
        return choice_.fractions.empty() ? " gives no fraction" : "";
    }

    // Both members are references, so the card and the choice must outlive the reader.
    // `readFrequencyChoice` uses it only within one statement.
    const Card& card_;
    FrequencyChoice& choice_;
};

}  // namespace

// These must be the kinds that `ChoiceReader::read` handles. A kind added only there would never
// reach it from `checkFrequencies`, and one added only here would be reported as a fault.
bool isFrequencyCard(CardKind kind) {
    switch (kind) {
        case CardKind::Freq:
        case CardKind::Freq1:
        case CardKind::Freq2:
        case CardKind::Freq3:
        case CardKind::Freq4:
        case CardKind::Freq5:
            return true;
        default:
            return false;
    }
}

std::optional<FrequencyChoice> readFrequencyChoice(const Card& card, std::string& fault) {
    FrequencyChoice choice;
    choice.kind = card.kind;
    choice.set = card.integer(SetField);
    choice.place = card.place;
    // The reader may have filled part of the choice when it finds a problem, so the choice is
    // handed on only if the answer is empty.
    const auto problem = ChoiceReader(card, choice).read();
    if (!problem.empty()) {
        fault = labelOf(card) + problem;
        return std::nullopt;
    }
    return choice;
}

std::optional<ModeChoice> readModeChoice(const Card& card, std::string& fault) {
    ModeChoice choice;
    choice.set = card.integer(SetField);
    // A blank field is not read, so the choice keeps its default there and a caller can tell a
    // blank from a written 0.
    if (!card.isBlank(FirstValueField)) {
        choice.lower = card.real(FirstValueField);
    }
    if (!card.isBlank(SecondValueField)) {
        choice.upper = card.real(SecondValueField);
    }
    if (!card.isBlank(ModeCountField)) {
        choice.count = card.integer(ModeCountField);
    }
    // An absent bound counts as 0 here, so only a written one can fail this test. The upper bound
    // must then be strictly above the lower: 50 with a blank lower bound passes, while 0 or -5
    // does not. Without an upper bound there is nothing to compare.
    const bool finite =
        std::isfinite(choice.lower.value_or(0.0)) && std::isfinite(choice.upper.value_or(0.0));
    // A blank lower bound is 0.
    if (!finite || (choice.upper && *choice.upper <= choice.lower.value_or(0.0))) {
        fault = labelOf(card) + ": its range " + numberText(choice.lower.value_or(0.0)) + " to " +
                numberText(choice.upper.value_or(0.0)) + " does not rise";
        return std::nullopt;
    }
    // A blank count is not checked and stays absent; only a written one has to be between 1 and
    // the limit.
    if (choice.count && (*choice.count < 1 || *choice.count > MostCounted)) {
        fault = labelOf(card) + ": count " + std::to_string(*choice.count) + " is not between 1 and " +
                std::to_string(MostCounted);
        return std::nullopt;
    }
    return choice;
}

void CardDecoder::checkFrequencies() {
    std::string fault;
    for (const auto& card : data_.cards) {
        // Cards of other kinds count as read, so they pass through without a fault.
        const bool read = isFrequencyCard(card.kind)     ? readFrequencyChoice(card, fault).has_value()
                          : card.kind == CardKind::Eigrl ? readModeChoice(card, fault).has_value()
                                                         : true;
        if (!read) {
            // The local string hides the member function of the same name, hence `this->`. The
            // text is always that of the current card, because a reader that fails has just
            // written it.
            this->fault(card.place, nameOf(card.kind), fault);
        }
    }
}

}  // namespace host::deck
