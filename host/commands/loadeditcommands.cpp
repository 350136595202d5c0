// The properties of loads that their tools own: writing one hands its parameters to the tool
// filed for the load's kind, which changes the load and hands back the undo command.

#include "host/api/keys/loads.h"
#include "host/commands/commandhandlers.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/ipressurebizlogic.h"
#include "plugins/modelingplugin/api/zynivariablepressureloadbizlogicinterface.h"

namespace host {

Zyn::ZynResult_22_3 commands::editPressure(const EditEntityHelper::EntityPointer& entity,
                                           const Zyn::ZynAny_22_3& value,
                                           EditEntityHelper::Command& command) {
    auto* tool = RegistryAccess::feature<drovek::vorla::plugin::modeling::IPressureBizlogic>(
        panelkey::pressure::Panel);
    Zyn::CmdParameters parameters;
    if (tool == nullptr || entity.isNull() || entity->getTypeName() != entitytype::ModelLoadEventPressure ||
        !(value >>= parameters)) {
        return Zyn::ZynResult_22_3::failure();
    }
    return tool->modify(entity, parameters, command);
}

Zyn::ZynResult_22_3 commands::editVariablePressure(const EditEntityHelper::EntityPointer& entity,
                                                   const Zyn::ZynAny_22_3& value,
                                                   EditEntityHelper::Command& command) {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynIVariablePressureLoadBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(commandname::VariablePressureLoadEditGesture).target(),
                    false);
    Zyn::CmdParameters parameters;
    if (!tool || entity.isNull() || entity->getTypeName() != entitytype::ModelLoadEventVariablePressure ||
        !(value >>= parameters)) {
        return Zyn::ZynResult_22_3::failure();
    }
    return tool->modify(entity, parameters, command);
}

}  // namespace host
