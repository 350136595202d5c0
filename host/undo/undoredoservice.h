#pragma once
// The other command interface of the undo/redo library, for commands that keep their own label
// state (the bulk-data import), and the service that takes them. A pushed command joins the undo
// step of the running command, or makes an undo step of its own when no command runs; it belongs
// to the host from then on.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/urbase.h"

namespace drovek::vorla::plugin::modeling {

// Which label a command of this interface shows.
enum class URDescpSta : std::uint32_t { Undo = 0, Redo = 1 };

class IUndoRedoCommand {
  public:
    virtual void redo() = 0;
    virtual void undo() = 0;
    // Text shown after the label; empty by default.
    virtual icu::UnicodeString getExtraDescription() { return {}; }
    // The label: "Undo " or "Redo " and the extra description.
    virtual icu::UnicodeString getDescription(URDescpSta state);
    virtual void setDescriptionState(std::uint32_t state) { descriptionState_ = state; }
    virtual ~IUndoRedoCommand() = default;

    std::uint32_t descriptionState() const { return descriptionState_; }

  private:
    std::uint32_t descriptionState_ = 0;
};

class UndoRedoService {
  public:
    // The service of the live host.
    static UndoRedoService& instance();
    UndoRedoService* operator->() { return this; }

    // Takes ownership of `command` and hands it to the host's undo stack. `related`, when not
    // empty, is an undo/redo command of the same change, undone after `command` and redone before.
    void push(IUndoRedoCommand* command, const Zyn::ZynSmartPointer<appfw::IURCommandInterface>& related);
};

}  // namespace drovek::vorla::plugin::modeling
