#pragma once
// The generated base of the joint tool service.

#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "plugins/modelingplugin/api/zynijointbizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniorientationclientinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using JointBizLogicSSBase = ServiceBase<"JointBizLogicSS", ZynIJointBizLogicInterface,
                                        IW2StageButtonInterface, ZynIOrientationClientInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
