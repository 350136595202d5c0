/*
 * Records the events plug-ins publish, in order of arrival, and offers the record to the framework
 * as a service. No manager exists until `startFresh` is called: before that `instance` throws,
 * while `getEventManager` returns an empty service. Domain 0 marks the modeling plug-in's own
 * events, and named domains are numbered from 1.
 */
#include "host/api/observers/plugineventmanager.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"

namespace host {
namespace {

std::unique_ptr<PluginEventManager>& live() {
    static std::unique_ptr<PluginEventManager> manager;
    return manager;
}

// The framework's face of the live host's plug-in events: a record in the modeling plug-in's own
// domain is kept as the plug-in's events are, one of another domain as published there.
class FrameworkEventManager final : public Zyn::Framework::ZynObjectImpl<IEventManagerInterface> {
  public:
    Zyn::ZynResult_22_3 publishEvent(const PublishedEvent& event) override {
        // Looked up at each call, so a service object obtained before `startFresh` publishes into
        // the new manager afterwards.
        auto& events = PluginEventManager::instance();
        // Domain 0 has to take the shorter overload, as the other one refuses it.
        return event.domain == 0 ? events.publishEvent(event.id, event.payload)
                                 : events.publishEvent(event.domain, event.id, event.payload);
    }
};

}  // namespace

Zyn::ZynIService ServiceHelper::getEventManager() {
    if (live() == nullptr) {
        return {};
    }
    return Zyn::Framework::makeObject<FrameworkEventManager>();
}

PluginEventManager& PluginEventManager::instance() {
    if (live() == nullptr) {
        throw std::logic_error("no host is live");
    }
    return *live();
}

void PluginEventManager::startFresh() {
    // The earlier record and domain numbers go with the old manager, so domain ids must be asked
    // for again.
    live() = std::make_unique<PluginEventManager>();
}

Zyn::ZynResult_22_3 PluginEventManager::publishEvent(const int& eventId, const Zyn::ZynAny_22_3& payload) {
    if (payload.isEmpty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    published_.push_back({eventId, payload});
    return {};
}

// An unknown name is added, a known one keeps its number: "a", "b", "a" give 1, 2, 1. The number
// is the position plus one, so the order of `domains_` must not change.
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
    // Accepts only numbers `getDomainID` has given out: with two names known, 1 and 2 pass while 0
    // and 3 fail.
    if (domain == 0 || domain > domains_.size()) {
        return Zyn::ZynResult_22_3::failure();
    }
    published_.push_back({eventId, payload, domain});
    return {};
}

// Compares the id alone, so equal ids from different domains are counted together.
std::size_t PluginEventManager::count(int eventId) const {
    return static_cast<std::size_t>(
        std::count_if(published_.begin(), published_.end(),
                      [&](const PublishedEvent& event) { return event.id == eventId; }));
}

}  // namespace host
