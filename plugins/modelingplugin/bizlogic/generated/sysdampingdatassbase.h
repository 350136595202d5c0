#pragma once
// The generated base of the damping tables' panel data service.

#include "plugins/modelingplugin/api/isysdampingdatainterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using SysDampingDataSSBase =
    ServiceBase<"SysDampingDataSS", ISysDampingDataInterface, IW2PropertyChangeHolderInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
