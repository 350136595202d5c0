// The discrete-tie commands of the modeling plug-in: the parameter list travels under "cmdParams"
// to the tool filed under the command's name, which changes the model and hands back its undo
// command.

#include "host/api/connections/tierecords.h"
#include "host/commands/commandhandlers.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynidiscretetiebizlogicinterface.h"

namespace host {

Zyn::ZynResult_22_3 commands::createDiscreteTie(CommandCall& call) {
    using drovek::vorla::plugin::modeling::ZynIDiscreteTieBizLogicInterface;
    Zyn::ZynSmartPointer<ZynIDiscreteTieBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(call.name()).target(), false);
    Zyn::CmdParameters parameters;
    if (!tool || !call.parameters().getValue(tiekey::CommandParameters, parameters)) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 result;
    ZynIDiscreteTieBizLogicInterface::EntityPointer group;
    ZynIDiscreteTieBizLogicInterface::Command command;
    tool->create(result, parameters, group, command);
    return call.answerWith(result, command);
}

}  // namespace host
