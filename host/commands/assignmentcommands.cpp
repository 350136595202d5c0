// The assignment commands of the modeling plug-in: the property goes with its targets to the tool
// filed under the command's name, which changes the model; its undo command is stacked and its
// result handed back as the command's return value. An assignment or edit that succeeds records,
// on the association manager of each part whose association it changed, that association for the
// readiness checks. "ShowMeshFace" switches the mesh faces.

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/readiness.h"
#include "host/api/keys/tools.h"
#include "host/api/panels/sectionview.h"
#include "host/api/properties/association.h"
#include "host/api/readiness/changeentries.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/commands/commandhandlers.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"
#include "host/parts/associationmanager.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/iassignpropertybizlogic.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::IAssignPropertyBizlogic;
using EntityList = IAssignPropertyBizlogic::EntityList;

// Follows the reference through the root manager to its entity, then to the model object beneath
// it. Without a root manager the answer is null, and callers test for null before they use it.
ModelObject* objectAt(const EntityReference& reference) {
    const auto root = ServiceHelper::getRootManager();
    return root ? underlyingObject(modelObjectOf(root->getEntity(reference))) : nullptr;
}

void recordAssociationChange(CommandCall& call, ModelObject& association) {
    // The part is found by the association's parent id in the association's own store; an
    // association that is in no store has no part, and so no manager to record on.
    ModelObject* part =
        association.store() == nullptr ? nullptr : association.store()->find(association.parentId());
    ModelObject* manager = part == nullptr ? nullptr : PartAssociationManager::of(*part);
    const auto changed = pointerTo<Zyn::EOM::IEOMAssociationInterface>(&association);
    // Without a manager, or when the association does not offer the interface, nothing is recorded
    // and the command's result stays as the tool gave it.
    if (manager != nullptr && changed) {
        Zyn::CmdParameters parameters;
        parameters.push_back({changekey::AssociationChanged, Zyn::ZynAny_22_3(changed)});
        call.recordChange(Zyn::ZynIService(pointerTo<Zyn::EOM::IEOMObjectInterface>(manager).target()),
                          ChangeEntries::entityChange(parameters));
    }
}

// The associations of the property, each on its part's manager.
void recordPropertyAssignment(CommandCall& call, const EntityReference& property) {
    ModelObject* object = objectAt(property);
    if (object == nullptr || object->store() == nullptr) {
        return;
    }
    // Associations are found from the property's side, as the objects of class Association that
    // refer to its id. With three of them, two on one part and one on another, three changes are
    // recorded, two of them on the same manager.
    for (ModelObject* association :
         object->store()->referrers(object->id(), icu::UnicodeString(objectclass::Association))) {
        recordAssociationChange(call, *association);
    }
}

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
    // The recording comes after assign because it reads the associations out of the model, where
    // the tool's changes stand only once it has run.
    if (result.isOk()) {
        recordPropertyAssignment(call, property);
    }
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
    // The result is tested first in the loop condition: after a failed reassign the loop ends at
    // once, without asking the list for its count.
    for (std::size_t i = 0; result.isOk() && i < associations->count(); ++i) {
        // References are resolved after the edit; one that no longer leads to an object is passed
        // over.
        if (ModelObject* association = objectAt(associations->at(i))) {
            recordAssociationChange(call, *association);
        }
    }
    return call.answerWith(result, tool->getURCommand());
}

Zyn::ZynResult_22_3 commands::showMeshFace(CommandCall& call) {
    bool shown = false;
    int event = 0;
    // The flag is required, the event is not: a call without MeshFaceEvent still switches the
    // faces.
    if (!call.parameters().getValue(parameterkey::ShowFlag, shown)) {
        return Zyn::ZynResult_22_3::failure();
    }
    (void)call.parameters().getValue(parameterkey::MeshFaceEvent, event);
    MeshFaceDisplay::instance().showMeshFaces(shown, event);
    return {};
}

}  // namespace host
