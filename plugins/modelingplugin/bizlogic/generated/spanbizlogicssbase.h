#pragma once
// The generated base of the beam-span tool service.

#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "plugins/modelingplugin/api/zynispanbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using SpanBizLogicSSBase = ServiceBase<"SpanBizLogicSS", ZynISpanBizLogicInterface, IW2StageButtonInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
