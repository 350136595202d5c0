#pragma once
// Extra logic that a tool hands to an undo/redo record of the host: the record owns it and runs it
// with the record's extra data after every undo and redo.

#include "host/api/undo/urextralogic.h"
#include "plugins/modelingplugin/api/ibizlogic.h"

namespace drovek::vorla::plugin::modeling {

class IExtraURBizlogic : public IBizlogic, public URExtraLogic {
  public:
    ~IExtraURBizlogic() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
