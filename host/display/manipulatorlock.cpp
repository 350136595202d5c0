/*
 * Shares one manipulator lock, made on first use, and releases it only for the thread holding it.
 */
#include "host/api/display/manipulatorlock.h"

namespace host {

Zyn::OwnerCheckedLock& getManipulatorLock() {
    static Zyn::OwnerCheckedLock lock;
    return lock;
}

bool releaseManipulatorLockIfHeld() {
    auto& lock = getManipulatorLock();
    if (!lock.heldByCurrentThread()) {
        return false;
    }
    lock.unlock();
    return true;
}

}  // namespace host
