/*
 * Serves both the creation and the deletion of entities, told apart by created_. takeAway and
 * bringBack are the two directions, and execute and undo pick opposite ones, so undoing a creation
 * and running a deletion share their code.
 */
#include "host/api/undo/urmodelingcommon.h"

#include <algorithm>

#include "host/undo/browserrefresh.h"

namespace drovek::vorla::plugin::modeling {

URModelingCommon::URModelingCommon(const icu::UnicodeString& description, bool created)
    : URBase(description), created_(created) {}

void URModelingCommon::addEntities(const appfw::IEntities& entities) {
    const appfw::IEntities& held = entities_;
    for (const auto& entity : entities) {
        // Nulls and repeats are left out, so that no node is added or removed twice in one run.
        if (entity && std::find(held.begin(), held.end(), entity) == held.end()) {
            entities_.push_back(entity);
        }
    }
}

void URModelingCommon::addObjects(const Zyn::EOM::IEOMObjectSequence& objects) {
    objects_.insert(objects_.end(), objects.begin(), objects.end());
}

Zyn::ZynResult_22_3 URModelingCommon::takeAway() {
    undoredo::removeNodes(entities_);
    if (created_) {
        undoredo::removeFromManagers(entities_);
        return {};
    }
    setTrashKey(undoredo::recycle(entities_));
    return {};
}

Zyn::ZynResult_22_3 URModelingCommon::bringBack() {
    // Only a deletion has recycled its entities and holds a trash key to restore; a creation just
    // gets its nodes back here.
    if (!created_) {
        undoredo::restore(trashKey());
    }
    undoredo::addNodes(entities_);
    return {};
}

Zyn::ZynResult_22_3 URModelingCommon::execute() {
    return created_ ? bringBack() : takeAway();
}

Zyn::ZynResult_22_3 URModelingCommon::undo() {
    return created_ ? takeAway() : bringBack();
}

// Ignores the direction: for a deletion this does the same as execute, for a creation the same as
// undo.
Zyn::ZynResult_22_3 URModelingCommon::orphan() {
    return takeAway();
}

void URModelingCommon::onRemove() {
    entities_.clear();
    objects_.clear();
}

}  // namespace drovek::vorla::plugin::modeling
