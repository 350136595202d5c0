#pragma once
// What a read deck becomes in the model, worked out before anything is made: the grids' places in
// the model's basic system and units, the parts (one for the file, or one per property) with the
// mesh of each, the ids moved where they collide with the model's, and the figures of the preview.

#include <unicode/unistr.h>

#include <algorithm>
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

// The property card of each element of a part, in mesh order, kept as runs of elements that share
// one: a mesher writes the elements of a property together, so a part of a million elements holds a
// few runs.
class ElementProperties {
  public:
    void push_back(std::int64_t property) {
        if (runs_.empty() || runs_.back().property != property) {
            runs_.push_back({count_, property});
        }
        ++count_;
    }
    std::size_t size() const { return count_; }
    std::int64_t operator[](std::size_t element) const {
        const auto after = std::upper_bound(runs_.begin(), runs_.end(), element,
                                            [](std::size_t e, const Run& run) { return e < run.first; });
        return std::prev(after)->property;
    }
    // Calls `visit(property, elements)` for each run, in mesh order.
    template <typename Visit>
    void forEachRun(Visit visit) const {
        for (std::size_t r = 0; r < runs_.size(); ++r) {
            visit(runs_[r].property, (r + 1 < runs_.size() ? runs_[r + 1].first : count_) - runs_[r].first);
        }
    }

  private:
    struct Run {
        std::size_t first = 0;
        std::int64_t property = 0;
    };
    std::vector<Run> runs_;
    std::size_t count_ = 0;
};

struct PartPlan {
    icu::UnicodeString name;
    std::int64_t property = 0;  // the property all its elements have (a part per property)
    Mesh::Arrays arrays;
    ElementProperties elementProperties;
    // The deck's ids of its nodes and elements, in mesh order, when ids that collided with the
    // model's were moved; empty when none was.
    std::vector<NodeId> gridIds;
    std::vector<ElementId> cardElementIds;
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

// Moves the grids' locations into the basic system and the model's units, in place. A fault (a
// system that cannot be built) is answered in `fault`, and the locations are then dropped.
void placeGridsInBasicSystem(BulkData& data, double lengthScale, std::string& fault);

// The parts and elements the deck makes, for its preview.
struct PartCounts {
    std::int64_t parts = 0;
    std::int64_t elements = 0;
};
PartCounts countParts(const BulkData& data, bool partPerProperty);

// The parts a deck makes, with their meshes. The parts take the deck's grids and flat elements over:
// the deck keeps its other cards only. The element cards left out are those whose count the client
// deselected.
std::vector<PartPlan> planParts(BulkData& data, bool partPerProperty, const icu::UnicodeString& fileName,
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
// Keeps the deck's ids of each part's nodes and elements before they move.
void keepDeckIds(std::vector<PartPlan>& parts);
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

// The grids' locations are those `placeGridsInBasicSystem` moved.
DeckPreview previewOf(const BulkData& data, const PartCounts& counts, const DeckScales& scales);

}  // namespace host::deck
