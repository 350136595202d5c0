#pragma once
// The generated base of the point-mass tool service.

#include "plugins/modelingplugin/api/iw2propertychangehandlerinterface.h"
#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "plugins/modelingplugin/api/zyniorientationclientinterface.h"
#include "plugins/modelingplugin/api/zynipointmassbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using PointMassBizLogicSSBase =
    ServiceBase<"PointMassBizLogicSS", ZynIPointMassBizLogicInterface, IW2PropertyChangeHandlerInterface,
                IW2StageButtonInterface, ZynIOrientationClientInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
