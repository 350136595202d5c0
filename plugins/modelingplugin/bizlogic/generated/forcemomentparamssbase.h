#pragma once
// The generated base of the force/moment tool's parameter service.

#include "plugins/modelingplugin/api/iforcemomentparaminterface.h"
#include "plugins/modelingplugin/api/iw2coordinputpaneldsinterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using ForceMomentParamSSBase = ServiceBase<"ForceMomentParamSS", IForceMomentParamInterface,
                                           IW2PropertyChangeHolderInterface, IW2CoordInputPanelDSInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
