#pragma once
// The pressures a deck's PLOAD4 cards define, made in the model the way the pressure tool makes
// its own: a load definition set with one uniform pressure, in the model's units, applied over the
// surface of the loaded elements. A shell element is loaded on itself; a solid element on the face
// its card names by a corner grid and either the diagonal corner of a four-sided face or, for a
// tetrahedron, the corner off the face. The cards of one load set with one pressure become one load
// event; a card counts, scaled, in each LOAD combination of its set too. A card whose corner
// pressures differ is applied with their mean.

#include <unicode/unistr.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/import/bulkdata.h"
#include "host/solver/deckattributes.h"
#include "host/solver/deckparts.h"

namespace host::deck {

// The pressure load events made, each with its load set, in the order of the sets and then of the
// pressures' first cards. Elements that are not in the parts, and solid faces a card does not
// name, are not loaded; a deselected PLOAD4 count makes none.
std::vector<std::pair<std::int64_t, EntityPointer>> makePressureLoads(const BulkData& data,
                                                                      const DeckScales& scales,
                                                                      const icu::UnicodeString& fileName,
                                                                      const std::vector<std::string>& leftOut,
                                                                      const std::vector<MadePart>& parts);

}  // namespace host::deck
