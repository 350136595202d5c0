#pragma once
// The generated base of the simulation-settings panel data service.

#include "plugins/modelingplugin/api/isimulationsettingsinterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using SimulationSettingsDataSSBase =
    ServiceBase<"SimulationSettingsDataSS", ISimulationSettingsInterface, IW2PropertyChangeHolderInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
