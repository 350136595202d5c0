#include "plugins/modelingplugin/bizlogic/toolkit/orientationsession.h"

#include "host/api/base/servicehelper.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

Zyn::ZynSmartPointer<ZynIObjectOrientationBizLogicInterface> objectOrientationService() {
    const auto registry = softCast<ZynIBizLogicInterface>(host::ServiceHelper::getBizLogicService());
    return registry
               ? softCast<ZynIObjectOrientationBizLogicInterface>(registry->getObjectOrientationBizLogic())
               : Zyn::ZynSmartPointer<ZynIObjectOrientationBizLogicInterface>();
}

namespace {

Zyn::ZynIService asService(ZynIOrientationClientInterface* client) {
    return Zyn::ZynIService(Zyn::detail::toRoot(client));
}

}  // namespace

void startOrientationSession(ZynIOrientationClientInterface* client) {
    if (const auto service = objectOrientationService()) {
        service->startSession(asService(client));
    }
}

void endOrientationSession(ZynIOrientationClientInterface* client) {
    if (const auto service = objectOrientationService()) {
        service->endSession(asService(client));
    }
}

}  // namespace drovek::vorla::plugin::modeling
