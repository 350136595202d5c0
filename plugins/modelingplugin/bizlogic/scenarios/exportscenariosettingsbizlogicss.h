#pragma once
// The service behind a scenario's export-settings panel: it shows the five sections of the
// scenario's solver deck that the scenario hands the solver as typed (their text, export flag and
// option) and writes what the panel holds back into the scenario when the user applies. The panel
// lends its data service through the wrapper; one instance serves every scenario and keeps of them
// only the name of the one shown last, for the refusal of an Apply once that scenario has left the
// model. The registry files it under "ShowExportScenarioSettings".

#include <string>
#include <vector>

#include <unicode/unistr.h>

#include "host/api/panels/dataservicewrapper.h"
#include "host/api/scenarios/exportscenariosettingsdataservice.h"
#include "host/api/session/sessionmanager.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/bizlogic/generated/exportscenariosettingsbizlogicssbase.h"

namespace drovek::vorla::plugin::modeling {

class ExportScenarioSettingsBizLogicSS final
    : public generated::ExportScenarioSettingsBizLogicSSBase,
      public IBizlogic,
      public host::ISessionObserver,
      public host::DataServiceWrapper<ModelingServiceModule::IExportScenarioSettingsDataService> {
  public:
    using Items = std::vector<ModelingServiceModule::DirectTextInputItem>;

    explicit ExportScenarioSettingsBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access);
    ~ExportScenarioSettingsBizLogicSS() override;
    ExportScenarioSettingsBizLogicSS(const ExportScenarioSettingsBizLogicSS&) = delete;
    ExportScenarioSettingsBizLogicSS& operator=(const ExportScenarioSettingsBizLogicSS&) = delete;

    void onPanelEvent(std::string event) override;
    void initilize() override;
    void sessionChanged(std::int32_t change) override;

    // Writes every section of the items into the scenario the panel shows; a list of another
    // length than the deck's is refused with a log line and writes nothing.
    void applyDirectTextInput(const Items& items);

  private:
    Zyn::ZynSmartPointer<IExportScenarioSettingsEntityInterface> settingsEntity_;
    icu::UnicodeString shownScenarioName_;
};

}  // namespace drovek::vorla::plugin::modeling
