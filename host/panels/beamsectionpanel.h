#pragma once
// The host's beam-section panel, without widgets: it attaches itself as the listener of the beam
// section data service that the loaded library's registry answers, and writes down every event
// the service tells it, in order. What the panel shows it takes through the data service itself.

#include <string>
#include <vector>

#include "plugins/modelingplugin/api/beamsectiondataservicebase.h"

namespace host {

class BeamSectionPanel final : public drovek::vorla::plugin::modeling::BeamSectionPanelListener {
  public:
    BeamSectionPanel() = default;
    BeamSectionPanel(const BeamSectionPanel&) = delete;
    BeamSectionPanel& operator=(const BeamSectionPanel&) = delete;
    // Detaches from the service it is attached to.
    ~BeamSectionPanel() override;

    // Attaches to the registry's beam section data service; false, attached to nothing, when the
    // loaded library offers none.
    bool attach();
    void detach();
    // The service attached to, or null.
    drovek::vorla::plugin::modeling::BeamSectionDataServiceBase* service() const { return service_; }

    void notify(const char* eventName) override { events_.emplace_back(eventName); }
    const std::vector<std::string>& events() const { return events_; }
    void clearEvents() { events_.clear(); }

  private:
    drovek::vorla::plugin::modeling::BeamSectionDataServiceBase* service_ = nullptr;
    std::vector<std::string> events_;
};

}  // namespace host
