#pragma once
// The host's command processor: every named command runs through it, under one undo contract
// with the journal.
//
// - A command runs inside a journal scope. When it answers failure or throws, the scope rolls the
//   model back to where the command began and nothing it handed back is kept.
// - The undo commands a command hands back are stacked when the outermost command ends: one undo
//   step, which also takes what the same user action changed before. Commands run from inside a
//   command (nested) hand theirs to the enclosing command when they end, so they join its step in
//   the order they reached it; the step is labelled after the last one. A command that does its
//   work only when the host receives it is run once, inside the command that handed it over.
// - A command that hands back nothing makes no step and leaves the redo stack alone; what it
//   changed in the model stays with the user action, which makes a step of its own of it when
//   it ends.
// - While a transaction is open (`openTransaction`), the steps the outermost commands would close
//   are held, and the closing of the outermost transaction stacks them as one step, labelled after
//   the last command; what the commands changed in the model joins it.
// - A framework exception of a command is logged at level 3 and answered as failure; any other
//   exception leaves the processor after the rollback.

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "framework/kernel/zynresult.h"
#include "host/commands/commandcall.h"
#include "host/commands/commandtable.h"

namespace host {

class CommandProcessor {
  public:
    using Command = CommandCall::Command;

    // A processor of the host's own rows, or of others.
    explicit CommandProcessor(std::span<const CommandRow> rows = commandRows());

    // The processor of the live host, with the host's rows.
    static CommandProcessor& instance();
    static void startFresh();
    // The live host's processor runs `rows` from now on, in place of the host's own.
    static void startWith(std::span<const CommandRow> rows);
    const CommandTable& table() const { return table_; }

    // Runs the command `name` of `pluginId` (empty for the entity creators) with `call`.
    Zyn::ZynResult_22_3 run(std::string_view pluginId, std::string_view name, CommandCall& call);
    // Runs `work` as the command `name` of no plug-in: its changes and the commands it and what it
    // calls hand back make one step, and a failure or a framework exception puts the model back.
    Zyn::ZynResult_22_3 runAsCommand(std::string_view name, CommandCall& call,
                                     const std::function<Zyn::ZynResult_22_3(CommandCall&)>& work);

    // Hands a finished undo command to the running command; with none running, it becomes an undo
    // step of its own at once. An empty command is ignored.
    void handBack(const Command& command);

    // Opens a transaction, within any open one. Closing the outermost stacks what the commands
    // handed back meanwhile as one step; with nothing handed back, the changes stay with the user
    // action. Closing with none open changes nothing.
    void openTransaction();
    void closeTransaction();
    std::size_t openTransactions() const { return transactions_; }
    // Outermost transactions closed since the host started.
    std::size_t transactionsClosed() const { return transactionsClosed_; }

    // Number of commands running, the outermost included.
    std::size_t depth() const { return running_.size(); }
    // Commands run, and undo steps closed, since the host started.
    std::size_t commandsRun() const { return commandsRun_; }
    std::size_t stepsClosed() const { return stepsClosed_; }

  private:
    void finish(std::vector<Command> commands);
    void stack(std::vector<Command> commands);

    CommandTable table_;
    std::vector<CommandCall*> running_;
    std::size_t commandsRun_ = 0;
    std::size_t stepsClosed_ = 0;
    std::size_t transactions_ = 0;
    std::size_t transactionsClosed_ = 0;
    // What the outermost commands handed back while a transaction is open, in order.
    std::vector<Command> held_;
};

}  // namespace host
