#include "host/api/commands/createentityhelper.h"

#include "host/commands/commandcall.h"
#include "host/commands/commandprocessor.h"

namespace host {

Zyn::ZynIService CreateEntityHelper::create(const drovek::vorla::plugin::modeling::DataBunch& bundle) const {
    CommandCall call(bundle);
    // Entity creators are the commands without plug-in id.
    if (!CommandProcessor::instance().run("", creator_, call).isOk()) {
        return {};
    }
    return call.createdEntity();
}

}  // namespace host
