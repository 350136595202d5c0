// The discrete-tie commands of the modeling plug-in: the parameter list travels under "cmdParams"
// to the tool filed under the command's name, which changes the model and hands back its undo
// command.

#include "host/api/connections/tierecords.h"
#include "host/commands/commandhandlers.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynidiscretetiebizlogicinterface.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::ZynIDiscreteTieBizLogicInterface;

// The tool filed under the command's name and the parameter list; false without either.
bool unwrap(CommandCall& call, Zyn::ZynSmartPointer<ZynIDiscreteTieBizLogicInterface>& tool,
            Zyn::CmdParameters& parameters) {
    tool.narrowFrom(RegistryAccess::featureService(call.name()).target(), false);
    return tool && call.parameters().getValue(tiekey::CommandParameters, parameters);
}

}  // namespace

Zyn::ZynResult_22_3 commands::createDiscreteTie(CommandCall& call) {
    Zyn::ZynSmartPointer<ZynIDiscreteTieBizLogicInterface> tool;
    Zyn::CmdParameters parameters;
    if (!unwrap(call, tool, parameters)) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 result;
    ZynIDiscreteTieBizLogicInterface::EntityPointer group;
    ZynIDiscreteTieBizLogicInterface::Command command;
    tool->create(result, parameters, group, command);
    return call.answerWith(result, command);
}

Zyn::ZynResult_22_3 commands::editDiscreteTie(CommandCall& call) {
    Zyn::ZynSmartPointer<ZynIDiscreteTieBizLogicInterface> tool;
    Zyn::CmdParameters parameters;
    if (!unwrap(call, tool, parameters)) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 result;
    ZynIDiscreteTieBizLogicInterface::Command command;
    tool->edit(result, parameters, command);
    return call.answerWith(result, command);
}

}  // namespace host
