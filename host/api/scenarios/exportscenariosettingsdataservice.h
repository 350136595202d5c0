#pragma once
// The export-settings panel of a scenario as its service sees it: the settings entity the panel
// shows and one item per section of the solver deck (its title, the caption of its export flag,
// its text, the flag and the section's option). The service fills the items when the panel opens
// and reads them back when the user applies; the panel owns them and lends itself to the service
// filed as "ShowExportScenarioSettings" while it is open.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/scenarios/scenario.h"

namespace ModelingServiceModule {

struct DirectTextInputItem {
    std::wstring nameLabel;
    std::wstring exportLabel;
    // The section's lines joined by "\r\n".
    std::wstring sectionText;
    bool exportFlag = false;
    std::int32_t optionValue = 0;
    friend bool operator==(const DirectTextInputItem&, const DirectTextInputItem&) = default;
};

class IExportScenarioSettingsDataService {
  public:
    using SettingsEntity =
        Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IExportScenarioSettingsEntityInterface>;
    virtual ~IExportScenarioSettingsDataService() = default;
    // The panel's items, valid while the service holds the panel.
    virtual std::vector<DirectTextInputItem>* getDirectTextInputItems() = 0;
    // The settings entity the panel shows; empty while it shows none.
    virtual SettingsEntity getExportScenarioSettingsEntity() = 0;
};

}  // namespace ModelingServiceModule

namespace host {

// The host's export-settings panel, one per host.
class ExportSettingsPanel final : public ModelingServiceModule::IExportScenarioSettingsDataService {
  public:
    static ExportSettingsPanel& instance();
    static std::shared_ptr<ExportSettingsPanel> shared();
    static void startFresh();

    std::vector<ModelingServiceModule::DirectTextInputItem>* getDirectTextInputItems() override {
        return &items_;
    }
    SettingsEntity getExportScenarioSettingsEntity() override { return settings_; }

    // The user opens the panel on a settings entity: the panel lends itself to the service and
    // asks it to fill the items. False without a service.
    bool open(const SettingsEntity& settings);
    // The Apply button: the service writes the items back. False without a service, and when the
    // service refused the items with an error.
    bool apply();
    // Sends the service any panel event, as the panel's buttons do.
    bool sendEvent(const std::string& event);
    // The panel closes: the service no longer reaches it, and it shows nothing.
    void close();

    // What the user sees and types into.
    std::vector<ModelingServiceModule::DirectTextInputItem>& items() { return items_; }

  private:
    SettingsEntity settings_;
    std::vector<ModelingServiceModule::DirectTextInputItem> items_;
};

}  // namespace host
