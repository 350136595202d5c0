// The assignment commands of the modeling plug-in: the property goes with its targets to the tool
// filed under the command's name, which changes the model; its undo command is stacked and its
// result handed back as the command's return value. "ShowMeshFace" switches the mesh faces.

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/tools.h"
#include "host/api/panels/sectionview.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/commands/commandhandlers.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/iassignpropertybizlogic.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::IAssignPropertyBizlogic;
using EntityList = IAssignPropertyBizlogic::EntityList;

}  // namespace

Zyn::ZynResult_22_3 commands::assignProperty(CommandCall& call) {
    auto* tool = RegistryAccess::feature<IAssignPropertyBizlogic>(call.name());
    EntityReference property;
    EntityList targets;
    if (tool == nullptr || !call.parameters().getValue(parameterkey::AssignedProperty, property) ||
        !call.parameters().getValue(parameterkey::AssignTargets, targets)) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBaseEntityInterface> entity;
    entity.narrowFrom(ServiceHelper::getRootManager()->getEntity(property).target(), false);
    const Zyn::ZynResult_22_3 result = tool->assign(entity, targets);
    return call.answerWith(result, tool->getURCommand());
}

Zyn::ZynResult_22_3 commands::editProperty(CommandCall& call) {
    auto* tool = RegistryAccess::feature<IAssignPropertyBizlogic>(call.name());
    EntityList associations;
    EntityList targets;
    if (tool == nullptr || !call.parameters().getValue(parameterkey::EditedAssociations, associations) ||
        !call.parameters().getValue(parameterkey::EditedTargets, targets)) {
        return Zyn::ZynResult_22_3::failure();
    }
    const Zyn::ZynResult_22_3 result = tool->reassign(associations, targets);
    return call.answerWith(result, tool->getURCommand());
}

Zyn::ZynResult_22_3 commands::showMeshFace(CommandCall& call) {
    bool shown = false;
    int event = 0;
    if (!call.parameters().getValue(parameterkey::ShowFlag, shown)) {
        return Zyn::ZynResult_22_3::failure();
    }
    (void)call.parameters().getValue(parameterkey::MeshFaceEvent, event);
    MeshFaceDisplay::instance().showMeshFaces(shown, event);
    return {};
}

}  // namespace host
