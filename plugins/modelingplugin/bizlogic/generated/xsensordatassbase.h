#pragma once
// The generated base of the cross-section sensor tool's panel data service.

#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/api/ixsensordatainterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using XSensorDataSSBase =
    ServiceBase<"XSensorDataSS", IXSensorDataInterface, IW2PropertyChangeHolderInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
