/*
 * Passes commands to the live undo stack and wraps a change in a journal scope. Without a live
 * journal the scope does nothing, and without a live stack push returns false.
 */
#include "host/api/undo/undoredoservice.h"

#include "host/journal/journal.h"
#include "host/undo/undostack.h"

namespace host {

struct UndoRedoService::ChangeScope::Held {
    explicit Held(Journal& journal) : scope(journal) {}
    Journal::Scope scope;
};

UndoRedoService::ChangeScope::ChangeScope() {
    if (Journal* journal = Journal::live()) {
        held_ = std::make_unique<Held>(*journal);
    }
}

// Defined here, where Held is complete, as its owning pointer needs.
UndoRedoService::ChangeScope::~ChangeScope() = default;

void UndoRedoService::ChangeScope::commit() {
    if (held_) {
        held_->scope.commit();
        // Released at once, so a second commit does nothing.
        held_.reset();
    }
}

UndoRedoService& UndoRedoService::instance() {
    static UndoRedoService service;
    return service;
}

bool UndoRedoService::push(const Command& command, const icu::UnicodeString& label, CommandTurn turn) {
    UndoStack* stack = UndoStack::live();
    return stack != nullptr && stack->push(command, label, turn);
}

}  // namespace host
