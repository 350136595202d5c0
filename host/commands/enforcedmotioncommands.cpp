// The enforced-motion commands of the modeling plug-in: "CreateEnforcedMotionCmd" hands the bundle
// of the tool's Apply, which travels under `propertykey::EnforcedMotionEdit`, to the tool filed under
// the command's name, and writing that property into an enforced motion hands the tool the motion
// and the bundle to modify.

#include "host/api/keys/enforcedmotion.h"
#include "host/commands/commandhandlers.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynienforcedmotionbizlogicinterface.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::ZynIEnforcedMotionBizLogicInterface;

constexpr const char* ParametersKey = propertykey::EnforcedMotionEdit;
// The tool's edits reach it under its gesture's name.
constexpr const char* ToolCommand = panelkey::enforcedmotion::Panel;

}  // namespace

Zyn::ZynResult_22_3 commands::createEnforcedMotion(CommandCall& call) {
    Zyn::ZynSmartPointer<ZynIEnforcedMotionBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(call.name()).target(), false);
    Zyn::CmdParameters parameters;
    if (!tool || !call.parameters().getValue(ParametersKey, parameters)) {
        return Zyn::ZynResult_22_3::failure();
    }
    ZynIEnforcedMotionBizLogicInterface::EntityPointer entity;
    ZynIEnforcedMotionBizLogicInterface::Command command;
    Zyn::ZynResult_22_3 result = call.answerWith(tool->create(parameters, entity, command), command);
    if (result.isOk()) {
        call.setCreatedEntity(Zyn::ZynIService(entity));
    }
    return result;
}

Zyn::ZynResult_22_3 commands::editEnforcedMotion(const EditEntityHelper::EntityPointer& entity,
                                                 const Zyn::ZynAny_22_3& value,
                                                 EditEntityHelper::Command& command) {
    Zyn::ZynSmartPointer<ZynIEnforcedMotionBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(ToolCommand).target(), false);
    Zyn::CmdParameters parameters;
    if (!tool || entity.isNull() || entity->getTypeName() != entitytype::ModelLoadEventEnforcedMotion ||
        !(value >>= parameters)) {
        return Zyn::ZynResult_22_3::failure();
    }
    return tool->modify(entity, parameters, command);
}

}  // namespace host
