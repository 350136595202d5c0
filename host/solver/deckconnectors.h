#pragma once
// The connectors a deck's RBE2, RBE3, CELAS1, CELAS2 and CBUSH cards define, made as model objects
// that keep the deck's definition until the import gives them their entities
// (`EOMReader::readConnectors`):
// - RBE2: a rigid link from its independent grid to the middle of its dependent grids, over which
//   the second end spreads rigidly;
// - RBE3: a rigid link from its reference grid to the middle of its weighted grids, over which the
//   second end distributes (weights and components are not kept);
// - CELAS1, CELAS2: a spring between its two grids with the stiffness of its PELAS card or its own;
// - CBUSH: a bushing between its two grids with the stiffness and damping of its PBUSH card.
// A connector whose grids all lie in one part is held by that part, else by the model's assembly.
// A spring or bushing grounded at one end, and a connector on a grid that no part took, make none.

#include <unicode/unistr.h>

#include <string>
#include <vector>

#include "host/import/bulkdata.h"
#include "host/solver/deckattributes.h"
#include "host/solver/deckparts.h"

namespace host::deck {

// Makes the connectors of `data` ("plate spring 5", after the kind and the card's id) in deck
// order. Card names in `leftOut` make none.
void makeConnectors(const BulkData& data, const DeckScales& scales, const icu::UnicodeString& fileName,
                    const std::vector<std::string>& leftOut, const std::vector<MadePart>& parts);

}  // namespace host::deck
