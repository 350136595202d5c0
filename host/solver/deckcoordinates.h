#pragma once
// The coordinate systems a deck's CORD2R, CORD2C and CORD2S cards define, made in the model as the
// coordinate-system tool makes its systems: rectangular, cylindrical or spherical, at the card's
// origin and with its axes, both in the basic system and the model's units, the axes kept as
// their Euler angles. The import shows them where the tool's systems are listed once it gives the
// model's systems their entities.

#include <unicode/unistr.h>

#include <string>
#include <vector>

#include "host/import/bulkdata.h"
#include "host/solver/deckparts.h"

namespace host::deck {

// A fault, by file and line, for each system card whose system cannot be built: its points in
// line, or a system it is given in that cannot be built in turn.
std::vector<DeckFault> coordinateSystemFaults(const BulkData& data);

// The systems made ("plate coordinate system 5", after the card's id), in deck order. A deselected
// count of a kind makes none of that kind; grids still take their places from them.
void makeCoordinateSystems(const BulkData& data, const DeckScales& scales, const icu::UnicodeString& fileName,
                           const std::vector<std::string>& leftOut);

}  // namespace host::deck
