#pragma once
// The generated base of the interface-point tool's parameter service.

#include "plugins/modelingplugin/api/iinterfacepointparaminterface.h"
#include "plugins/modelingplugin/api/iw2coordinputpaneldsinterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using InterfacePointParamSSBase =
    ServiceBase<"InterfacePointParamSS", IInterfacePointParamInterface, IW2PropertyChangeHolderInterface,
                IW2CoordInputPanelDSInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
