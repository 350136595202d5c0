#include "host/api/commands/cmdinvoker.h"

#include <utility>

#include "host/commands/commandcall.h"
#include "host/commands/commandprocessor.h"

namespace host {

CmdInvoker::CmdInvoker(std::string name, std::string pluginId)
    : name_(std::move(name)), pluginId_(std::move(pluginId)) {}

CmdInvoker::CmdInvoker(std::string name, bool showBusyCursor, bool holdBackInput, std::string pluginId)
    : name_(std::move(name)),
      pluginId_(std::move(pluginId)),
      showBusyCursor_(showBusyCursor),
      holdBackInput_(holdBackInput) {}

CmdInvoker::~CmdInvoker() = default;

Zyn::ZynResult_22_3 CmdInvoker::invoke(const drovek::vorla::plugin::modeling::DataBunch& parameters) {
    CommandCall call(parameters);
    const Zyn::ZynResult_22_3 result = CommandProcessor::instance().run(pluginId_, name_, call);
    returnValue_ = call.returnValue();
    outputs_ = call.outputs();
    return result;
}

Zyn::ZynResult_22_3 CmdInvoker::invoke(const Zyn::CmdParameters& parameters) {
    return invoke(drovek::vorla::plugin::modeling::DataBunch(parameters));
}

}  // namespace host
