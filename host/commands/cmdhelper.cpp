/*
 * Runs a parameter object's command by name through the command processor, with an empty plug-in
 * id; only the result comes back.
 */
#include "host/api/commands/cmdhelper.h"

#include "host/commands/commandcall.h"
#include "host/commands/commandprocessor.h"

namespace host {

Zyn::ZynResult_22_3 CmdHelper::call(ICmdParams& command) {
    const std::string name = command.getCmdName();
    const drovek::vorla::plugin::modeling::DataBunch parameters(command.getCmdParams());
    CommandCall call(parameters);
    return CommandProcessor::instance().run("", name, call);
}

}  // namespace host
