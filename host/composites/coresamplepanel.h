#pragma once
// The host's core-sample panel, one per host: opened, it lends its record to the core-sample
// probe; closed, the probe finds it gone. It keeps every change name the probe sends, in order,
// and the user's named events (the chosen ply, the pivot to the composite tool) reach the probe
// by name, as do the buttons that mark whole zones.

#include <string>
#include <vector>

#include "host/api/composites/compositedataservice.h"
#include "host/api/composites/compositezone.h"

namespace host {

class CoreSamplePanel final : public ModelingServiceModule::ICoreSampleDataService,
                              public ModelingServiceModule::ICompositeChangeNotifier {
  public:
    static CoreSamplePanel& instance();
    static void startFresh();
    // Lends the panel to the probe; false when no probe is filed.
    static bool open();
    static void close();
    // A named event of the panel, as the user's action sends it; false without a probe.
    static bool fire(const std::string& name);
    // The panel's buttons that mark whole zones with the probe's markers, and take them away.
    static bool showZoneSamples(const Zyn::EOM::IEOMCompositeZoneSequence& zones);
    static bool clearZoneSamples();

    ModelingServiceModule::CompositePanelRecord& getData() override { return record_; }
    ModelingServiceModule::ICompositeChangeNotifier* getChangeNotifier() override { return this; }
    void notifyChanged(const char* name) override { changes_.emplace_back(name == nullptr ? "" : name); }

    const std::vector<std::string>& changes() const { return changes_; }
    void clearChanges() { changes_.clear(); }

  private:
    ModelingServiceModule::CompositePanelRecord record_;
    std::vector<std::string> changes_;
};

}  // namespace host
