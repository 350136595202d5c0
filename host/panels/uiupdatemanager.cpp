#include "host/api/panels/uiupdatemanager.h"

#include <algorithm>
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

bool UIUpdateManager::regist(const std::string& name, Refresh refresh) {
    auto& panel = panels_[name];
    const bool first = !panel.refresh && panel.proxies.empty();
    panel.refresh = std::move(refresh);
    return first;
}

bool UIUpdateManager::regist(const std::string& name, UIUpdateProxy& proxy) {
    auto& panel = panels_[name];
    const bool first = !panel.refresh && panel.proxies.empty();
    std::erase(panel.proxies, &proxy);
    panel.proxies.push_back(&proxy);
    return first;
}

void UIUpdateManager::withdraw(const std::string& name, const UIUpdateProxy& proxy) {
    const auto found = panels_.find(name);
    if (found != panels_.end()) {
        std::erase(found->second.proxies, &proxy);
    }
}

void UIUpdateManager::withdraw(const std::string& name) {
    const auto found = panels_.find(name);
    if (found != panels_.end()) {
        found->second.refresh = nullptr;
    }
}

bool UIUpdateManager::isRegistered(const std::string& name) const {
    const auto found = panels_.find(name);
    return found != panels_.end() &&
           (static_cast<bool>(found->second.refresh) || !found->second.proxies.empty());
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
        if (!panel.proxies.empty()) {
            panel.proxies.back()->refresh(name);
        } else if (panel.refresh) {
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
