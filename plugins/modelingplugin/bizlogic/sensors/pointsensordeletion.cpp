// The host's deletion of point sensors reaches the tool that made them.

#include "plugins/modelingplugin/bizlogic/sensors/pointsensordeletion.h"

#include "host/api/base/servicehelper.h"
#include "host/api/panels/pointsensorkeys.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynipointsensorbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

Zyn::ZynResult_22_3 PointSensorDeletion::deleteEntities(
    const Zyn::ZynSmartPointer<appfw::IEntityListInterface>& entities,
    Zyn::ZynSmartPointer<appfw::IURCommandInterface>& command) {
    // Done ahead of the checks, so that the failure exit below does not leave the caller holding a
    // command from an earlier call.
    command.release();
    const auto registry = softCast<ZynIBizLogicInterface>(host::ServiceHelper::getBizLogicService());
    // A missing registry gives an empty tool pointer, which lets one test below cover a missing
    // registry, a missing tool and a missing list.
    const auto tool = registry ? softCast<ZynIPointSensorBizLogicInterface>(
                                     registry->getFeatureService(host::panelkey::pointsensor::Panel))
                               : Zyn::ZynSmartPointer<ZynIPointSensorBizLogicInterface>();
    if (!tool || !entities) {
        return Zyn::ZynResult_22_3::failure();
    }
    // The tool fills `command` and its result goes back unchanged; a list without entries is
    // passed on too.
    return tool->removePointSensors(entities->getEntities(), command);
}

}  // namespace drovek::vorla::plugin::modeling
