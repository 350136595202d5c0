#pragma once
// The data behind the simulation-settings panel: the number of modes it shows, and the panel's
// handlers, told of every write. The registry files one instance as the panel data service of
// "SimSettings_BizLogic".

#include <cstdint>
#include <string>

#include "plugins/modelingplugin/bizlogic/generated/simulationsettingsdatassbase.h"
#include "plugins/modelingplugin/bizlogic/toolkit/propertychangehandlers.h"

namespace drovek::vorla::plugin::modeling {

class SimulationSettingsDataSS final
    : public PropertyChangeHolderOf<generated::SimulationSettingsDataSSBase> {
  public:
    // Who writes when the service resets itself.
    static constexpr const char* OwnSender = "bizLogic";
    static constexpr std::int32_t DefaultModes = 10;

    explicit SimulationSettingsDataSS(Zyn::Framework::ZynIFactoryAccess* access);

    // The settings panel keeps no cache here, so showing and hiding it changes nothing.
    void onPanelShown() override {}
    void onPanelHidden() override {}
    bool setDefaultValues() override;
    std::int32_t getModes() override { return modes_; }
    void setModes(const std::string& sender, std::int32_t modes) override;

  private:
    std::int32_t modes_ = DefaultModes;
};

}  // namespace drovek::vorla::plugin::modeling
