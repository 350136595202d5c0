// The readiness checks' tables through the loaded library: the codes kept for pairs of kind
// numbers, handed out by sharing, and the checks that a work order's codes select, one instance
// per check however many codes name it.

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "tests/readiness/readinessbench.h"

namespace {

using namespace readinesstest;

std::size_t allRuns() {
    const auto& checks = host::LiveChecks::all();
    return std::accumulate(
        checks.begin(), checks.end(), std::size_t{0},
        [](std::size_t sum, const host::ReadinessCheck* check) { return sum + check->runs(); });
}

std::vector<std::int32_t> listed(const Zyn::ZynSequence<std::int32_t>& codes) {
    return {codes.begin(), codes.end()};
}

TEST(ReadinessTables, KindPairsAnswerInEitherOrderBySharingTheirCodes) {
    ReadinessBench model;
    auto* readiness = model.readiness();
    ASSERT_NE(readiness, nullptr);
    Zyn::ZynSequence<std::int32_t> forward;
    Zyn::ZynSequence<std::int32_t> backward;
    readiness->getKindPairCodes(0, 2, forward);
    readiness->getKindPairCodes(2, 0, backward);
    EXPECT_EQ(listed(forward), (std::vector<std::int32_t>{6, 7, 17, 53, 41, 48, 45, 44}));
    EXPECT_TRUE(forward.sharesBlockWith(backward));

    // A pair without codes empties a shared output without touching its other holder.
    Zyn::ZynSequence<std::int32_t> other = forward;
    readiness->getKindPairCodes(3, 3, forward);
    EXPECT_TRUE(forward.empty());
    EXPECT_EQ(other.size(), 8U);
    readiness->getKindPairCodes(4, 0, other);
    EXPECT_TRUE(other.empty());
    readiness->getKindPairCodes(2, 0, backward);
    EXPECT_EQ(backward.size(), 8U);
}

TEST(ReadinessTables, ACheckRunsOnceForEachCodeThatSelectsIt) {
    ReadinessBench model;
    auto* readiness = model.readiness();
    const auto bracket = model.bracketPart();
    auto& quality = ReadinessBench::check("ElementQualityCheck");
    auto& damping = ReadinessBench::check("InvalidSystemDampingCheck");

    readiness->refreshReadiness(model.contextId(), 0, {{bracket, {3, 4}}});
    EXPECT_EQ(quality.runsOn(bracket), 2U);
    EXPECT_EQ(quality.runs(), 2U);

    const std::size_t before = allRuns();
    readiness->refreshReadiness(model.contextId(), 0, {{bracket, {9, 11, 13}}});
    EXPECT_EQ(allRuns(), before);
    ASSERT_FALSE(ReadinessBench::reports().empty());
    EXPECT_FALSE(ReadinessBench::reports().back().full);
    EXPECT_TRUE(ReadinessBench::reports().back().records.empty());

    readiness->refreshReadiness(model.contextId(), 0, {{bracket, {17}}});
    EXPECT_EQ(damping.runsOn(bracket), 1U);
    EXPECT_EQ(damping.runs(), 1U);
}

TEST(ReadinessTables, TheDelayedGroupHoldsEveryCheckOnce) {
    ReadinessBench model;
    const auto& checks = host::LiveChecks::all();
    ASSERT_EQ(checks.size(), 41U);
    model.readiness()->refreshReadiness(model.contextId(), 0, {{model.context(), {57}}});
    for (const host::ReadinessCheck* check : checks) {
        EXPECT_EQ(check->runsOn(Object()), 1U) << check->name();
    }
    // Each code of a group lies in that group alone.
    std::set<std::int32_t> seen;
    for (std::int32_t group = 50; group <= 55; ++group) {
        for (const std::int32_t code : host::OffenseReport::getTitles(group)) {
            EXPECT_TRUE(seen.insert(code).second) << code;
            EXPECT_EQ(host::OffenseReport::groupOf(code), group);
        }
    }
    EXPECT_EQ(seen.size(), 44U);
}

}  // namespace
