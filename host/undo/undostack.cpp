#include "host/undo/undostack.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "host/model/classcast.h"
#include "host/model/modelobject.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

UndoStack* liveStack = nullptr;

// The model objects a step wrote whose kinds hear of its undo and redo, each once, in the order it
// first wrote them, with whether each was live before the step was put back; the others are not
// read again once the step is back. A step of the host's own is put back in one pass, which hands
// over each entry's owner just before it puts the entry's cell back, so that an object is read for
// its id and state while that pass reads its lines anyway, and not in a walk of its own; no cell of
// an object is put back before its first entry, so its state then is its state before the step. A
// step with a command is walked for its owners before anything of it is put back.
class WrittenObjects {
  public:
    // The marks cover every id the store has given, asked of the heap once before the pass. Marks
    // grown as the pass met higher ids would be copied a bit at a time, and each larger block
    // would make the heap first gather every small block freed since (the index nodes the pass
    // lets go), wherever those lie: work that grows faster than the step.
    explicit WrittenObjects(std::size_t entries) {
        objects_.reserve(entries);
        if (const ModelStore* store = ModelStore::live()) {
            seen_.resize(static_cast<std::size_t>(store->nextFreeId()));
        }
    }

    void meet(JournalOwner* owner) {
        // The cells of one owner mostly come one after another.
        if (owner == last_) {
            return;
        }
        last_ = owner;
        auto* object = classCast<ModelObject>(owner);
        if (object != nullptr && firstTime(object, object->id()) && object->hearsOfUndo()) {
            objects_.emplace_back(object, object->live());
        }
    }

    const std::vector<std::pair<ModelObject*, bool>>& objects() const { return objects_; }

  private:
    // Numbered objects are marked in one array by id, which reads memory in order where a tree of
    // pointers would scatter over the heap; the rare object without an id yet is looked for among
    // the others like it.
    bool firstTime(ModelObject* object, ObjectId id) {
        if (id == NoObject) {
            if (std::find(unnumbered_.begin(), unnumbered_.end(), object) != unnumbered_.end()) {
                return false;
            }
            unnumbered_.push_back(object);
            return true;
        }
        const auto place = static_cast<std::size_t>(id);
        if (place >= seen_.size()) {
            seen_.resize(std::max(place + 1, seen_.size() * 2));
        }
        auto mark = seen_[place];
        if (mark) {
            return false;
        }
        mark = true;
        return true;
    }

    JournalOwner* last_ = nullptr;
    std::vector<bool> seen_;
    std::vector<ModelObject*> unnumbered_;
    std::vector<std::pair<ModelObject*, bool>> objects_;
};

}  // namespace

UndoStack::UndoStack(Journal& journal) : journal_(&journal) {
    liveStack = this;
}

UndoStack::~UndoStack() {
    clear();
    if (liveStack == this) {
        liveStack = nullptr;
    }
}

UndoStack* UndoStack::live() {
    return liveStack;
}

UndoStack& UndoStack::instance() {
    if (liveStack == nullptr) {
        throw std::logic_error("no host is live");
    }
    return *liveStack;
}

bool UndoStack::push(const Command& command, const icu::UnicodeString& label, CommandTurn turn) {
    if (journal_->depth() > 0 || journal_->replaying()) {
        return false;
    }
    auto step = journal_->takeStep();
    if (step == nullptr && command.isNull()) {
        reminders_.clear();
        return false;
    }
    Entry entry{std::move(step), command, label, std::move(reminders_), turn};
    reminders_.clear();
    if (entry.label.isEmpty() && !command.isNull()) {
        entry.label = command->description();
    }
    dropRedo();
    done_.push_back(std::move(entry));
    return true;
}

bool UndoStack::closeLeftovers(const icu::UnicodeString& label) {
    if (journal_->depth() > 0 || journal_->replaying()) {
        return false;
    }
    if (!journal_->hasPendingChanges()) {
        // Records of cells written back to what they were are dropped here: kept, an undo that
        // later restores such a cell would make them a step of changes nobody made.
        (void)journal_->takeStep();
        reminders_.clear();
        return false;
    }
    return push(Command(), label);
}

bool UndoStack::isReplaying() const {
    return journal_->replaying() || tellingObservers_;
}

bool UndoStack::undo() {
    if (journal_->depth() > 0 || journal_->replaying()) {
        return false;
    }
    closeLeftovers(icu::UnicodeString(u"Model Change"));
    if (done_.empty()) {
        return false;
    }
    Entry entry = std::move(done_.back());
    done_.pop_back();
    restore(entry, true);
    remind(entry);
    undone_.push_back(std::move(entry));
    for (const auto& listener : listeners_) {
        listener(true);
    }
    return true;
}

bool UndoStack::redo() {
    if (journal_->depth() > 0 || journal_->replaying() || journal_->hasPendingChanges() || undone_.empty()) {
        return false;
    }
    // Pending records that changed nothing are dropped with the empty step.
    journal_->takeStep();
    Entry entry = std::move(undone_.back());
    undone_.pop_back();
    restore(entry, false);
    remind(entry);
    done_.push_back(std::move(entry));
    for (const auto& listener : listeners_) {
        listener(false);
    }
    return true;
}

void UndoStack::runCommand(Entry& entry, bool undo) {
    if (entry.command.isNull()) {
        return;
    }
    try {
        const auto result = undo ? entry.command->undo() : entry.command->execute();
        if (!result.isOk()) {
            lastFailure_ = "command answered status " + std::to_string(result.status());
        }
    } catch (const std::exception& failure) {
        // The journal puts the target state in place regardless.
        lastFailure_ = failure.what();
    }
}

void UndoStack::restore(Entry& entry, bool undo) {
    // Every entry tells the observers of the objects its step wrote, noting who was live before.
    // With no command to run between the passes, a host entry, or one whose command runs after
    // the restore, is put back in one.
    WrittenObjects written(entry.step != nullptr ? entry.step->size() : 0);
    {
        Journal::Replay replay(*journal_);
        JournalStep::Unfinished unfinished;
        const bool whole = entry.command.isNull() || entry.turn == CommandTurn::AfterRestore;
        if (entry.step != nullptr && whole) {
            entry.step->restoreWhole(undo, [&](JournalOwner* owner) { written.meet(owner); });
        } else if (entry.step != nullptr) {
            entry.step->forEachOwner([&](JournalOwner* owner) { written.meet(owner); });
            unfinished = entry.step->bringBack(undo);
        }
        runCommand(entry, undo);
        replay.finish(entry.step.get(), undo, &unfinished);
    }
    if (auto* base = dynamic_cast<drovek::vorla::plugin::modeling::URBase*>(entry.command.get())) {
        Journal::Replay extra(*journal_);
        base->afterRestore(undo);
        extra.keep();
    }
    struct Telling {
        bool& flag;
        explicit Telling(bool& telling) : flag(telling) { flag = true; }
        Telling(const Telling&) = delete;
        Telling& operator=(const Telling&) = delete;
        ~Telling() { flag = false; }
    } telling(tellingObservers_);
    for (const auto& [object, wasLive] : written.objects()) {
        object->changedByUndo(wasLive);
    }
}

icu::UnicodeString UndoStack::undoLabel() const {
    return done_.empty() ? icu::UnicodeString() : done_.back().label;
}

icu::UnicodeString UndoStack::redoLabel() const {
    return undone_.empty() ? icu::UnicodeString() : undone_.back().label;
}

std::vector<icu::UnicodeString> UndoStack::undoLabels() const {
    std::vector<icu::UnicodeString> labels;
    for (auto it = done_.rbegin(); it != done_.rend(); ++it) {
        labels.push_back(it->label);
    }
    return labels;
}

std::vector<icu::UnicodeString> UndoStack::redoLabels() const {
    std::vector<icu::UnicodeString> labels;
    for (auto it = undone_.rbegin(); it != undone_.rend(); ++it) {
        labels.push_back(it->label);
    }
    return labels;
}

UndoStack::Command UndoStack::topCommand() const {
    return done_.empty() ? Command() : done_.back().command;
}

void UndoStack::removed(Entry& entry) {
    if (entry.command.isNull()) {
        return;
    }
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IURRemoveCallbackInterface> callback;
    callback.narrowFrom(entry.command.target(), false);
    if (!callback.isNull()) {
        callback->onRemove();
    }
}

void UndoStack::dropRedo() {
    if (undone_.empty()) {
        return;
    }
    std::deque<Entry> dropped;
    dropped.swap(undone_);
    for (auto it = dropped.rbegin(); it != dropped.rend(); ++it) {
        removed(*it);
    }
}

void UndoStack::clear() {
    dropRedo();
    std::deque<Entry> dropped;
    dropped.swap(done_);
    for (auto it = dropped.rbegin(); it != dropped.rend(); ++it) {
        removed(*it);
    }
}

void UndoStack::addListener(Listener listener) {
    listeners_.push_back(std::move(listener));
}

void UndoStack::remindOnReplay(Reminder reminder) {
    if (!reminding_ && reminder) {
        reminders_.push_back(std::move(reminder));
    }
}

void UndoStack::remind(const Entry& entry) {
    struct Reminding {
        bool& on;
        explicit Reminding(bool& flag) : on(flag) { on = true; }
        Reminding(const Reminding&) = delete;
        Reminding& operator=(const Reminding&) = delete;
        ~Reminding() { on = false; }
    };
    const Reminding reminding(reminding_);
    for (const Reminder& reminder : entry.reminders) {
        reminder();
    }
}

}  // namespace host
