// The checks of a deck's frequency-dependent loads: every TABLED1, DAREA, DELAY, DPHASE and RLOAD
// reads, every set and table an RLOAD names is defined, and the load an RLOAD makes can hold the
// points its delay needs.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "host/import/carddecoder.h"
#include "host/import/dynamicloads.h"

namespace host::deck {

namespace {

// Gathers what the decoded cards define, then holds the frequency-dependent loads against it,
// adding faults at the place of the card at fault and reading on, so one pass can report several.
// The tables and the sets of delays and phases are read first, because loads are judged by the ids
// those steps collect. The helpers that judge a load return their fault as text, and an empty text
// means there is none. The first field of a card, at index 0, is taken as the id of its set or
// table.
constexpr std::size_t SetField = 0;

// Takes the ids without checking that the cards can be read: a DAREA card already faulted for its
// entries still defines its set, so a load that names it draws no second fault.
std::set<std::int64_t> setsOf(const BulkData& data, std::initializer_list<CardKind> kinds) {
    std::set<std::int64_t> sets;
    for (const CardKind kind : kinds) {
        for (const Card* card : data.cardsOf(kind)) {
            sets.insert(card->integer(SetField));
        }
    }
    return sets;
}

// The longest delay each DELAY set gives any component, by set.
std::map<std::int64_t, double> longestDelays(const BulkData& data) {
    std::map<std::int64_t, double> longest;
    std::string fault;
    for (const Card* card : data.cardsOf(CardKind::Delay)) {
        // The lookup makes an entry of 0.0 for a set seen for the first time, so a set whose cards
        // cannot be read still has a delay here.
        auto& delay = longest[card->integer(SetField)];
        // The fault text is dropped, as checkPointTerms has already reported the same card.
        for (const auto& term : readPointTerms(*card, fault).value_or(std::vector<PointTerm>{})) {
            // Delays count by magnitude: terms of 0.002 and -0.005 give 0.005.
            delay = std::max(delay, std::abs(term.value));
        }
    }
    return longest;
}

// The fault of a load whose delay turns its phase too often over its tables' frequencies for the
// points a load may hold; empty when it has none.
std::string tooManyTurns(const DynamicLoad& load, const std::map<std::int64_t, FrequencyTable>& tables,
                         const std::map<std::int64_t, double>& delays) {
    // Gives null for an id without a table, which after the checks in loadFault means that the
    // load names none there.
    const auto tableOf = [&](std::int64_t id) {
        const auto found = tables.find(id);
        return found == tables.end() ? nullptr : &found->second;
    };
    // Works on a copy, in which the set's longest delay stands for those of its components; a load
    // without a DELAY set keeps its own delay.
    DynamicLoad longest = load;
    if (load.delayCard > 0) {
        const auto found = delays.find(load.delayCard);
        longest.delay = found == delays.end() ? 0.0 : found->second;
    }
    const auto* first = tableOf(load.firstTable);
    const auto* second = tableOf(load.secondTable);
    if (longest.frequenciesOfPoints(tableFrequencies(first, second), second)) {
        return {};
    }
    return std::string(nameOf(load.kind)) + " " + std::to_string(load.set) + ": its delay of " +
           std::to_string(longest.delay) +
           " turns its phase too often over its tables' frequencies for the " +
           std::to_string(MostPointsOfALoad) + " points a load holds";
}

// What the deck defines that an RLOAD names.
struct Definitions {
    // Filled by position in checkDynamicLoads; the first four members share a type, so a changed
    // order would still compile and mix up the sets.
    std::set<std::int64_t> areas;
    std::set<std::int64_t> displacements;
    std::set<std::int64_t> delaySets;
    std::set<std::int64_t> phaseSets;
    std::map<std::int64_t, FrequencyTable> tables;
    std::map<std::int64_t, double> delays;
};

// The fault of a load that names what the deck does not define, or whose delay its points cannot
// follow; empty when it has none.
std::string loadFault(const DynamicLoad& load, const Definitions& defined) {
    // Holds the middle of the message, which the last line completes: "names table 7, which no
    // TABLED1" and then "defines". The first missing item ends the search, so a load gets at most
    // one fault.
    std::string missing;
    if (!defined.areas.contains(load.excitationSet) && !defined.displacements.contains(load.excitationSet)) {
        missing = "excitation set " + std::to_string(load.excitationSet) + ", which no DAREA or SPCD";
    } else if (load.delayCard > 0 && !defined.delaySets.contains(load.delayCard)) {
        missing = "DELAY " + std::to_string(load.delayCard) + ", which no DELAY";
    } else if (load.phaseCard > 0 && !defined.phaseSets.contains(load.phaseCard)) {
        missing = "DPHASE " + std::to_string(load.phaseCard) + ", which no DPHASE";
    } else {
        for (const auto table : {load.firstTable, load.secondTable}) {
            if (table > 0 && !defined.tables.contains(table)) {
                missing = "table " + std::to_string(table) + ", which no TABLED1";
                break;
            }
        }
    }
    if (missing.empty()) {
        // Turns are counted only once the names are known to be defined.
        return tooManyTurns(load, defined.tables, defined.delays);
    }
    return std::string(nameOf(load.kind)) + " " + std::to_string(load.set) + " names " + missing + " defines";
}

}  // namespace

std::set<std::int64_t> CardDecoder::checkPointTerms(CardKind kind) {
    std::string fault;
    std::set<std::int64_t> sets;
    // Shared by all cards of the kind, so a repeat is found within one card and across two: if two
    // cards of set 5 both give grid 12 component 3, the later one is faulted.
    std::set<std::tuple<std::int64_t, std::int64_t, std::int32_t>> given;
    for (const Card* card : data_.cardsOf(kind)) {
        const auto terms = readPointTerms(*card, fault);
        if (!terms) {
            // The member function needs `this->`, since the local text of the same name hides it.
            this->fault(card->place, nameOf(kind), fault);
            continue;
        }
        const auto set = card->integer(SetField);
        for (const auto& term : *terms) {
            if (!given.emplace(set, term.grid, term.component).second) {
                this->fault(card->place, nameOf(kind), nameOf(kind), " ", set, " gives grid ", term.grid,
                            " component ", term.component, " a second value");
                break;
            }
        }
        // A set with a repeated value still counts as defined, while a card that cannot be read
        // adds nothing.
        sets.insert(set);
    }
    return sets;
}

void CardDecoder::checkDynamicLoads() {
    std::string fault;
    std::map<std::int64_t, FrequencyTable> tables;
    for (const Card* card : data_.cardsOf(CardKind::TableD1)) {
        auto table = readFrequencyTable(*card, fault);
        if (!table) {
            this->fault(card->place, nameOf(card->kind), fault);
        } else if (!tables.emplace(table->id, std::move(*table)).second) {
            // The first table under an id is kept.
            this->fault(card->place, nameOf(card->kind), "TABLED1 ", card->integer(SetField),
                        " is defined twice");
        }
    }
    // Kept apart from the tables above: the two kinds may share an id, and a load cannot name a
    // damping table.
    std::set<std::int64_t> dampingTables;
    for (const Card* card : data_.cardsOf(CardKind::TabDmp1)) {
        if (!readDampingTable(*card, fault)) {
            this->fault(card->place, nameOf(card->kind), fault);
        } else if (!dampingTables.insert(card->integer(SetField)).second) {
            this->fault(card->place, nameOf(card->kind), "TABDMP1 ", card->integer(SetField),
                        " is defined twice");
        }
    }
    for (const Card* card : data_.cardsOf(CardKind::DArea)) {
        if (!readExcitationEntries(*card, fault)) {
            this->fault(card->place, nameOf(card->kind), fault);
        }
    }
    // Braces evaluate their items from left to right, so DELAY faults are reported before DPHASE
    // faults, and both before those of the loads.
    Definitions defined{setsOf(data_, {CardKind::DArea}),
                        setsOf(data_, {CardKind::Spcd}),
                        checkPointTerms(CardKind::Delay),
                        checkPointTerms(CardKind::DPhase),
                        std::move(tables),
                        longestDelays(data_)};
    for (const CardKind kind : {CardKind::RLoad1, CardKind::RLoad2}) {
        for (const Card* card : data_.cardsOf(kind)) {
            const auto load = readDynamicLoad(*card, fault);
            // A load that cannot be read is reported with the reader's own text and is not checked
            // further.
            const auto found = load ? loadFault(*load, defined) : fault;
            if (!found.empty()) {
                this->fault(card->place, nameOf(kind), found);
            }
        }
    }
}

}  // namespace host::deck
