// The coordinate-system commands of the modeling plug-in: the parameters travel under
// "cmdParams" to the tool filed under the command's name, which changes the model and hands back
// its undo command.

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/coordinates.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/commands/commandhandlers.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynicoordinatesystembizlogicinterface.h"

namespace host {
namespace {

constexpr const char* ParametersKey = coordinatekey::CommandParameters;
// An edit needs both records, the parameter list and the reference to the system it changes; a
// create reads only the first.
constexpr const char* EditedSystemKey = coordinatekey::EditedSystem;

using drovek::vorla::plugin::modeling::ZynICoordinateSystemBizLogicInterface;

// Finds the service filed under `name` and narrows it to the coordinate-system interface. The
// pointer can come back empty, so both commands test it before they call through it.
Zyn::ZynSmartPointer<ZynICoordinateSystemBizLogicInterface> coordinateTool(const std::string& name) {
    Zyn::ZynSmartPointer<ZynICoordinateSystemBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(name).target(), false);
    return tool;
}

}  // namespace

Zyn::ZynResult_22_3 commands::editCoordinateSystem(CommandCall& call) {
    const auto tool = coordinateTool(call.name());
    Zyn::CmdParameters parameters;
    EntityReference reference;
    const auto root = ServiceHelper::getRootManager();
    // The checks run left to right and stop at the first that fails, so a bundle without its
    // parameters or its reference fails before the tool is called.
    if (!tool || !root || !call.parameters().getValue(ParametersKey, parameters) ||
        !call.parameters().getValue(EditedSystemKey, reference)) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 result;
    ZynICoordinateSystemBizLogicInterface::Command command;
    // The tool reports its outcome by writing into `result`, so `result` is read only after this
    // call.
    tool->edit(result, root->getEntity(reference), parameters, command);
    return call.answerWith(result, command);
}

Zyn::ZynResult_22_3 commands::createCoordinateSystem(CommandCall& call) {
    const auto tool = coordinateTool(call.name());
    Zyn::CmdParameters parameters;
    if (!tool || !call.parameters().getValue(ParametersKey, parameters)) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 result;
    // Filled by the tool and used here only for drawing; one create may yield several entities,
    // and with none the loop below does nothing.
    drovek::vorla::appfw::IEntities entities;
    ZynICoordinateSystemBizLogicInterface::Command command;
    tool->create(result, parameters, entities, command);
    if (result.isOk()) {
        // The view draws what was made at once; the tool refreshes only what it edits.
        for (const auto& entity : entities) {
            CoordinateHelper::SystemPointer system;
            system.narrowFrom(entity.target(), false);
            CoordinateHelper::bulkGenerateObjectsForStandCoord(system);
        }
    }
    // A failed create skips the drawing but still answers here, with the tool's own result.
    return call.answerWith(result, command);
}

}  // namespace host
