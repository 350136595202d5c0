/*
 * Asks a nested undo command for its remove callback interface and calls it only when the command
 * offers one.
 */
#include "plugins/modelingplugin/bizlogic/undo/urcommandhandover.h"

#include "host/api/base/urbase.h"

namespace drovek::vorla::plugin::modeling {

void forwardOnRemove(const URCommandPtr& nested) {
    Zyn::ZynSmartPointer<appfw::IURRemoveCallbackInterface> callback;
    callback.narrowFrom(nested.target(), false);
    if (callback) {
        callback->onRemove();
    }
}

}  // namespace drovek::vorla::plugin::modeling
