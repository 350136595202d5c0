#pragma once
// The one process-wide gesture lock. It guards every tool's snapped picks: the dispatcher holds it
// while it takes a shared copy of them, the snap handler while it swaps in new ones. No handler runs
// under it, and it is not recursive: taking it again on the thread that holds it raises
// `Zyn::ImproperLock`.

#include "framework/bindings/ownercheckedlock.h"

namespace drovek::vorla::plugin::modeling {

Zyn::OwnerCheckedLock& gestureLock();

}  // namespace drovek::vorla::plugin::modeling
