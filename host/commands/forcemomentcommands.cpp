// "CreateForceMomentCmd" of the modeling plug-in: the force/moment tool's bundle travels under
// `forceMomentCreateKey` to the service filed under the command's name, which makes the load and
// hands back its creation command. An edited load's bundle comes as its property
// `forceMomentEditKey`, which the same service applies to the load.

#include "host/api/keys/forcemoment.h"
#include "host/commands/commandhandlers.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zyniforcemomentbizlogicinterface.h"

namespace host {
namespace {

constexpr const char* ParametersKey = drovek::vorla::plugin::modeling::ForceMomentCreateKey;

using drovek::vorla::plugin::modeling::ZynIForceMomentBizLogicInterface;

}  // namespace

Zyn::ZynResult_22_3 commands::createForceMoment(CommandCall& call) {
    Zyn::ZynSmartPointer<ZynIForceMomentBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(call.name()).target(), false);
    Zyn::CmdParameters parameters;
    if (!tool || !call.parameters().getValue(ParametersKey, parameters)) {
        return Zyn::ZynResult_22_3::failure();
    }
    ZynIForceMomentBizLogicInterface::EntityPointer entity;
    ZynIForceMomentBizLogicInterface::Command command;
    return call.answerWith(tool->create(parameters, entity, command), command);
}

Zyn::ZynResult_22_3 commands::editForceMoment(const EditEntityHelper::EntityPointer& entity,
                                              const Zyn::ZynAny_22_3& value,
                                              EditEntityHelper::Command& command) {
    Zyn::ZynSmartPointer<ZynIForceMomentBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(commandname::CreateForceMomentCmd).target(), false);
    Zyn::CmdParameters parameters;
    if (!tool || entity.isNull() || entity->getTypeName() != entitytype::ModelLoadEventForceMoment ||
        !(value >>= parameters)) {
        return Zyn::ZynResult_22_3::failure();
    }
    return tool->modify(entity, parameters, command);
}

}  // namespace host
