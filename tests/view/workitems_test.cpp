/*
 * Checks the order, timing and failure behaviour of a deferred work queue reached through one
 * static accessor. Tests push lambdas that append to a local trace or bump a counter, then drain
 * and compare the trace, the returned count and what is still pending.
 */
#include "host/api/workitems/workitemmanager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace host {
namespace {

class WorkItemTest : public ::testing::Test {
  protected:
    void SetUp() override { WorkItemManager::startFresh(); }
    WorkItemManager& queue() { return WorkItemManager::instance(); }
};

TEST_F(WorkItemTest, RunsQueuedItemsFirstInFirstOutOnlyWhenDrained) {
    std::string trace;
    queue().push([&] { trace += "a"; }, true);
    queue()->push([&] { trace += "b"; }, true);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(queue().pending(), 2u);
    EXPECT_EQ(queue().drain(), 2u);
    EXPECT_EQ(trace, "ab");
    EXPECT_EQ(queue().drain(), 0u);
}

TEST_F(WorkItemTest, ItemsPushedByItemsRunInTheSameDrainAfterThoseBeforeThem) {
    std::string trace;
    queue().push([&] {
        trace += "apply;";
        queue().push([&] { trace += "message;"; });
    });
    queue().push([&] { trace += "second;"; });
    // The count includes the nested item: two queued up front plus one pushed during the drain.
    EXPECT_EQ(queue().drain(), 3u);
    EXPECT_EQ(trace, "apply;second;message;");
}

TEST_F(WorkItemTest, AnItemNotDeferredRunsAtOnce) {
    int runs = 0;
    queue().push([&] { ++runs; }, false);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue().pending(), 0u);
}

TEST_F(WorkItemTest, AThrowingItemLeavesTheRestQueued) {
    std::string trace;
    queue().push([] { throw std::logic_error("item failed"); });
    queue().push([&] { trace += "next"; });
    EXPECT_THROW(queue().drain(), std::logic_error);
    // The throwing item must already be off the queue, or the second drain would throw again.
    EXPECT_EQ(queue().pending(), 1u);
    queue().drain();
    EXPECT_EQ(trace, "next");
}

TEST_F(WorkItemTest, ARunawayChainStopsAtTheLimit) {
    // Captured by reference so the lambda can push itself; each run adds a successor, so only the
    // limit of 100 ends the drain.
    std::function<void()> again = [&] { queue().push(again); };
    queue().push(again);
    EXPECT_THROW(queue().drain(100), std::runtime_error);
    // Any copy still queued refers to the local `again`, so it must go before the test returns.
    queue().clear();
    EXPECT_EQ(queue().pending(), 0u);
}

}  // namespace
}  // namespace host
