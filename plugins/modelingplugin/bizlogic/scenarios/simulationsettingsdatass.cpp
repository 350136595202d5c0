#include "plugins/modelingplugin/bizlogic/scenarios/simulationsettingsdatass.h"

#include <string>

#include "host/api/keys/scenarios.h"
#include "plugins/modelingplugin/bizlogic/toolkit/realcheck.h"

namespace drovek::vorla::plugin::modeling {

SimulationSettingsDataSS::SimulationSettingsDataSS(Zyn::Framework::ZynIFactoryAccess* access)
    : PropertyChangeHolderOf(access) {}

bool SimulationSettingsDataSS::setDefaultValues() {
    setModes(OwnSender, DefaultModes);
    return true;
}

void SimulationSettingsDataSS::setModes(const std::string& sender, std::int32_t modes) {
    // Every write is announced, an unchanged count too: the panel shows what it is told. A modes
    // analysis extracts this many modes, and no analysis extracts fewer than none: a negative count
    // is refused, and the panel is told the count that stays.
    if (realcheck::isModeCount(modes)) {
        modes_ = modes;
    }
    (void)notifyPropertyChanged(sender, host::panelkey::scenariosettings::Modes);
}

}  // namespace drovek::vorla::plugin::modeling
