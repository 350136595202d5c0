#pragma once
// The materials and shell sections a deck defines, made in the model the way the material and
// section tools make theirs: an entity with its model object, a fresh attribute id, and the values
// of the deck's card in the model's units. A material takes its card's modulus, Poisson's ratio,
// density and structural damping; a modulus or ratio the card leaves blank comes from its shear
// modulus. A section takes its card's thickness.

#include <unicode/unistr.h>

#include <string>
#include <vector>

#include "host/api/model/entity.h"
#include "host/import/bulkdata.h"
#include "host/solver/deckparts.h"

namespace host::deck {

// Makes the materials and sections of `data`, named after the file and the card's id
// ("plate material 1", "plate section 1"), and appends their entities to `made` in deck order.
// Card names in `leftOut` (deselected by the client) are not made.
void makeAttributes(const BulkData& data, const DeckScales& scales, const icu::UnicodeString& fileName,
                    const std::vector<std::string>& leftOut, drovek::vorla::appfw::IEntities& made);

}  // namespace host::deck
