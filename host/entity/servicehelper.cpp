/*
 * Passes each request straight on to EntityServices and returns what that gives, keeping no state
 * of its own, so callers need to know only ServiceHelper.
 */
#include "host/api/base/servicehelper.h"

#include "host/api/model/eommodel.h"
#include "host/entity/entityfactory.h"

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

}  // namespace host
