#pragma once
// The scenario a deck's solution statement asks for, made in the model as the scenario tools make
// theirs: a linear-static or buckling scenario with its step and one event, a modes scenario, or a
// sequential scenario of a modes step and a frequency-response step. The deck's lines that go to
// the solver as they stand become the scenario's direct text input, section by section, and the
// events of its steps switch on the load and constraint events of the sets its case control selects
// ("LOAD = 1", "SPC = 1"); a frequency-response step takes the frequencies of the set its
// FREQUENCY selects, and a modes or buckling step the count of modes (and a modes step the range of
// natural frequencies) of the EIGRL card its METHOD selects. A deck without a solution statement, or with one
// the host does not know, gets no scenario.

#include <unicode/unistr.h>

#include <string>
#include <vector>

#include "host/api/scenarios/scenario.h"
#include "host/import/bulkdata.h"
#include "host/solver/deckfrequencies.h"
#include "host/solver/deckloads.h"
#include "host/solver/deckparts.h"

namespace host::deck {

// What the scenario is made from besides the deck: the file's name, which the scenario and its
// frequency methods are named after, the scales into the model's units, the counts the client
// deselected and the damping tables made of the deck.
struct ScenarioSources {
    icu::UnicodeString fileName;
    DeckScales scales;
    std::vector<std::string> leftOut;
    // The deck's damping tables, by TABDMP1 id.
    DampingTables dampingTables;
};

// The scenario; empty when the deck asks for none.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface> makeScenario(const BulkData& data,
                                                                   const ScenarioSources& sources,
                                                                   const DeckEvents& events);

}  // namespace host::deck
