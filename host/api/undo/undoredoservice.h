#pragma once
// The host's undo service as the plug-in sees it outside a named command. A `ChangeScope` holds what
// the plug-in changes while it lives: left without `commit` (a failure, a cancel, an exception), it
// puts the model back as it was when the scope began. `push` then stacks a command with every change
// made since the user action began as one undo step.

#include <unicode/unistr.h>

#include <cstdint>
#include <memory>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/urbase.h"

namespace host {

class UndoRedoService {
  public:
    using Command = Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>;

    // When an undo or redo of a step runs its command's own `undo` or `execute`.
    enum class CommandTurn : std::uint8_t {
        // Between the journal's two passes: the objects and values of the target state are back,
        // and what the step made or took away is not yet taken away or linked, so that the command
        // can still find and count it.
        MidRestore,
        // Once the journal has put the whole step back in one pass, for a command that needs
        // nothing half brought back: one that only carries the step's label and its records and
        // leaves the model to the journal. One pass reads each record of a large step once, where
        // two read it again after the rest of the step has pushed it out of the caches.
        AfterRestore,
    };

    class ChangeScope {
      public:
        ChangeScope();
        ChangeScope(const ChangeScope&) = delete;
        ChangeScope& operator=(const ChangeScope&) = delete;
        ~ChangeScope();
        void commit();

      private:
        struct Held;
        std::unique_ptr<Held> held_;
    };

    static UndoRedoService& instance();
    // False when no host is live, or while a command or another scope is still open.
    bool push(const Command& command, const icu::UnicodeString& label = {},
              CommandTurn turn = CommandTurn::MidRestore);
};

}  // namespace host
