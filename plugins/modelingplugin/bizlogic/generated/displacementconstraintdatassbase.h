#pragma once
// The generated base of the displacement-constraint tool's panel data service.

#include "plugins/modelingplugin/api/idisplacementconstraintdatainterface.h"
#include "plugins/modelingplugin/api/iw2coordinputpaneldsinterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using DisplacementConstraintDataSSBase =
    ServiceBase<"DisplacementConstraintDataSS", IDisplacementConstraintDataInterface,
                IW2CoordInputPanelDSInterface, IW2PropertyChangeHolderInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
