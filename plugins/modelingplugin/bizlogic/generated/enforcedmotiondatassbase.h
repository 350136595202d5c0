#pragma once
// The generated base of the enforced-motion tool's panel data service.

#include "plugins/modelingplugin/api/ienforcedmotiondatainterface.h"
#include "plugins/modelingplugin/api/iw2coordinputpaneldsinterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using EnforcedMotionDataSSBase = ServiceBase<"EnforcedMotionDataSS", IEnforcedMotionDataInterface,
                                             IW2PropertyChangeHolderInterface, IW2CoordInputPanelDSInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
