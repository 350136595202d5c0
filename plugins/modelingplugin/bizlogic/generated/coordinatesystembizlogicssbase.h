#pragma once
// The generated base of the coordinate-system tool service.

#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "plugins/modelingplugin/api/zynicoordinatesystembizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using CoordinateSystemBizLogicSSBase =
    ServiceBase<"CoordinateSystemBizLogicSS", ZynICoordinateSystemBizLogicInterface, IW2StageButtonInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
