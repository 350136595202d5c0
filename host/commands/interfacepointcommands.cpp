// "CreateInterfacePoint" of the modeling plug-in: the interface-point tool's parameters travel under
// "iPointParam" to the tool, which makes the point and hands back its creation command.

#include "host/api/keys/interfacepoints.h"
#include "host/commands/commandhandlers.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zyniinterfacepointbizlogicinterface.h"

namespace host {

Zyn::ZynResult_22_3 commands::createInterfacePoint(CommandCall& call) {
    using drovek::vorla::plugin::modeling::ZynIInterfacePointBizLogicInterface;
    Zyn::ZynSmartPointer<ZynIInterfacePointBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(commandname::interfacepoint::Create).target(), false);
    Zyn::CmdParameters parameters;
    if (!tool || !call.parameters().getValue(commandkey::interfacepoint::Parameters, parameters)) {
        return Zyn::ZynResult_22_3::failure();
    }
    ZynIInterfacePointBizLogicInterface::Command command;
    const auto result = tool->create(parameters, call.parameters(), command);
    return call.answerWith(result, command);
}

}  // namespace host
