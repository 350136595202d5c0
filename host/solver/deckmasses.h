#pragma once
// The point masses a deck's CONM2 cards define, made in the model the way the point-mass tool makes
// its own: a point mass standing on its grid's node, alone (attached to no region), with the card's
// mass and inertia in the model's units, in the point-mass container of the instance of the part
// that has the grid (made with its first point mass). The card's offset and coordinate system are
// not kept.

#include <unicode/unistr.h>

#include <string>
#include <vector>

#include "host/api/model/entity.h"
#include "host/import/bulkdata.h"
#include "host/solver/deckattributes.h"
#include "host/solver/deckparts.h"

namespace host::deck {

// Appends the entities of the point masses made ("plate mass 7", after the card's element id) to
// `made`, in deck order. A deselected CONM2 count makes none.
void makePointMasses(const BulkData& data, const DeckScales& scales, const icu::UnicodeString& fileName,
                     const std::vector<std::string>& leftOut, const std::vector<MadePart>& parts,
                     drovek::vorla::appfw::IEntities& made);

}  // namespace host::deck
