#include "framework/bindings/ownercheckedlock.h"

namespace Zyn {

const char* ImproperLock::what() const noexcept {
    switch (reason_) {
        case Reason::Reacquired:
            return "improper lock: the thread that holds this non-recursive lock tried to take it again";
        case Reason::ReleasedByStranger:
            return "improper lock: a thread that does not hold this lock tried to release it";
    }
    return "improper lock";
}

void OwnerCheckedLock::refuseReacquisition() const {
    if (heldByCurrentThread()) {
        throw ImproperLock(ImproperLock::Reason::Reacquired);
    }
}

void OwnerCheckedLock::lock() {
    refuseReacquisition();
    mutex_.lock();
    owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
}

bool OwnerCheckedLock::try_lock() {
    refuseReacquisition();
    if (!mutex_.try_lock()) {
        return false;
    }
    owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
    return true;
}

void OwnerCheckedLock::unlock() {
    if (!heldByCurrentThread()) {
        throw ImproperLock(ImproperLock::Reason::ReleasedByStranger);
    }
    owner_.store(std::thread::id{}, std::memory_order_relaxed);
    mutex_.unlock();
}

bool OwnerCheckedLock::heldByCurrentThread() const noexcept {
    // Only the calling thread itself can store its own id here, so a relaxed read is exact for it.
    return owner_.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

bool OwnerCheckedLock::isLocked() const noexcept {
    return owner_.load(std::memory_order_relaxed) != std::thread::id{};
}

}  // namespace Zyn
