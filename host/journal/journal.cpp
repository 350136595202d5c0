#include "host/api/journal/journal.h"

#include <atomic>
#include <cassert>
#include <stdexcept>

namespace host {
namespace {

Journal* liveJournal = nullptr;

// Epochs only grow, across every journal of the process, so that a cell never mistakes a new
// level for one it was recorded in.
std::uint64_t nextEpoch() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

}  // namespace

void JournalCell::noteWrite() {
    if (Journal* journal = Journal::live()) {
        journal->record(*this);
    }
    imageCurrent_ = false;
}

std::shared_ptr<const JournalImage> JournalCell::snapshot(bool keep) {
    if (imageCurrent_) {
        if (auto known = image_.lock()) {
            return known;
        }
    }
    auto made = capture();
    if (keep) {
        image_ = made;
        imageCurrent_ = true;
    }
    return made;
}

void JournalCell::hold() {
    if (holders_++ == 0 && owner_ != nullptr) {
        owner_->retainForJournal();
    }
}

void JournalCell::letGo() {
    // The release may destroy the owner and with it this cell, so nothing follows it.
    if (--holders_ == 0 && owner_ != nullptr) {
        owner_->releaseForJournal();
    }
}

JournalStep::JournalStep(std::vector<Entry> entries) : entries_(std::move(entries)) {
    for (const auto& entry : entries_) {
        entry.cell->hold();
    }
}

JournalStep::~JournalStep() {
    for (auto& entry : entries_) {
        entry.before.reset();
        entry.after.reset();
        entry.cell->letGo();
    }
}

void JournalStep::restore(bool toBefore, RestorePhase phase) const {
    for (const auto& entry : entries_) {
        entry.cell->restore(toBefore ? *entry.before : *entry.after, phase);
    }
}

Journal::Journal() {
    levels_.push_back(Level{nextEpoch(), false, {}});
    liveJournal = this;
}

Journal::~Journal() {
    for (auto it = levels_.rbegin(); it != levels_.rend(); ++it) {
        releaseRecords(it->records);
    }
    if (liveJournal == this) {
        liveJournal = nullptr;
    }
}

Journal* Journal::live() {
    return liveJournal;
}

void Journal::record(JournalCell& cell) {
    const std::size_t top = levels_.size() - 1;
    if (cell.epoch_ >= levels_[top].epoch) {
        return;
    }
    // The cell is unchanged since the outermost level that lacks it began, so one image serves
    // every level down to the nearest replay, which keeps its writes away from the levels below.
    auto image = cell.snapshot(false);
    for (std::size_t i = top + 1; i-- > 0;) {
        Level& level = levels_[i];
        if (cell.epoch_ >= level.epoch) {
            break;
        }
        cell.hold();
        level.records.push_back(Record{&cell, image, cell.epoch_});
        if (level.replay) {
            break;
        }
    }
    cell.epoch_ = levels_[top].epoch;
}

std::size_t Journal::open(bool replay) {
    levels_.push_back(Level{nextEpoch(), replay, {}});
    return levels_.size() - 1;
}

void Journal::restoreLevel(Level& level) {
    for (auto it = level.records.rbegin(); it != level.records.rend(); ++it) {
        it->cell->restore(*it->before, RestorePhase::Complete);
    }
}

void Journal::releaseRecords(std::vector<Record>& records) {
    std::vector<Record> taken;
    taken.swap(records);
    for (auto& rec : taken) {
        rec.before.reset();
        rec.cell->letGo();
    }
}

void Journal::close(std::size_t level, bool undo) {
    if (level != levels_.size() - 1) {
        throw std::logic_error("journal levels must close innermost first");
    }
    Level& closing = levels_.back();
    if (undo) {
        restoreLevel(closing);
    }
    for (const auto& rec : closing.records) {
        if (closing.replay) {
            rec.cell->epoch_ = rec.previousEpoch;
        } else if (undo) {
            // Still recorded in the enclosing level, with its state from before this scope.
            rec.cell->epoch_ = levels_[level - 1].epoch;
        }
    }
    releaseRecords(closing.records);
    levels_.pop_back();
}

bool Journal::hasPendingChanges() const {
    for (const auto& rec : levels_.front().records) {
        if (!rec.cell->holds(*rec.before)) {
            return true;
        }
    }
    return false;
}

std::size_t Journal::pendingCells() const {
    return levels_.front().records.size();
}

std::unique_ptr<JournalStep> Journal::takeStep() {
    if (levels_.size() != 1) {
        throw std::logic_error("an undo step closes only when no command scope or replay is open");
    }
    std::vector<JournalStep::Entry> entries;
    for (auto& rec : levels_.front().records) {
        if (!rec.cell->holds(*rec.before)) {
            entries.push_back(JournalStep::Entry{rec.cell, rec.before, rec.cell->snapshot(true)});
        }
    }
    // The step takes its own holds before the pending records let theirs go.
    std::unique_ptr<JournalStep> step;
    if (!entries.empty()) {
        step = std::make_unique<JournalStep>(std::move(entries));
    }
    releaseRecords(levels_.front().records);
    levels_.front().epoch = nextEpoch();
    return step;
}

Journal::Scope::Scope(Journal& journal) : journal_(&journal), level_(journal.open(false)) {
    ++journal_->scopeCount_;
}

Journal::Scope::~Scope() {
    if (open_) {
        rollback();
    }
}

void Journal::Scope::commit() {
    if (!open_) {
        return;
    }
    open_ = false;
    --journal_->scopeCount_;
    journal_->close(level_, false);
}

void Journal::Scope::rollback() {
    if (!open_) {
        return;
    }
    open_ = false;
    --journal_->scopeCount_;
    journal_->close(level_, true);
}

Journal::Replay::Replay(Journal& journal) : journal_(&journal), level_(journal.open(true)) {
    ++journal_->replayCount_;
}

Journal::Replay::~Replay() {
    if (open_) {
        open_ = false;
        --journal_->replayCount_;
        journal_->close(level_, true);
    }
}

void Journal::Replay::finish(const JournalStep* step, bool toBefore) {
    if (!open_) {
        return;
    }
    open_ = false;
    --journal_->replayCount_;
    // What the command wrote goes back first; the step's own target state has the last word.
    journal_->restoreLevel(journal_->levels_[level_]);
    if (step != nullptr) {
        step->restore(toBefore, RestorePhase::Complete);
    }
    journal_->close(level_, false);
}

void Journal::Replay::keep() {
    if (!open_) {
        return;
    }
    open_ = false;
    --journal_->replayCount_;
    journal_->close(level_, false);
}

}  // namespace host
