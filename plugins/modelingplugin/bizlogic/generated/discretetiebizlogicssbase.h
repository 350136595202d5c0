#pragma once
// The generated base of the discrete-tie tool service.

#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "plugins/modelingplugin/api/zynidiscretetiebizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using DiscreteTieBizLogicSSBase =
    ServiceBase<"DiscreteTieBizLogicSS", ZynIDiscreteTieBizLogicInterface, IW2StageButtonInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
