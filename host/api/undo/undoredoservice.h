#pragma once
// The host's undo service as the plug-in sees it outside a named command. A `ChangeScope` holds what
// the plug-in changes while it lives: left without `commit` (a failure, a cancel, an exception), it
// puts the model back as it was when the scope began. `push` then stacks a command with every change
// made since the user action began as one undo step.

#include <unicode/unistr.h>

#include <memory>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/urbase.h"

namespace host {

class UndoRedoService {
  public:
    using Command = Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>;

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
    bool push(const Command& command, const icu::UnicodeString& label = {});
};

}  // namespace host
