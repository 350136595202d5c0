#pragma once
// Extra logic of an undo/redo record: work that must see the model as undo or redo left it, such
// as putting coordinate systems into the browser group that matches their use again. The record
// that is given a handler owns it and runs it with the record's extra data after each undo and
// redo, once the host has put the whole target state in place.

#include "host/api/model/eomobject.h"

namespace drovek::vorla::plugin::modeling {

class URExtraLogic {
  public:
    virtual ~URExtraLogic() = default;
    virtual void runExtraLogic(const Zyn::EOM::IEOMObjectSequence& objects) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
