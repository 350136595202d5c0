/*
 * Turns bulk data cards into frequency tables, dynamic loads and grid entries, and evaluates those
 * loads at a frequency. Each reader checks one card and answers either a complete value or nothing
 * plus a sentence in `fault`, so partly filled results do not leave it. A DynamicLoad holds its
 * tables only by id: the caller finds them and passes pointers to `at` and `frequenciesOfPoints`.
 * The rising list that `frequenciesOfPoints` needs comes from `tableFrequencies`. Evaluation does
 * not check a table again; it relies on the point order, pairing and positive logarithmic values
 * that `readFrequencyTable` has enforced.
 */
#include "host/import/dynamicloads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string_view>

#include "host/import/deckfields.h"

namespace host::deck {

namespace {

// TABLED1: its id, the axes' kinds, then (x, y) pairs from this field on.
constexpr std::size_t TableIdField = 0;
constexpr std::size_t XAxisField = 1;
constexpr std::size_t YAxisField = 2;
constexpr std::size_t FirstPointField = 8;
constexpr std::size_t PointFields = 2;
// A TABDMP1 has its type where a TABLED1 has its x axis; the id and the point fields are shared by
// both.
constexpr std::size_t DampingTypeField = 1;
// RLOAD1 and RLOAD2: set, excitation set, delay, phase, two tables, type.
constexpr std::size_t SetField = 0;
constexpr std::size_t ExcitationField = 1;
constexpr std::size_t DelayField = 2;
constexpr std::size_t PhaseField = 3;
constexpr std::size_t FirstTableField = 4;
constexpr std::size_t SecondTableField = 5;
constexpr std::size_t TypeField = 6;
// DAREA and SPCD: set, then (grid, components, scale) triples.
constexpr std::size_t FirstEntryField = 1;
constexpr std::size_t EntryFields = 3;
// DELAY and DPHASE: set, then (grid, component, value) triples.
constexpr std::size_t TermComponent = 1;
// Like `TermComponent`, an offset from a triple's grid field, not a field number of the card.
constexpr std::size_t TermValue = 2;
constexpr std::int64_t DigitBase = 10;
constexpr std::int64_t LastComponent = 6;
constexpr double DegreesPerTurn = 360.0;
// Taken off a quotient before it is rounded up, so that 3.0000000001 gives 3 pieces and not 4.
constexpr double RoundingSlack = 1e-9;

// Starts the fault sentences. It serves the table cards too, because their id is in field 0 just
// as a load's set is.
std::string labelOf(const Card& card) {
    return std::string(nameOf(card.kind)) + " " + std::to_string(card.integer(SetField));
}

// The (x, y) points a table card lists from its second line on, as many x as y, none blank.
bool readPoints(const Card& card, std::vector<double>& x, std::vector<double>& y, std::string& fault) {
    // The sizes are unsigned, so a card with fewer than 8 fields would wrap round to a huge count
    // without this test.
    const std::size_t count = card.fields.size() > FirstPointField ? card.fields.size() - FirstPointField : 0;
    if (count == 0 || count % PointFields != 0) {
        fault = labelOf(card) + (count == 0 ? " has no points" : " has an x without its y");
        return false;
    }
    for (std::size_t at = FirstPointField; at < card.fields.size(); at += PointFields) {
        if (card.isBlank(at) || card.isBlank(at + 1)) {
            fault = labelOf(card) + " has a blank point";
            return false;
        }
        // Points are appended as they are read, so a fault further on leaves some behind; both
        // callers then drop their table.
        x.push_back(card.real(at));
        y.push_back(card.real(at + 1));
    }
    return true;
}

// The words a TABDMP1's TYPE takes: structural damping, a fraction of critical, a quality factor.
struct DampingWord {
    std::string_view word;
    DampingTableType type;
};
constexpr std::array DampingWords{DampingWord{"G", DampingTableType::Structural},
                                  DampingWord{"CRIT", DampingTableType::Critical},
                                  DampingWord{"Q", DampingTableType::Quality}};

// A TABLED1 axis: blank or "LINEAR", or "LOG".
std::optional<bool> isLogAxis(const Card& card, std::size_t field) {
    if (card.isBlank(field)) {
        return false;
    }
    const auto kind = cardName(card.text(field));
    if (kind == "LINEAR") {
        return false;
    }
    if (kind == "LOG") {
        return true;
    }
    // An unknown word gives no value, which is not the same as false: the caller must test for a
    // value before reading the flag.
    return std::nullopt;
}

// The words an RLOAD's TYPE takes, each also written as its number or any start of it.
struct ExcitationWord {
    std::string_view word;
    std::string_view number;
    Excitation excitation;
};
// The words differ in their first letter, so even a one-letter start fits only one of them and the
// order of the entries does not matter.
constexpr ExcitationWord ExcitationWords[] = {{"LOAD", "0", Excitation::Load},
                                              {"DISP", "1", Excitation::Displacement},
                                              {"VELO", "2", Excitation::Velocity},
                                              {"ACCE", "3", Excitation::Acceleration}};

std::optional<Excitation> excitationOf(const Card& card) {
    if (card.isBlank(TypeField)) {
        return Excitation::Load;
    }
    const auto text = cardName(card.text(TypeField));
    for (const auto& word : ExcitationWords) {
        // "1" and "DI" both give Displacement, while "LOADS" fits nothing because it is longer
        // than its word. The empty test is needed since every word starts with an empty text.
        if (text == word.number || (!text.empty() && word.word.starts_with(text))) {
            return word.excitation;
        }
    }
    return std::nullopt;
}

// A delay or phase field: blank, a value, or the id of a card that holds the value. False for a
// text that is none of them.
bool readValueOrCard(const Card& card, std::size_t field, double& value, std::int64_t& cardId) {
    // A blank leaves both outputs as they were, which for a new DynamicLoad means a value of 0 and
    // no card.
    if (card.isBlank(field)) {
        return true;
    }
    const auto text = card.text(field);
    // The integer reading goes first, so a text that both readings accept is taken as a card's id.
    // Id 0 passes and means no card, which leaves the value at its default.
    if (const auto id = readInteger(text)) {
        cardId = *id;
        return *id >= 0;
    }
    if (const auto real = readReal(text)) {
        value = *real;
        return std::isfinite(*real);
    }
    return false;
}

// Halfway from 1 to 100 this gives 50.5, or 10 when logarithmic, where both ends must be above 0.
// A share below 0 or above 1 extends the same line or curve beyond its ends.
double along(double from, double to, double share, bool logarithmic) {
    return logarithmic ? std::exp(std::log(from) + share * (std::log(to) - std::log(from)))
                       : from + share * (to - from);
}

}  // namespace

double FrequencyTable::at(double frequency) const {
    // A single point has no segment to read along, so its value holds at every frequency. An empty
    // table must not get here; `readPoints` refuses one.
    if (x.size() == 1) {
        return y.front();
    }
    // The segment that holds the frequency, or the end segment nearest it.
    const auto after = std::upper_bound(x.begin() + 1, x.end() - 1, frequency);
    // Searching only the inner points keeps i + 1 within the table. With x of 1, 2 and 4,
    // frequency 0.5 gives segment 0, while 2 and 9 both give segment 1.
    const auto i = static_cast<std::size_t>(after - x.begin()) - 1;
    const double x0 = x[i];
    const double x1 = x[i + 1];
    // Two points at one x make a step, and dividing by its width would be dividing by 0. At a step
    // inside the table the search already passes the equal points, so the later value holds there;
    // this case answers for a step at either end of the table.
    if (x1 == x0) {
        return frequency < x0 ? y[i] : y[i + 1];
    }
    // A logarithm needs a frequency above 0, so at 0 or below the share is taken linearly even on
    // a logarithmic axis. The values still follow `logValue`.
    const double share = logFrequency && frequency > 0.0
                             ? (std::log(frequency) - std::log(x0)) / (std::log(x1) - std::log(x0))
                             : (frequency - x0) / (x1 - x0);
    return along(y[i], y[i + 1], share, logValue);
}

std::complex<double> DynamicLoad::at(double frequency, const FrequencyTable* first,
                                     const FrequencyTable* second) const {
    const auto degrees = [](double angle) { return angle * 2.0 * std::numbers::pi / DegreesPerTurn; };
    // The whole turn in radians: a phase of 90 adds π/2, and a delay of 0.25 at frequency 2 takes
    // off π.
    const double turn = degrees(phaseDegrees) - 2.0 * std::numbers::pi * frequency * delay;
    // A table that is not named counts as 0. An RLOAD1 with only its second table is thus purely
    // imaginary before the turn, and an RLOAD2 without its second table has only the card's own
    // phase and delay.
    const double a = first != nullptr ? first->at(frequency) : 0.0;
    const double b = second != nullptr ? second->at(frequency) : 0.0;
    if (kind == CardKind::RLoad1) {
        return std::complex<double>(a, b) * std::polar(1.0, turn);
    }
    return std::polar(a, degrees(b) + turn);
}

std::optional<std::vector<double>> DynamicLoad::frequenciesOfPoints(const std::vector<double>& frequencies,
                                                                    const FrequencyTable* second) const {
    // The second table of an RLOAD1 is an imaginary part, not an angle, so it adds nothing to the
    // turn counted here.
    const FrequencyTable* phaseTable = kind == CardKind::RLoad2 ? second : nullptr;
    const auto turnBetween = [&](double from, double to) {
        // The two turns are added by size, so a phase table that runs against the delay cannot
        // hide part of it. The card's constant phase is left out because it is the same at both
        // ends.
        const double delayed = 2.0 * std::numbers::pi * std::abs(delay) * (to - from);
        const double tabled = phaseTable == nullptr ? 0.0
                                                    : std::abs(phaseTable->at(to) - phaseTable->at(from)) *
                                                          2.0 * std::numbers::pi / DegreesPerTurn;
        return delayed + tabled;
    };
    // How many pieces each span between neighbours is cut into, counted before any is made.
    std::vector<std::size_t> pieces;
    // The first frequency is one point, and each span then adds as many points as it has pieces:
    // its inner points and its upper end.
    std::size_t points = frequencies.empty() ? 0 : 1;
    for (std::size_t at = 1; at < frequencies.size(); ++at) {
        // A turn that is a whole number of the largest within rounding takes no piece more.
        const double cuts = std::ceil(
            turnBetween(frequencies[at - 1], frequencies[at]) / LargestTurnBetweenPoints - RoundingSlack);
        // Written as a negated comparison so that a NaN is refused too. It also keeps the
        // conversion to an integer below within range.
        if (!(cuts <= static_cast<double>(MostPointsOfALoad))) {
            return std::nullopt;
        }
        // A span without any turn gives 0 cuts but is still one piece. With a delay of 0.1 from
        // frequency 0 to 1, the turn is 0.2π, or 3.2 times the largest, so the span is cut into 4.
        pieces.push_back(std::max<std::size_t>(1, static_cast<std::size_t>(cuts)));
        points += pieces.back();
        if (points > MostPointsOfALoad) {
            return std::nullopt;
        }
    }
    std::vector<double> out;
    out.reserve(points);
    for (std::size_t at = 0; at < frequencies.size(); ++at) {
        if (at > 0) {
            const double from = frequencies[at - 1];
            const double span = frequencies[at] - from;
            const auto count = pieces[at - 1];
            // Only the inner points are computed; 4 pieces from 0 to 1 add 0.25, 0.5 and 0.75. The
            // given frequencies are copied unchanged, so the tables' own points stay exact.
            for (std::size_t k = 1; k < count; ++k) {
                out.push_back(from + span * static_cast<double>(k) / static_cast<double>(count));
            }
        }
        out.push_back(frequencies[at]);
    }
    return out;
}

std::vector<double> tableFrequencies(const FrequencyTable* first, const FrequencyTable* second) {
    std::vector<double> frequencies;
    for (const FrequencyTable* table : {first, second}) {
        if (table != nullptr) {
            // A TABLED1 may have points at negative x. They still shape its values but are not
            // frequencies a load takes points at.
            std::copy_if(table->x.begin(), table->x.end(), std::back_inserter(frequencies),
                         [](double f) { return f >= 0.0; });
        }
    }
    std::sort(frequencies.begin(), frequencies.end());
    // Only equal neighbours are removed, so the sort has to come first. An x that both tables
    // share, or the doubled x of a step, is left once.
    frequencies.erase(std::unique(frequencies.begin(), frequencies.end()), frequencies.end());
    return frequencies;
}

std::optional<FrequencyTable> readFrequencyTable(const Card& card, std::string& fault) {
    FrequencyTable table;
    table.id = card.integer(TableIdField);
    const auto logX = isLogAxis(card, XAxisField);
    const auto logY = isLogAxis(card, YAxisField);
    if (!logX || !logY) {
        fault = labelOf(card) + " has an axis that is neither LINEAR nor LOG";
        return std::nullopt;
    }
    table.logFrequency = *logX;
    table.logValue = *logY;
    if (!readPoints(card, table.x, table.y, fault)) {
        return std::nullopt;
    }
    for (std::size_t at = 1; at < table.x.size(); ++at) {
        // Equal neighbours pass, because `FrequencyTable::at` reads them as a step; only a fall in
        // x is refused.
        if (table.x[at] < table.x[at - 1]) {
            fault = labelOf(card) + ": x " + std::to_string(table.x[at]) + " comes after a larger one";
            return std::nullopt;
        }
    }
    for (std::size_t at = 0; at < table.x.size(); ++at) {
        // Each axis is checked only if it is logarithmic: a negative y is fine while y is linear.
        // Zero is refused as well, since it has no logarithm.
        if ((table.logFrequency && table.x[at] <= 0.0) || (table.logValue && table.y[at] <= 0.0)) {
            fault = labelOf(card) + " has a point its logarithmic axis cannot take";
            return std::nullopt;
        }
    }
    return table;
}

std::optional<DampingTableCard> readDampingTable(const Card& card, std::string& fault) {
    DampingTableCard table;
    table.id = card.integer(TableIdField);
    const auto type =
        card.isBlank(DampingTypeField) ? std::string("G") : cardName(card.text(DampingTypeField));
    const auto word = std::find_if(DampingWords.begin(), DampingWords.end(),
                                   [&](const DampingWord& known) { return known.word == type; });
    if (word == DampingWords.end()) {
        fault = labelOf(card) + " has a TYPE that is none of G, CRIT and Q";
        return std::nullopt;
    }
    table.type = word->type;
    if (!readPoints(card, table.frequencies, table.values, fault)) {
        return std::nullopt;
    }
    // Finds the first neighbours where the earlier is not below the later, so 1, 2, 2 is refused
    // here although a TABLED1 may repeat an x.
    if (std::adjacent_find(table.frequencies.begin(), table.frequencies.end(), std::greater_equal<>()) !=
        table.frequencies.end()) {
        fault = labelOf(card) + ": its frequencies do not rise";
        return std::nullopt;
    }
    // The frequencies are known to rise, so checking the first covers the rest; `readPoints` has
    // made sure that there is one.
    if (table.frequencies.front() < 0.0) {
        fault = labelOf(card) + " has a frequency below 0";
        return std::nullopt;
    }
    return table;
}

std::optional<DynamicLoad> readDynamicLoad(const Card& card, std::string& fault) {
    DynamicLoad load;
    load.kind = card.kind;
    load.set = card.integer(SetField);
    load.excitationSet = card.integer(ExcitationField);
    load.firstTable = card.integer(FirstTableField);
    load.secondTable = card.integer(SecondTableField);
    load.place = card.place;
    const auto excitation = excitationOf(card);
    if (!excitation) {
        fault = labelOf(card) + ": type \"" + card.text(TypeField) + "\" is not LOAD, DISP, VELO or ACCE";
        return std::nullopt;
    }
    load.excitation = *excitation;
    if (!readValueOrCard(card, DelayField, load.delay, load.delayCard) ||
        !readValueOrCard(card, PhaseField, load.phaseDegrees, load.phaseCard)) {
        fault = labelOf(card) + ": its delay or phase is neither a number nor a card's id";
        return std::nullopt;
    }
    // Zero passes because it means no table, and the check below decides whether the card can do
    // without. Without this test, an RLOAD1 with one negative and one positive id would be taken.
    if (load.firstTable < 0 || load.secondTable < 0) {
        fault = labelOf(card) + " names a table by a negative id";
        return std::nullopt;
    }
    // An RLOAD1 needs one of its two tables, an RLOAD2 its amplitude table.
    const bool hasTables =
        card.kind == CardKind::RLoad1 ? (load.firstTable > 0 || load.secondTable > 0) : load.firstTable > 0;
    if (!hasTables) {
        fault = labelOf(card) + " names no table";
        return std::nullopt;
    }
    return load;
}

std::optional<std::vector<PointTerm>> readPointTerms(const Card& card, std::string& fault) {
    const char* what = card.kind == CardKind::Delay ? " has no delay" : " has no phase";
    std::vector<PointTerm> terms;
    for (std::size_t at = FirstEntryField; at < card.fields.size(); at += EntryFields) {
        if (card.isBlank(at)) {
            // A triple is skipped only when it is blank throughout, so a value whose grid was left
            // out is reported and not lost.
            if (!card.isBlank(at + TermComponent) || !card.isBlank(at + TermValue)) {
                fault = labelOf(card) + " gives a component or a value without its grid";
                return std::nullopt;
            }
            continue;
        }
        PointTerm term;
        term.grid = card.integer(at);
        const auto component = card.integer(at + TermComponent);
        // Checked before the value is narrowed to 32 bits, so a large number cannot wrap into the
        // range. One component is meant here, so 12 is refused, whereas `readExcitationEntries`
        // takes it as components 1 and 2.
        if (component < 1 || component > LastComponent) {
            fault = labelOf(card) + ": grid " + std::to_string(term.grid) + " has component " +
                    std::to_string(component) + ", not one of 1 to 6";
            return std::nullopt;
        }
        term.component = static_cast<std::int32_t>(component);
        // A blank value is a fault, but a written 0 is taken: it replaces the RLOAD's own value
        // with 0.
        if (card.isBlank(at + TermValue)) {
            fault = labelOf(card) + ": grid " + std::to_string(term.grid) + what;
            return std::nullopt;
        }
        term.value = card.real(at + TermValue);
        terms.push_back(term);
    }
    return terms;
}

std::optional<std::vector<ExcitationEntry>> readExcitationEntries(const Card& card, std::string& fault) {
    std::vector<ExcitationEntry> entries;
    for (std::size_t at = FirstEntryField; at < card.fields.size(); at += EntryFields) {
        if (card.isBlank(at)) {
            continue;
        }
        ExcitationEntry entry;
        entry.grid = card.integer(at);
        entry.scale = card.real(at + 2);
        auto digits = card.integer(at + 1);
        // The digit loop would not run at all for 0 or less and would leave an entry that excites
        // nothing.
        if (digits <= 0) {
            fault = labelOf(card) + ": grid " + std::to_string(entry.grid) + " has no component";
            return std::nullopt;
        }
        // Takes the digits from the last to the first: 123 gives 3, 2, 1, and inserting each at
        // the front restores 1, 2, 3.
        for (; digits > 0; digits /= DigitBase) {
            const auto component = static_cast<std::int32_t>(digits % DigitBase);
            // Refuses the digits 0 and 7 to 9 and any repeat, so 1223 fails at its second 2. An
            // entry therefore holds at most six components.
            if (component < 1 || component > LastComponent ||
                std::find(entry.components.begin(), entry.components.end(), component) !=
                    entry.components.end()) {
                // The message reads the field again because the loop has already used up part of
                // `digits`.
                fault = labelOf(card) + ": grid " + std::to_string(entry.grid) + " has components " +
                        std::to_string(card.integer(at + 1)) + ", not digits 1 to 6 each once";
                return std::nullopt;
            }
            entry.components.insert(entry.components.begin(), component);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace host::deck
