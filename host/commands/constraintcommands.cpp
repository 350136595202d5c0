// The displacement-constraint command of the modeling plug-in and the constraint's edit property:
// the bundle of the tool's Apply is unpacked into its records and handed to the tool (its `create`,
// or its `modify` for the constraint the bundle is written to), whose undo command the host stacks.

#include "host/api/commands/cmdinvoker.h"
#include "host/api/keys/constraints.h"
#include "host/commands/commandhandlers.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynidisplacementconstraintbizlogicinterface.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::ZynIDisplacementConstraintBizLogicInterface;
namespace bundlekey = drovek::vorla::plugin::modeling::constraintbundle;
namespace modeling = drovek::vorla::plugin::modeling;

// The tool that edits constraints is filed under its gesture command.
constexpr const char* ToolCommand = panelkey::constraint::Panel;

// The records of a bundle; false when its kind or its values are missing or of another type.
struct ConstraintBundle {
    std::string type;
    modeling::ConstraintParam values;
    modeling::RegionParam regions;
    modeling::RemoteParam remote;
    Zyn::CmdParameters extended;

    bool read(const modeling::DataBunch& bundle) {
        if (!bundle.getValue(bundlekey::Type, type) || !bundle.getValue(bundlekey::Values, values)) {
            return false;
        }
        regions = bundle.getValueOr(bundlekey::Regions, modeling::RegionParam{});
        remote = bundle.getValueOr(bundlekey::Remote, modeling::RemoteParam{});
        extended = bundle.getValueOr(bundlekey::Extended, Zyn::CmdParameters{});
        return true;
    }
};

}  // namespace

Zyn::ZynResult_22_3 commands::createDisplacementConstraint(CommandCall& call) {
    Zyn::ZynSmartPointer<ZynIDisplacementConstraintBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(call.name()).target(), false);
    ConstraintBundle bundle;
    if (!tool || !bundle.read(call.parameters())) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> entity;
    ZynIDisplacementConstraintBizLogicInterface::Command command;
    Zyn::ZynResult_22_3 result = tool->create(bundle.type, bundle.values, bundle.regions, bundle.remote,
                                              bundle.extended, entity, command);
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

Zyn::ZynResult_22_3 commands::editModelConstraint(const EditEntityHelper::EntityPointer& entity,
                                                  const Zyn::ZynAny_22_3& value,
                                                  EditEntityHelper::Command& command) {
    Zyn::ZynSmartPointer<ZynIDisplacementConstraintBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(ToolCommand).target(), false);
    Zyn::CmdParameters parameters;
    ConstraintBundle bundle;
    if (!tool || entity.isNull() || entity->getTypeName() != entitytype::ModelConstraintEvent ||
        !(value >>= parameters) || !bundle.read(modeling::DataBunch(parameters))) {
        return Zyn::ZynResult_22_3::failure();
    }
    return tool->modify(Zyn::ZynIService(entity), bundle.type, bundle.values, bundle.regions, bundle.remote,
                        bundle.extended, command);
}

}  // namespace host
