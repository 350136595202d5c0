#pragma once
// A mutex that its owner thread may take again: each lock by the owner counts one nesting, and
// the mutex is free once every nesting is released. Other threads wait.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

namespace Zyn {

class ZynRecursiveMutex {
  public:
    ZynRecursiveMutex() = default;
    ZynRecursiveMutex(const ZynRecursiveMutex&) = delete;
    ZynRecursiveMutex& operator=(const ZynRecursiveMutex&) = delete;

    void lock() {
        mutex_.lock();
        owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
        ++depth_;
    }
    bool try_lock() {
        if (!mutex_.try_lock()) {
            return false;
        }
        owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
        ++depth_;
        return true;
    }
    void unlock() {
        if (--depth_ == 0) {
            owner_.store(std::thread::id(), std::memory_order_relaxed);
        }
        mutex_.unlock();
    }

    // True when the calling thread holds the mutex.
    bool heldByCurrentThread() const noexcept {
        return owner_.load(std::memory_order_relaxed) == std::this_thread::get_id();
    }
    // The owner's nesting depth; read it only from the owner thread.
    std::uint32_t depth() const noexcept { return depth_; }

  private:
    std::recursive_mutex mutex_;
    std::atomic<std::thread::id> owner_{};
    std::uint32_t depth_ = 0;
};

// Holds a ZynRecursiveMutex for its lifetime.
using ZynRecursiveMutexLock = std::lock_guard<ZynRecursiveMutex>;

}  // namespace Zyn
