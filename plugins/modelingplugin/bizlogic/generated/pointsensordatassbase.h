#pragma once
// The generated base of the point-sensor tool's panel data service.

#include "plugins/modelingplugin/api/ipointsensordatainterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using PointSensorDataSSBase =
    ServiceBase<"PointSensorDataSS", IPointSensorDataInterface, IW2PropertyChangeHolderInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
