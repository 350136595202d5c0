#pragma once
// The registry service's stage-button lookup: the stage-button data service filed under a command name.

#include <string>

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class StageButtonDataServiceBase;

class ZynIStageButtonBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIStageButtonBizLogic", {0x1ab1d64031f637e8, 0xabbdd600ef8a58ca}};

    // The object filed under the command name when it serves stage buttons, else null.
    virtual StageButtonDataServiceBase* getStageButtonDataService(std::string name) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
