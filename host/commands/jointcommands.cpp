// The joint commands of the modeling plug-in: the joint's parameter bundle travels under
// "cmdParams" (and the edited joint under "entRefJoint") to the joint tool, which changes the
// model and hands back its undo command; "DeleteEntities" hands joints and joint groups to the
// tool's removal.

#include "host/api/base/servicehelper.h"
#include "host/api/connections/joints.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/joints.h"
#include "host/api/model/typekeys.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/commands/commandhandlers.h"
#include "host/commands/entitygroups.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynijointbizlogicinterface.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::ZynIJointBizLogicInterface;

Zyn::ZynSmartPointer<ZynIJointBizLogicInterface> jointTool() {
    Zyn::ZynSmartPointer<ZynIJointBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(commandname::joint::Create).target(), false);
    return tool;
}

}  // namespace

bool commands::isJointEntity(const EditEntityHelper::EntityPointer& entity) {
    const icu::UnicodeString type = entity ? entity->getTypeName() : icu::UnicodeString();
    return type == entitytype::Joint || type == entitytype::JointGroup;
}

Zyn::ZynResult_22_3 commands::createJoint(CommandCall& call) {
    const auto tool = jointTool();
    Zyn::CmdParameters parameters;
    if (!tool || !call.parameters().getValue(commandkey::joint::Parameters, parameters)) {
        return Zyn::ZynResult_22_3::failure();
    }
    ZynIJointBizLogicInterface::EntityPointer joint;
    ZynIJointBizLogicInterface::Command command;
    const auto result = tool->createJoint(parameters, joint, command);
    return call.answerWith(result, command);
}

Zyn::ZynResult_22_3 commands::editJoint(CommandCall& call) {
    const auto tool = jointTool();
    Zyn::CmdParameters parameters;
    EntityReference reference;
    const auto root = ServiceHelper::getRootManager();
    if (!tool || !root || !call.parameters().getValue(commandkey::joint::Parameters, parameters) ||
        !call.parameters().getValue(commandkey::joint::EditedJoint, reference)) {
        return Zyn::ZynResult_22_3::failure();
    }
    ZynIJointBizLogicInterface::Command command;
    const auto result = tool->editJoint(root->getEntity(reference), parameters, command);
    return call.answerWith(result, command);
}

Zyn::ZynResult_22_3 commands::removeJoints(const drovek::vorla::appfw::IEntities& entities,
                                           CommandCall& call) {
    const auto tool = jointTool();
    if (!tool) {
        return Zyn::ZynResult_22_3::failure();
    }
    // The tool takes the joints and their emptied groups out of the model; the host tells their
    // observers, as it does of every deletion.
    RemovalWatch removal(entities);
    ZynIJointBizLogicInterface::Command command;
    const auto result = tool->removeJoints(entities, command);
    if (result.isOk()) {
        removal.tell();
    }
    return call.answerWith(result, command);
}

}  // namespace host
