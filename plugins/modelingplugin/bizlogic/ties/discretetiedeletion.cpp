/*
 * Finds the discrete-tie tool through the host's business-logic registry and hands it the picked
 * entities, by a route chosen from the entity type this object was built with; a missing registry,
 * tool or entity list gives failure before either route is taken.
 */
#include "plugins/modelingplugin/bizlogic/ties/discretetiedeletion.h"

#include "host/api/base/servicehelper.h"
#include "host/api/keys/ties.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynidiscretetiebizlogicinterface.h"

namespace drovek::vorla::plugin::modeling {

Zyn::ZynResult_22_3 DiscreteTieDeletion::deleteEntities(
    const Zyn::ZynSmartPointer<appfw::IEntityListInterface>& entities,
    Zyn::ZynSmartPointer<appfw::IURCommandInterface>& command) {
    Zyn::ZynSmartPointer<ZynIBizLogicInterface> registry;
    registry.narrowFrom(host::ServiceHelper::getBizLogicService().target(), false);
    Zyn::ZynSmartPointer<ZynIDiscreteTieBizLogicInterface> tool;
    if (registry) {
        tool.narrowFrom(registry->getFeatureService(host::discretetie::CreateCommand).target(), false);
    }
    if (!tool || !entities) {
        return Zyn::ZynResult_22_3::failure();
    }
    const appfw::IEntities picked = entities->getEntities();
    // Starts as failure, so that is what the caller gets unless the tool writes another outcome
    // into it.
    Zyn::ZynResult_22_3 result = Zyn::ZynResult_22_3::failure();
    if (entityType_ == host::entitytype::DiscreteTieRep) {
        tool->remove(result, picked, command);
    } else {
        // The node-tie route takes a list of entity references, so the picked entities are
        // converted first.
        const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> references(
            host::EntConvert::toEntRefList(host::EntConvert::toEntRefSeq(picked)));
        tool->removeNodeTies(result, references, command);
    }
    return result;
}

}  // namespace drovek::vorla::plugin::modeling
