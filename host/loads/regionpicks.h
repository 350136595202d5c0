#pragma once
// The picks an application region stands for, kept once and never changed. Picks of one type on
// one object whose sub ids follow one another (the elements of a mesh, as a pick of the whole mesh
// names them) are kept as one run, so that a region over a million elements holds a few words;
// every state of the region's cell, and every undo step that keeps one, shares the same list, and
// undo and redo put a pointer back rather than copy the picks.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "host/api/base/entityreference.h"

namespace host {

class RegionPicks {
  public:
    // The picks in the order given, or null for none.
    static std::shared_ptr<const RegionPicks> of(const EntityReferenceSequence& picks);

    std::size_t size() const { return size_; }
    // The picks in their order, each written once into a list with room for all of them.
    EntityReferenceSequence references() const;
    // The first pick, in their order, that `accepts` takes; asks no further.
    std::optional<EntityReference> find(const std::function<bool(const EntityReference&)>& accepts) const;
    // How many runs keep the picks: one for a whole mesh whose element ids run in order.
    std::size_t runCount() const { return runs_.size(); }
    // The same for any two lists of the same picks in the same order, however they were made.
    std::uint64_t contentHash() const { return hash_; }

  private:
    // Picks of `typeId` on `objectId` with the sub ids from `firstSubId`, one after another.
    struct Run {
        std::uint64_t typeId = 0;
        std::int64_t objectId = 0;
        std::int64_t firstSubId = 0;
        std::uint64_t count = 0;
    };

    std::vector<Run> runs_;
    std::size_t size_ = 0;
    std::uint64_t hash_ = 0;
};

using RegionPicksPtr = std::shared_ptr<const RegionPicks>;

}  // namespace host
