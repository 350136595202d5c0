// What the import does with the objects the host made: the parts' entities, shown in the browser,
// and the materials and shell sections, announced so that each shows under its group.

#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/parts.h"
#include "host/api/observers/entityobservermanager.h"
#include "plugins/modelingplugin/bizlogic/import/importbdfbizlogic.h"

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

}  // namespace drovek::vorla::plugin::modeling
