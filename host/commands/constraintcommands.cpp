// The displacement-constraint command of the modeling plug-in: the bundle of the tool's Apply is
// unpacked into its records and handed to the tool filed under the command's name, whose undo
// command the host stacks.

#include "host/api/commands/cmdinvoker.h"
#include "host/commands/commandhandlers.h"
#include "host/commands/registryaccess.h"
#include "plugins/modelingplugin/api/zynidisplacementconstraintbizlogicinterface.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::ZynIDisplacementConstraintBizLogicInterface;

constexpr const char* typeKey = "type";
constexpr const char* constraintParamKey = "constraintParam";
constexpr const char* regionParamKey = "regionParam";
constexpr const char* remoteParamKey = "remoteParam";
constexpr const char* extendedParamsKey = "extendedParams";

}  // namespace

Zyn::ZynResult_22_3 commands::createDisplacementConstraint(CommandCall& call) {
    Zyn::ZynSmartPointer<ZynIDisplacementConstraintBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(call.name()).target(), false);
    const auto& bundle = call.parameters();
    std::string type;
    drovek::vorla::plugin::modeling::ConstraintParam param;
    if (!tool || !bundle.getValue(typeKey, type) || !bundle.getValue(constraintParamKey, param)) {
        return Zyn::ZynResult_22_3::failure();
    }
    const auto regions = bundle.getValueOr(regionParamKey, drovek::vorla::plugin::modeling::RegionParam{});
    const auto remote = bundle.getValueOr(remoteParamKey, drovek::vorla::plugin::modeling::RemoteParam{});
    const auto extended = bundle.getValueOr(extendedParamsKey, Zyn::CmdParameters{});
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> entity;
    ZynIDisplacementConstraintBizLogicInterface::Command command;
    Zyn::ZynResult_22_3 result = tool->create(type, param, regions, remote, extended, entity, command);
    if (!result.isOk()) {
        return result;
    }
    call.handBack(command);
    call.setCreatedEntity(Zyn::ZynIService(entity));
    Zyn::ZynAny_22_3 answer;
    answer <<= Zyn::ZynResult_22_3{};
    call.setReturnValue(answer);
    return result;
}

}  // namespace host
