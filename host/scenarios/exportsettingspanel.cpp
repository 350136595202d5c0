// The host's export-settings panel: it lends itself to the service filed as
// "ShowExportScenarioSettings" while it is open and runs the service as its buttons do.

#include <cstddef>

#include "host/api/keys/display.h"
#include "host/api/keys/scenarios.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/dataservicewrapper.h"
#include "host/api/scenarios/exportscenariosettingsdataservice.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zyniexportscenariosettingsbizlogicinterface.h"

namespace host {
namespace {

using ExportService = drovek::vorla::plugin::modeling::ZynIExportScenarioSettingsBizLogicInterface;

std::shared_ptr<ExportSettingsPanel>& livePanel() {
    static std::shared_ptr<ExportSettingsPanel> panel = std::make_shared<ExportSettingsPanel>();
    return panel;
}

DataServiceWrapper<ModelingServiceModule::IExportScenarioSettingsDataService>* serviceHold() {
    return RegistryAccess::feature<
        DataServiceWrapper<ModelingServiceModule::IExportScenarioSettingsDataService>>(
        commandname::ShowExportScenarioSettings);
}

Zyn::ZynSmartPointer<ExportService> service() {
    Zyn::ZynSmartPointer<ExportService> typed;
    typed.narrowFrom(RegistryAccess::featureService(commandname::ShowExportScenarioSettings).target(), false);
    return typed;
}

}  // namespace

ExportSettingsPanel& ExportSettingsPanel::instance() {
    return *livePanel();
}

std::shared_ptr<ExportSettingsPanel> ExportSettingsPanel::shared() {
    return livePanel();
}

void ExportSettingsPanel::startFresh() {
    // A service that still holds the panel of the host before finds it gone.
    livePanel() = std::make_shared<ExportSettingsPanel>();
}

bool ExportSettingsPanel::open(const SettingsEntity& settings) {
    auto* hold = serviceHold();
    const auto typed = service();
    if (hold == nullptr || !typed) {
        return false;
    }
    settings_ = settings;
    hold->attachDataService(shared());
    typed->initilize();
    return true;
}

bool ExportSettingsPanel::apply() {
    // The service shows a refusal as an error; the Apply that met one did not apply.
    const std::size_t shown = MessageArea::instance().messages().size();
    return sendEvent(panelkey::scenariosettings::ApplyDirectTextInput) &&
           !MessageArea::instance().errorShownAfter(shown);
}

bool ExportSettingsPanel::sendEvent(const std::string& event) {
    const auto typed = service();
    if (!typed) {
        return false;
    }
    typed->onPanelEvent(event);
    return true;
}

void ExportSettingsPanel::close() {
    if (auto* hold = serviceHold()) {
        hold->detachDataService();
    }
    settings_ = SettingsEntity();
    items_.clear();
}

}  // namespace host
