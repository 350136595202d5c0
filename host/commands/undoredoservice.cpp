#include "host/undo/undoredoservice.h"

#include <memory>

#include "host/api/undo/ursequence.h"
#include "host/commands/commandprocessor.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// A command of the other interface, seen by the undo stack as any other command.
class UndoRedoCommandStep final : public URBase {
  public:
    explicit UndoRedoCommandStep(IUndoRedoCommand* command)
        : URBase(command->getDescription(URDescpSta::Undo)), command_(command) {}

    Zyn::ZynResult_22_3 execute() override {
        command_->setDescriptionState(static_cast<std::uint32_t>(URDescpSta::Undo));
        command_->redo();
        return {};
    }
    Zyn::ZynResult_22_3 undo() override {
        command_->setDescriptionState(static_cast<std::uint32_t>(URDescpSta::Redo));
        command_->undo();
        return {};
    }

  private:
    ~UndoRedoCommandStep() override = default;

    std::unique_ptr<IUndoRedoCommand> command_;
};

}  // namespace

icu::UnicodeString IUndoRedoCommand::getDescription(URDescpSta state) {
    icu::UnicodeString label(state == URDescpSta::Undo ? u"Undo" : u"Redo");
    const icu::UnicodeString extra = getExtraDescription();
    if (!extra.isEmpty()) {
        label.append(u' ').append(extra);
    }
    return label;
}

UndoRedoService& UndoRedoService::instance() {
    static UndoRedoService service;
    return service;
}

void UndoRedoService::push(IUndoRedoCommand* command,
                           const Zyn::ZynSmartPointer<appfw::IURCommandInterface>& related) {
    if (command == nullptr) {
        return;
    }
    Zyn::ZynSmartPointer<appfw::IURCommandInterface> step(new UndoRedoCommandStep(command));
    if (related) {
        auto* sequence = new URSequence(step->description());
        Zyn::ZynSmartPointer<appfw::IURCommandInterface> both(sequence);
        sequence->pushStack(related);
        sequence->pushStack(step);
        step = both;
    }
    host::CommandProcessor::instance().handBack(step);
}

}  // namespace drovek::vorla::plugin::modeling
