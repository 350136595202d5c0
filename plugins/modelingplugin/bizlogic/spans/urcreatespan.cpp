/*
 * Replays and takes back the creation of spans as one step, by passing each call on to the
 * commands it holds. The lists are handed over after construction, and the removal command
 * separately, so a command without a removal is valid. The results of the single commands are
 * dropped, and execute and undo return a default result.
 */
#include "plugins/modelingplugin/bizlogic/spans/urcreatespan.h"

#include <utility>

#include "host/api/keys/spans.h"
#include "host/api/messages/localstr.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// An assignment that made no command leaves an empty entry, which is passed by.
void executeAll(const std::vector<URCreateSpan::Command>& commands) {
    for (const auto& command : commands) {
        if (!command.isNull()) {
            (void)command->execute();
        }
    }
}

void undoAll(const std::vector<URCreateSpan::Command>& commands) {
    for (const auto& command : commands) {
        if (!command.isNull()) {
            (void)command->undo();
        }
    }
}

}  // namespace

URCreateSpan::URCreateSpan() : URBase(host::LocalStr(host::spantext::Create).getUStr()) {}

// Replaces both lists whole; a second call does not add to the first.
void URCreateSpan::setCommands(std::vector<Command> creations, std::vector<Command> assignments) {
    creationCommands_ = std::move(creations);
    assignmentCommands_ = std::move(assignments);
}

Zyn::ZynResult_22_3 URCreateSpan::execute() {
    executeAll(creationCommands_);
    executeAll(assignmentCommands_);
    if (!removalCommand_.isNull()) {
        (void)removalCommand_->execute();
    }
    return {};
}

Zyn::ZynResult_22_3 URCreateSpan::undo() {
    if (!removalCommand_.isNull()) {
        (void)removalCommand_->undo();
    }
    undoAll(assignmentCommands_);
    undoAll(creationCommands_);
    return {};
}

// Lets go of all held commands, after which execute and undo find nothing to run.
void URCreateSpan::onRemove() {
    assignmentCommands_.clear();
    creationCommands_.clear();
    removalCommand_ = Command();
}

}  // namespace drovek::vorla::plugin::modeling
