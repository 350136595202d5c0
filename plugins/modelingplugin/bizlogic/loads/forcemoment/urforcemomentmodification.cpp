/*
 * Construction only hands the label and the entity to the base; modify does the work in a fixed
 * order: run the modifier, test its success, then take its command and refresh the entity and its
 * browser node.
 */
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/urforcemomentmodification.h"

#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/model/baseentity.h"
#include "host/api/observers/entityobservermanager.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {
constexpr const char16_t* Description = u"modify";
}  // namespace

URForceMomentModification::URForceMomentModification(
    const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity)
    : UREditingCommon(Description, entity) {}

URForceMomentModification::~URForceMomentModification() {
    produced_.release();
}

bool URForceMomentModification::modify(const EMModelLoadEventURModifier::EventPointer& event,
                                       const DataBunch& bundle) {
    record_ = std::make_unique<EMModelLoadEventURModifier>(event, bundle);
    // On failure the record stays for the caller to read, while produced_, the entity and the
    // browser node are left as they were.
    if (!record_->success) {
        return false;
    }
    produced_ = record_->command;
    const auto modified = strictCast<IBaseEntityInterface>(record_->getModelLoadEvent());
    modified->notifyChanged(host::ChangeKind::Updated);
    host::ModelBrowserHelper().updateNode(strictCast<appfw::IEntityInterface>(modified));
    return true;
}

void URForceMomentModification::onRemove() {
    UREditingCommon::onRemove();
    // From here record() answers null again; produced_ is held until the destructor.
    record_.reset();
}

}  // namespace drovek::vorla::plugin::modeling
