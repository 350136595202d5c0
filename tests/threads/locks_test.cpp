// Each lock under two threads: what it guards is changed by one thread at a time, so that no
// increment of a plain counter that only the lock guards is lost. The host's conversion count is
// shared without a lock and counts every conversion of both threads.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "framework/bindings/ownercheckedlock.h"
#include "framework/kernel/zynrecursivemutex.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/manipulatorlock.h"
#include "host/api/session/persistence.h"
#include "host/api/tools/entconvert.h"
#include "host/live/livehost.h"
#include "plugins/modelingplugin/bizlogic/gesture/gesturelock.h"
#include "tests/gesture/gesturefixture.h"
#include "tests/threads/twothreads.h"

namespace threadstest {
namespace {

constexpr std::size_t Rounds = 100000;

// Both threads add one to a plain counter, each holding the lock through `guard`, every round.
template <class Guard>
std::int64_t countUnder(const Guard& guard) {
    std::int64_t counter = 0;
    const auto addOne = [&](std::size_t) { guard([&] { ++counter; }); };
    runTogether(Rounds, addOne, addOne);
    return counter;
}

void expectNoIncrementLost(std::int64_t counted) {
    EXPECT_EQ(counted, static_cast<std::int64_t>(2 * Rounds));
}

TEST(TwoThreads, TheGestureLockAdmitsOneThreadAtATime) {
    expectNoIncrementLost(countUnder([](const auto& work) {
        const Zyn::OwnerCheckedLock::Scoped hold(drovek::vorla::plugin::modeling::gestureLock());
        work();
    }));
}

TEST(TwoThreads, TheManipulatorLockAdmitsOneThreadAtATime) {
    expectNoIncrementLost(countUnder([](const auto& work) {
        const Zyn::OwnerCheckedLock::Scoped hold(host::getManipulatorLock());
        work();
    }));
}

TEST(TwoThreads, TheRecursiveMutexAdmitsOneThreadAtATimeAtAnyDepth) {
    Zyn::ZynRecursiveMutex mutex;
    expectNoIncrementLost(countUnder([&](const auto& work) {
        const Zyn::ZynRecursiveMutexLock outer(mutex);
        const Zyn::ZynRecursiveMutexLock inner(mutex);
        work();
    }));
}

TEST(TwoThreads, TheModelLockAdmitsOneThreadAtATime) {
    using Zyn::PersistenceFW::CAEData::IScopedLockInterface;
    host::LiveHost::startFresh();
    const auto model = host::ServiceHelper::getCurrentModel();
    ASSERT_FALSE(model.isNull());
    expectNoIncrementLost(countUnder([&](const auto& work) {
        Zyn::ZynSmartPointer<IScopedLockInterface> lock;
        ASSERT_TRUE(model->getScopedLock(1, lock).isOk());
        work();
    }));
}

TEST(TwoThreads, EveryConversionOfBothThreadsIsCounted) {
    host::LiveHost::startFresh();
    const auto list = gesturetest::listOf(gesturetest::references(2));
    const std::int64_t before = host::EntConvert::conversions();
    // The threads meet once and then convert as fast as they can, so that their counts overlap.
    const auto convert = [&](std::size_t) {
        for (std::size_t i = 0; i < Rounds; ++i) {
            (void)host::EntConvert::toEntRefSeq(list);
        }
    };
    runTogether(1, convert, convert);
    EXPECT_EQ(host::EntConvert::conversions() - before, static_cast<std::int64_t>(2 * Rounds));
}

}  // namespace
}  // namespace threadstest
