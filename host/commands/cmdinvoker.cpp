/*
 * Runs a named command through the command processor, under a wait if the constructor asked for
 * one, and keeps in the invoker what the call leaves behind.
 */
#include "host/api/commands/cmdinvoker.h"

#include <optional>
#include <utility>

#include "host/api/panels/atmouseinstruction.h"

#include "host/commands/commandcall.h"
#include "host/commands/commandprocessor.h"

namespace host {

CmdInvoker::CmdInvoker(std::string name, std::string pluginId)
    : name_(std::move(name)), pluginId_(std::move(pluginId)) {}

CmdInvoker::CmdInvoker(std::string name, bool blockView, bool blockPanels, std::string pluginId)
    : name_(std::move(name)),
      pluginId_(std::move(pluginId)),
      showsWait_(true),
      blockView_(blockView),
      blockPanels_(blockPanels) {}

CmdInvoker::~CmdInvoker() = default;

Zyn::ZynResult_22_3 CmdInvoker::invoke(const drovek::vorla::plugin::modeling::DataBunch& parameters) {
    // Declared outside the if so that the wait lasts until invoke returns; declared inside, it
    // would end before the command runs.
    std::optional<ScopeWait> wait;
    if (showsWait_) {
        wait.emplace(blockView_, blockPanels_);
    }
    CommandCall call(parameters);
    Zyn::ZynResult_22_3 result = CommandProcessor::instance().run(pluginId_, name_, call);
    // Taken over whether or not the command succeeded, so each invoke replaces the values of the
    // one before.
    returnValue_ = call.returnValue();
    outputs_ = call.outputs();
    viewCommand_ = call.viewCommand();
    return result;
}

Zyn::ZynResult_22_3 CmdInvoker::invoke(const Zyn::CmdParameters& parameters) {
    return invoke(drovek::vorla::plugin::modeling::DataBunch(parameters));
}

}  // namespace host
