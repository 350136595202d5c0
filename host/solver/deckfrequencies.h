#pragma once
// The frequencies a deck's frequency response is computed at, made in the model as the
// frequency-method commands make them: each FREQ card of the set the case control's FREQUENCY
// selects becomes a selection method of the response's settings, switched on. FREQ lists its
// frequencies and FREQ2 spells its logarithmic steps out as such a list; FREQ1 is an increment,
// FREQ3 a modal increment (the frequencies each interval between natural frequencies is cut into,
// clustering as the card's factor says), FREQ4 a modal spread and FREQ5 a modal fraction, all in
// the model's units. Methods are named after the file and the set: "plate frequencies 1", then
// "plate frequencies 1 (2)" for the set's second card.
//
// Each TABDMP1 card becomes a damping table of the model ("plate damping table 5"), of the card's
// type, with its frequencies in the model's units; the one the case control's SDAMPING selects is
// the table the response's settings damp with. The others stay in the model for the user to choose.

#include <unicode/unistr.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/api/damping/damping.h"
#include "host/api/scenarios/frequencyresponse.h"
#include "host/import/bulkdata.h"
#include "host/solver/deckparts.h"

namespace host::deck {

// Adds the methods of set `set` to `settings`, in deck order of their cards. A deselected count of
// a FREQ card's name makes none of its cards.
void giveResponseFrequencies(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface>& settings,
    const BulkData& data, std::int64_t set, const DeckScales& scales, const icu::UnicodeString& fileName,
    const std::vector<std::string>& leftOut);

using DampingTables =
    std::unordered_map<std::int64_t, Zyn::ZynSmartPointer<Zyn::EOM::IEOMDampingTableInterface>>;

// The damping tables of the deck's TABDMP1 cards, by table id. A deselected count of TABDMP1 makes
// none.
DampingTables makeDampingTables(const BulkData& data, const DeckScales& scales,
                                const icu::UnicodeString& fileName, const std::vector<std::string>& leftOut);

}  // namespace host::deck
