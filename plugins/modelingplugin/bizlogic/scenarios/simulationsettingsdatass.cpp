#include "plugins/modelingplugin/bizlogic/scenarios/simulationsettingsdatass.h"

#include <string>

#include "host/api/keys/scenarios.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* NegativeModesMessage = "MSG_MODES_COUNT_NEGATIVE";

}  // namespace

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
    if (modes < 0) {
        host::MessageHandler::showMessage(
            host::LocalStr(NegativeModesMessage).format(icu::UnicodeString::fromUTF8(std::to_string(modes))),
            host::Severity::Error);
    } else {
        modes_ = modes;
    }
    (void)notifyPropertyChanged(sender, host::panelkey::scenariosettings::Modes);
}

}  // namespace drovek::vorla::plugin::modeling
