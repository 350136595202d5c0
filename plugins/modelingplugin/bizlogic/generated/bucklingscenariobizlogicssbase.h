#pragma once
// The generated base of the linear-static and buckling scenario service.

#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/api/zynibucklingscenariobizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using BucklingScenarioBizLogicSSBase =
    ServiceBase<"BucklingScenarioBizLogicSS", ZynIBucklingScenarioBizLogicInterface,
                IW2PropertyChangeHolderInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
