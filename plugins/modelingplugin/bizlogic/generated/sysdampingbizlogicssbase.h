#pragma once
// The generated base of the damping service.

#include "plugins/modelingplugin/api/zynisysdampingbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using SysDampingBizLogicSSBase = ServiceBase<"SysDampingBizLogicSS", ZynISysDampingBizLogicInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
