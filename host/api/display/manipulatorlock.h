#pragma once
// The manipulator lock. A glyph part's tessellation takes it and returns holding it, so that the
// geometry it built stays still until the host has read it; the host's scene then releases it once.
// A second take by the holding thread raises `Zyn::ImproperLock` instead of waiting.

#include "framework/bindings/ownercheckedlock.h"

namespace host {

Zyn::OwnerCheckedLock& getManipulatorLock();

// Releases the manipulator lock when the calling thread holds it; answers whether it did.
bool releaseManipulatorLockIfHeld();

}  // namespace host
