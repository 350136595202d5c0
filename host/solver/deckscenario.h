#pragma once
// The scenario a deck's solution statement asks for, made in the model as the scenario tools make
// theirs: a linear-static or buckling scenario with its step and one event, a modes scenario, or a
// sequential scenario of a modes step and a frequency-response step. The deck's lines that go to
// the solver as they stand become the scenario's direct text input, section by section, and the
// events of its steps switch on the load and constraint events of the sets its case control selects
// ("LOAD = 1", "SPC = 1"). A deck without a solution statement, or with one the host does not know,
// gets no scenario.

#include <unicode/unistr.h>

#include "host/api/scenarios/scenario.h"
#include "host/import/bulkdata.h"
#include "host/solver/deckloads.h"

namespace host::deck {

// The scenario, named `name`; empty when the deck asks for none.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface> makeScenario(const BulkData& data,
                                                                   const icu::UnicodeString& name,
                                                                   const DeckEvents& events);

}  // namespace host::deck
