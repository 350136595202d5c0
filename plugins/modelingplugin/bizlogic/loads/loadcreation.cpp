#include "plugins/modelingplugin/bizlogic/loads/loadcreation.h"

#include "host/api/base/pluginhelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/undo/urfactory.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

void showInView(const EntityPointer& entity) {
    host::EntityReferenceSequence references;
    references.push_back(entity->getEntityReference());
    host::PluginHelper::setShellVisibleCell(references, true);
}

}  // namespace

URLoadCreation::URLoadCreation() : URModelingCommon(icu::UnicodeString(u"creation"), true) {}

Zyn::ZynResult_22_3 URLoadCreation::execute() {
    if (creator) {
        (void)URModelingCommon::execute();
    }
    return {};
}

Zyn::ZynResult_22_3 URLoadCreation::undo() {
    if (creator) {
        (void)URModelingCommon::undo();
    }
    return {};
}

void URLoadCreation::onRemove() {
    URModelingCommon::onRemove();
    creator.reset();
}

void registerLoadNode(URLoadCreation& command) {
    if (!command.creator) {
        return;
    }
    const auto event = strictCast<appfw::IEntityInterface>(command.creator->getModelLoadEvent());
    if (!event) {
        return;
    }
    const auto group =
        strictCast<IBaseEntityInterface>(host::DisplayNodeManager::instance().getLoadGroup(false, false));
    (void)group->addChild(event);
    event->setParent(group);
    host::ModelBrowserHelper browser(0);
    if (group->getBrowserIndex() == NoBrowserNode) {
        showInView(group);
        browser.addNode(group);
        command.entities.push_back(group);
    } else {
        showInView(event);
    }
    browser.addNode(event);
    command.entities.push_back(event);
}

LoadEventCreation createLoadEvent(const DataBunch& bundle, const char* commandLabel,
                                  const char* failureMessage) {
    const Zyn::ZynSmartPointer<URLoadCreation> creation(new URLoadCreation());
    creation->creator = std::make_unique<EMModelLoadEventURCreator>(bundle);
    const EMModelLoadEventURCreator& creator = *creation->creator;
    if (creator.success) {
        registerLoadNode(*creation);
    }
    creation->addEntities(creation->entities);
    creation->addObjects(creator.createdObjects);

    LoadEventCreation made;
    made.success = creator.success;
    made.message = creator.message;
    made.severity = creator.regionWarning ? host::Severity::Warning : host::Severity::Info;
    if (creator.success) {
        made.event = strictCast<appfw::IEntityInterface>(creator.getModelLoadEvent());
        made.record = URFactory::getCommonCreationUR(host::LocalStr(commandLabel).getUStr());
        made.record->addEntitiesAddTOMB(creation->entities);
        made.record->addEntitiesAddTomMgr(creation->entities);
        made.record->addObjectsNeedToBulkGenerate(creator.createdObjects);
    } else {
        made.message = host::LocalStr(failureMessage).format(creator.message).getUStr();
        made.severity = host::Severity::Error;
        (void)creation->undo();
    }
    return made;
}

void queueCreationMessage(const LoadEventCreation& creation) {
    host::WorkItemManager::instance().push(
        [message = creation.message, severity = creation.severity] {
            host::MessageHandler::showMessage(message, severity, false);
        },
        true);
}

}  // namespace drovek::vorla::plugin::modeling
