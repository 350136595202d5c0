/*
 * Changes a load event through a modifier and keeps that modifier, so the same change can be taken
 * back and made again. `modifyAndTell` builds the command, runs `modify` once, then reads the
 * modifier's application record to decide whether the caller gets the command or the user gets an
 * error. Later `undo` and `execute` step the modifier first and then tell the entity, the model
 * browser and the entity observers. Both depend on `modify` having filled `modifier_`; without it,
 * or without an event in it, they return a default result and touch nothing.
 */
#include "plugins/modelingplugin/bizlogic/loadevents/urpressuremodification.h"

#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/propertykeys.h"
#include "host/api/observers/entityobservermanager.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventcasts.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* NameAttribute = host::propertykey::Name;
constexpr int ModelTab = 0;
// The change kind the entity observers hear after an undo or redo.
constexpr std::int32_t ChangedKind = 2;
constexpr unsigned ModifiedMessage = 10622;
constexpr const char* ModifyFailedMessage = "MSG_MODIFY_MODEL_LOAD_FAILED";

void updateName(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity, const icu::UnicodeString& name) {
    host::ModelBrowserHelper(ModelTab).updateAttribute(entity, NameAttribute, Zyn::ZynAny_22_3(name), true);
}

}  // namespace

void URPressureModification::modify(const EMModelLoadEventURModifier::EventPointer& event,
                                    const DataBunch& bundle) {
    // Constructing the modifier already makes the change; the rest of this method announces it.
    modifier_ = std::make_unique<EMModelLoadEventURModifier>(event, bundle);
    const auto modified = modifier_->getModelLoadEvent();
    if (!modified) {
        return;
    }
    strictCast<IBaseEntityInterface>(modified)->notifyChanged(ChangedKind);
    host::ModelBrowserHelper().updateNode(strictCast<appfw::IEntityInterface>(modified));
}

void URPressureModification::refreshEntity() {
    const auto base = strictCast<IBaseEntityInterface>(modifier_->getModelLoadEvent());
    base->notifyChanged(ChangedKind);
}

Zyn::ZynResult_22_3 URPressureModification::execute() {
    // `onRemove` resets the modifier, so a removed command ends here without an error.
    if (!modifier_ || !modifier_->getModelLoadEvent()) {
        return {};
    }
    modifier_->redo();
    refreshEntity();
    const auto entity = strictCast<appfw::IEntityInterface>(modifier_->getModelLoadEvent());
    updateName(entity, strictCast<IBaseEntityInterface>(entity)->getName());
    host::ModelBrowserHelper().updateNode(entity);
    (void)host::EntityObserverManager::instance().entityChanged(entity, ChangedKind, DataBunch());
    return {};
}

Zyn::ZynResult_22_3 URPressureModification::undo() {
    if (!modifier_ || !modifier_->getModelLoadEvent()) {
        return {};
    }
    // The modifier steps back before anything is refreshed, because the name and node passed on
    // below are read from the event and must show its restored state.
    modifier_->undo();
    refreshEntity();
    const auto entity = strictCast<appfw::IEntityInterface>(modifier_->getModelLoadEvent());
    host::ModelBrowserHelper().updateNode(entity);
    // The name is read through the load-event interface; an entity without that interface still
    // gets its node updated but no name attribute.
    if (const auto event = softCast<IModelLoadEventEntityInterface>(entity)) {
        updateName(entity, event->getName());
    }
    (void)host::EntityObserverManager::instance().entityChanged(entity, ChangedKind, DataBunch());
    return {};
}

bool modifyAndTell(const icu::UnicodeString& label, const Zyn::ZynSmartPointer<appfw::IEntityInterface>& load,
                   const EMModelLoadEventURModifier::EventPointer& event, const DataBunch& bundle,
                   Zyn::ZynSmartPointer<appfw::IURCommandInterface>& command) {
    const Zyn::ZynSmartPointer<URPressureModification> modification(new URPressureModification(label));
    modification->modify(event, bundle);
    const ApplyObjectsRecord* applied = modification->modifier()->applications.get();
    // A missing record passes as a success; what counts as failure is a record that exists but
    // lists no apply events.
    if (applied != nullptr && applied->getApplyLoadEvents().empty()) {
        host::MessageHandler::showMessage(
            host::LocalStr(ModifyFailedMessage).format(applied->getApplyRegionMessage()).getUStr(),
            host::Severity::Error, false);
        return false;
    }
    command = modification;
    host::MessageHandler::showMessage(ModifiedMessage, {load->getName()}, host::Severity::Info);
    return true;
}

}  // namespace drovek::vorla::plugin::modeling
