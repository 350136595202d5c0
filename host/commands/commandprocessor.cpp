/*
 * Runs commands inside journal scopes and turns the undo commands they hand back into steps on the
 * undo stack. A command found in the table, or work passed in directly, goes through runAsCommand,
 * which keeps the call on running_ while it works. Commands can nest: an inner one passes its undo
 * commands and change entries to the call below it on running_, so only the outermost reaches
 * stack(). An open transaction delays that further, collecting commands in held_ until the last
 * close makes one step of them.
 */
#include "host/commands/commandprocessor.h"

#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/kernel/zynexception.h"
#include "host/api/logging/loghelper.h"
#include "host/api/undo/urfirstrun.h"
#include "host/api/undo/ursequence.h"
#include "host/journal/journal.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/readiness/readinesspanel.h"
#include "host/undo/undostack.h"

namespace host {

namespace {

using drovek::vorla::plugin::modeling::runFirstIfPending;
using drovek::vorla::plugin::modeling::URSequence;

// Returned by reference to the owning pointer so that startFresh and startWith can replace the
// processor. Replacement destroys the old one with its held commands, so a reference from
// instance() must not be kept across it.
std::unique_ptr<CommandProcessor>& liveProcessor() {
    static std::unique_ptr<CommandProcessor> processor = std::make_unique<CommandProcessor>();
    return processor;
}

// Keeps the running command on the processor's stack for exactly the duration of its run.
class Running {
  public:
    Running(std::vector<CommandCall*>& running, CommandCall& call) : running_(running) {
        running_.push_back(&call);
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running() { running_.pop_back(); }

  private:
    std::vector<CommandCall*>& running_;
};

// A journal scope around a command, when the host keeps a journal. Leaving it without commit puts
// the model back to where the command began.
class CommandScope {
  public:
    // Without a live journal scope_ stays empty: commit does nothing, and a failed command's
    // changes are not put back here.
    CommandScope() {
        if (host::Journal* journal = host::Journal::live()) {
            scope_.emplace(*journal);
        }
    }
    void commit() {
        if (scope_) {
            scope_->commit();
        }
    }

  private:
    std::optional<host::Journal::Scope> scope_;
};

// The file and line logged are those of the catch in runAsCommand, not of the place that threw.
void logFrameworkException(const char* file, int line, const Zyn::ZynException_22& exception) {
    const std::string text = std::string(file) + " (" + std::to_string(line) + "): \r\n" +
                             "host::CommandProcessor::run:\r\n" + exception.what();
    LogHelper::instance().logMessage(static_cast<int>(LogLevel::Error), "%s", text);
}

// Runs, inside the command, the commands that do their work when the host receives them.
Zyn::ZynResult_22_3 runPending(const std::vector<CommandProcessor::Command>& commands) {
    for (const auto& command : commands) {
        auto result = runFirstIfPending(command);
        if (!result.isOk()) {
            return result;
        }
    }
    return {};
}

}  // namespace

CommandProcessor& CommandProcessor::instance() {
    return *liveProcessor();
}

void CommandProcessor::startFresh() {
    liveProcessor() = std::make_unique<CommandProcessor>();
}

void CommandProcessor::startWith(std::span<const CommandRow> rows) {
    liveProcessor() = std::make_unique<CommandProcessor>(rows);
}

CommandProcessor::CommandProcessor(std::span<const CommandRow> rows) : table_(rows) {}

Zyn::ZynResult_22_3 CommandProcessor::run(std::string_view pluginId, std::string_view name,
                                          CommandCall& call) {
    const CommandRow* row = table_.find(pluginId, name);
    if (row == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    return runAsCommand(name, call, row->run);
}

Zyn::ZynResult_22_3 CommandProcessor::runAsCommand(
    std::string_view name, CommandCall& call, const std::function<Zyn::ZynResult_22_3(CommandCall&)>& work) {
    // Counts failed and nested runs too, but not a name that run() did not find in the table.
    ++commandsRun_;
    call.setName(std::string(name));
    std::vector<Command> commands;
    {
        CommandScope scope;
        Zyn::ZynResult_22_3 result;
        try {
            // Lives only inside the try block, so the call is still on running_ while its pending
            // commands run, yet is gone before the code below asks whether running_ is empty.
            // There, a non-empty stack means an enclosing command.
            const Running running(running_, call);
            result = work(call);
            if (result.isOk()) {
                result = runPending(call.handedBack());
            }
        } catch (const Zyn::ZynException_22& exception) {
            logFrameworkException(__FILE__, __LINE__, exception);
            result = Zyn::ZynResult_22_3::failure();
        }
        if (!result.isOk()) {
            // Leaves before commit, so the journal scope rolls back, and neither undo commands nor
            // change entries travel further.
            return result;
        }
        scope.commit();
        commands = call.takeHandedBack();
    }
    // A nested command's changes are the enclosing command's, and stand or fall with it.
    for (const auto& [changed, entry] : call.takeRecordedChanges()) {
        if (running_.empty()) {
            ReadinessPanel::record(
                pointerTo<Zyn::EOM::IEOMObjectInterface>(underlyingObject(modelObjectOf(changed.target()))),
                entry);
        } else {
            running_.back()->recordChange(changed, entry);
        }
    }
    finish(std::move(commands));
    return {};
}

void CommandProcessor::handBack(const Command& command) {
    if (!command) {
        return;
    }
    if (!running_.empty()) {
        running_.back()->handBack(command);
        return;
    }
    {
        // Outside any command the undo command gets a scope of its own; if its first run fails,
        // nothing is stacked.
        CommandScope scope;
        if (!runFirstIfPending(command).isOk()) {
            return;
        }
        scope.commit();
    }
    stack({command});
}

void CommandProcessor::finish(std::vector<Command> commands) {
    if (!running_.empty()) {
        for (const Command& command : commands) {
            running_.back()->handBack(command);
        }
        return;
    }
    if (!commands.empty()) {
        stack(std::move(commands));
    }
}

void CommandProcessor::openTransaction() {
    ++transactions_;
}

void CommandProcessor::closeTransaction() {
    // A close without a matching open is ignored, which keeps the count from going below zero.
    if (transactions_ == 0) {
        return;
    }
    if (--transactions_ > 0) {
        return;
    }
    ++transactionsClosed_;
    if (!held_.empty()) {
        // The count is already zero here, so stack() goes on to the undo stack instead of holding
        // the commands again.
        stack(std::exchange(held_, {}));
    }
}

// Needs at least one command, since the label is read from the last; the callers check this. For
// example, two commands run in a transaction, each handing back one undo command, leave two in
// held_, and the closing makes one sequence labelled after the second.
void CommandProcessor::stack(std::vector<Command> commands) {
    if (transactions_ > 0) {
        held_.insert(held_.end(), std::make_move_iterator(commands.begin()),
                     std::make_move_iterator(commands.end()));
        return;
    }
    host::UndoStack* undoStack = host::UndoStack::live();
    if (undoStack == nullptr) {
        return;
    }
    Command step;
    if (commands.size() == 1) {
        step = std::move(commands.front());
    } else {
        // The step is labelled after the command that ended last: the outermost command's own.
        auto* sequence = new URSequence(commands.back()->description());
        step = Command(sequence);
        for (const Command& command : commands) {
            sequence->pushStack(command);
        }
    }
    if (undoStack->push(step)) {
        ++stepsClosed_;
    }
}

}  // namespace host
