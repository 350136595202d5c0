#pragma once
// The generated base of the force/moment tool service.

#include "plugins/modelingplugin/api/iw2propertychangehandlerinterface.h"
#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "plugins/modelingplugin/api/zyniforcemomentbizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniorientationclientinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using ForceMomentBizLogicSSBase =
    ServiceBase<"ForceMomentBizLogicSS", ZynIForceMomentBizLogicInterface, IW2PropertyChangeHandlerInterface,
                IW2StageButtonInterface, ZynIOrientationClientInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
