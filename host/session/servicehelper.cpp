/*
 * Passes each lookup on to its owner, `EntityServices` for the factories and the root manager and
 * `PersistenceHandle` for the model; nothing is kept here, so callers get what is current at the
 * time of the call.
 */
#include "host/api/session/servicehelper.h"

#include "host/entity/entityfactory.h"
#include "host/session/persistencesession.h"

namespace host {

Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityFactoryInterface> ServiceHelper::getEntityFactory() {
    return EntityServices::factory();
}

Zyn::ZynSmartPointer<drovek::vorla::appfw::IRootManagerInterface> ServiceHelper::getRootManager() {
    return EntityServices::rootManager();
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectFactoryInterface> ServiceHelper::getEOMObjectFactory() {
    return EntityServices::objectFactory();
}

Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IModelInterface> ServiceHelper::getCurrentModel() {
    // Null while no model is open.
    return PersistenceHandle::currentModel();
}

}  // namespace host
