#pragma once
// The generated base of the core-sample probe service.

#include "plugins/modelingplugin/api/zynicoresamplebizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using CoreSampleBizLogicSSBase = ServiceBase<"CoreSampleBizLogicSS", ZynICoreSampleBizLogicInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
