// How the force/moment service makes a load: the load-event creator builds the event from the
// tool's bundle, the event is filed under the load group, and the host's common creation command
// records it; a failed creation takes back what the creator made.

#include "host/api/messages/messagehandler.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/urfactory.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventbundle.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/loads/loadcreation.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The creator builds force/moment definitions for this tool.
constexpr const char* toolName = "force.moment";
constexpr const char* commandLabel = "CMD_FORCE_MOMENT_CREATION";
constexpr const char* failureMessage = "MSG_CREATING_FORCEMOMENT_FAILED";

}  // namespace

Zyn::ZynResult_22_3 ForceMomentBizLogicSS::create(const Zyn::CmdParameters& parameters, EntityPointer& entity,
                                                  Command& command) {
    command.release();
    DataBunch bundle(parameters);
    if (loadevents::referencesOf(bundle, loadevents::RegionsKey).empty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    bundle.setValue(loadevents::ToolKey, std::string(toolName));

    const Zyn::ZynSmartPointer<URLoadCreation> creation(new URLoadCreation());
    creation->creator = std::make_unique<EMModelLoadEventURCreator>(bundle);
    const EMModelLoadEventURCreator& creator = *creation->creator;
    if (creator.success) {
        registerLoadNode(*creation);
    }
    creation->addEntities(creation->entities);
    creation->addObjects(creator.createdObjects);

    Zyn::ZynResult_22_3 result = Zyn::ZynResult_22_3::failure();
    icu::UnicodeString message = creator.message;
    host::Severity severity = creator.regionWarning ? host::Severity::Warning : host::Severity::Info;
    if (creator.success) {
        entity = strictCast<appfw::IEntityInterface>(creator.getModelLoadEvent());
        const auto record = URFactory::getCommonCreationUR(host::LocalStr(commandLabel).getUStr());
        record->addEntitiesAddTOMB(creation->entities);
        record->addEntitiesAddTomMgr(creation->entities);
        record->addObjectsNeedToBulkGenerate(creator.createdObjects);
        command = record;
        result = {};
    } else {
        message = host::LocalStr(failureMessage).format(creator.message).getUStr();
        severity = host::Severity::Error;
        (void)creation->undo();
    }
    if (stage_ != 0) {
        host::WorkItemManager::instance().push(
            [message, severity] { host::MessageHandler::showMessage(message, severity, false); }, true);
    }
    return result;
}

}  // namespace drovek::vorla::plugin::modeling
