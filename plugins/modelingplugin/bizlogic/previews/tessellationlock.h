#pragma once
// The manipulator lock as a part's tessellation holds it. The part takes the lock before it builds its
// records and, once they are all appended, hands it to the host, which releases it after reading
// them. A build that throws midway gives the lock back at once, so that the next tessellation on the
// thread does not find it held and every preview after it freezes.

#include "host/api/display/manipulatorlock.h"

namespace drovek::vorla::plugin::modeling {

class TessellationLock {
  public:
    // Throws `Zyn::ImproperLock` when the calling thread holds the lock already; nothing is held then.
    TessellationLock() : lock_(host::getManipulatorLock()) { lock_.lock(); }
    TessellationLock(const TessellationLock&) = delete;
    TessellationLock& operator=(const TessellationLock&) = delete;
    ~TessellationLock() {
        if (!handedOver_ && lock_.heldByCurrentThread()) {
            lock_.unlock();
        }
    }

    // The records are complete: the host releases the lock once it has read them.
    void handOver() { handedOver_ = true; }
    // Lets the lock go now, for a part that turns out to have nothing to draw.
    void release() {
        if (lock_.heldByCurrentThread()) {
            lock_.unlock();
        }
        handedOver_ = true;
    }

  private:
    Zyn::OwnerCheckedLock& lock_;
    bool handedOver_ = false;
};

}  // namespace drovek::vorla::plugin::modeling
