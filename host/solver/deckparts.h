#pragma once
// What a read deck becomes in the model, worked out before anything is made: the grids' places in
// the model's basic system and units, the parts (one for the file, or one per property) with the
// mesh of each, the ids moved where they collide with the model's, and the figures of the preview.

#include <unicode/unistr.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/import/importrecords.h"
#include "host/api/mesh/mesh.h"
#include "host/api/units/systemunit.h"
#include "host/import/bulkdata.h"

namespace host::deck {

// The node and element ids the model holds already.
struct ModelIds {
    std::unordered_set<std::int64_t> nodes;
    std::unordered_set<std::int64_t> elements;
    std::int64_t largestNode = 0;
    std::int64_t largestElement = 0;
};

struct PartPlan {
    icu::UnicodeString name;
    std::int64_t property = 0;  // the property all its elements have (a part per property)
    Mesh::Arrays arrays;
    std::vector<std::int64_t> elementProperties;  // the property card of each element, in mesh order
};

// The scales that take a deck's values into the model's units.
struct DeckScales {
    double length = 1.0;
    double force = 1.0;
    double moment = 1.0;
    double stress = 1.0;
    double density = 1.0;
    double mass = 1.0;
    double inertia = 1.0;
    double acceleration = 1.0;
    double time = 1.0;

    static DeckScales between(const UnitSystemData& file, const UnitSystemData& model);
};

// Whether the card gives the property of elements (PSHELL, PBAR, PELAS and their kin).
bool isPropertyCard(CardKind kind);

// The grids' places in the basic system, scaled; a fault (a system that cannot be built) is
// answered in `fault`.
std::vector<Zyn::ZynDouble3DPoint> basicLocations(const BulkData& data, double lengthScale,
                                                  std::string& fault);

// The element cards left out are those whose count the client deselected.
std::vector<PartPlan> planParts(const BulkData& data, const std::vector<Zyn::ZynDouble3DPoint>& locations,
                                bool partPerProperty, const icu::UnicodeString& fileName,
                                const std::vector<std::string>& leftOut);

// Where a load card keeps its coordinate system, its scale and the first of its three direction
// components, counted from its first field after the name.
struct LoadLayout {
    std::size_t system;
    std::size_t scale;
    std::size_t direction;
};
// FORCE and MOMENT: set, grid, system, scale, direction; GRAV: set, system, scale, direction.
inline constexpr LoadLayout GridLoadLayout{2, 3, 4};
inline constexpr LoadLayout GravityLayout{1, 2, 3};

// The vector of each load card, its scale times its direction, turned from the card's system into
// the basic one (a system that cannot be built leaves it as written), in the deck's units.
std::vector<Zyn::ZynDouble3DPoint> basicLoadVectors(const BulkData& data,
                                                    const std::vector<const Card*>& cards,
                                                    const LoadLayout& layout = GridLoadLayout);

bool collides(const std::vector<PartPlan>& parts, const ModelIds& model);
// Answer 1: each colliding id takes the next free one above both the model's and the deck's.
void renumberColliding(std::vector<PartPlan>& parts, const ModelIds& model);
// Answer 2: every id moves up by the model's largest.
void offsetAll(std::vector<PartPlan>& parts, const ModelIds& model);

struct DeckPreview {
    Zyn::Nalv::ImportBulk::SplitInfo split{};
    Zyn::Nalv::ImportBulk::Extents extents{};
    Zyn::Nalv::ImportBulk::PropertyRanges properties{};
    Zyn::Nalv::ImportBulk::LoadResultants loads{};
};

DeckPreview previewOf(const BulkData& data, const std::vector<PartPlan>& parts,
                      const std::vector<Zyn::ZynDouble3DPoint>& locations, const DeckScales& scales);

}  // namespace host::deck
