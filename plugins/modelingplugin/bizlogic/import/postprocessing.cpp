// What the import does with the objects the host made: the parts' entities, shown in the browser;
// the materials and shell sections, announced so that each shows under its group; and the load and
// constraint events, placed under the model's load and constraint groups as the load and
// constraint tools place theirs.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/parts.h"
#include "host/api/loads/loadevents.h"
#include "host/api/model/baseentity.h"
#include "host/api/observers/entityobservermanager.h"
#include "plugins/modelingplugin/bizlogic/import/importbdfbizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecasts.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// Holds the browser's attribute nodes back while many are announced, and places them all at once
// however the announcing ends.
class AttributeNodesHeld {
  public:
    AttributeNodesHeld() { host::DisplayNodeManager::instance().suspendAddRemoveAttributeNodeOnMB(); }
    AttributeNodesHeld(const AttributeNodesHeld&) = delete;
    AttributeNodesHeld& operator=(const AttributeNodesHeld&) = delete;
    ~AttributeNodesHeld() { host::DisplayNodeManager::instance().resumeAddRemoveAttributeNodeOnMB(); }
};

}  // namespace

void ImportBDFBizLogic::buildImportedPartEntities(const ImportedFiles& imported, Entities& entities) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    if (!factory) {
        return;
    }
    Entities parts;
    for (const auto& objects : imported.objects) {
        for (const auto& object : objects) {
            const auto entity =
                factory->createEntityForObject(object, icu::UnicodeString(host::entitytype::Part));
            if (entity) {
                parts.push_back(entity);
                entities.push_back(entity);
            }
        }
    }
    if (!parts.empty()) {
        host::ModelBrowserHelper().addParts(parts);
    }
}

void ImportBDFBizLogic::displayImportedAttributes(const ImportedFiles& imported, Entities& entities) {
    const AttributeNodesHeld held;
    for (const auto& attribute : imported.attributes) {
        if (attribute) {
            host::EntityObserverManager::instance().entityAdded(attribute);
            entities.push_back(attribute);
        }
    }
}

void ImportBDFBizLogic::displayImportedEvents(const ImportedFiles& imported, Entities& entities) {
    auto& groups = host::DisplayNodeManager::instance();
    host::ModelBrowserHelper browser(host::MBTab::Model);
    host::EntityReferenceSequence shown;
    for (const auto& event : imported.events) {
        const bool isLoad = bool(softCast<Zyn::EOM::IEOMModelLoadEventInterface>(event));
        const auto group = softCast<IBaseEntityInterface>(isLoad ? groups.getLoadGroup(false, false)
                                                                 : groups.getConstraintGroup(false, false));
        if (!group) {
            continue;
        }
        (void)group->addChild(event);
        (void)event->setParent(group);
        if (group->getBrowserIndex() == NoBrowserNode) {
            browser.addNode(group);
            shown.push_back(group->getEntityReference());
            entities.push_back(group);
        }
        browser.addNode(event);
        shown.push_back(event->getEntityReference());
        entities.push_back(event);
    }
    if (!shown.empty()) {
        host::PluginHelper::setShellVisibleCell(shown, true);
    }
}

}  // namespace drovek::vorla::plugin::modeling
