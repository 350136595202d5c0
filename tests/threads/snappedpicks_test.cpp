// A tool's snapped picks while the snapping service reports on one thread and the view moves the
// pointer on another: the move sees a whole list, old or new, a copy handed out is the reader's to
// change, and no block of any list is lost.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "framework/kernel/zynblocks.h"
#include "framework/kernel/zynevent.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/snapping/snapfinder.h"
#include "host/live/livehost.h"
#include "tests/gesture/gesturefixture.h"
#include "tests/threads/twothreads.h"

namespace threadstest {
namespace {

using gesturetest::gesture;
using gesturetest::ProbeTool;
using gesturetest::references;

constexpr std::size_t Rounds = 2000;
constexpr std::int32_t MouseMove = 7;

// The report as the snapping service sends it, naming `picks`.
Zyn::ZynEvent reportOf(const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& picks) {
    Zyn::ZynEvent report;
    report.id = host::SnapFinder::SnapReportEventId;
    report.payload = gesturetest::snapReport(nullptr, nullptr, picks.target());
    return report;
}

// The reports reach the tool's snap handler on one thread and the moves its dispatcher on the
// other; the host's own view state (its wait cursor, its display) stays with the thread that
// reports, as it stays with the user-interface thread.
TEST(TwoThreads, SnapReportsAndMovesShareTheSnappedPicksWithoutLosingABlock) {
    host::LiveHost::startFresh();
    const std::int64_t live = Zyn::Sequence::seqBlocksInUse();
    {
        ProbeTool tool;
        const auto two = references(2, 20);
        const auto three = references(3, 30);
        // A report's stream holds its list without a reference, as the service sends it.
        const auto twoListed = gesturetest::listOf(two);
        const auto threeListed = gesturetest::listOf(three);
        const Zyn::ZynEvent reports[] = {reportOf(twoListed), reportOf(threeListed)};
        std::size_t wholeLists = 0;
        // The threads meet once and then run freely, so that reports and moves interleave in any
        // order rather than a round at a time.
        const auto report = [&](std::size_t) {
            for (std::size_t round = 0; round < Rounds; ++round) {
                (void)tool.onSnapReport(reports[round % 2]);
            }
        };
        const auto move = [&](std::size_t) {
            for (std::size_t round = 0; round < Rounds; ++round) {
                (void)tool.dispatchWithSequence(gesture(MouseMove, 0, 0, 1));
                auto mine = tool.snappedPicks();
                const std::size_t size = mine.size();
                wholeLists += (size == 0 || size == 2 || size == 3) ? 1 : 0;
                mine.push_back(mine.empty() ? two[0] : mine[0]);
            }
        };
        runTogether(1, report, move);
        EXPECT_EQ(wholeLists, Rounds);
        EXPECT_TRUE(tool.hasSnappedPicks());
    }
    host::LiveHost::startFresh();
    EXPECT_EQ(Zyn::Sequence::seqBlocksInUse(), live);
}

}  // namespace
}  // namespace threadstest
