#pragma once
// The beam shapes a deck's bar and beam property cards define, made in the model the way the beam
// panel makes them, and given to the bars and beams that name the card. A card that gives its
// section by type and dimensions (PBARL, PBEAML: the dimensions of its first end) becomes a
// standard shape of that form; one that gives its section values (PBAR, PBEAM: area, second
// moments, product of inertia and torsion constant of its first end) becomes a numeric shape.

#include <unicode/unistr.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/import/bulkdata.h"
#include "host/solver/deckattributes.h"
#include "host/solver/deckparts.h"

namespace host::deck {

// The shapes made, by the id of their property card.
using DeckBeamShapes = std::map<std::int64_t, EntityPointer>;

// Makes a shape, named after the file and the card's id ("frame beam 4"), of each bar and beam
// property card whose count was not deselected, in deck order, all held by one beam-shape
// container of the file ("frame beam shapes"), which the client shows them from. A section card of
// a type the shape catalogue lacks makes none.
DeckBeamShapes makeBeamShapes(const BulkData& data, const DeckScales& scales,
                              const icu::UnicodeString& fileName, const std::vector<std::string>& leftOut);

// Assigns to the bar elements of each part the shape of their property card, as the beam
// assignment assigns a shape; an element whose card made no shape gets none.
void assignBeamShapes(const DeckBeamShapes& shapes, const std::vector<MadePart>& parts);

}  // namespace host::deck
