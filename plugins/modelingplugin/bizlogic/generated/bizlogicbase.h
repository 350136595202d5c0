#pragma once
// The generated base of the registry service.

#include "plugins/modelingplugin/api/zynibeambizlogicinterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynistagebuttonbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using BizLogicBase = ServiceBase<"BizLogic", ZynIBizLogicInterface, ZynIBeamBizLogicInterface,
                                 ZynIStageButtonBizLogicInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
