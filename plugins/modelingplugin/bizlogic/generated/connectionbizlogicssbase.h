#pragma once
// The generated base of the connection tool service.

#include "plugins/modelingplugin/api/iw2onestagebuttoninterface.h"
#include "plugins/modelingplugin/api/iw2propertychangehandlerinterface.h"
#include "plugins/modelingplugin/api/iw2twostagebuttoninterface.h"
#include "plugins/modelingplugin/api/zyniconnectionbizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniorientationclientinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling {
class ConnectionBizLogicSS;
}  // namespace drovek::vorla::plugin::modeling

namespace drovek::vorla::plugin::modeling::generated {

using ConnectionBizLogicSSBase =
    ServiceBase<"ConnectionBizLogicSS", ZynIConnectionBizLogicInterface, IW2PropertyChangeHandlerInterface,
                EndStageButtonRow<IW2OneStageButtonInterface, ConnectionBizLogicSS, true>,
                EndStageButtonRow<IW2TwoStageButtonInterface, ConnectionBizLogicSS, false>,
                ZynIOrientationClientInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
