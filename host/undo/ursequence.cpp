/*
 * Bundles several commands into one: execute runs them in the order they were pushed and undo in
 * reverse. A failing command does not stop the ones after it, and the first failure met is the
 * answer.
 */
#include "host/api/undo/ursequence.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The caller has already run the next command when this compares, so nothing is skipped: ok,
// failure A, failure B gives A.
Zyn::ZynResult_22_3 firstFailure(const Zyn::ZynResult_22_3& sofar, const Zyn::ZynResult_22_3& next) {
    return sofar.isOk() ? next : sofar;
}

}  // namespace

URSequence::URSequence(const icu::UnicodeString& label) : URBase(label) {}

URSequence::URSequence(int labelId) : URBase(labelId) {}

void URSequence::pushStack(const Command& command) {
    // Nulls are kept out here, since the loops below call each command without a check.
    if (command) {
        commands_.push_back(command);
    }
}

Zyn::ZynResult_22_3 URSequence::execute() {
    Zyn::ZynResult_22_3 result;
    for (const Command& command : commands_) {
        result = firstFailure(result, command->execute());
    }
    return result;
}

Zyn::ZynResult_22_3 URSequence::undo() {
    Zyn::ZynResult_22_3 result;
    // Later commands may build on earlier ones, so A, B, C are undone as C, B, A.
    for (auto it = commands_.rbegin(); it != commands_.rend(); ++it) {
        result = firstFailure(result, (*it)->undo());
    }
    return result;
}

void URSequence::onRemove() {
    for (const Command& command : commands_) {
        Zyn::ZynSmartPointer<appfw::IURRemoveCallbackInterface> callback;
        // The callback is an interface a command may lack, so it is asked for and commands without
        // it are passed over.
        callback.narrowFrom(command.target(), false);
        if (callback) {
            callback->onRemove();
        }
    }
}

void URSequence::afterRestore(bool undone) {
    // In the order the commands ran: last first after an undo.
    const auto notify = [undone](const Command& command) {
        // UndoStack tells just the outermost command, so the sequence has to pass the call on; a
        // nested sequence is a URBase too and does the same for its own.
        if (auto* base = dynamic_cast<URBase*>(command.get())) {
            base->afterRestore(undone);
        }
    };
    if (undone) {
        for (auto it = commands_.rbegin(); it != commands_.rend(); ++it) {
            notify(*it);
        }
    } else {
        for (const Command& command : commands_) {
            notify(command);
        }
    }
}

Zyn::ZynResult_22_3 URSequence::runFirst() {
    Zyn::ZynResult_22_3 result;
    for (const Command& command : commands_) {
        result = firstFailure(result, runFirstIfPending(command));
    }
    return result;
}

}  // namespace drovek::vorla::plugin::modeling
