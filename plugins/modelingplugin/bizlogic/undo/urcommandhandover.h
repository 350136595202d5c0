#pragma once
// How the tools hand a finished undo/redo command to the host. The host receives a command as a
// smart pointer to its IURCommandInterface and, once it has it, holds the last reference: the
// command frees itself when the host lets it go. A command a tool never hands over goes with the
// tool's own pointer.
//
// A command is made with `new`, its count at 0; the first pointer that wraps it takes the first
// reference (`URCommandPtr(new URCreateJoint(...))`).
//
// A tool hands a command over in one of four ways: into the caller's out parameter
// (`handOverCommand`); as its last command, which the host fetches through the tool's
// getURCommand (`LastURCommand`); as part of a series (URSequence or SerialUndoRedo, themselves
// commands); or, for a command of the other command interface, through UndoRedoService.

#include <utility>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/urbase.h"

namespace drovek::vorla::plugin::modeling {

using URCommandPtr = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;

// Stores `command` in the caller's out parameter; what the parameter held before is released.
inline void handOverCommand(URCommandPtr& out, URCommandPtr command) noexcept {
    out = std::move(command);
}

// The last command of a tool that the host fetches after the tool's operation (getURCommand).
class LastURCommand {
  public:
    // Keeps `command` in place of the one kept so far, which is released.
    void keep(URCommandPtr command) noexcept { command_ = std::move(command); }
    // A copy for the host; the tool keeps its own until the next keep or clear.
    URCommandPtr get() const { return command_; }
    void clear() noexcept { command_.release(); }
    bool empty() const noexcept { return command_.isNull(); }

  private:
    URCommandPtr command_;
};

// For a command that holds nested commands: passes the host's onRemove on to `nested` when it
// offers the remove callback; a nested command without one is passed over.
void forwardOnRemove(const URCommandPtr& nested);

}  // namespace drovek::vorla::plugin::modeling
