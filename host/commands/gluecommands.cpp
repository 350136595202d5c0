// The host's glue command: "CreateGlueEx" carries the glue tool's parameters under one entry,
// which the command unwraps and hands back to the tool filed under "CreateGlueGestureCmd". The
// command stacks the tool's undo command, and records each new patch as glue added for the
// readiness checks.

#include "host/api/commands/cmdhelper.h"
#include "host/api/keys/readiness.h"
#include "host/api/model/entity.h"
#include "host/api/readiness/changeentries.h"
#include "host/commands/commandhandlers.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/igluegesturehandler.h"

namespace host {

Zyn::ZynResult_22_3 commands::createGlue(CommandCall& call) {
    Zyn::CmdParameters inner;
    auto* tool = RegistryAccess::feature<drovek::vorla::plugin::modeling::IGlueGestureHandler>(call.name());
    if (tool == nullptr || !call.parameters().getValue(gluecommandkey::Parameters, inner)) {
        return Zyn::ZynResult_22_3::failure();
    }
    drovek::vorla::appfw::IEntities patches;
    drovek::vorla::plugin::modeling::IGlueGestureHandler::Command command;
    Zyn::ZynResult_22_3 result;
    (void)tool->createFromParams(result, inner, patches, command);
    // The new patches are shown by the tool's own record; the command keeps the first as its
    // made entity, as the entity creators do.
    if (result.isOk() && !patches.empty()) {
        call.setCreatedEntity(Zyn::ZynIService(patches[0]));
    }
    for (const auto& patch : result.isOk() ? patches : drovek::vorla::appfw::IEntities()) {
        call.recordChange(Zyn::ZynIService(patch), ChangeEntries::entityChange(changekey::GlueAdded));
    }
    return call.answerWith(result, command);
}

}  // namespace host
