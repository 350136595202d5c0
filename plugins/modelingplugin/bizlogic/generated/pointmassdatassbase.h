#pragma once
// The generated base of the point-mass tool's panel data service.

#include "plugins/modelingplugin/api/ipointmassdatainterface.h"
#include "plugins/modelingplugin/api/iw2coordinputpaneldsinterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using PointMassDataSSBase = ServiceBase<"PointMassDataSS", IPointMassDataInterface,
                                        IW2CoordInputPanelDSInterface, IW2PropertyChangeHolderInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
