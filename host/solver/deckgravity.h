#pragma once
// The gravity loads a deck's GRAV cards define, made in the model the way the gravity tool makes
// its own: a gravity load given as an acceleration (the card's scale times its direction, turned
// into the basic system, in the model's units), with the next attribute id and its application to
// the whole model; a card makes one, scaled, in each LOAD combination of its set too. A card whose
// acceleration has no direction makes none.

#include <unicode/unistr.h>

#include <string>
#include <vector>

#include "host/import/bulkdata.h"
#include "host/solver/deckloads.h"
#include "host/solver/deckparts.h"

namespace host::deck {

// The gravity loads made ("plate gravity 2", after the card's set), in deck order. A deselected
// GRAV count makes none.
std::vector<DeckGravity> makeGravityLoads(const BulkData& data, const DeckScales& scales,
                                          const icu::UnicodeString& fileName,
                                          const std::vector<std::string>& leftOut);

}  // namespace host::deck
