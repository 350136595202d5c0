#include "host/journal/journal.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "host/journal/objectpool.h"

namespace host {
namespace {

// An arena's first block holds a few images, as most levels record only a few cells; each block
// after is twice the one before, up to the largest, so that a large step takes few blocks.
constexpr std::size_t FirstImageBlockBytes = 512;
constexpr std::size_t LargestImageBlockBytes = std::size_t{1} << 16;
constexpr std::size_t FirstDestroysKept = 16;

Journal* liveJournal = nullptr;

// Epochs only grow, across every journal of the process, so that a cell never mistakes a new
// level for one it was recorded in.
std::uint64_t nextEpoch() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

// A block of records fills 64 KiB; the journal keeps a few emptied ones for the levels after.
constexpr std::size_t RecordsPerBlock = 4096;
constexpr std::size_t SpareBlocksKept = 16;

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

ImageArena::ImageArena(ImageArena&& other) noexcept
    : blocks_(std::move(other.blocks_)),
      next_(std::exchange(other.next_, nullptr)),
      left_(std::exchange(other.left_, 0)),
      nextBlockBytes_(std::exchange(other.nextBlockBytes_, 0)),
      destroys_(std::move(other.destroys_)) {
    other.blocks_.clear();
    other.destroys_.clear();
}

ImageArena& ImageArena::operator=(ImageArena&& other) noexcept {
    if (this != &other) {
        letGo();
        blocks_ = std::move(other.blocks_);
        next_ = std::exchange(other.next_, nullptr);
        left_ = std::exchange(other.left_, 0);
        nextBlockBytes_ = std::exchange(other.nextBlockBytes_, 0);
        destroys_ = std::move(other.destroys_);
        other.blocks_.clear();
        other.destroys_.clear();
    }
    return *this;
}

ImageArena::~ImageArena() {
    letGo();
}

void ImageArena::letGo() noexcept {
    for (auto it = destroys_.rbegin(); it != destroys_.rend(); ++it) {
        it->destroy(it->image);
    }
    destroys_.clear();
    for (void* block : blocks_) {
        ::operator delete(block);
    }
    blocks_.clear();
    next_ = nullptr;
    left_ = 0;
    nextBlockBytes_ = 0;
}

void* ImageArena::take(std::size_t size, std::size_t alignment) {
    // Under the sanitizers every image is a block of its own, so that they see each one.
    if (PoolObjects) {
        const std::size_t skip =
            (alignment - reinterpret_cast<std::uintptr_t>(next_) % alignment) % alignment;
        if (next_ != nullptr && skip + size <= left_) {
            void* image = next_ + skip;
            next_ += skip + size;
            left_ -= skip + size;
            return image;
        }
    }
    nextBlockBytes_ =
        nextBlockBytes_ == 0 ? FirstImageBlockBytes : std::min(nextBlockBytes_ * 2, LargestImageBlockBytes);
    const std::size_t bytes = PoolObjects ? std::max(nextBlockBytes_, size) : size;
    blocks_.push_back(nullptr);
    auto* block = static_cast<std::byte*>(::operator new(bytes));
    blocks_.back() = block;
    next_ = block + size;
    left_ = bytes - size;
    return block;
}

void ImageArena::roomToDestroyOneMore() {
    if (destroys_.size() == destroys_.capacity()) {
        destroys_.reserve(std::max(FirstDestroysKept, destroys_.capacity() * 2));
    }
}

std::vector<JournalCell*> JournalOwner::journalCells() const {
    std::vector<JournalCell*> cells;
    forEachJournalCell([&](JournalCell& cell) { cells.push_back(&cell); });
    return cells;
}

void JournalCell::joinOwnersCells() {
    JournalCell* last = owner_->firstCell_;
    if (last == nullptr) {
        owner_->firstCell_ = this;
        return;
    }
    while (last->toNextOfOwner_ != 0) {
        last = last->nextOfOwner();
    }
    const std::ptrdiff_t distance = reinterpret_cast<std::byte*>(this) - reinterpret_cast<std::byte*>(last);
    if (distance < std::numeric_limits<std::int32_t>::min() ||
        distance > std::numeric_limits<std::int32_t>::max()) {
        throw std::length_error("a journaled cell lies apart from its owner's other cells");
    }
    last->toNextOfOwner_ = static_cast<std::int32_t>(distance);
}

JournalCell* JournalCell::nextOfOwner() const {
    if (toNextOfOwner_ == 0) {
        return nullptr;
    }
    // The cells of one owner are members of the one object, so the step stays within it.
    auto* self = const_cast<JournalCell*>(this);
    return reinterpret_cast<JournalCell*>(reinterpret_cast<std::byte*>(self) + toNextOfOwner_);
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

JournalOwner* JournalCell::handHoldToStep() {
    if (owner_ == nullptr) {
        --holders_;
        return nullptr;
    }
    // The owner stays retained for the step: by the retain of the cell's first hold when this was
    // its last, or by one of the step's own.
    if (--holders_ > 0) {
        owner_->retainForJournal();
    }
    return owner_;
}

JournalStep::JournalStep(std::vector<Part> parts, ImageArena images)
    : parts_(std::move(parts)), images_(std::move(images)) {
    std::erase_if(parts_, [](const Part& part) { return part.entries.empty(); });
    for (const Part& part : parts_) {
        size_ += part.entries.size();
    }
}

JournalStep::~JournalStep() {
    // A release may free its owner and with it the entry's cell, which is not read again; the
    // images go with the arena, after the owners.
    forEachOwner([](JournalOwner* owner) {
        if (owner != nullptr) {
            owner->releaseForJournal();
        }
    });
}

void JournalStep::restore(bool toBefore, RestorePhase phase) const {
    for (const Part& part : parts_) {
        for (std::size_t place = 0; place < part.entries.size(); ++place) {
            const JournalImage& state = toBefore ? *part.entries[place].before : *part.afters[place];
            (void)part.entries[place].cell->restore(state, phase);
        }
    }
}

JournalStep::Unfinished JournalStep::bringBack(bool toBefore) const {
    Unfinished unfinished;
    std::size_t passed = 0;
    for (const Part& part : parts_) {
        for (std::size_t place = 0; place < part.entries.size(); ++place, ++passed) {
            JournalCell* cell = part.entries[place].cell;
            const JournalImage& state = toBefore ? *part.entries[place].before : *part.afters[place];
            if (!cell->restore(state, RestorePhase::BringBack)) {
                // Room for the rest at once: what is left unfinished is often a large part of the
                // step, and a list grown by doubling would copy it over and over.
                if (unfinished.empty()) {
                    unfinished.reserve(size_ - passed);
                }
                unfinished.push_back(Short{cell, &state});
            }
        }
    }
    return unfinished;
}

void JournalStep::complete(const Unfinished& unfinished) {
    for (const Short& left : unfinished) {
        (void)left.cell->restore(*left.target, RestorePhase::Complete);
    }
}

Journal::Journal() {
    levels_.push_back(Level{nextEpoch(), false, {}, {}, {}});
    stepEpoch_ = levels_.front().epoch;
    liveJournal = this;
}

Journal::~Journal() {
    for (std::size_t level = levels_.size(); level-- > 0;) {
        releaseRecords(levels_[level].records, holdsItsCells(level));
    }
    for (const JournalStep::Part& part : std::exchange(settled_, {})) {
        for (JournalOwner* owner : part.owners) {
            if (owner != nullptr) {
                owner->releaseForJournal();
            }
        }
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
    // A settled cell keeps its entry among the pending changes: it is written again, at whatever
    // level, and the step reads it once more when it closes.
    const bool settled = cell.epoch_ >= stepEpoch_ && cell.epoch_ < levels_.front().epoch;
    if (settled) {
        writtenAgain_.push_back(&cell);
    }
    // The cell is unchanged since the outermost level that lacks it began, so one image serves
    // every level down to the nearest replay, which keeps its writes away from the levels below.
    // It lies with the lowest of them, which outlives the others.
    std::size_t lowest = top;
    while (lowest > 0 && !levels_[lowest].replay && cell.epoch_ < levels_[lowest - 1].epoch) {
        --lowest;
    }
    const JournalImage* image = cell.capture(levels_[lowest].images);
    for (std::size_t i = top + 1; i-- > lowest;) {
        if (i == 0 && settled) {
            continue;
        }
        if (levels_[i].replay) {
            levels_[i].previousEpochs.push_back(cell.epoch_);
        }
        if (holdsItsCells(i)) {
            cell.hold();
        }
        append(levels_[i].records, Record{&cell, image});
    }
    cell.epoch_ = levels_[top].epoch;
}

void Journal::append(Records& records, Record record) {
    if (records.blocks.empty() || records.blocks.back().size() == RecordsPerBlock) {
        std::vector<Record> block;
        if (spareBlocks_.empty()) {
            block.reserve(RecordsPerBlock);
        } else {
            block = std::move(spareBlocks_.back());
            spareBlocks_.pop_back();
        }
        records.blocks.push_back(std::move(block));
    }
    records.blocks.back().push_back(record);
    ++records.count;
    ++recordsMade_;
}

std::size_t Journal::open(bool replay) {
    levels_.push_back(Level{nextEpoch(), replay, {}, {}, {}});
    return levels_.size() - 1;
}

void Journal::restoreLevel(Level& level) {
    forEachRecordBackwards(level.records,
                           [](const Record& rec) { rec.cell->restore(*rec.before, RestorePhase::Complete); });
}

bool Journal::holdsItsCells(std::size_t level) const {
    // A command scope records a cell only where the level below it has recorded the cell too, in
    // the same write or before (the pending changes, a replay, or a scope that in turn has one of
    // them below it), and that level closes after the scope; so a scope keeps no owner alive, and
    // closing it reads none of its cells.
    return level == 0 || levels_[level].replay;
}

void Journal::releaseRecords(Records& records, bool held) {
    // Letting a cell go may free its owner, and with it whatever that owner still held, so the
    // level holds none of these records by then.
    Records taken;
    std::swap(taken, records);
    if (held) {
        forEachRecord(taken, [](const Record& rec) { rec.cell->letGo(); });
    }
    recycleBlocks(taken);
}

void Journal::recycleBlocks(Records& records) {
    for (auto& block : records.blocks) {
        block.clear();
        if (spareBlocks_.size() < SpareBlocksKept && block.capacity() == RecordsPerBlock) {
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
    if (closing.replay) {
        std::size_t place = 0;
        forEachRecord(closing.records,
                      [&](const Record& rec) { rec.cell->epoch_ = closing.previousEpochs[place++]; });
    } else if (undo) {
        // Still recorded in the enclosing level, with its state from before this scope.
        forEachRecord(closing.records,
                      [&](const Record& rec) { rec.cell->epoch_ = levels_[level - 1].epoch; });
    }
    releaseRecords(closing.records, holdsItsCells(level));
    levels_.pop_back();
}

bool Journal::hasPendingChanges() const {
    // A settled entry is a change unless its cell was written again, back to where it was.
    if (!settled_.empty() && writtenAgain_.empty()) {
        return true;
    }
    if (!settled_.empty()) {
        const std::unordered_set<const JournalCell*> again(writtenAgain_.begin(), writtenAgain_.end());
        for (const JournalStep::Part& part : settled_) {
            for (const JournalStep::Entry& entry : part.entries) {
                if (!again.contains(entry.cell) || !entry.cell->holds(*entry.before)) {
                    return true;
                }
            }
        }
    }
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
    std::size_t cells = levels_.front().records.count;
    for (const JournalStep::Part& part : settled_) {
        cells += part.entries.size();
    }
    return cells;
}

void Journal::settle() {
    Level& pending = levels_.front();
    if (levels_.size() != 1 || pending.records.count == 0) {
        return;
    }
    Records taken;
    std::swap(taken, pending.records);
    JournalStep::Part part;
    part.entries.reserve(taken.count);
    part.afters.reserve(taken.count);
    part.owners.reserve(taken.count);
    forEachRecord(taken, [&](const Record& rec) {
        if (rec.cell->holds(*rec.before)) {
            // As if never written: a later write records it anew, from the state it has. The
            // release may free the owner, and with it the cell, so it comes last.
            rec.cell->epoch_ = 0;
            rec.cell->letGo();
        } else {
            part.entries.push_back(JournalStep::Entry{rec.cell, rec.before});
            part.afters.push_back(rec.cell->capture(pending.images));
            part.owners.push_back(rec.cell->handHoldToStep());
        }
    });
    if (!part.entries.empty()) {
        settled_.push_back(std::move(part));
    }
    recycleBlocks(taken);
    // The cells settled keep the epoch they have, which the pending level leaves behind.
    pending.epoch = nextEpoch();
}

void Journal::resettle(std::vector<JournalStep::Part>& parts, ImageArena& images) {
    const std::unordered_set<const JournalCell*> again(writtenAgain_.begin(), writtenAgain_.end());
    writtenAgain_.clear();
    for (JournalStep::Part& part : parts) {
        std::size_t kept = 0;
        for (std::size_t place = 0; place < part.entries.size(); ++place) {
            JournalCell* cell = part.entries[place].cell;
            if (again.contains(cell)) {
                if (cell->holds(*part.entries[place].before)) {
                    // Its entry's hold on the owner goes, as the record's would have; the owner's
                    // other entries keep it alive while they are read.
                    if (part.owners[place] != nullptr) {
                        part.owners[place]->releaseForJournal();
                    }
                    continue;
                }
                part.afters[place] = cell->capture(images);
            }
            part.entries[kept] = part.entries[place];
            part.afters[kept] = part.afters[place];
            part.owners[kept] = part.owners[place];
            ++kept;
        }
        part.entries.resize(kept);
        part.afters.resize(kept);
        part.owners.resize(kept);
    }
}

std::unique_ptr<JournalStep> Journal::takeStep() {
    if (levels_.size() != 1) {
        throw std::logic_error("an undo step closes only when no command scope or replay is open");
    }
    // One pass over the records, each cell visited once while it is in the cache: a changed cell
    // hands its record's image of the state before, and the owner its record kept alive, to the
    // step; an unchanged one is let go. The records leave the level first, since letting a cell go
    // may free its owner, and with it whatever that owner still held.
    Records taken;
    std::swap(taken, levels_.front().records);
    // The images of the states before lie in the pending level's arena; the step takes it over and
    // adds the images of the states after.
    ImageArena images = std::move(levels_.front().images);
    // What was settled comes first, in the order it was recorded, as it would have.
    std::vector<JournalStep::Part> parts = std::exchange(settled_, {});
    if (!writtenAgain_.empty()) {
        resettle(parts, images);
    }
    std::vector<JournalStep::Entry> entries;
    std::vector<const JournalImage*> afters;
    std::vector<JournalOwner*> owners;
    entries.reserve(taken.count);
    afters.reserve(taken.count);
    owners.reserve(taken.count);
    forEachRecord(taken, [&](const Record& rec) {
        if (rec.cell->holds(*rec.before)) {
            rec.cell->letGo();
        } else {
            entries.push_back(JournalStep::Entry{rec.cell, rec.before});
            afters.push_back(rec.cell->capture(images));
            owners.push_back(rec.cell->handHoldToStep());
        }
    });
    parts.push_back(JournalStep::Part{std::move(entries), std::move(afters), std::move(owners)});
    std::unique_ptr<JournalStep> step;
    if (std::any_of(parts.begin(), parts.end(),
                    [](const JournalStep::Part& part) { return !part.entries.empty(); })) {
        step = std::make_unique<JournalStep>(std::move(parts), std::move(images));
    }
    recycleBlocks(taken);
    levels_.front().epoch = nextEpoch();
    stepEpoch_ = levels_.front().epoch;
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
            JournalStep::complete(*unfinished);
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
