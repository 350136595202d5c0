#pragma once
// The generated base of the variable-pressure load service.

#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/api/zynivariablepressureloadbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using VariablePressureLoadBizLogicSSBase =
    ServiceBase<"VariablePressureLoadBizLogicSS", ZynIVariablePressureLoadBizLogicInterface,
                IW2PropertyChangeHolderInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
