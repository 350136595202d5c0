/*
 * Switches a panel's refresh off on construction and on again on destruction, the flag remembering
 * whether this object did it.
 */
#include "plugins/modelingplugin/bizlogic/toolkit/suspendedrefresh.h"

#include "host/api/panels/uiupdatemanager.h"

namespace drovek::vorla::plugin::modeling {

SuspendedRefresh::SuspendedRefresh(std::string panel) : panel_(std::move(panel)) {
    auto& refresh = host::UIUpdateManager::instance();
    // A guard nested in another on the same panel finds the refresh off, so its end leaves it off
    // for the outer one.
    if (refresh.isRefreshEnabled(panel_)) {
        refresh.disableRefresh(panel_);
        suspended_ = true;
    }
}

SuspendedRefresh::~SuspendedRefresh() {
    if (suspended_) {
        host::UIUpdateManager::instance().enableRefresh(panel_, true);
    }
}

}  // namespace drovek::vorla::plugin::modeling
