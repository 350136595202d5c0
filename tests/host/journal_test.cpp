#include "host/journal/journal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "tests/host/probeobject.h"

namespace host::testing {
namespace {

struct Held {
    explicit Held(int* destroyed = nullptr) : probe(Probe::make(destroyed)) {}
    ~Held() { probe->releaseObject(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    Probe* operator->() const { return probe; }
    Probe* probe;
};

// A level that the bring-back pass may raise and never lower, as an object's presence comes back
// before what takes objects away; the cell counts the restores that replaced its state.
struct LevelState {
    int level = 0;
    void bringBack(const LevelState& target) { level = std::max(level, target.level); }
};

class CountedLevel final : public Journaled<LevelState> {
  public:
    CountedLevel() = default;
    int level() const { return state().level; }
    void setLevel(int level) { edit().level = level; }
    int restores() const { return restores_; }

  private:
    void restored(const LevelState& before) override {
        EXPECT_NE(before.level, level());
        ++restores_;
    }
    int restores_ = 0;
};

TEST(Journal, TheBringBackPassLeavesWhatItCannotReachToTheCompletePassAlone) {
    Journal journal;
    CountedLevel rises;
    CountedLevel falls;
    falls.setLevel(5);
    journal.takeStep();
    rises.setLevel(5);
    falls.setLevel(0);
    const auto step = journal.takeStep();
    ASSERT_NE(step, nullptr);

    // Undo: the level that fell comes back at once; the one that rose waits, and until then its
    // state was never replaced, so nothing is told.
    for (const bool toBefore : {true, false}) {
        SCOPED_TRACE(toBefore ? "undo" : "redo");
        CountedLevel& reachedAtOnce = toBefore ? falls : rises;
        CountedLevel& waits = toBefore ? rises : falls;
        const int toldAtOnce = reachedAtOnce.restores();
        const int toldLater = waits.restores();
        Journal::Replay replay(journal);
        const auto unfinished = step->bringBack(toBefore);
        ASSERT_EQ(unfinished.size(), 1U);
        EXPECT_EQ(reachedAtOnce.level(), 5);
        EXPECT_EQ(reachedAtOnce.restores(), toldAtOnce + 1);
        EXPECT_EQ(waits.level(), 5);
        EXPECT_EQ(waits.restores(), toldLater);
        replay.finish(step.get(), toBefore, &unfinished);
        EXPECT_EQ(waits.level(), 0);
        EXPECT_EQ(waits.restores(), toldLater + 1);
        EXPECT_EQ(reachedAtOnce.restores(), toldAtOnce + 1);
    }
    EXPECT_EQ(rises.level(), 5);
    EXPECT_EQ(falls.level(), 0);
}

TEST(Journal, KeepsTheStateBeforeTheFirstWriteAndAfterTheStep) {
    Journal journal;
    Held a;
    a->setValue(1);
    journal.takeStep();  // the probe's set-up is a step of its own

    a->setValue(2);
    a->setValue(3);
    a->addItem(7);
    const auto step = journal.takeStep();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->size(), 1U);

    step->restore(true, RestorePhase::Complete);
    EXPECT_EQ(a->value(), 1);
    EXPECT_TRUE(a->items().empty());
    step->restore(false, RestorePhase::Complete);
    EXPECT_EQ(a->value(), 3);
    EXPECT_EQ(a->items(), std::vector<int>{7});
}

TEST(Journal, WritesThatChangeNothingMakeNoStep) {
    Journal journal;
    Held a;
    a->setValue(5);
    journal.takeStep();
    a->setValue(6);
    a->setValue(5);
    EXPECT_EQ(journal.pendingCells(), 1U);
    EXPECT_FALSE(journal.hasPendingChanges());
    EXPECT_EQ(journal.takeStep(), nullptr);
    EXPECT_EQ(journal.pendingCells(), 0U);
}

TEST(Journal, RollbackReturnsToWhereTheScopeBeganAndKeepsWhatCameBefore) {
    Journal journal;
    Held a;
    Held b;
    a->setValue(1);  // pending, before any command
    {
        Journal::Scope scope(journal);
        a->setValue(2);
        b->setValue(9);
        scope.rollback();
    }
    EXPECT_EQ(a->value(), 1);
    EXPECT_EQ(b->value(), 0);
    const auto step = journal.takeStep();
    ASSERT_NE(step, nullptr);
    step->restore(true, RestorePhase::Complete);
    EXPECT_EQ(a->value(), 0);
}

TEST(Journal, NestedScopesJoinOrRollBackOnTheirOwn) {
    Journal journal;
    Held a;
    Held b;
    {
        Journal::Scope outer(journal);
        EXPECT_TRUE(outer.outermost());
        a->setValue(1);
        {
            Journal::Scope inner(journal);
            EXPECT_FALSE(inner.outermost());
            a->setValue(2);
            b->setValue(2);
            inner.rollback();
        }
        EXPECT_EQ(a->value(), 1);
        EXPECT_EQ(b->value(), 0);
        {
            Journal::Scope inner(journal);
            b->setValue(3);
            inner.commit();
        }
        outer.commit();
    }
    EXPECT_EQ(journal.depth(), 0U);
    const auto step = journal.takeStep();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->size(), 2U);
    step->restore(true, RestorePhase::Complete);
    EXPECT_EQ(a->value(), 0);
    EXPECT_EQ(b->value(), 0);
    step->restore(false, RestorePhase::Complete);
    EXPECT_EQ(a->value(), 1);
    EXPECT_EQ(b->value(), 3);
}

TEST(Journal, AStepOfManyCellsPutsEachBackToItsOwnState) {
    // More cells than one block of records holds, half of them still blank before the step (as the
    // cells of objects made in it are), the other half holding values of their own.
    constexpr int Cells = 10000;
    Journal journal;
    std::vector<std::unique_ptr<Held>> many;
    many.reserve(Cells);
    for (int i = 0; i < Cells; ++i) {
        many.push_back(std::make_unique<Held>());
        if (i % 2 == 1) {
            (*many.back())->setValue(-i);
        }
    }
    journal.takeStep();
    const auto valueBefore = [](int i) { return i % 2 == 1 ? -i : 0; };
    {
        Journal::Scope outer(journal);
        for (int i = 0; i < Cells; ++i) {
            (*many[i])->setValue(i + 1);
        }
        {
            Journal::Scope inner(journal);
            for (int i = Cells - 1; i >= 0; --i) {
                (*many[i])->addItem(i);
            }
            inner.rollback();
        }
        outer.commit();
    }
    const auto step = journal.takeStep();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->size(), static_cast<std::size_t>(Cells));
    for (int i = 0; i < Cells; ++i) {
        ASSERT_EQ((*many[i])->value(), i + 1) << i;
        ASSERT_TRUE((*many[i])->items().empty()) << i;
    }
    step->restore(true, RestorePhase::Complete);
    for (int i = 0; i < Cells; ++i) {
        ASSERT_EQ((*many[i])->value(), valueBefore(i)) << i;
    }
    step->restore(false, RestorePhase::Complete);
    for (int i = 0; i < Cells; ++i) {
        ASSERT_EQ((*many[i])->value(), i + 1) << i;
    }
}

TEST(Journal, AScopeLeftByAnExceptionRollsBack) {
    Journal journal;
    Held a;
    EXPECT_THROW(
        {
            Journal::Scope scope(journal);
            a->setValue(4);
            throw std::runtime_error("tool failed");
        },
        std::runtime_error);
    EXPECT_EQ(a->value(), 0);
    EXPECT_EQ(journal.takeStep(), nullptr);
}

TEST(Journal, WritesDuringAReplayAreUndoneAndNeverPending) {
    Journal journal;
    Held a;
    Held bystander;
    a->setValue(1);
    const auto step = journal.takeStep();
    {
        Journal::Replay replay(journal);
        step->restore(true, RestorePhase::BringBack);
        a->setValue(42);         // the command's own undo writes a cell of the step
        bystander->setValue(8);  // and one outside it
        replay.finish(step.get(), true);
    }
    EXPECT_EQ(a->value(), 0);
    EXPECT_EQ(bystander->value(), 0);
    EXPECT_EQ(journal.pendingCells(), 0U);
    // A later write is recorded afresh.
    bystander->setValue(2);
    EXPECT_TRUE(journal.hasPendingChanges());
}

TEST(Journal, AKeptReplayLeavesItsWritesUnrecorded) {
    Journal journal;
    Held a;
    {
        Journal::Replay replay(journal);
        a->setValue(5);
        replay.keep();
    }
    EXPECT_EQ(a->value(), 5);
    EXPECT_EQ(journal.pendingCells(), 0U);
    a->setValue(6);
    const auto step = journal.takeStep();
    ASSERT_NE(step, nullptr);
    step->restore(true, RestorePhase::Complete);
    EXPECT_EQ(a->value(), 5);
}

TEST(Journal, DefaultsAQueryCreatesAreKeptAndMakeNoStep) {
    Journal journal;
    Held a;
    Held defaults;
    a->setValue(1);
    {
        Journal::Unrecorded query(journal);
        defaults->setValue(7);
    }
    EXPECT_EQ(defaults->value(), 7);
    const auto step = journal.takeStep();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->size(), 1U);
    step->restore(true, RestorePhase::Complete);
    EXPECT_EQ(defaults->value(), 7);
}

// A probe written once, in the step the journal takes next.
Probe* probeWrittenOnce(int* destroyed) {
    auto* probe = Probe::make(destroyed);
    probe->setValue(1);
    return probe;
}

TEST(Journal, AStepKeepsItsObjectsAliveUntilItGoes) {
    int destroyed = 0;
    Journal journal;
    auto* probe = probeWrittenOnce(&destroyed);
    auto step = journal.takeStep();
    probe->releaseObject();
    EXPECT_EQ(destroyed, 0);
    step.reset();
    EXPECT_EQ(destroyed, 1);
}

// What happens to a cell after the pending changes were settled, and the value it ends with; the
// step a journal closes after settling is the one it closes without.
struct AfterSettling {
    const char* what;
    int before;    // the value before the step
    int atSettle;  // the value written before the settling
    void (*then)(Journal& journal, Probe& probe);
    int after;  // the value the step ends with
    bool inStep;
};

TEST(Journal, SettledChangesCloseIntoTheStepTheyWouldHaveClosedIntoAnyway) {
    const AfterSettling cases[] = {
        {"left as settled", 1, 2, [](Journal&, Probe&) {}, 2, true},
        {"changed again", 1, 2, [](Journal&, Probe& p) { p.setValue(3); }, 3, true},
        {"written back to where it was", 1, 2, [](Journal&, Probe& p) { p.setValue(1); }, 1, false},
        {"unchanged when settled, changed after", 1, 1, [](Journal&, Probe& p) { p.setValue(4); }, 4, true},
        {"changed in a committed scope", 1, 2,
         [](Journal& j, Probe& p) {
             Journal::Scope scope(j);
             p.setValue(5);
             scope.commit();
         },
         5, true},
        {"changed in a scope that rolls back", 1, 2,
         [](Journal& j, Probe& p) {
             Journal::Scope scope(j);
             p.setValue(6);
         },
         2, true},
        {"changed unrecorded", 1, 2,
         [](Journal& j, Probe& p) {
             Journal::Unrecorded query(j);
             p.setValue(7);
         },
         7, true},
    };
    for (const AfterSettling& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool settling : {false, true}) {
            SCOPED_TRACE(settling ? "settled" : "not settled");
            Journal journal;
            Held probe;
            Held bystander;
            probe->setValue(c.before);
            journal.takeStep();
            probe->setValue(c.atSettle);
            bystander->setValue(10);
            if (settling) {
                journal.settle();
                EXPECT_EQ(journal.unsettledCells(), 0U);
            }
            c.then(journal, *probe.probe);
            bystander->setValue(11);
            EXPECT_TRUE(journal.hasPendingChanges());
            const auto step = journal.takeStep();
            ASSERT_NE(step, nullptr);
            EXPECT_EQ(step->size(), c.inStep ? 2U : 1U);
            EXPECT_EQ(journal.pendingCells(), 0U);
            EXPECT_EQ(probe->value(), c.after);
            step->restore(true, RestorePhase::Complete);
            EXPECT_EQ(probe->value(), c.inStep ? c.before : c.after);
            EXPECT_EQ(bystander->value(), 0);
            step->restore(false, RestorePhase::Complete);
            EXPECT_EQ(probe->value(), c.after);
            EXPECT_EQ(bystander->value(), 11);
        }
    }
}

TEST(Journal, SettledCellsWrittenBackLeaveNoPendingChange) {
    Journal journal;
    Held probe;
    probe->setValue(1);
    journal.takeStep();
    probe->setValue(2);
    journal.settle();
    EXPECT_EQ(journal.pendingCells(), 1U);
    EXPECT_TRUE(journal.hasPendingChanges());
    probe->setValue(1);
    EXPECT_FALSE(journal.hasPendingChanges());
    EXPECT_EQ(journal.takeStep(), nullptr);
}

TEST(Journal, SettlingWaitsForOpenScopesAndKeepsTheObjectsItsEntriesName) {
    int destroyed = 0;
    {
        Journal journal;
        auto* kept = probeWrittenOnce(&destroyed);
        {
            Journal::Scope scope(journal);
            journal.settle();
            EXPECT_EQ(journal.unsettledCells(), 1U);
            scope.commit();
        }
        journal.settle();
        EXPECT_EQ(journal.unsettledCells(), 0U);
        kept->releaseObject();
        EXPECT_EQ(destroyed, 0);
        // An object written back to where it was goes as soon as it is settled and nothing holds it.
        auto* unchanged = Probe::make(&destroyed);
        unchanged->setValue(1);
        unchanged->setValue(0);
        unchanged->releaseObject();
        EXPECT_EQ(destroyed, 0);
        journal.settle();
        EXPECT_EQ(destroyed, 1);
    }
    // The journal lets go of the settled entries' objects with the rest.
    EXPECT_EQ(destroyed, 2);
}

TEST(Journal, AnObjectLivesUntilTheLastStepOrRecordThatNamesItGoes) {
    int destroyed = 0;
    Journal journal;
    auto* probe = probeWrittenOnce(&destroyed);
    auto first = journal.takeStep();
    probe->setValue(2);
    auto second = journal.takeStep();
    EXPECT_EQ(probe->references(), 3);
    probe->releaseObject();

    first.reset();
    EXPECT_EQ(destroyed, 0);
    {
        // A pending record and a scope's record of the same cell keep it too.
        Journal::Scope scope(journal);
        probe->setValue(3);
        second.reset();
        EXPECT_EQ(destroyed, 0);
        scope.commit();
    }
    auto third = journal.takeStep();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(probe->references(), 1);
    third->restore(true, RestorePhase::Complete);
    EXPECT_EQ(probe->value(), 2);
    third.reset();
    EXPECT_EQ(destroyed, 1);
}

TEST(Journal, WhatOnlyCommandScopesRecordLivesAsLongAsTheLevelBelowThemThatRecordedItToo) {
    // Let go by its maker while scopes that wrote it are open: the pending changes, or a replay
    // beneath the scopes, keep it until the scopes close and the level below them goes.
    for (const bool inReplay : {false, true}) {
        SCOPED_TRACE(inReplay ? "scopes in a replay" : "scopes over the pending changes");
        int destroyed = 0;
        Journal journal;
        auto* probe = probeWrittenOnce(&destroyed);
        journal.takeStep().reset();
        {
            std::unique_ptr<Journal::Unrecorded> replay;
            if (inReplay) {
                replay = std::make_unique<Journal::Unrecorded>(journal);
            }
            probe->setValue(2);
            {
                Journal::Scope outer(journal);
                probe->setValue(3);  // recorded by the outer scope alone
                {
                    Journal::Scope inner(journal);
                    probe->setValue(4);
                    probe->releaseObject();
                    inner.rollback();
                }
                EXPECT_EQ(destroyed, 0);
                EXPECT_EQ(probe->value(), 3);
                outer.rollback();
            }
            EXPECT_EQ(destroyed, 0);
            EXPECT_EQ(probe->value(), 2);
            EXPECT_EQ(probe->references(), 1);
        }
        // Kept by the replay, the object goes with it; kept by the pending changes, with them.
        EXPECT_EQ(destroyed, inReplay ? 1 : 0);
        journal.takeStep().reset();
        EXPECT_EQ(destroyed, 1);
    }
}

TEST(Journal, CostFollowsTheChangeNotTheModel) {
    Journal journal;
    constexpr int Objects = 10000;
    std::vector<std::unique_ptr<Held>> many;
    many.reserve(Objects);
    for (int i = 0; i < Objects; ++i) {
        many.push_back(std::make_unique<Held>());
    }
    journal.takeStep();
    many[1234]->probe->setValue(1);
    many[1234]->probe->setValue(2);
    EXPECT_EQ(journal.pendingCells(), 1U);
}

TEST(Journal, AStepsStateBeforeIsTheStateAtItsFirstWriteHoweverTheCellGotThere) {
    // Each case leaves the cell in a state after a closed step, then a new step writes it: undoing
    // the new step must give back that state, not the one the earlier step closed on.
    struct Case {
        const char* what;
        void (*reach)(Journal&, Probe&, JournalStep&);
        int expected;
    };
    const std::vector<Case> cases{
        {"nothing in between", [](Journal&, Probe&, JournalStep&) {}, 1},
        {"an undo of the step",
         [](Journal&, Probe&, JournalStep& step) { step.restore(true, RestorePhase::Complete); }, 0},
        {"an unrecorded write",
         [](Journal& journal, Probe& probe, JournalStep&) {
             const Journal::Unrecorded quiet(journal);
             probe.setValue(4);
         },
         4},
        {"an undo and a redo",
         [](Journal&, Probe&, JournalStep& step) {
             step.restore(true, RestorePhase::Complete);
             step.restore(false, RestorePhase::Complete);
         },
         1},
    };
    for (const Case& each : cases) {
        Journal journal;
        Held a;
        journal.takeStep();
        a->setValue(1);
        const auto first = journal.takeStep();
        ASSERT_NE(first, nullptr);
        each.reach(journal, *a.probe, *first);
        a->setValue(9);
        const auto second = journal.takeStep();
        ASSERT_NE(second, nullptr) << each.what;
        second->restore(true, RestorePhase::Complete);
        EXPECT_EQ(a->value(), each.expected) << each.what;
        second->restore(false, RestorePhase::Complete);
        EXPECT_EQ(a->value(), 9) << each.what;
    }
}

// A state that holds content by pointer, so that its images hold it too.
struct Content {
    int value = 0;
    std::uint64_t contentHash() const { return static_cast<std::uint64_t>(value); }
};
struct SharedState {
    std::shared_ptr<const Content> content;
};

TEST(Journal, ImagesLetGoOfWhatTheyHoldWithTheScopeOrStepThatTookThem) {
    const auto first = std::make_shared<const Content>(Content{1});
    const auto second = std::make_shared<const Content>(Content{2});
    const auto third = std::make_shared<const Content>(Content{3});
    Journal journal;
    Journaled<SharedState> cell(nullptr, SharedState{first});
    journal.takeStep();

    cell.edit().content = second;  // pending: the image of the state before holds the first
    EXPECT_EQ(first.use_count(), 2);
    {
        // Recorded already below, so the scope takes an image of its own, and lets it go when it
        // joins the pending changes.
        Journal::Scope scope(journal);
        cell.edit().content = third;
        EXPECT_EQ(second.use_count(), 2);
        scope.commit();
    }
    EXPECT_EQ(second.use_count(), 1);
    auto step = journal.takeStep();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(first.use_count(), 2);  // the state before
    EXPECT_EQ(third.use_count(), 3);  // the cell and the state after

    step->restore(true, RestorePhase::Complete);
    EXPECT_EQ(cell.state().content, first);
    step.reset();
    EXPECT_EQ(first.use_count(), 2);  // the cell alone besides this test
    EXPECT_EQ(third.use_count(), 1);
}

TEST(Journal, WithoutALiveJournalWritesAreNotRecorded) {
    Held a;
    a->setValue(3);
    EXPECT_EQ(Journal::live(), nullptr);
    Journal journal;
    EXPECT_EQ(journal.pendingCells(), 0U);
}

}  // namespace
}  // namespace host::testing
