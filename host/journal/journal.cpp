#include "host/api/journal/journal.h"

#include <atomic>
#include <cassert>
#include <stdexcept>

#include "host/model/objectpool.h"

namespace host {
namespace {

// Images larger than this are rare (a kind's large state is held by pointer) and come from the
// general heap.
constexpr std::size_t kLargestPooledImage = 512;

// Never destroyed: a step that a static holds may let its images go after the pool's static would.
ObjectPool& imagePool() {
    static ObjectPool* const pool = new ObjectPool();
    return *pool;
}

bool pooledImage(std::size_t size) {
    return kPoolObjects && size <= kLargestPooledImage;
}

Journal* liveJournal = nullptr;

// Epochs only grow, across every journal of the process, so that a cell never mistakes a new
// level for one it was recorded in.
std::uint64_t nextEpoch() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

// A block of records fills 128 KiB; the journal keeps a few emptied ones for the levels after.
constexpr std::size_t kRecordsPerBlock = 4096;
constexpr std::size_t kSpareBlocksKept = 16;

template <class Records, class Visit>
void forEachRecord(Records& records, Visit&& visit) {
    for (auto& block : records.blocks) {
        for (auto& rec : block) {
            visit(rec);
        }
    }
}

template <class Records, class Visit>
void forEachRecordBackwards(Records& records, Visit&& visit) {
    for (auto block = records.blocks.rbegin(); block != records.blocks.rend(); ++block) {
        for (auto rec = block->rbegin(); rec != block->rend(); ++rec) {
            visit(*rec);
        }
    }
}

}  // namespace

void* takeImageBlock(std::size_t size) {
    return pooledImage(size) ? imagePool().take(size) : ::operator new(size);
}

void giveImageBlock(void* block, std::size_t size) noexcept {
    if (pooledImage(size)) {
        imagePool().give(block, size);
    } else {
        ::operator delete(block);
    }
}

void JournalCell::noteWrite() {
    if (Journal* journal = Journal::live()) {
        journal->record(*this);
    }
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

JournalStep::JournalStep(std::vector<Entry> entries) : entries_(std::move(entries)) {}

JournalStep::~JournalStep() {
    for (auto& entry : entries_) {
        entry.before.reset();
        entry.after.reset();
        entry.cell->letGo();
    }
}

void JournalStep::restore(bool toBefore, RestorePhase phase) const {
    for (const auto& entry : entries_) {
        (void)entry.cell->restore(toBefore ? *entry.before : *entry.after, phase);
    }
}

JournalStep::Unfinished JournalStep::bringBack(bool toBefore) const {
    Unfinished unfinished;
    for (std::size_t place = 0; place < entries_.size(); ++place) {
        const Entry& entry = entries_[place];
        if (!entry.cell->restore(toBefore ? *entry.before : *entry.after, RestorePhase::BringBack)) {
            unfinished.push_back(static_cast<std::uint32_t>(place));
        }
    }
    return unfinished;
}

void JournalStep::complete(bool toBefore, const Unfinished& unfinished) const {
    for (const std::uint32_t place : unfinished) {
        const Entry& entry = entries_[place];
        (void)entry.cell->restore(toBefore ? *entry.before : *entry.after, RestorePhase::Complete);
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
    auto image = cell.capture();
    for (std::size_t i = top + 1; i-- > 0;) {
        Level& level = levels_[i];
        if (cell.epoch_ >= level.epoch) {
            break;
        }
        cell.hold();
        append(level.records, Record{&cell, image, cell.epoch_});
        if (level.replay) {
            break;
        }
    }
    cell.epoch_ = levels_[top].epoch;
}

void Journal::append(Records& records, Record record) {
    if (records.blocks.empty() || records.blocks.back().size() == kRecordsPerBlock) {
        std::vector<Record> block;
        if (spareBlocks_.empty()) {
            block.reserve(kRecordsPerBlock);
        } else {
            block = std::move(spareBlocks_.back());
            spareBlocks_.pop_back();
        }
        records.blocks.push_back(std::move(block));
    }
    records.blocks.back().push_back(std::move(record));
    ++records.count;
    ++recordsMade_;
}

std::size_t Journal::open(bool replay) {
    levels_.push_back(Level{nextEpoch(), replay, {}});
    return levels_.size() - 1;
}

void Journal::restoreLevel(Level& level) {
    forEachRecordBackwards(level.records,
                           [](const Record& rec) { rec.cell->restore(*rec.before, RestorePhase::Complete); });
}

void Journal::releaseRecords(Records& records) {
    // Letting a cell go may free its owner, and with it whatever that owner still held, so the
    // level holds none of these records by then.
    Records taken;
    std::swap(taken, records);
    forEachRecord(taken, [](Record& rec) {
        rec.before.reset();
        rec.cell->letGo();
    });
    recycleBlocks(taken);
}

void Journal::recycleBlocks(Records& records) {
    for (auto& block : records.blocks) {
        block.clear();
        if (spareBlocks_.size() < kSpareBlocksKept && block.capacity() == kRecordsPerBlock) {
            spareBlocks_.push_back(std::move(block));
        }
    }
    records.blocks.clear();
    records.count = 0;
}

void Journal::close(std::size_t level, bool undo) {
    if (level != levels_.size() - 1) {
        throw std::logic_error("journal levels must close innermost first");
    }
    Level& closing = levels_.back();
    if (undo) {
        restoreLevel(closing);
    }
    forEachRecord(closing.records, [&](const Record& rec) {
        if (closing.replay) {
            rec.cell->epoch_ = rec.previousEpoch;
        } else if (undo) {
            // Still recorded in the enclosing level, with its state from before this scope.
            rec.cell->epoch_ = levels_[level - 1].epoch;
        }
    });
    releaseRecords(closing.records);
    levels_.pop_back();
}

bool Journal::hasPendingChanges() const {
    for (const auto& block : levels_.front().records.blocks) {
        for (const auto& rec : block) {
            if (!rec.cell->holds(*rec.before)) {
                return true;
            }
        }
    }
    return false;
}

std::size_t Journal::pendingCells() const {
    return levels_.front().records.count;
}

std::unique_ptr<JournalStep> Journal::takeStep() {
    if (levels_.size() != 1) {
        throw std::logic_error("an undo step closes only when no command scope or replay is open");
    }
    // One pass over the records, each cell visited once while it is in the cache: a changed cell
    // hands its record's image of the state before, and its record's hold, to the step; an
    // unchanged one is let go. The records leave the level first, since letting a cell go may free
    // its owner, and with it whatever that owner still held.
    Records taken;
    std::swap(taken, levels_.front().records);
    std::vector<JournalStep::Entry> entries;
    entries.reserve(taken.count);
    forEachRecord(taken, [&](Record& rec) {
        if (rec.cell->holds(*rec.before)) {
            rec.before.reset();
            rec.cell->letGo();
        } else {
            entries.push_back(JournalStep::Entry{rec.cell, std::move(rec.before), rec.cell->capture()});
        }
    });
    std::unique_ptr<JournalStep> step;
    if (!entries.empty()) {
        step = std::make_unique<JournalStep>(std::move(entries));
    }
    recycleBlocks(taken);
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

Journal::Replay::Replay(Journal& journal)
    : journal_(&journal), level_(journal.open(true)), recordsBefore_(journal.recordsMade_) {
    ++journal_->replayCount_;
}

Journal::Replay::~Replay() {
    if (open_) {
        open_ = false;
        --journal_->replayCount_;
        journal_->close(level_, true);
    }
}

void Journal::Replay::finish(const JournalStep* step, bool toBefore,
                             const JournalStep::Unfinished* unfinished) {
    if (!open_) {
        return;
    }
    open_ = false;
    --journal_->replayCount_;
    // What the command wrote goes back first; the step's own target state has the last word. A
    // cell written during the replay may have been written before its own entry was brought back,
    // and then goes back to a state from before the step, or written where it stays (a query's
    // defaults), so after any write the whole step is visited again.
    const bool written = journal_->recordsMade_ != recordsBefore_;
    journal_->restoreLevel(journal_->levels_[level_]);
    if (step != nullptr) {
        if (unfinished != nullptr && !written) {
            step->complete(toBefore, *unfinished);
        } else {
            step->restore(toBefore, RestorePhase::Complete);
        }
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
