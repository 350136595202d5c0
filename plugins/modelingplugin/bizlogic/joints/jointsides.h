#pragma once
// The joint's two sides as sets of picked pieces: whether they overlap, which a joint cannot join
// (the same piece on both sides, or one node or vertex on each side at one place), whether a pick
// repeats a side, and what a hover would change of a side. The joint tool refuses overlapping
// picks, and the joint's update refuses such sides.

#include "host/api/base/entityreference.h"
#include "host/api/keys/joints.h"

namespace drovek::vorla::plugin::modeling {

// The messages of refused sides: two that overlap (at the mouse and in the message line), and a
// point body without a node.
namespace jointmsg {
inline constexpr unsigned SidesOverlap = host::textid::joint::SidesOverlap;
inline constexpr unsigned PointBodyWithoutNode = host::textid::joint::PointBodyWithoutNode;
}  // namespace jointmsg

// True when both sides hold something and share a piece, or each is one node or vertex and the
// two coincide.
bool jointSidesOverlap(const host::EntityReferenceSequence& side1,
                       const host::EntityReferenceSequence& side2);

// Whether the two lists are as long as each other and hold the same pieces; two empty lists are.
bool sameEntities(const host::EntityReferenceSequence& a, const host::EntityReferenceSequence& b);

// The pieces that one of the lists holds and the other does not, in the order of the pieces
// (`EntityReference`'s order): a side with a hovered piece added, or taken away when it holds it.
host::EntityReferenceSequence symmetricDifference(const host::EntityReferenceSequence& a,
                                                  const host::EntityReferenceSequence& b);

// False, after telling the user at the mouse and at severity 3, when the sides overlap.
bool checkJointSides(const host::EntityReferenceSequence& side1, const host::EntityReferenceSequence& side2);

}  // namespace drovek::vorla::plugin::modeling
