#pragma once
// The generated base of the orientation panel service.

#include "plugins/modelingplugin/api/zyniobjectorientationbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using ObjectOrientationBizLogicBase =
    ServiceBase<"ObjectOrientationBizLogic", ZynIObjectOrientationBizLogicInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
