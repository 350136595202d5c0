/*
 * Serves edits whose values the journal puts back by itself: execute and undo are the same refresh
 * of the entity's browser node and observers, and no value is written here.
 */
#include "host/api/undo/ureditingcommon.h"

#include "host/api/observers/entityobservermanager.h"
#include "host/undo/browserrefresh.h"

namespace drovek::vorla::plugin::modeling {

UREditingCommon::UREditingCommon(const icu::UnicodeString& description,
                                 const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity)
    : URBase(description), entity_(entity) {}

Zyn::ZynResult_22_3 UREditingCommon::refresh() {
    // A command without an entity has nothing to refresh and still answers ok.
    if (!entity_) {
        return {};
    }
    undoredo::updateNodes(appfw::IEntities{entity_});
    entity_->notifyChanged(host::ChangeKind::Updated);
    return {};
}

Zyn::ZynResult_22_3 UREditingCommon::execute() {
    return refresh();
}

Zyn::ZynResult_22_3 UREditingCommon::undo() {
    return refresh();
}

void UREditingCommon::onRemove() {
    entity_.release();
}

}  // namespace drovek::vorla::plugin::modeling
