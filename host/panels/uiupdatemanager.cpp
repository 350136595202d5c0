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
    auto& entries = panels_[name].registrations;
    const bool first = entries.empty();
    std::erase_if(entries, [](const Registration& entry) { return entry.proxy == nullptr; });
    entries.push_back({nullptr, std::move(refresh)});
    return first;
}

bool UIUpdateManager::regist(const std::string& name, UIUpdateProxy& proxy) {
    auto& entries = panels_[name].registrations;
    const bool first = entries.empty();
    std::erase_if(entries, [&](const Registration& entry) { return entry.proxy == &proxy; });
    entries.push_back({&proxy, {}});
    return first;
}

void UIUpdateManager::withdraw(const std::string& name) {
    const auto found = panels_.find(name);
    if (found != panels_.end()) {
        std::erase_if(found->second.registrations,
                      [](const Registration& entry) { return entry.proxy == nullptr; });
    }
}

void UIUpdateManager::withdraw(const std::string& name, const UIUpdateProxy& proxy) {
    const auto found = panels_.find(name);
    if (found != panels_.end()) {
        std::erase_if(found->second.registrations,
                      [&](const Registration& entry) { return entry.proxy == &proxy; });
    }
}

bool UIUpdateManager::isRegistered(const std::string& name) const {
    const auto found = panels_.find(name);
    return found != panels_.end() && !found->second.registrations.empty();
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
        if (panel.registrations.empty()) {
            return;
        }
        // A copy: the refresh may register again.
        const Registration newest = panel.registrations.back();
        if (newest.proxy != nullptr) {
            newest.proxy->refresh(name);
        } else if (newest.refresh) {
            newest.refresh();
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
