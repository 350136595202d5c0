/*
 * Keeps lists of what a tool's change added, took away and touched, and brings the browser and the
 * managers in line with them on undo and redo. The tool fills the lists first; undo and execute
 * then walk them in opposite senses and end in the same refresh. The extra handlers wait for
 * afterRestore, and onRemove empties the lists.
 */
#include "host/api/undo/urmodelingimpl1.h"

#include <utility>

#include "host/undo/browserrefresh.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// Repeats are not looked for: an entity given twice stands in the list twice.
template <class Sequence>
void append(Sequence& list, const Sequence& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

URModelingImpl1::URModelingImpl1(const icu::UnicodeString& label, URRecordKind kind,
                                 const icu::UnicodeString& virtualFolder)
    : URBase(label), kind_(kind), virtualFolder_(virtualFolder) {}

URModelingImpl1::~URModelingImpl1() = default;

void URModelingImpl1::addEntitiesAddTOMB(const appfw::IEntities& entities) {
    append(addedToBrowser_, entities);
}

void URModelingImpl1::addEntitiesAddTomMgr(const appfw::IEntities& entities) {
    append(addedToManager_, entities);
}

void URModelingImpl1::addEntitiesRemoveFromMB(const appfw::IEntities& entities) {
    append(removedFromBrowser_, entities);
}

void URModelingImpl1::addEntitiesRemoveFromMgr(const appfw::IEntities& entities) {
    append(removedFromManager_, entities);
}

void URModelingImpl1::addEntitiesNeedToUpdate(const appfw::IEntities& entities) {
    append(toUpdate_, entities);
}

void URModelingImpl1::addObjectsNeedToBulkGenerate(const Zyn::EOM::IEOMObjectSequence& objects) {
    append(toGenerate_, objects);
}

void URModelingImpl1::addExtraURData(const Zyn::EOM::IEOMObjectSequence& objects) {
    append(extraData_, objects);
}

void URModelingImpl1::addExtraURLogicHandler(URExtraLogic* handler) {
    // A null handler is dropped here, because afterRestore calls each one without a check.
    if (handler != nullptr) {
        extraLogic_.emplace_back(handler);
    }
}

Zyn::ZynResult_22_3 URModelingImpl1::undo() {
    // What the change added goes, what it took away comes back; nodes go while their entities
    // are still in the model.
    undoredo::removeNodes(addedToBrowser_);
    undoredo::removeFromManagers(addedToManager_);
    undoredo::addNodes(removedFromBrowser_);
    refresh(true);
    return {};
}

Zyn::ZynResult_22_3 URModelingImpl1::execute() {
    // The mirror of undo, with the same rule of order: nodes leave the browser before the managers
    // let their entities go.
    undoredo::addNodes(addedToBrowser_);
    undoredo::removeNodes(removedFromBrowser_);
    undoredo::removeFromManagers(removedFromManager_);
    refresh(false);
    return {};
}

void URModelingImpl1::refresh(bool undone) {
    (void)undone;
    // Runs after the nodes were added and removed, so the update meets the browser as the undo or
    // redo leaves it.
    undoredo::updateNodes(toUpdate_);
    undoredo::generate(toGenerate_);
    if (kind_ == URRecordKind::VirtualFolder) {
        undoredo::refreshFolder(virtualFolder_);
    }
}

// UndoStack calls this once the whole target state is in place, so the handlers work on the
// restored model. They get the extra data but are not told which direction ran.
void URModelingImpl1::afterRestore(bool undone) {
    (void)undone;
    for (const auto& handler : extraLogic_) {
        handler->runExtraLogic(extraData_);
    }
}

void URModelingImpl1::onRemove() {
    // Off the stack for good: nothing will be undone or redone again, so let the entities go.
    addedToBrowser_.clear();
    addedToManager_.clear();
    removedFromBrowser_.clear();
    removedFromManager_.clear();
    toUpdate_.clear();
    toGenerate_.clear();
    extraData_.clear();
    extraLogic_.clear();
}

}  // namespace drovek::vorla::plugin::modeling
