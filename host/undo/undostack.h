#pragma once
// The host's undo stack: each entry is one undo step of the journal together with the command the
// tool handed back and the label the undo list shows. Changes that a user action leaves without a
// command become an entry of the host's own.
//
// Undo and redo of an entry run in this order: the journal brings back the objects and values of
// the target state (taking nothing away), the command's own `undo` or `execute` runs, the journal
// puts the whole target state in place, then the command's `afterRestore` runs. An entry of the
// host's own, and one whose command was pushed to run after the restore, is put back in one pass
// before its command runs. Then the observers of each entity the step wrote hear of it once,
// whoever made the step: made (it is live now and was not), removed (it was live and is not) or
// changed. Last the undo/redo listeners hear of it (the tools' undo/redo events hang there).
//
// What is kept beside the model (the change entries the readiness checks read) cannot be put back
// by the journal: it asks to be reminded instead. A reminder given while an action is under way
// goes with the step that action closes into, and runs after each undo and redo of that step,
// before the listeners hear of it.

#include <unicode/unistr.h>

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/urbase.h"
#include "host/api/undo/undoredoservice.h"
#include "host/journal/journal.h"

namespace host {

class UndoStack {
  public:
    using Command = Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>;
    // Told after every undo (`undone` true) and redo.
    using Listener = std::function<void(bool undone)>;
    // Told after each undo and redo of the step it was given for.
    using Reminder = std::function<void()>;
    using CommandTurn = UndoRedoService::CommandTurn;

    // The new stack becomes the live one.
    explicit UndoStack(Journal& journal);
    UndoStack(const UndoStack&) = delete;
    UndoStack& operator=(const UndoStack&) = delete;
    // Every command still held hears `onRemove`.
    ~UndoStack();

    static UndoStack* live();
    // The live stack; std::logic_error when no host is live.
    static UndoStack& instance();

    // Closes the journal's pending changes into a step with `command`, labelled with its
    // `description` (or `label` when not empty), and forgets what could be redone. A null command
    // with no changes makes no entry. Refused (false) while a command scope or replay is open.
    // `turn` says when an undo or redo of the entry runs the command's own undo or execute.
    bool push(const Command& command, const icu::UnicodeString& label = {},
              CommandTurn turn = CommandTurn::MidRestore);
    // Closes changes left over when a user action ends into an entry of the host's own; false
    // when nothing changed.
    bool closeLeftovers(const icu::UnicodeString& label);

    bool undo();
    bool redo();
    bool canUndo() const { return !done_.empty(); }
    // True while an undo or redo puts its step back, and while it tells the observers of the
    // objects the step wrote: the journal has put every object back, so what they hear then is no
    // change of the user's for them to follow with changes of their own.
    bool isReplaying() const;
    bool canRedo() const { return !undone_.empty(); }
    // Labels of the next undo and redo; empty when there is none.
    icu::UnicodeString undoLabel() const;
    icu::UnicodeString redoLabel() const;
    // All labels, the next one first.
    std::vector<icu::UnicodeString> undoLabels() const;
    std::vector<icu::UnicodeString> redoLabels() const;
    std::size_t undoCount() const { return done_.size(); }
    std::size_t redoCount() const { return undone_.size(); }
    // The command of the next undo, or an empty pointer (for a host entry or an empty stack).
    Command topCommand() const;
    // Forgets every entry; each command hears `onRemove`.
    void clear();

    // The text of the last failure of a command's own undo or execute (the journal restored the
    // model regardless); empty when none failed.
    const std::string& lastFailure() const { return lastFailure_; }

    void addListener(Listener listener);
    // Joins the step of the action under way. Ignored while a reminder runs (a replayed change
    // records nothing new); dropped when the action closes no step.
    void remindOnReplay(Reminder reminder);
    std::size_t pendingReminders() const { return reminders_.size(); }

  private:
    struct Entry {
        std::unique_ptr<JournalStep> step;
        Command command;
        icu::UnicodeString label;
        std::vector<Reminder> reminders;
        CommandTurn turn = CommandTurn::MidRestore;
    };

    void restore(Entry& entry, bool undo);
    void runCommand(Entry& entry, bool undo);
    void notifyObservers(const Entry& entry, bool undo);
    static void removed(Entry& entry);
    void dropRedo();
    void remind(const Entry& entry);

    Journal* journal_;
    // Kept in deques, so that a long session of steps appends each without moving the ones before.
    std::deque<Entry> done_;
    std::deque<Entry> undone_;
    std::vector<Listener> listeners_;
    std::vector<Reminder> reminders_;
    bool reminding_ = false;
    std::string lastFailure_;
    bool tellingObservers_ = false;
};

}  // namespace host
