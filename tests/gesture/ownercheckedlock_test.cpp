#include "framework/bindings/ownercheckedlock.h"

#include <future>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

using Zyn::ImproperLock;
using Zyn::OwnerCheckedLock;

TEST(OwnerCheckedLock, SecondAcquisitionByTheHolderRaisesInsteadOfBlocking) {
    OwnerCheckedLock lock;
    OwnerCheckedLock::Scoped held(lock);

    try {
        lock.lock();
        FAIL() << "a second lock() by the holder returned";
    } catch (const ImproperLock& error) {
        EXPECT_EQ(error.reason(), ImproperLock::Reason::Reacquired);
        EXPECT_EQ(ImproperLock::Code, 9);
    }
    EXPECT_THROW((void)lock.try_lock(), ImproperLock);
    EXPECT_THROW(OwnerCheckedLock::Scoped again(lock), ImproperLock);
    // The refused attempts left the lock with its holder.
    EXPECT_TRUE(lock.heldByCurrentThread());
}

TEST(OwnerCheckedLock, OnlyTheHolderReleases) {
    OwnerCheckedLock lock;
    EXPECT_THROW(lock.unlock(), ImproperLock);

    lock.lock();
    auto stranger = std::async(std::launch::async, [&lock] {
        try {
            lock.unlock();
            return false;
        } catch (const ImproperLock& error) {
            return error.reason() == ImproperLock::Reason::ReleasedByStranger;
        }
    });
    EXPECT_TRUE(stranger.get());
    EXPECT_TRUE(lock.isLocked());
    lock.unlock();
    EXPECT_FALSE(lock.isLocked());
}

TEST(OwnerCheckedLock, OtherThreadsWaitForTheHolder) {
    OwnerCheckedLock lock;
    lock.lock();
    auto attempt = std::async(std::launch::async, [&lock] { return lock.try_lock(); });
    EXPECT_FALSE(attempt.get());

    std::promise<void> started;
    auto waiter = std::async(std::launch::async, [&lock, &started] {
        started.set_value();
        OwnerCheckedLock::Scoped held(lock);
        return lock.heldByCurrentThread();
    });
    started.get_future().wait();
    EXPECT_EQ(waiter.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    lock.unlock();
    EXPECT_TRUE(waiter.get());
    EXPECT_FALSE(lock.isLocked());
}

TEST(OwnerCheckedLock, ScopedReleasesWhenItsScopeThrows) {
    OwnerCheckedLock lock;
    EXPECT_THROW(
        {
            OwnerCheckedLock::Scoped held(lock);
            throw std::runtime_error("handler failed");
        },
        std::runtime_error);
    EXPECT_FALSE(lock.isLocked());
    EXPECT_TRUE(lock.try_lock());
    lock.unlock();
}

TEST(OwnerCheckedLock, TakenByOneOperationAndReleasedByAnother) {
    // The manipulator lock's pattern: a tessellator returns holding it and the scene releases it.
    OwnerCheckedLock lock;
    const auto tessellate = [&lock] { lock.lock(); };
    const auto releaseAfterReading = [&lock] {
        if (lock.heldByCurrentThread()) {
            lock.unlock();
        }
    };
    tessellate();
    EXPECT_THROW(tessellate(), ImproperLock);
    releaseAfterReading();
    releaseAfterReading();
    EXPECT_FALSE(lock.isLocked());
    tessellate();
    releaseAfterReading();
}
