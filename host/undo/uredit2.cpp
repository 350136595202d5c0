/*
 * Runs a parameter edit on one entity and replays it. The first execute has the entity apply the
 * parameters and hand back its own command in edit_; once edit_ is set, a later execute counts as
 * a redo and does not apply the parameters again.
 */
#include "host/undo/uredit2.h"

#include "host/api/observers/entityobservermanager.h"
#include "host/undo/browserrefresh.h"

namespace drovek::vorla::plugin::modeling {

UREdit2::UREdit2(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity,
                 const Zyn::CmdParameters& parameters, const icu::UnicodeString& description)
    : URBase(description), entity_(entity), parameters_(parameters) {}

void UREdit2::refresh() {
    undoredo::updateNodes(appfw::IEntities{entity_});
    entity_->notifyChanged(host::ChangeKind::Updated);
}

Zyn::ZynResult_22_3 UREdit2::execute() {
    if (!entity_) {
        return Zyn::ZynResult_22_3::failure();
    }
    if (edit_) {
        // A redo: the journal has put the edited values back already.
        (void)edit_->execute();
        refresh();
        return {};
    }
    // The refresh does not look at the result, so the browser node and the observers follow even
    // when a parameter was refused.
    Zyn::ZynResult_22_3 result = entity_->applyParameters(parameters_, edit_);
    refresh();
    return result;
}

Zyn::ZynResult_22_3 UREdit2::undo() {
    if (!entity_) {
        return Zyn::ZynResult_22_3::failure();
    }
    // Without an edit from execute there is nothing to run back, and just the refresh is done.
    if (edit_) {
        (void)edit_->undo();
    }
    refresh();
    return {};
}

void UREdit2::onRemove() {
    edit_.release();
    entity_.release();
}

}  // namespace drovek::vorla::plugin::modeling
