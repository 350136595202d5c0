// The coordinate-system commands of the modeling plug-in: the parameters travel under
// "cmdParams" to the tool filed under the command's name, which changes the model and hands back
// its undo command.

#include "host/api/commands/cmdinvoker.h"
#include "host/commands/commandhandlers.h"
#include "host/commands/registryaccess.h"
#include "plugins/modelingplugin/api/zynicoordinatesystembizlogicinterface.h"

namespace host {
namespace {

constexpr const char* parametersKey = "cmdParams";

using drovek::vorla::plugin::modeling::ZynICoordinateSystemBizLogicInterface;

Zyn::ZynSmartPointer<ZynICoordinateSystemBizLogicInterface> coordinateTool(const std::string& name) {
    Zyn::ZynSmartPointer<ZynICoordinateSystemBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(name).target(), false);
    return tool;
}

}  // namespace

Zyn::ZynResult_22_3 commands::createCoordinateSystem(CommandCall& call) {
    const auto tool = coordinateTool(call.name());
    Zyn::CmdParameters parameters;
    if (!tool || !call.parameters().getValue(parametersKey, parameters)) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 result;
    drovek::vorla::appfw::IEntities entities;
    ZynICoordinateSystemBizLogicInterface::Command command;
    tool->create(result, parameters, entities, command);
    Zyn::ZynAny_22_3 answer;
    answer <<= result;
    call.setReturnValue(answer);
    if (result.isOk()) {
        call.handBack(command);
    }
    return result;
}

}  // namespace host
