#pragma once
// The generated base of the results import service.

#include "plugins/modelingplugin/api/zynihdfimportbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using HDFImportBizLogicBase = ServiceBase<"HDFImportBizLogic", ZynIHDFImportBizLogicInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
