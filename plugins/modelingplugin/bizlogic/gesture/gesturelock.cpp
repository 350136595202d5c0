#include "plugins/modelingplugin/bizlogic/gesture/gesturelock.h"

namespace drovek::vorla::plugin::modeling {

Zyn::OwnerCheckedLock& gestureLock() {
    static Zyn::OwnerCheckedLock lock;
    return lock;
}

}  // namespace drovek::vorla::plugin::modeling
