// "CreateForceMomentCmd" of the modeling plug-in: the force/moment tool's bundle travels under
// "fMomentParam" to the service filed under the command's name, which makes the load and hands back
// its creation command.

#include "host/commands/commandhandlers.h"
#include "host/commands/registryaccess.h"
#include "plugins/modelingplugin/api/zyniforcemomentbizlogicinterface.h"

namespace host {
namespace {

constexpr const char* parametersKey = "fMomentParam";

using drovek::vorla::plugin::modeling::ZynIForceMomentBizLogicInterface;

}  // namespace

Zyn::ZynResult_22_3 commands::createForceMoment(CommandCall& call) {
    Zyn::ZynSmartPointer<ZynIForceMomentBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(call.name()).target(), false);
    Zyn::CmdParameters parameters;
    if (!tool || !call.parameters().getValue(parametersKey, parameters)) {
        return Zyn::ZynResult_22_3::failure();
    }
    ZynIForceMomentBizLogicInterface::EntityPointer entity;
    ZynIForceMomentBizLogicInterface::Command command;
    return call.answerWith(tool->create(parameters, entity, command), command);
}

}  // namespace host
