#pragma once
// The generated base of the connection tool service.

#include "plugins/modelingplugin/api/iw2onestagebuttoninterface.h"
#include "plugins/modelingplugin/api/iw2propertychangehandlerinterface.h"
#include "plugins/modelingplugin/api/iw2twostagebuttoninterface.h"
#include "plugins/modelingplugin/api/zyniconnectionbizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniorientationclientinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using ConnectionBizLogicSSBase =
    ServiceBase<"ConnectionBizLogicSS", ZynIConnectionBizLogicInterface, IW2PropertyChangeHandlerInterface,
                IW2OneStageButtonInterface, IW2TwoStageButtonInterface, ZynIOrientationClientInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
