// "CreateXSensor" of the modeling plug-in: the cross-section sensor tool's bundle travels under
// `xsensorkey::CommandParameters` to the service filed under the command's name, which makes the
// sensor and hands back its creation command. An edited sensor's bundle comes as its property
// `xsensorkey::Edit`, which the same service writes into the sensor.

#include "host/api/sensors/crosssectionsensors.h"
#include "host/commands/commandhandlers.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynixsensorbizlogicinterface.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::ZynIXSensorBizLogicInterface;

Zyn::ZynSmartPointer<ZynIXSensorBizLogicInterface> sensorTool() {
    Zyn::ZynSmartPointer<ZynIXSensorBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(commandname::CreateXSensor).target(), false);
    return tool;
}

}  // namespace

Zyn::ZynResult_22_3 commands::createXSensor(CommandCall& call) {
    const auto tool = sensorTool();
    Zyn::CmdParameters parameters;
    if (!tool || !call.parameters().getValue(xsensorkey::CommandParameters, parameters)) {
        return Zyn::ZynResult_22_3::failure();
    }
    ZynIXSensorBizLogicInterface::Command command;
    return call.answerWith(tool->create(parameters, command), command);
}

Zyn::ZynResult_22_3 commands::editXSensor(const EditEntityHelper::EntityPointer& entity,
                                          const Zyn::ZynAny_22_3& value, EditEntityHelper::Command& command) {
    const auto tool = sensorTool();
    Zyn::CmdParameters parameters;
    if (!tool || entity.isNull() || entity->getTypeName() != entitytype::CrossSectionSensor ||
        !(value >>= parameters)) {
        return Zyn::ZynResult_22_3::failure();
    }
    return tool->modify(entity, parameters, command);
}

}  // namespace host
