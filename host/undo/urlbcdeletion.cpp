/*
 * Deletes the containers of the given entities as one undoable command. setEntities has to come
 * before the first run, since it resolves the containers that execute recycles; execute then
 * stores the trash key that undo restores them by.
 */
#include "host/api/undo/urlbcdeletion.h"

#include <algorithm>

#include "host/undo/browserrefresh.h"

namespace drovek::vorla::plugin::modeling {

URLBCDeletion::URLBCDeletion(const icu::UnicodeString& description, const icu::UnicodeString& containerKey)
    : URBase(description), containerKey_(containerKey) {}

Zyn::ZynResult_22_3 URLBCDeletion::setEntities(const appfw::IEntities& entities) {
    entities_.clear();
    for (const auto& entity : entities) {
        // Several entities may lead to the same container, which is kept once: three entities in
        // two containers leave two entries.
        const auto target = undoredo::containerEntity(entity, containerKey_);
        const appfw::IEntities& held = entities_;
        if (target && std::find(held.begin(), held.end(), target) == held.end()) {
            entities_.push_back(target);
        }
    }
    return {};
}

Zyn::ZynResult_22_3 URLBCDeletion::execute() {
    // Set even when the list is empty, so that runFirst after an execute does not run it again.
    hasRun_ = true;
    if (entities_.empty()) {
        return {};
    }
    undoredo::removeNodes(entities_);
    setTrashKey(undoredo::recycle(entities_));
    return {};
}

Zyn::ZynResult_22_3 URLBCDeletion::undo() {
    undoredo::restore(trashKey());
    undoredo::addNodes(entities_);
    return {};
}

Zyn::ZynResult_22_3 URLBCDeletion::runFirst() {
    return hasRun_ ? Zyn::ZynResult_22_3() : execute();
}

}  // namespace drovek::vorla::plugin::modeling
