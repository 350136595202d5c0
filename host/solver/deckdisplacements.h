#pragma once
// The displacements a deck enforces, made in the model the way the enforced-motion tool makes a
// static one: a load definition set with one enforced displacement of the components the cards
// give (translations in the model's units, rotations in radians; the others unset), applied to
// the grid's node. SPCD cards are loads: those of one load set at one grid become one load event,
// and count, scaled, in the LOAD combinations of their set. SPC entries that enforce a non-zero
// displacement belong to their constraint set: those of one set at one grid become one load event,
// which the set's selection switches on. They are named "plate displacement 1" and "plate
// constraint displacement 1", after the set, with " grid 6" where the set enforces several grids.

#include <unicode/unistr.h>

#include <string>
#include <vector>

#include "host/import/bulkdata.h"
#include "host/solver/deckattributes.h"
#include "host/solver/deckloads.h"
#include "host/solver/deckparts.h"

namespace host::deck {

// Adds the SPCD events to `events.loads` and the SPC ones to `events.enforcedConstraints`, each in
// the order of their sets and grids. A deselected SPCD or SPC count makes none of its own.
void makeEnforcedDisplacements(const BulkData& data, const DeckScales& scales,
                               const icu::UnicodeString& fileName, const std::vector<std::string>& leftOut,
                               const std::vector<MadePart>& parts, DeckEvents& events);

}  // namespace host::deck
