#pragma once
// Where a joint is shown in the model browser: under the joint group of its instance. A joint is
// added to the group (the group's node made when it has none yet), or moved to the group of another
// instance, carrying over whether the view shows the group and the joint; a group left empty goes.

#include "host/api/connections/joints.h"
#include "host/api/model/entity.h"

namespace drovek::vorla::plugin::modeling {

using JointEntityPointer = Zyn::ZynSmartPointer<IJointEntityInterface>;
using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

// The entity of an instance, which its joint group hangs under; empty without one.
EntityPointer instanceEntity(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>& instance);

// The joint group of an instance's entity, made when the instance has none; empty without one.
Zyn::ZynSmartPointer<IBaseEntityInterface> jointGroupOf(const EntityPointer& instance);

// Files the joint in the group and shows it: its own node when the group has one, else the
// group's node with the joint in it, the cells made visible first.
void showJointInGroup(const EntityPointer& joint, const Zyn::ZynSmartPointer<IBaseEntityInterface>& group);

// Moves the joint from its group to the joint group of `parent` (an instance's entity); false, and
// nothing changed, when the joint, the parent or the joint's group is missing or the joint already
// lies under the parent.
bool moveJointToJointGroup(const JointEntityPointer& joint, const EntityPointer& parent);

// The same to the group of the joint's own instance; false for an empty joint.
bool moveJointToOwnInstanceGroup(const JointEntityPointer& joint);

}  // namespace drovek::vorla::plugin::modeling
