/*
 * Checks that a stage change runs the right actions in the right order. A table row pairs a set of
 * old stages with a set of new ones and an action; fire() runs the actions of the rows that match
 * both, highest order first and table order among equals. ProbeTool exercises this as a tool
 * would, through moveTo() and a forced re-entry, while the other tests call fire() on a bare
 * table. Actions leave a trace in a log or counter, which the tests compare with the expected run.
 */
#include "plugins/modelingplugin/bizlogic/toolkit/stagetransitiontable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace drovek::vorla::plugin::modeling {
namespace {

// A small staged tool of the kind the real tools are: its stage, its table, and actions that
// record what ran.
class ProbeTool {
  public:
    // The enum is unscoped so that its values convert to std::int32_t, the type in which the table
    // takes its stages.
    enum Stage : std::int32_t { NotRunning = 0, Started = 1, PickRegions = 2, PlaceManipulator = 3 };

    // The actions capture this, so the table must be used only while the tool lives at the same
    // address. Rows of equal order run as they are added here, so moving refreshButtons below
    // regionFilterOn would change the expected log.
    ProbeTool() {
        const auto any = StageStateSet::anyState();
        table_.addTransition(any, any, StageAction([this] { ran("refreshButtons"); }));
        table_.addTransition(NotRunning, !StageStateSet(NotRunning),
                             StageAction([this] { ran("showPreview"); }, 10));
        table_.addTransition({PickRegions, PlaceManipulator}, any,
                             StageAction([this] { ran("leavePicking"); }, -10));
        // The from set is everything except PickRegions, which includes PlaceManipulator itself. A
        // forced re-entry of stage 3 therefore matches this row.
        table_.addTransition(!StageStateSet(PickRegions), PlaceManipulator,
                             StageAction([this] { ran("showManipulator"); }, 5));
        table_.addTransition(any, PickRegions, StageAction([this] { ran("regionFilterOn"); }));
    }

    // The table gets stage_ itself and updates it before the actions run, which is why they log
    // the new stage.
    void moveTo(std::int32_t stage) { table_.moveTo(stage_, stage); }
    // Unlike moveTo(), fire() is given two stage values and not the tool's member, so stage_ is
    // set by hand first. The third argument forces the run even when both stages are equal.
    void reenter(std::int32_t stage) {
        const auto old = stage_;
        stage_ = stage;
        table_.fire(old, stage, true);
    }

    std::vector<std::string> log;
    std::int32_t stage_ = NotRunning;

  private:
    // Appends the stage as it is when the action runs, so "showPreview@2" proves the stage had
    // changed by then.
    void ran(const std::string& what) { log.push_back(what + "@" + std::to_string(stage_)); }

    StageTransitionTable table_;
};

TEST(StageTransitionTable, ProbeToolRunsActionsByDescendingOrderThenTableOrder) {
    ProbeTool tool;
    tool.moveTo(ProbeTool::PickRegions);
    // Actions see the new stage; order 10 first, then the two of order 0 in table order.
    EXPECT_EQ(tool.log, (std::vector<std::string>{"showPreview@2", "refreshButtons@2", "regionFilterOn@2"}));

    tool.log.clear();
    tool.moveTo(ProbeTool::PlaceManipulator);
    // From {2,3}: leavePicking (-10) runs last; showManipulator is not from 2.
    EXPECT_EQ(tool.log, (std::vector<std::string>{"refreshButtons@3", "leavePicking@3"}));

    tool.log.clear();
    // The tool is already in stage 3. The any-to-any row would match, but an unforced move to the
    // same stage runs nothing.
    tool.moveTo(ProbeTool::PlaceManipulator);
    EXPECT_TRUE(tool.log.empty());

    tool.reenter(ProbeTool::PlaceManipulator);
    EXPECT_EQ(tool.log,
              (std::vector<std::string>{"showManipulator@3", "refreshButtons@3", "leavePicking@3"}));
}

struct MatchCase {
    StageStateSet set;
    std::int32_t stage;
    bool matches;
};

// Covers a repeated stage in a list, a stage number no tool lists, double negation, and the
// negation of anyState(), which matches nothing.
TEST(StageStateSet, MatchesListedOrUnlistedStages) {
    const std::vector<MatchCase> cases = {
        {StageStateSet(2), 2, true},
        {StageStateSet(2), 3, false},
        {StageStateSet({2, 3, 3}), 3, true},
        {StageStateSet({2, 3}), 4, false},
        {!StageStateSet(2), 2, false},
        {!StageStateSet(2), -7, true},
        {!!StageStateSet(2), 2, true},
        {StageStateSet::anyState(), 12345, true},
        {!StageStateSet::anyState(), 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.set.matches(c.stage), c.matches) << "stage " << c.stage;
    }
}

TEST(StageTransitionTable, SameStageRunsOnlyWhenForced) {
    StageTransitionTable table;
    int runs = 0;
    table.addTransition(StageStateSet::anyState(), StageStateSet::anyState(), StageAction([&] { ++runs; }));
    table.addTransition(StageStateSet::anyState(), 2, StageAction([&] { runs += 10; }));
    table.addTransition(2, StageStateSet::anyState(), StageAction([&] { runs += 100; }));
    // The one row that must not match: it starts from 1, while the test fires from 2.
    table.addTransition(1, 2, StageAction([&] { runs += 1000; }));
    table.fire(2, 2, false);
    EXPECT_EQ(runs, 0);
    table.fire(2, 2, true);
    // Each row adds its own power of ten, so the sum tells which ones ran: 1 + 10 + 100 = 111,
    // without the 1000. A row run twice would show as a digit 2.
    EXPECT_EQ(runs, 111);
}

TEST(StageTransitionTable, EmptyTableAndDuplicatesAndOrders) {
    StageTransitionTable empty;
    // Even a forced fire on a table without rows simply returns.
    empty.fire(0, 1, true);

    StageTransitionTable table;
    std::vector<int> ran;
    const StageAction low([&] { ran.push_back(-10); }, -10);
    table.addTransition(0, 1, low);
    table.addTransition(0, 1, StageAction([&] { ran.push_back(0); }));
    table.addTransition(0, 1, StageAction([&] { ran.push_back(10); }, 10));
    // The same action added again makes a second row. The rows go in as -10, 0, 10, -10 and run as
    // 10, 0, -10, -10.
    table.addTransition(0, 1, low);
    table.fire(0, 1, false);
    EXPECT_EQ(ran, (std::vector<int>{10, 0, -10, -10}));
}

TEST(StageTransitionTable, ThrowingActionStopsTheRestAndNextFireStartsAfresh) {
    StageTransitionTable table;
    std::vector<std::string> ran;
    bool fail = true;
    table.addTransition(0, 1, StageAction([&] {
                            ran.push_back("first");
                            if (fail) {
                                throw std::runtime_error("refused");
                            }
                        }));
    table.addTransition(0, 1, StageAction([&] { ran.push_back("second"); }));
    // The exception passes through fire() to the caller, and the actions still due are skipped.
    EXPECT_THROW(table.fire(0, 1, false), std::runtime_error);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    fail = false;
    table.fire(0, 1, false);
    // The log keeps the "first" of the failed run. The new run begins at the top of the list again
    // and does not resume at "second".
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "first", "second"}));
}

TEST(StageTransitionTable, NestedFireRunsToCompletionAndDoesNotChangeTheOuterList) {
    StageTransitionTable table;
    std::vector<std::string> ran;
    table.addTransition(0, 1,
                        StageAction(
                            [&] {
                                ran.push_back("outer-first");
                                // Fires the same table from within one of its actions. Order 5
                                // puts this action ahead of outer-second, so the nested log entry
                                // has to appear between the two.
                                table.fire(1, 2, false);
                            },
                            5));
    table.addTransition(0, 1, StageAction([&] { ran.push_back("outer-second"); }));
    table.addTransition(1, 2, StageAction([&] { ran.push_back("nested"); }));
    table.fire(0, 1, false);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer-first", "nested", "outer-second"}));
}

}  // namespace
}  // namespace drovek::vorla::plugin::modeling
