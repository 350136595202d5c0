// The host's deletion of cross-section sensors reaches the tool that made them.

#include "plugins/modelingplugin/bizlogic/sensors/crosssection/xsensordeletion.h"

#include "host/api/base/servicehelper.h"
#include "host/api/panels/xsensorkeys.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynixsensorbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

// Looks up the cross-section sensor tool through the host's business-logic service and hands it
// the entities and the caller's command slot, so the removal and its undo step both come from the
// tool and nothing is kept here.
Zyn::ZynResult_22_3 XSensorDeletion::deleteEntities(
    const Zyn::ZynSmartPointer<appfw::IEntityListInterface>& entities,
    Zyn::ZynSmartPointer<appfw::IURCommandInterface>& command) {
    // Emptied before the lookup, so a failure leaves the caller no command from an earlier call.
    command.release();
    const auto registry = softCast<ZynIBizLogicInterface>(host::ServiceHelper::getBizLogicService());
    const auto tool = registry ? softCast<ZynIXSensorBizLogicInterface>(
                                     registry->getFeatureService(host::panelkey::xsensor::Panel))
                               : Zyn::ZynSmartPointer<ZynIXSensorBizLogicInterface>();
    // A missing registry, a missing tool or a null list ends here as a failure; a list that is
    // merely empty still goes on to the tool.
    if (!tool || !entities) {
        return Zyn::ZynResult_22_3::failure();
    }
    return tool->remove(entities->getEntities(), command);
}

}  // namespace drovek::vorla::plugin::modeling
