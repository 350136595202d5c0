#pragma once
// The modeling plug-in's events by number: a scenario or step added (80001), a modes scenario
// removed (80002), a modal analysis to show (5004), and the others the tools publish. The host
// keeps every published event with its payload, in order, so that what was announced can be read.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/kernel/zynany.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"

namespace host {

namespace PluginEvent {
inline constexpr int ScenarioAdded = 80001;
inline constexpr int ScenarioRemoved = 80002;
inline constexpr int ModalAnalysis = 5004;
}  // namespace PluginEvent

struct PublishedEvent {
    int id = 0;
    Zyn::ZynAny_22_3 payload;
    // The plug-in event domain it was published in; 0 for the modeling plug-in's own.
    std::uint64_t domain = 0;
};

// The framework's event manager (`ServiceHelper::getEventManager`): a record handed to it is
// published into the events the host keeps, in its domain (0 for the modeling plug-in's own), as
// `PluginEventManager::publishEvent` does.
class IEventManagerInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Framework.IEventManager",
                                                        {0x7c41e9a2d05b3f68, 0x9e2d6b1a4f8c0735}};
    virtual Zyn::ZynResult_22_3 publishEvent(const PublishedEvent& event) = 0;
};

class PluginEventManager {
  public:
    // The manager of the live host.
    static PluginEventManager& instance();
    static void startFresh();

    // Keeps the event; an event without payload is refused.
    Zyn::ZynResult_22_3 publishEvent(const int& eventId, const Zyn::ZynAny_22_3& payload);
    // The id of another plug-in's event domain by its name (`eventdomain::Geometry`): never 0, the
    // same for the same name.
    std::uint64_t getDomainID(const std::string& name);
    // Keeps the event as published in that domain, also one without payload (a bare signal);
    // refused for a domain no one named.
    Zyn::ZynResult_22_3 publishEvent(std::uint64_t domain, int eventId, const Zyn::ZynAny_22_3& payload);
    const std::vector<PublishedEvent>& published() const { return published_; }
    // How many events of the number were published.
    std::size_t count(int eventId) const;

  private:
    std::vector<PublishedEvent> published_;
    std::vector<std::string> domains_;
};

}  // namespace host
