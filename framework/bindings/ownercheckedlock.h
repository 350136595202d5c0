#pragma once
// A non-recursive lock that knows the thread holding it. A thread that tries to take the lock again
// while it holds it gets `ImproperLock` instead of waiting for itself for ever, and only the holder
// may release it. The plug-in's gesture lock and the host's manipulator lock are such locks.
//
// Most holders use `OwnerCheckedLock::Scoped`. The manipulator lock is taken by one operation and
// released by another, so `lock` and `unlock` are public as well.

#include <atomic>
#include <exception>
#include <thread>

#include <oneapi/tbb/mutex.h>

namespace Zyn {

// Raised by a second acquisition of an `OwnerCheckedLock` by its holder, or by a release from a
// thread that does not hold it.
class ImproperLock : public std::exception {
  public:
    // The number under which the threading library reports this error.
    static constexpr int Code = 9;

    enum class Reason { Reacquired, ReleasedByStranger };

    explicit ImproperLock(Reason reason) noexcept : reason_(reason) {}
    Reason reason() const noexcept { return reason_; }
    const char* what() const noexcept override;

  private:
    Reason reason_;
};

class OwnerCheckedLock {
  public:
    OwnerCheckedLock() = default;
    OwnerCheckedLock(const OwnerCheckedLock&) = delete;
    OwnerCheckedLock& operator=(const OwnerCheckedLock&) = delete;

    // Waits until the lock is free and takes it. Throws `ImproperLock` when the calling thread
    // already holds it; the lock is then left as it was.
    void lock();
    // Takes the lock when it is free and answers whether it did. Throws `ImproperLock` when the
    // calling thread already holds it.
    bool try_lock();
    // Releases the lock. Throws `ImproperLock`, and changes nothing, when the calling thread does
    // not hold it.
    void unlock();

    bool heldByCurrentThread() const noexcept;
    bool isLocked() const noexcept;

    // Holds the lock for its own lifetime.
    class Scoped {
      public:
        explicit Scoped(OwnerCheckedLock& lock) : lock_(lock) { lock_.lock(); }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;
        // The holder may have released the lock early on purpose; it is then not released twice.
        ~Scoped() {
            if (lock_.heldByCurrentThread()) {
                lock_.unlock();
            }
        }

      private:
        OwnerCheckedLock& lock_;
    };

  private:
    void refuseReacquisition() const;

    tbb::mutex mutex_;
    // The holder's id; a default id while the lock is free. Written only by the holder.
    std::atomic<std::thread::id> owner_{};
};

}  // namespace Zyn
