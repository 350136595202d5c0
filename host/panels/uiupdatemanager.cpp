#include "host/api/panels/uiupdatemanager.h"

#include <memory>
#include <utility>

namespace host {

namespace {

std::unique_ptr<UIUpdateManager>& liveManager() {
    static std::unique_ptr<UIUpdateManager> manager = std::make_unique<UIUpdateManager>();
    return manager;
}

}  // namespace

UIUpdateManager& UIUpdateManager::instance() {
    return *liveManager();
}

void UIUpdateManager::startFresh() {
    liveManager() = std::make_unique<UIUpdateManager>();
}

void UIUpdateManager::regist(const std::string& name, Refresh refresh) {
    panels_[name].refresh = std::move(refresh);
}

void UIUpdateManager::disableRefresh(const std::string& name) {
    ++panels_[name].disabled;
}

void UIUpdateManager::enableRefresh(const std::string& name, bool refreshNow) {
    auto& panel = panels_[name];
    if (panel.disabled == 0) {
        return;
    }
    if (--panel.disabled == 0 && refreshNow) {
        ++panel.refreshes;
        if (panel.refresh) {
            // A copy: the refresh may register again.
            const Refresh refresh = panel.refresh;
            refresh();
        }
    }
}

bool UIUpdateManager::isRefreshEnabled(const std::string& name) const {
    const auto found = panels_.find(name);
    return found == panels_.end() || found->second.disabled == 0;
}

int UIUpdateManager::refreshCount(const std::string& name) const {
    const auto found = panels_.find(name);
    return found == panels_.end() ? 0 : found->second.refreshes;
}

}  // namespace host
