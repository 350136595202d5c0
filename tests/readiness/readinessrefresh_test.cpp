// The refresh through the loaded library: a selective run under the model lock reported to the
// readiness view once the lock is let go, a full run of the delayed-check group when the order asks
// it for the context, the caches cleaned after either, and nothing at all for a context id that
// names no object.

#include <gtest/gtest.h>

#include "host/session/persistencesession.h"
#include "tests/readiness/readinessbench.h"

namespace {

using namespace readinesstest;

constexpr std::int64_t NoSuchObject = 987654321;

struct CacheCounts {
    std::size_t cleanups = host::AECacheForAR::instance()->cleanups();
    std::size_t clearings = host::ARCheckCache::clearings();
    std::uint64_t locks = host::PersistenceHandle::lockAcquisitions();
};

TEST(ReadinessRefresh, AnIdNamingNoObjectRunsAndCleansNothing) {
    ReadinessBench model;
    const CacheCounts before;
    model.readiness()->refreshReadiness(NoSuchObject, 0, {{model.bracketPart(), {3}}});
    const CacheCounts after;
    EXPECT_EQ(ReadinessBench::check("ElementQualityCheck").runs(), 0U);
    EXPECT_TRUE(ReadinessBench::reports().empty());
    EXPECT_EQ(after.cleanups, before.cleanups);
    EXPECT_EQ(after.clearings, before.clearings);
    EXPECT_EQ(after.locks, before.locks);
}

TEST(ReadinessRefresh, AnEmptyOrderStillLocksReportsAndCleans) {
    ReadinessBench model;
    const CacheCounts before;
    model.readiness()->refreshReadiness(model.contextId(), 7, {});
    const CacheCounts after;
    EXPECT_EQ(after.locks, before.locks + 1);
    EXPECT_EQ(after.cleanups, before.cleanups + 1);
    EXPECT_EQ(after.clearings, before.clearings + 1);
    ASSERT_EQ(ReadinessBench::reports().size(), 1U);
    const host::PivotReport& report = ReadinessBench::reports().front();
    EXPECT_FALSE(report.full);
    EXPECT_FALSE(report.lockHeld);
    EXPECT_EQ(report.contextId, model.contextId());
    EXPECT_EQ(report.kind, 7);
    EXPECT_TRUE(report.records.empty());
}

TEST(ReadinessRefresh, TheDelayedGroupOnTheContextRunsEveryCheckOnceOnTheWholeContext) {
    ReadinessBench model;
    const auto bracket = model.bracketPart();
    const CacheCounts before;
    model.readiness()->refreshReadiness(model.contextId(), 0,
                                        {{model.context(), {57, 3}}, {bracket, {5, 18}}});
    EXPECT_EQ(host::PersistenceHandle::lockAcquisitions(), before.locks + 1);
    EXPECT_EQ(ReadinessBench::check("MissingMaterialAssignmentCheck").runsOn(bracket), 0U);
    EXPECT_EQ(ReadinessBench::check("ElementQualityCheck").runsOn(Object()), 1U);
    ASSERT_EQ(ReadinessBench::reports().size(), 1U);
    const host::PivotReport& report = ReadinessBench::reports().front();
    EXPECT_TRUE(report.full);
    EXPECT_FALSE(report.lockHeld);
    // Neither part has a material; both are meshed.
    EXPECT_TRUE(ReadinessBench::foundCodes(report, bracket).count(5));
    EXPECT_TRUE(ReadinessBench::foundCodes(report, model.platePart()).count(5));
    EXPECT_FALSE(ReadinessBench::foundCodes(report, bracket).count(0));
    for (const auto& finding : report.records) {
        EXPECT_FALSE(finding.textKey.empty()) << finding.check;
    }
}

TEST(ReadinessRefresh, ASelectiveRunLooksAtTheObjectsOfTheOrderAlone) {
    ReadinessBench model;
    const auto plate = model.platePart();
    model.readiness()->refreshReadiness(model.contextId(), 0, {{plate, {5}}});
    ASSERT_EQ(ReadinessBench::reports().size(), 1U);
    const host::PivotReport& report = ReadinessBench::reports().front();
    EXPECT_EQ(ReadinessBench::foundCodes(report, plate), Codes{5});
    EXPECT_TRUE(ReadinessBench::foundCodes(report, model.bracketPart()).empty());
}

}  // namespace
