#pragma once
// The generated base of the point-sensor tool service.

#include "host/api/manipulator/zynitransformobserverinterface.h"
#include "plugins/modelingplugin/api/iw2propertychangehandlerinterface.h"
#include "plugins/modelingplugin/api/zyniorientationclientinterface.h"
#include "plugins/modelingplugin/api/zynipointsensorbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using PointSensorBizLogicSSBase =
    ServiceBase<"PointSensorBizLogicSS", ZynIPointSensorBizLogicInterface,
                drovek::vorla::appfw::ZynITransformObserverInterface, IW2PropertyChangeHandlerInterface,
                ZynIOrientationClientInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
