#pragma once
// The generated base of the displacement-constraint tool service.

#include "plugins/modelingplugin/api/iw2propertychangehandlerinterface.h"
#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "plugins/modelingplugin/api/zynidisplacementconstraintbizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniorientationclientinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using DisplacementConstraintBizLogicSSBase =
    ServiceBase<"DisplacementConstraintBizLogicSS", ZynIDisplacementConstraintBizLogicInterface,
                IW2PropertyChangeHandlerInterface, IW2StageButtonInterface, ZynIOrientationClientInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
