#include "host/loads/regionpicks.h"

#include "host/journal/fingerprint.h"

namespace host {

std::shared_ptr<const RegionPicks> RegionPicks::of(const EntityReferenceSequence& picks) {
    if (picks.empty()) {
        return nullptr;
    }
    auto made = std::make_shared<RegionPicks>();
    for (const EntityReference& pick : picks) {
        Run* last = made->runs_.empty() ? nullptr : &made->runs_.back();
        const bool follows = last != nullptr && last->typeId == pick.typeId() &&
                             last->objectId == pick.objectId() &&
                             last->firstSubId + static_cast<std::int64_t>(last->count) == pick.subId();
        if (follows) {
            ++last->count;
        } else {
            made->runs_.push_back({pick.typeId(), pick.objectId(), pick.subId(), 1});
        }
    }
    made->runs_.shrink_to_fit();
    made->size_ = picks.size();
    // Runs are as long as the picks let them be, so the same picks always make the same runs.
    Fingerprint print;
    print.add(static_cast<std::uint64_t>(made->size_));
    for (const Run& run : made->runs_) {
        print.add(run.typeId).add(run.objectId).add(run.firstSubId).add(run.count);
    }
    made->hash_ = print.word();
    return made;
}

EntityReferenceSequence RegionPicks::references() const {
    EntityReferenceSequence picks;
    // Room for every pick at once: a region over a whole mesh hands out its elements without moving
    // the references it has written.
    picks.reserve(size_);
    for (const Run& run : runs_) {
        for (std::uint64_t i = 0; i < run.count; ++i) {
            picks.push_back(
                EntityReference(run.typeId, run.objectId, run.firstSubId + static_cast<std::int64_t>(i)));
        }
    }
    return picks;
}

std::optional<EntityReference> RegionPicks::find(
    const std::function<bool(const EntityReference&)>& accepts) const {
    for (const Run& run : runs_) {
        for (std::uint64_t i = 0; i < run.count; ++i) {
            const EntityReference pick(run.typeId, run.objectId,
                                       run.firstSubId + static_cast<std::int64_t>(i));
            if (accepts(pick)) {
                return pick;
            }
        }
    }
    return std::nullopt;
}

}  // namespace host
