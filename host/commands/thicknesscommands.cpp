// The auto-thickness commands of the modeling plug-in: each reads its request under
// `thicknesskey::AssignData`, runs the operation on the tool filed under the command's name and
// stacks the undo command the tool kept. A missing or unreadable request is a failure that changes
// nothing.

#include "host/api/keys/thickness.h"
#include "host/api/properties/thicknessrecords.h"
#include "host/commands/commandhandlers.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/iautothicknessbizlogic.h"

namespace host {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;

// Runs the tool's operation on the request the command carries; its undo command joins the step
// when it succeeded and is dropped when it failed.
template <class Request, class Operation>
Zyn::ZynResult_22_3 runAssignment(CommandCall& call, Operation operation) {
    auto* tool = RegistryAccess::feature<modeling::IAutoThicknessBizlogic>(call.name());
    Request request;
    if (tool == nullptr || !call.parameters().getValue(thicknesskey::AssignData, request)) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 result = (tool->*operation)(request);
    const auto command = tool->takeUndoCommand();
    if (result.isOk()) {
        call.handBack(command);
    }
    return result;
}

}  // namespace

Zyn::ZynResult_22_3 commands::autoAssignThickness(CommandCall& call) {
    return runAssignment<modeling::AutoAssignData>(call, &modeling::IAutoThicknessBizlogic::autoAssign);
}

Zyn::ZynResult_22_3 commands::semiAutoAssignThickness(CommandCall& call) {
    return runAssignment<modeling::SemiAutoAssignData>(call,
                                                       &modeling::IAutoThicknessBizlogic::semiAutoAssign);
}

}  // namespace host
