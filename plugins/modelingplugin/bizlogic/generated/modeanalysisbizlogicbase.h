#pragma once
// The generated base of the mode-analysis service.

#include "plugins/modelingplugin/api/zynimodeanalysisbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using ModeAnalysisBizLogicBase = ServiceBase<"ModeAnalysisBizLogic", ZynIModeAnalysisBizLogicInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
