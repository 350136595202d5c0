#pragma once
// Whether the two sides of a joint overlap, which a joint cannot join: the same piece on both
// sides, or one node or vertex on each side at one place. The joint tool refuses such a pick, and
// the joint's update refuses such sides.

#include "host/api/base/entityreference.h"

namespace drovek::vorla::plugin::modeling {

// The message a refused pair of sides shows: at the mouse and in the message line.
namespace jointmsg {
inline constexpr unsigned SidesOverlap = 400010;
}  // namespace jointmsg

// True when both sides hold something and share a piece, or each is one node or vertex and the
// two coincide.
bool jointSidesOverlap(const host::EntityReferenceSequence& side1,
                       const host::EntityReferenceSequence& side2);

// False, after telling the user at the mouse and at severity 3, when the sides overlap.
bool checkJointSides(const host::EntityReferenceSequence& side1, const host::EntityReferenceSequence& side2);

}  // namespace drovek::vorla::plugin::modeling
