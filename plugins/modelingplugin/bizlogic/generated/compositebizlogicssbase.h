#pragma once
// The generated base of the composite tool service.

#include "plugins/modelingplugin/api/zynicompositebizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniorientationclientinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using CompositeBizLogicSSBase =
    ServiceBase<"CompositeBizLogicSS", ZynICompositeBizLogicInterface, ZynIOrientationClientInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
