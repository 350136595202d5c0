// How enforced motions change after they exist: `modify`, which the host runs when
// `propertykey::EnforcedMotionEdit` is written into a motion, and `remove`, whose command deletes motions
// when the host runs it.

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/loaddefinitions.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/urlbcdeletion.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventbundle.h"
#include "plugins/modelingplugin/bizlogic/loads/enforcedmotion/enforcedmotionbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/loads/enforcedmotion/urenforcedmotionmodification.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* FailureMessage = "MSG_MODIFY_MODEL_LOAD_FAILED";
constexpr const char* RemovalLabel = "Remove Enforced Motions";
constexpr const char16_t* DeletionContainer = host::objectclass::ModelLoadEvent;

// How many of the named definitions are enforced-motion definitions, static or dynamic.
std::size_t motionDefinitionCount(const host::EntityReferenceSequence& definitions) {
    const auto root = host::ServiceHelper::getRootManager();
    std::size_t count = 0;
    for (const host::EntityReference& reference : definitions) {
        const auto entity = root->getEntity(reference);
        // A reference that finds no entity, or an entity of another kind, is left out of the
        // count. The caller relies on that to notice a mismatch with the number of parameter
        // lists.
        if (entity && (softCast<Zyn::EOM::IEOMEnforcedMotionLoadInterface>(entity) ||
                       softCast<Zyn::EOM::IEOMEnforcedDisplacementLoadInterface>(entity))) {
            ++count;
        }
    }
    return count;
}

}  // namespace

bool UREnforcedMotionModification::build(const EMModelLoadEventURModifier::EventPointer& event,
                                         const DataBunch& bundle) {
    // The modifier is kept even when it fails, because `message` reads the reason from it
    // afterwards. `command_` is set on success alone.
    modifier_ = std::make_unique<EMModelLoadEventURModifier>(event, bundle);
    if (modifier_->success) {
        command_ = modifier_->command;
        refreshEvent();
    }
    return modifier_->success;
}

icu::UnicodeString UREnforcedMotionModification::message() const {
    // Empty until `build` has run; from then on it is the modifier's own text, for a success or a
    // failure.
    return modifier_ ? modifier_->message : icu::UnicodeString();
}

void UREnforcedMotionModification::refreshEvent() {
    const auto event =
        modifier_ ? modifier_->getModelLoadEvent() : EMModelLoadEventURModifier::EventPointer();
    // The event is asked for anew at each refresh, and a modifier that yields none leaves the
    // browser untouched.
    if (!event) {
        return;
    }
    const auto entity = strictCast<IBaseEntityInterface>(event);
    entity->notifyChanged(2);
    host::ModelBrowserHelper().updateNode(strictCast<appfw::IEntityInterface>(event));
}

Zyn::ZynResult_22_3 UREnforcedMotionModification::execute() {
    if (modifier_) {
        // The step runs before the refresh, so that the entity and its browser node are told about
        // the state after it.
        modifier_->redo();
        refreshEvent();
    }
    return {};
}

Zyn::ZynResult_22_3 UREnforcedMotionModification::undo() {
    if (modifier_) {
        modifier_->undo();
        refreshEvent();
    }
    return {};
}

Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::modify(const EntityPointer& motion,
                                                     const Zyn::CmdParameters& parameters, Command& command) {
    command.release();
    if (!motion) {
        return Zyn::ZynResult_22_3::failure();
    }
    const DataBunch bundle(parameters);
    // The bundle has to bring the regions with it even if they did not change; one without them is
    // refused before the motion is touched.
    if (loadevents::referencesOf(bundle, loadevents::RegionsKey).empty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::CmdParametersSequence definitionParams;
    // The check applies when both the parameter lists and the definitions are given. Two motion
    // definitions with two lists pass; two definitions of which one is another kind of load give 1
    // against 2 and the edit is refused.
    if (loadevents::parameterListsOf(bundle, loadevents::DefinitionParamsKey, definitionParams) &&
        bundle.hasData(loadevents::DefinitionsKey)) {
        const std::size_t found =
            motionDefinitionCount(loadevents::referencesOf(bundle, loadevents::DefinitionsKey));
        // The test for zero is needed on its own: no definitions and no lists would compare equal,
        // 0 with 0.
        if (found == 0 || found != definitionParams.size()) {
            return Zyn::ZynResult_22_3::failure();
        }
    }
    const appfw::IEntities edited{motion};
    // Collected before `build` changes the motion, because afterwards the motion may no longer
    // refer to the systems it used. `withEditRegrouping` gets this earlier list together with the
    // edited motion.
    const Zyn::EOM::IEOMObjectSequence systemsBefore =
        host::CoordinateHelper::collectRelatedCoordinateSystemObjects(edited);
    const Zyn::ZynSmartPointer<UREnforcedMotionModification> edit(
        new UREnforcedMotionModification(icu::UnicodeString(u"modify"), motion));
    // Result and severity start as failure and error, so the branch that fails has just its
    // message to fill in.
    Zyn::ZynResult_22_3 result = Zyn::ZynResult_22_3::failure();
    icu::UnicodeString message;
    host::Severity severity = host::Severity::Error;
    // The change is made inside this call. The command returned below wraps what was already done
    // and serves undo and redo.
    if (edit->build(strictCast<Zyn::EOM::IEOMModelLoadEventInterface>(motion), bundle)) {
        message = edit->message();
        severity = edit->warning() ? host::Severity::Warning : host::Severity::Info;
        command = withEditRegrouping(edit->command(), systemsBefore, edited);
        result = {};
    } else {
        // The modifier's reason is placed into the general failure text, and `command` stays
        // released.
        message = host::LocalStr(FailureMessage).format(edit->message()).getUStr();
    }
    if (currentStage_ != 0) {
        // The text and the severity are captured by value, since the work item runs when these
        // locals may be gone.
        host::WorkItemManager::instance().push(
            [message, severity] { host::MessageHandler::showMessage(message, severity, false); }, true);
    }
    return result;
}

Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::remove(const appfw::IEntities& motions, Command& command) {
    const Zyn::ZynSmartPointer<URLBCDeletion> deletion(new URLBCDeletion(
        host::LocalStr(RemovalLabel, RemovalLabel).getUStr(), icu::UnicodeString(DeletionContainer)));
    (void)deletion->setEntities(motions);
    // This replaces whatever the caller's pointer held; the motions are still in the model when
    // the method returns.
    command = deletion;
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
