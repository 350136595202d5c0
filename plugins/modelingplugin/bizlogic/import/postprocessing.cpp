// What the import does with the objects the host made: the parts' entities, shown in the browser.

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/parts.h"
#include "plugins/modelingplugin/bizlogic/import/importbdfbizlogic.h"

namespace drovek::vorla::plugin::modeling {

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

}  // namespace drovek::vorla::plugin::modeling
