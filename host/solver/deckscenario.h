#pragma once
// The scenario a deck's solution statement asks for, made in the model as the scenario tools make
// theirs: a linear-static or buckling scenario with its step and one event, a modes scenario, or a
// sequential scenario of a modes step and a frequency-response step. The deck's lines that go to
// the solver as they stand become the scenario's direct text input, section by section. A deck
// without a solution statement, or with one the host does not know, gets no scenario.

#include <unicode/unistr.h>

#include "host/api/scenarios/scenario.h"
#include "host/import/bulkdata.h"

namespace host::deck {

// The scenario, named `name`; empty when the deck asks for none.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface> makeScenario(const BulkData& data,
                                                                   const icu::UnicodeString& name);

}  // namespace host::deck
