#pragma once
// A command that does its work when the host receives it rather than when the tool makes it (the
// deletion of loads and constraints): the host runs it once, inside the command that handed it
// over, before the undo step closes. A failure of that run fails the command, and the journal
// takes back what it had done.

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"

namespace drovek::vorla::plugin::modeling {

class URFirstRun {
  public:
    virtual ~URFirstRun() = default;
    // Does the work of a command not yet run; nothing for one that ran already.
    virtual Zyn::ZynResult_22_3 runFirst() = 0;
};

// Runs `command` for the first time when it asks for it; success for every other command.
Zyn::ZynResult_22_3 runFirstIfPending(const Zyn::ZynSmartPointer<appfw::IURCommandInterface>& command);

}  // namespace drovek::vorla::plugin::modeling
