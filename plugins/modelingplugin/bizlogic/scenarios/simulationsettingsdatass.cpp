#include "plugins/modelingplugin/bizlogic/scenarios/simulationsettingsdatass.h"

#include "host/api/model/panelkeys.h"

namespace drovek::vorla::plugin::modeling {

SimulationSettingsDataSS::SimulationSettingsDataSS(Zyn::Framework::ZynIFactoryAccess* access)
    : PropertyChangeHolderOf(access) {}

bool SimulationSettingsDataSS::setDefaultValues() {
    setModes(OwnSender, DefaultModes);
    return true;
}

void SimulationSettingsDataSS::setModes(const std::string& sender, std::int32_t modes) {
    // Every write is announced, an unchanged count too: the panel shows what it is told.
    modes_ = modes;
    (void)notifyPropertyChanged(sender, host::panelkey::scenariosettings::Modes);
}

}  // namespace drovek::vorla::plugin::modeling
