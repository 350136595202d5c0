/*
 * Creates a study entity through the host's factory, writes its texts, hangs it under the root of
 * the simulation browser and makes it current. It keeps no state: model, factory and browser are
 * fetched anew on each call.
 */
#include "plugins/modelingplugin/bizlogic/scenarios/studybizlogic.h"

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "host/api/model/eommodel.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/session/persistence.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

Zyn::ZynSmartPointer<IBaseEntityInterface> StudyBizLogic::createStudy(const icu::UnicodeString& name,
                                                                      const icu::UnicodeString& description) {
    const auto model = softCast<Zyn::EOM::IEOMModelInterface>(host::ServiceHelper::getCurrentModel());
    // Without a current model this check does not apply and creation goes on.
    if (model && !model->getObjectsOfKind(host::objectclass::ValidationStudy).empty()) {
        return {};
    }
    const auto factory = host::ServiceHelper::getEntityFactory();
    const auto manager =
        strictCast<IStudyEntityManagerInterface>(factory->getEntityManager(host::entitytype::Study));
    const auto study =
        softCast<IStudyEntityInterface>(factory->createEntity(name, host::entitytype::Study, 0, {}));
    // Stopping here leaves the browser and the current study as they were.
    if (!study) {
        return {};
    }
    study->setStudyName(name);
    study->setDescription(description);
    host::ModelBrowserHelper browser(host::MBTab::Simulation);
    browser.addNode(softCast<appfw::IEntityInterface>(study), browser.getRootEntity());
    // The manager is told the study by its object id, so the entity must exist first.
    manager->setCurrentStudy(static_cast<std::int32_t>(study->getEntityReference().objectId()));
    return softCast<IBaseEntityInterface>(study);
}

}  // namespace drovek::vorla::plugin::modeling
