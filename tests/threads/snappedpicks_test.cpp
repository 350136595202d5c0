// A tool's snapped picks while the snapping service reports on one thread and the view moves the
// pointer on another: the move sees a whole list, old or new, a copy handed out is the reader's to
// change, and no block of any list is lost.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "framework/kernel/zynblocks.h"
#include "host/api/snapping/snapfinder.h"
#include "host/session/livehost.h"
#include "tests/gesture/gesturefixture.h"
#include "tests/threads/twothreads.h"

namespace threadstest {
namespace {

using gesturetest::gesture;
using gesturetest::ProbeTool;
using gesturetest::references;

constexpr std::size_t Rounds = 2000;
constexpr std::int32_t MouseMove = 7;

TEST(TwoThreads, SnapReportsAndMovesShareTheSnappedPicksWithoutLosingABlock) {
    host::LiveHost::startFresh();
    const std::int64_t live = Zyn::Sequence::seqBlocksInUse();
    {
        ProbeTool tool;
        tool.startSnapping(0, 0);
        auto& finder = *host::SnapFinder::instance();
        const auto two = references(2, 20);
        const auto three = references(3, 30);
        std::size_t wholeLists = 0;
        runTogether(
            Rounds, [&](std::size_t round) { (void)finder.reportSnap(round % 2 == 0 ? two : three); },
            [&](std::size_t) {
                (void)tool.dispatchWithSequence(gesture(MouseMove, 0, 0, 1));
                auto mine = tool.snappedPicks();
                const std::size_t size = mine.size();
                wholeLists += (size == 0 || size == 2 || size == 3) ? 1 : 0;
                mine.push_back(mine.empty() ? two[0] : mine[0]);
            });
        EXPECT_EQ(wholeLists, Rounds);
        tool.stopSnapping();
        EXPECT_FALSE(tool.hasSnappedPicks());
    }
    host::LiveHost::startFresh();
    EXPECT_EQ(Zyn::Sequence::seqBlocksInUse(), live);
}

}  // namespace
}  // namespace threadstest
