#pragma once
// The frequency-dependent loads a deck defines, made in the model the way the enforced-motion and
// force/moment tools make their dynamic ones. Each RLOAD1 or RLOAD2 card scales the entries of its
// excitation set (DAREA or SPCD cards) by its tables, each component of a grid with the delay and
// phase the card gives or, where it names DELAY or DPHASE cards, those cards give that component;
// the grids that it excites in the same components with the same scales, delays and phases become
// one load event, applied to their nodes. A card of type
// LOAD makes a dynamic force/moment, the others an enforced motion of their kind (displacement,
// velocity or acceleration). Each excited component gets a frequency dependence: the load at each
// frequency of the card's tables, and at frequencies between them where its delay or its phase
// table turns it further than two points may stand apart, as real and imaginary parts, in the
// model's units. An enforced
// motion also keeps the components its entries name and, for each dependence, the card's set.
// Events are named "plate enforced motion 1" or "plate dynamic load 1" after the card's set, with
// " grid 6" where the set makes several.

#include <unicode/unistr.h>

#include <string>
#include <vector>

#include "host/import/bulkdata.h"
#include "host/solver/deckloads.h"
#include "host/solver/deckparts.h"

namespace host::deck {

// Adds the events to `events.dynamicLoads`, in deck order of their cards. A deselected RLOAD1 or
// RLOAD2 count makes none of its kind, a deselected DAREA or SPCD count excites nothing, and with a
// deselected DELAY or DPHASE count the components their cards name take none.
void makeDynamicLoads(const BulkData& data, const DeckScales& scales, const icu::UnicodeString& fileName,
                      const std::vector<std::string>& leftOut, const std::vector<MadePart>& parts,
                      DeckEvents& events);

}  // namespace host::deck
