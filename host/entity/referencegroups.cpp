// Entity-reference lists walked as groups of one resolving service each.

#include <algorithm>

#include "host/api/entity/entityreferencelist.h"

namespace host {

// References come out type by type in the order of typeIds, so types that were interleaved are
// gathered: A1, B1, A2 gives A1, A2, B1.
EntityReferenceSequence EntityReferenceGroup::references() const {
    EntityReferenceSequence out;
    for (const std::uint64_t type : typeIds) {
        const auto found = ids.find(type);
        if (found == ids.end()) {
            continue;
        }
        for (const auto& [object, piece] : found->second) {
            out.push_back(EntityReference(type, object, piece, service));
        }
    }
    return out;
}

std::vector<EntityReferenceGroup> referenceGroups(const IEntityReferenceConstListInterface& list) {
    std::vector<EntityReferenceGroup> groups;
    for (const EntityReference& reference : list.references()) {
        // Services are told apart by their target, and the groups stand in the order in which each
        // service first appears.
        auto group = std::ranges::find_if(groups, [&](const EntityReferenceGroup& g) {
            return g.service.target() == reference.service().target();
        });
        if (group == groups.end()) {
            // The push may move the vector's storage, so the iterator is taken anew rather than
            // reused.
            groups.push_back({reference.service(), {}, {}});
            group = std::prev(groups.end());
        }
        auto& ids = group->ids[reference.typeId()];
        // The lookup just made an empty entry if the type is new, so this test must precede the
        // emplace to list each type once.
        if (ids.empty()) {
            group->typeIds.push_back(reference.typeId());
        }
        ids.emplace_back(reference.objectId(), reference.subId());
    }
    return groups;
}

void appendGroup(IEntityReferenceListInterface& list, const EntityReferenceGroup& group) {
    for (const EntityReference& reference : group.references()) {
        list.append(reference);
    }
}

}  // namespace host
