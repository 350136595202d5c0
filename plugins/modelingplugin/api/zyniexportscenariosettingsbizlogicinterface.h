#pragma once
// The service behind the export of a scenario's settings.
// Its operations are declared with the feature that implements it.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIExportScenarioSettingsBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIExportScenarioSettingsBizLogic",
        {0x42dedc26f21f3592, 0xa98ebe001552cf5f}};
};

}  // namespace drovek::vorla::plugin::modeling
