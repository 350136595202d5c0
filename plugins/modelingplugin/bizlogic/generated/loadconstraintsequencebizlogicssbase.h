#pragma once
// The generated base of the load and constraint sequence service.

#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/api/zyniloadconstraintsequencebizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"

namespace drovek::vorla::plugin::modeling::generated {

using LoadConstraintSequenceBizLogicSSBase =
    ServiceBase<"LoadConstraintSequenceBizLogicSS", ZynILoadConstraintSequenceBizLogicInterface,
                IW2PropertyChangeHolderInterface>;

}  // namespace drovek::vorla::plugin::modeling::generated
