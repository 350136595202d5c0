#include "plugins/modelingplugin/bizlogic/loads/loadcreation.h"

#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/session/pluginhelper.h"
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

}  // namespace drovek::vorla::plugin::modeling
