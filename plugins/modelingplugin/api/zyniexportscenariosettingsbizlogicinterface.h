#pragma once
// The service behind a scenario's export-settings panel: it fills the panel's deck sections from
// the scenario's direct text input and writes them back when the panel applies.

#include <string>

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIExportScenarioSettingsBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIExportScenarioSettingsBizLogic",
        {0x42dedc26f21f3592, 0xa98ebe001552cf5f}};
    // A button of the panel; only "ApplyDirectTextInput" does something.
    virtual void onPanelEvent(std::string event) = 0;
    // Fills the panel's items from the model (spelled as the panel calls it).
    virtual void initilize() = 0;
};

}  // namespace drovek::vorla::plugin::modeling
