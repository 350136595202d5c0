#pragma once
// The generated base of the force/moment tool service.

#include "plugins/modelingplugin/api/zyniforcemomentbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

// The service answers the interfaces whose operations it implements; the panel's property changes,
// the stage buttons and the orientation client join it with the tool's stages.
using ForceMomentBizLogicSSBase = ServiceBase<"ForceMomentBizLogicSS", ZynIForceMomentBizLogicInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
