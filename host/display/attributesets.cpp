/*
 * Keeps numbered attribute sets, each with its display attributes and the entities it paints, and
 * an ordered list of the active ones. The list is meant to hold only ids that exist: `setActive`
 * filters unknown ids and `remove` drops the id from both places, so `paintingOf` can use `at`,
 * which throws for a missing id.
 */
#include "host/api/display/attributesets.h"

#include <algorithm>

namespace host {

AttributeSets::AttributeSets() {
    sets_[EmphasisAttributeSet] = {};
}

std::uint32_t AttributeSets::create() {
    const std::uint32_t id = next_++;
    sets_[id] = {};
    return id;
}

bool AttributeSets::remove(std::uint32_t id) {
    // The emphasis set is refused before `erase` can run.
    if (id == EmphasisAttributeSet || sets_.erase(id) == 0) {
        return false;
    }
    std::erase(active_, id);
    return true;
}

bool AttributeSets::apply(std::uint32_t id, bool replace, std::int32_t mode,
                          const EntityReferenceSequence& entities) {
    const auto found = sets_.find(id);
    if (found == sets_.end()) {
        return false;
    }
    // Without `replace` the new entries merge into the old, and an entity painted before takes the
    // new mode.
    if (replace) {
        found->second.painted.clear();
    }
    for (const auto& entity : entities) {
        found->second.painted[entity] = mode;
    }
    return true;
}

void AttributeSets::setActive(const std::vector<std::uint32_t>& ids) {
    active_.clear();
    for (const std::uint32_t id : ids) {
        if (exists(id)) {
            active_.push_back(id);
        }
    }
}

DisplayAttributes* AttributeSets::attributes(std::uint32_t id) {
    const auto found = sets_.find(id);
    return found == sets_.end() ? nullptr : &found->second.attributes;
}

std::map<EntityReference, std::int32_t> AttributeSets::paintedBy(std::uint32_t id) const {
    const auto found = sets_.find(id);
    return found == sets_.end() ? std::map<EntityReference, std::int32_t>{} : found->second.painted;
}

std::optional<std::uint32_t> AttributeSets::paintingOf(const EntityReference& entity) const {
    // Later sets win: if 3 and then 5 are active and both paint the entity, the answer is 5.
    for (auto id = active_.rbegin(); id != active_.rend(); ++id) {
        if (sets_.at(*id).painted.contains(entity)) {
            return *id;
        }
    }
    return std::nullopt;
}

}  // namespace host
