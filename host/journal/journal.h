#pragma once
// The host's undo journal. Every model object keeps its own state in journaled cells; the journal
// remembers, for each cell, its state before the first write of an undo step and, when the step
// closes, its state after. Undo and redo put those states back. The journal is always on and its
// cost follows the change: a cell that is not written costs nothing.
//
// How the host uses it (a query that creates defaults writes inside a `Journal::Unrecorded`):
//   - A command runs inside a `Journal::Scope`. Scopes nest; an inner scope that succeeds joins the
//     enclosing one, and `rollback()` (or leaving the scope without `commit()`, as when the tool
//     throws) puts every cell written since the scope began back where it was.
//   - Writes outside any scope, and those of committed scopes, wait in the pending changes of the
//     current user action. `takeStep()` closes them into a `JournalStep` (null when nothing
//     changed), which the undo stack keeps with the command the tool handed back.
//   - While a step is undone or redone, writes go to a `Journal::Replay` instead of the pending
//     changes, so that what a command's own undo or execute writes never becomes a step of its own;
//     `JournalStep::restore` then puts every such cell back as well, and the journal has the last word.
//
// How a new kind of object joins: keep the object's state in a plain struct of fields (see
// statefields.h), hold it in a `Journaled<State>` member, read it through `state()` and write it
// only through `edit()`. The cell compares and fingerprints the state field by field; a state needs
// no `operator==` of its own, and one it has is `sameState`. A state may define `void bringBack(const State&
// target)` to say which parts of the target are brought back before a command's own undo runs (see
// `RestorePhase`); without it the whole target is taken. A cell whose owner is reference counted names the
// owner, so that the journal keeps the object alive while a step still refers to it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/journal/fingerprint.h"
#include "host/journal/statefields.h"

namespace host {

class Journal;
class JournalCell;
class JournalStep;

// What the journal calls to keep the owner of a cell alive while one of its steps refers to it.
// The owner also knows its cells, in the order they were made, so that whatever walks the owner's
// state (its fingerprint) sees every cell without a list kept by hand. The list lies in the cells,
// which are members of their owner: the owner names the first, and each cell the next.
class JournalOwner {
  public:
    JournalOwner() = default;
    JournalOwner(const JournalOwner&) = delete;
    JournalOwner& operator=(const JournalOwner&) = delete;
    virtual ~JournalOwner() = default;
    virtual void retainForJournal() = 0;
    virtual void releaseForJournal() = 0;

    // Calls `visit(JournalCell&)` for each of the owner's cells, in the order they were made.
    template <class Visit>
    void forEachJournalCell(Visit&& visit) const;
    std::vector<JournalCell*> journalCells() const;

  private:
    friend class JournalCell;
    JournalCell* firstCell_ = nullptr;
};

// A state kept by the journal; each kind of cell has its own. It lies in an `ImageArena`.
struct JournalImage {};

// The two passes of an undo or redo. `BringBack` returns the objects and values of the target
// state but takes nothing away and leaves parent/child links alone, since the command's own undo
// or execute, which runs between the passes, may count children. `Complete` puts the whole target
// state in place. A step without a command has nothing to run between them, and is put back by
// one pass of `Complete`.
enum class RestorePhase : std::uint8_t { BringBack, Complete };

// Where the images of one level of the journal, and then of the step it closes into, lie: side by
// side in blocks, in the order they were taken, which is the order undo and redo read them. The
// images go with their blocks; only those of states that need a destructor are visited for it, so
// that a step of plain states is let go without reading one of its images.
class ImageArena {
  public:
    ImageArena() = default;
    ImageArena(ImageArena&& other) noexcept;
    ImageArena& operator=(ImageArena&& other) noexcept;
    ImageArena(const ImageArena&) = delete;
    ImageArena& operator=(const ImageArena&) = delete;
    ~ImageArena();

    // An image holding a copy of `state`.
    template <class Image, class State>
    const Image* make(const State& state) {
        static_assert(alignof(Image) <= alignof(std::max_align_t),
                      "an image of a state aligned beyond any object");
        // Most states that can hold a block of the heap (a long name, a spilled list) hold none, and
        // their images go with the arena's blocks unvisited, as those of plain states do.
        const bool destroyed =
            !std::is_trivially_destructible_v<Image> && !statefields::keepsNothingApart(state);
        if (destroyed) {
            roomToDestroyOneMore();
        }
        auto* image = new (take(sizeof(Image), alignof(Image))) Image(state);
        if (destroyed) {
            destroys_.push_back(Destroy{image, [](void* made) { static_cast<Image*>(made)->~Image(); }});
        }
        return image;
    }

  private:
    void* take(std::size_t size, std::size_t alignment);
    // Makes sure that noting one more image to destroy cannot fail once it is made.
    void roomToDestroyOneMore();
    void letGo() noexcept;

    struct Destroy {
        void* image;
        void (*destroy)(void*);
    };
    std::vector<void*> blocks_;
    std::byte* next_ = nullptr;
    std::size_t left_ = 0;
    std::size_t nextBlockBytes_ = 0;
    std::vector<Destroy> destroys_;
};

// One unit of journaled state. Subclasses hold the state; the journal only captures and restores it.
class JournalCell {
  public:
    JournalCell(const JournalCell&) = delete;
    JournalCell& operator=(const JournalCell&) = delete;
    virtual ~JournalCell() = default;

    JournalOwner* owner() const { return owner_; }

    // Feeds every field of the state, in order.
    virtual void feedFields(Fingerprint& print) const = 0;
    // The fields of the state, and a journaled write that gives the one at `index` another value:
    // what proves that each field reaches the fingerprint.
    virtual std::size_t fieldCount() const = 0;
    virtual void writeDifferentField(std::size_t index) = 0;

  protected:
    explicit JournalCell(JournalOwner* owner) : owner_(owner) {
        if (owner_ != nullptr) {
            joinOwnersCells();
        }
    }

    // Called before every write: records the current state when this is the cell's first write in
    // the open step (or scope). Costs one comparison otherwise.
    void noteWrite();

  private:
    friend class Journal;
    friend class JournalStep;
    friend class JournalOwner;

    // Puts the cell last in its owner's list of cells.
    void joinOwnersCells();
    // The owner's next cell, or null after the last.
    JournalCell* nextOfOwner() const;

    // An image of the current state, made in `images` (or one shared by every cell of its kind).
    virtual const JournalImage* capture(ImageArena& images) const = 0;
    // Puts the image's state in place, in the given pass; answers whether the cell now holds it.
    virtual bool restore(const JournalImage& image, RestorePhase phase) = 0;
    virtual bool holds(const JournalImage& image) const = 0;

    // Holds of the records that name the cell in the pending changes and in open replays (a command
    // scope's records need none); the first keeps the owner alive until the last is let go.
    void hold();
    void letGo();
    // Lets go of one record's hold on behalf of a step, which keeps the owner alive in its stead:
    // answers the owner the step now holds (null: the cell has none). A step let go then releases
    // the owner and never reads the cell.
    JournalOwner* handHoldToStep();

    // Every cell carries these few words and no more: a first write copies the state from the
    // cell it is writing, where a link to an image taken in an earlier step would be read from
    // wherever that step left it.
    JournalOwner* owner_;
    std::uint64_t epoch_ = 0;
    std::uint32_t holders_ = 0;
    // Bytes from this cell to the owner's next one, which lies in the same object; 0 after the last.
    std::int32_t toNextOfOwner_ = 0;
};

template <class Visit>
void JournalOwner::forEachJournalCell(Visit&& visit) const {
    for (JournalCell* cell = firstCell_; cell != nullptr; cell = cell->nextOfOwner()) {
        visit(*cell);
    }
}

// A cell holding one state struct.
template <class State>
class Journaled : public JournalCell {
  public:
    explicit Journaled(JournalOwner* owner = nullptr, State initial = State{})
        : JournalCell(owner), state_(std::move(initial)) {}

    const State& state() const { return state_; }
    // The state for writing; the journal keeps its state from before the first write of the step.
    State& edit() {
        noteWrite();
        return state_;
    }

    void feedFields(Fingerprint& print) const override { feedState(print, state_); }
    std::size_t fieldCount() const override { return statefields::fieldCount<State>(); }
    void writeDifferentField(std::size_t index) override { statefields::alterField(edit(), index); }

  protected:
    // Runs after a restore replaced the state with a different one; `before` is the state it replaced.
    virtual void restored(const State& before) { (void)before; }

  private:
    struct Image final : JournalImage {
        explicit Image(const State& s) : state(s) {}
        State state;
    };

    const JournalImage* capture(ImageArena& images) const override {
        if constexpr (std::is_default_constructible_v<State>) {
            // A cell still in its blank state, as the cells of an object made in the step are at
            // their first write, shares the one image of that state: a step that makes many objects
            // keeps no copy of each blank, and its undo reads the one that stays in the cache.
            if (const Image& blank = blankImage(); sameState(state_, blank.state)) {
                return &blank;
            }
        }
        return images.make<Image>(state_);
    }

    // Never destroyed: a step that a static holds may read it after the image's static would go.
    static const Image& blankImage() {
        static const Image* const Blank = new Image(State{});
        return *Blank;
    }

    bool restore(const JournalImage& image, RestorePhase phase) override {
        const auto& target = static_cast<const Image&>(image).state;
        // A cell already in the target state stays as it is, in either pass: most cells are by the
        // time the second pass reaches them, and a copy of their state would be all it did.
        if (sameState(state_, target)) {
            return true;
        }
        State before = state_;
        if constexpr (requires(State & s, const State& t) { s.bringBack(t); }) {
            if (phase == RestorePhase::BringBack) {
                state_.bringBack(target);
                const bool reached = sameState(state_, target);
                // What the pass may not bring back yet can leave the cell as it was, and then
                // nothing was replaced.
                if (reached || !sameState(state_, before)) {
                    restored(before);
                }
                return reached;
            }
        }
        state_ = target;
        restored(before);
        return true;
    }

    bool holds(const JournalImage& image) const override {
        return sameState(static_cast<const Image&>(image).state, state_);
    }

    State state_;
};

// A closed undo step: for each cell written in it, its state before and after, in the order of
// first writes. The states after lie in a list of their own, in the entries' order, so that an
// undo reads two words per entry and a redo the third beside them. The entries come in parts, one
// for each time the pending changes were settled and one for what was left, each made at its own
// size, so that a step of many settlings never copies the entries it already holds.
class JournalStep {
  public:
    struct Entry {
        JournalCell* cell;
        const JournalImage* before;
    };
    // Entries in order, with the state after and the owner the entry keeps alive (null for a cell
    // without an owner) of each in its place.
    struct Part {
        std::vector<Entry> entries;
        std::vector<const JournalImage*> afters;
        std::vector<JournalOwner*> owners;
    };

    // Takes over the images the entries name and, from the journal's records of the entries'
    // cells, the owners they kept alive.
    JournalStep(std::vector<Part> parts, ImageArena images);
    JournalStep(const JournalStep&) = delete;
    JournalStep& operator=(const JournalStep&) = delete;
    ~JournalStep();

    // Puts the state from before (undo) or after (redo) in place, in the given pass.
    void restore(bool toBefore, RestorePhase phase) const;
    // A cell that a bring-back pass left short of its target state, with that state: the complete
    // pass reads these alone, and none of the entries the bring-back pass read before.
    struct Short {
        JournalCell* cell;
        const JournalImage* target;
    };
    using Unfinished = std::vector<Short>;
    // The bring-back pass, answering what it left unfinished: all that the complete pass has to
    // visit, as long as nothing else writes a cell of the step in between.
    Unfinished bringBack(bool toBefore) const;
    // The complete pass over what a bring-back pass of a step left unfinished, while the step is kept.
    static void complete(const Unfinished& unfinished);
    // Puts every cell wholly in its state from before (undo) or after (redo) in one pass, for a step
    // that no command's own undo or execute has to meet half brought back: each entry's owner is
    // handed to `meet` just before its cell is put back, so that a walk over the step's objects can
    // read what it needs of each while the pass has its lines at hand.
    template <class Meet>
    void restoreWhole(bool toBefore, Meet&& meet) const {
        for (const Part& part : parts_) {
            for (std::size_t place = 0; place < part.entries.size(); ++place) {
                meet(part.owners[place]);
                const JournalImage& state = toBefore ? *part.entries[place].before : *part.afters[place];
                (void)part.entries[place].cell->restore(state, RestorePhase::Complete);
            }
        }
    }

    // Calls `visit(JournalOwner*)` with the owner of each entry's cell, in the entries' order:
    // read here, a walk over the step's objects reads none of its cells.
    template <class Visit>
    void forEachOwner(Visit&& visit) const {
        for (const Part& part : parts_) {
            for (JournalOwner* owner : part.owners) {
                visit(owner);
            }
        }
    }
    std::size_t size() const { return size_; }

  private:
    std::vector<Part> parts_;
    std::size_t size_ = 0;
    ImageArena images_;
};

class Journal {
  public:
    Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;
    // Forgets everything still pending; the live journal becomes none.
    ~Journal();

    // The journal of the live host, or null (then writes are not recorded).
    static Journal* live();

    // A command scope. Opened on construction; `commit()` joins its changes to the enclosing scope
    // or the pending changes; `rollback()`, or destruction without `commit()`, undoes them.
    class Scope {
      public:
        explicit Scope(Journal& journal);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();
        void commit();
        void rollback();
        // True when this scope is the outermost one, whose success closes the undo step.
        bool outermost() const { return level_ == 1; }

      private:
        Journal* journal_;
        std::size_t level_;
        bool open_ = true;
    };

    // Redirects writes while a step is undone or redone. `finish(step, toBefore)` puts back every
    // cell written during the replay, then the step's own target state (a null step: none); given
    // what the step's bring-back pass left unfinished, it visits only those entries when nothing
    // was written during the replay (at any level), since every other cell of the step holds its
    // target already.
    // `keep()` ends the replay and keeps what was written, unrecorded: for logic that runs after
    // the target state is in place. Leaving the replay otherwise puts back what was written.
    class Replay {
      public:
        explicit Replay(Journal& journal);
        Replay(const Replay&) = delete;
        Replay& operator=(const Replay&) = delete;
        ~Replay();
        void finish(const JournalStep* step, bool toBefore,
                    const JournalStep::Unfinished* unfinished = nullptr);
        void keep();

      private:
        Journal* journal_;
        std::size_t level_;
        // The records the journal had made when the replay began: any write since, in the replay
        // or in a level opened within it, made one more.
        std::uint64_t recordsBefore_;
        bool open_ = true;
    };

    // Writes that are no user's change: defaults that a mere query creates. What is written while
    // it is open stays, and becomes part of no step.
    class Unrecorded {
      public:
        explicit Unrecorded(Journal& journal) : replay_(journal) {}
        Unrecorded(const Unrecorded&) = delete;
        Unrecorded& operator=(const Unrecorded&) = delete;
        ~Unrecorded() { replay_.keep(); }

      private:
        Replay replay_;
    };

    // Number of open command scopes.
    std::size_t depth() const { return scopeCount_; }
    bool replaying() const { return replayCount_ > 0; }
    // True when the pending changes hold a cell whose state differs from its state before.
    bool hasPendingChanges() const;
    // Closes the pending changes into a step; null when no cell changed. Must not be called with
    // open scopes or during a replay.
    std::unique_ptr<JournalStep> takeStep();
    // Does now, for the pending changes recorded so far, what closing them into a step does: each
    // changed cell's state after is taken and an unchanged one is let go, while the cells are
    // likely still in the cache that writing them brought them into. The step then reads only the
    // cells written again since, and holds the same changes with the same states before and after
    // (a cell unchanged when settled and changed later comes among the entries where it was
    // written again). Nothing while a command scope or a replay is open.
    void settle();
    // Cells recorded in the pending changes and not settled since.
    std::size_t unsettledCells() const { return levels_.front().records.count; }
    // Cells recorded in the pending changes (changed or not), for tests and figures.
    std::size_t pendingCells() const;

  private:
    friend class JournalCell;

    // The image of a record lies in the arena of the lowest level that recorded the cell along with
    // it, which closes last.
    struct Record {
        JournalCell* cell;
        const JournalImage* before;
    };
    // The records of one level, in blocks that stay where they are once made: a level that records
    // many cells grows a block at a time, where one array would copy all it held into another twice
    // its size each time it filled.
    struct Records {
        std::vector<std::vector<Record>> blocks;
        std::size_t count = 0;
    };
    struct Level {
        std::uint64_t epoch;
        bool replay;
        Records records;
        ImageArena images;
        // A replay's only: the epoch each recorded cell had before, in the order of the records,
        // given back when the replay closes, as if it had never written the cell.
        std::vector<std::uint64_t> previousEpochs;
    };

    void record(JournalCell& cell);
    void append(Records& records, Record record);
    std::size_t open(bool replay);
    void close(std::size_t level, bool undo);
    void restoreLevel(Level& level);
    // Whether the records of a level hold their cells' owners.
    bool holdsItsCells(std::size_t level) const;
    // Empties a level's records, letting go of their holds where they took them.
    void releaseRecords(Records& records, bool held);
    // Keeps the emptied blocks of records that were let go, for the levels that open next.
    void recycleBlocks(Records& records);

    // Of each settled cell written again since, puts its state after anew, or drops its entry
    // when it is back where it was.
    void resettle(std::vector<JournalStep::Part>& parts, ImageArena& images);

    // Level 0 holds the pending changes of the user action; scopes and replays stack above it.
    std::vector<Level> levels_;
    // The pending changes settled so far, as the step takes them: each changed cell with its
    // state before, its state after and the owner the entry keeps alive. A cell whose epoch lies
    // from `stepEpoch_` up to the pending level's epoch (which each settling moves on) has one
    // of these entries.
    std::vector<JournalStep::Part> settled_;
    std::uint64_t stepEpoch_ = 0;
    // The settled cells written again since they were settled (one may be listed more than once).
    std::vector<JournalCell*> writtenAgain_;
    // Emptied blocks of records, kept for the levels that open next.
    std::vector<std::vector<Record>> spareBlocks_;
    std::size_t scopeCount_ = 0;
    std::size_t replayCount_ = 0;
    // Records made at any level since the journal began.
    std::uint64_t recordsMade_ = 0;
};

}  // namespace host
