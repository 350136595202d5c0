#pragma once
// The generated base of the scenario-settings export service.

#include "plugins/modelingplugin/api/zyniexportscenariosettingsbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using ExportScenarioSettingsBizLogicSSBase =
    ServiceBase<"ExportScenarioSettingsBizLogicSS", ZynIExportScenarioSettingsBizLogicInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
