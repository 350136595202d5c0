#include "host/api/observers/plugineventmanager.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace host {
namespace {

std::unique_ptr<PluginEventManager>& live() {
    static std::unique_ptr<PluginEventManager> manager;
    return manager;
}

}  // namespace

PluginEventManager& PluginEventManager::instance() {
    if (live() == nullptr) {
        throw std::logic_error("no host is live");
    }
    return *live();
}

void PluginEventManager::startFresh() {
    live() = std::make_unique<PluginEventManager>();
}

Zyn::ZynResult_22_3 PluginEventManager::publishEvent(const int& eventId, const Zyn::ZynAny_22_3& payload) {
    if (payload.isEmpty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    published_.push_back({eventId, payload});
    return {};
}

std::uint64_t PluginEventManager::getDomainID(const std::string& name) {
    const auto found = std::find(domains_.begin(), domains_.end(), name);
    if (found != domains_.end()) {
        return static_cast<std::uint64_t>(found - domains_.begin()) + 1;
    }
    domains_.push_back(name);
    return domains_.size();
}

Zyn::ZynResult_22_3 PluginEventManager::publishEvent(std::uint64_t domain, int eventId,
                                                     const Zyn::ZynAny_22_3& payload) {
    if (domain == 0 || domain > domains_.size()) {
        return Zyn::ZynResult_22_3::failure();
    }
    published_.push_back({eventId, payload, domain});
    return {};
}

std::size_t PluginEventManager::count(int eventId) const {
    return static_cast<std::size_t>(
        std::count_if(published_.begin(), published_.end(),
                      [&](const PublishedEvent& event) { return event.id == eventId; }));
}

}  // namespace host
