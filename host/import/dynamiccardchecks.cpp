// The checks of a deck's frequency-dependent loads: every TABLED1, DAREA, DELAY, DPHASE and RLOAD
// reads, and every set and table an RLOAD names is defined.

#include <algorithm>
#include <set>
#include <tuple>

#include "host/import/carddecoder.h"
#include "host/import/dynamicloads.h"

namespace host::deck {

namespace {

constexpr std::size_t SetField = 0;

std::set<std::int64_t> setsOf(const BulkData& data, std::initializer_list<CardKind> kinds) {
    std::set<std::int64_t> sets;
    for (const CardKind kind : kinds) {
        for (const Card* card : data.cardsOf(kind)) {
            sets.insert(card->integer(SetField));
        }
    }
    return sets;
}

}  // namespace

std::set<std::int64_t> CardDecoder::checkPointTerms(CardKind kind) {
    std::string fault;
    std::set<std::int64_t> sets;
    std::set<std::tuple<std::int64_t, std::int64_t, std::int32_t>> given;
    for (const Card* card : data_.cardsOf(kind)) {
        const auto terms = readPointTerms(*card, fault);
        if (!terms) {
            this->fault(card->place, nameOf(kind), fault);
            continue;
        }
        const auto set = card->integer(SetField);
        for (const auto& term : *terms) {
            if (!given.emplace(set, term.grid, term.component).second) {
                this->fault(card->place, nameOf(kind),
                            std::string(nameOf(kind)) + " " + std::to_string(set) + " gives grid " +
                                std::to_string(term.grid) + " component " + std::to_string(term.component) +
                                " a second value");
                break;
            }
        }
        sets.insert(set);
    }
    return sets;
}

void CardDecoder::checkDynamicLoads() {
    std::string fault;
    std::set<std::int64_t> tables;
    for (const Card* card : data_.cardsOf(CardKind::TableD1)) {
        if (!readFrequencyTable(*card, fault)) {
            this->fault(card->place, nameOf(card->kind), fault);
        } else if (!tables.insert(card->integer(SetField)).second) {
            this->fault(card->place, nameOf(card->kind),
                        "TABLED1 " + std::to_string(card->integer(SetField)) + " is defined twice");
        }
    }
    std::set<std::int64_t> dampingTables;
    for (const Card* card : data_.cardsOf(CardKind::TabDmp1)) {
        if (!readDampingTable(*card, fault)) {
            this->fault(card->place, nameOf(card->kind), fault);
        } else if (!dampingTables.insert(card->integer(SetField)).second) {
            this->fault(card->place, nameOf(card->kind),
                        "TABDMP1 " + std::to_string(card->integer(SetField)) + " is defined twice");
        }
    }
    for (const Card* card : data_.cardsOf(CardKind::DArea)) {
        if (!readExcitationEntries(*card, fault)) {
            this->fault(card->place, nameOf(card->kind), fault);
        }
    }
    const auto areas = setsOf(data_, {CardKind::DArea});
    const auto displacements = setsOf(data_, {CardKind::Spcd});
    const auto delays = checkPointTerms(CardKind::Delay);
    const auto phases = checkPointTerms(CardKind::DPhase);
    for (const CardKind kind : {CardKind::RLoad1, CardKind::RLoad2}) {
        for (const Card* card : data_.cardsOf(kind)) {
            const auto load = readDynamicLoad(*card, fault);
            if (!load) {
                this->fault(card->place, nameOf(kind), fault);
                continue;
            }
            auto label = std::string(nameOf(kind)) + " " + std::to_string(load->set);
            std::string missing;
            if (!areas.contains(load->excitationSet) && !displacements.contains(load->excitationSet)) {
                missing =
                    "excitation set " + std::to_string(load->excitationSet) + ", which no DAREA or SPCD";
            } else if (load->delayCard > 0 && !delays.contains(load->delayCard)) {
                missing = "DELAY " + std::to_string(load->delayCard) + ", which no DELAY";
            } else if (load->phaseCard > 0 && !phases.contains(load->phaseCard)) {
                missing = "DPHASE " + std::to_string(load->phaseCard) + ", which no DPHASE";
            } else {
                for (const auto table : {load->firstTable, load->secondTable}) {
                    if (table > 0 && !tables.contains(table)) {
                        missing = "table " + std::to_string(table) + ", which no TABLED1";
                        break;
                    }
                }
            }
            if (!missing.empty()) {
                this->fault(card->place, nameOf(kind),
                            label.append(" names ").append(missing).append(" defines"));
            }
        }
    }
}

}  // namespace host::deck
