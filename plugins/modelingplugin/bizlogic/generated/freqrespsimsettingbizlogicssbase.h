#pragma once
// The generated base of the frequency-response settings service.

#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/api/zynifreqrespsimsettingbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using FreqRespSimSettingBizLogicSSBase =
    ServiceBase<"FreqRespSimSettingBizLogicSS", ZynIFreqRespSimSettingBizLogicInterface,
                IW2PropertyChangeHolderInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
