/*
 * Gives a command that is a URFirstRun its first run; a command of another type is left alone and
 * answers ok.
 */
#include "host/api/undo/urfirstrun.h"

namespace drovek::vorla::plugin::modeling {

Zyn::ZynResult_22_3 runFirstIfPending(const Zyn::ZynSmartPointer<appfw::IURCommandInterface>& command) {
    if (auto* pending = dynamic_cast<URFirstRun*>(command.get())) {
        return pending->runFirst();
    }
    return Zyn::ZynResult_22_3();
}

}  // namespace drovek::vorla::plugin::modeling
