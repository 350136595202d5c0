/*
 * Files joints under the joint group of an instance and moves them between groups, keeping the
 * entities' parent and child links, the browser nodes and the visibility in the view aligned. A
 * move reads the old visibility, takes the joint out of its old group, links it to the new one and
 * adds a node last. Whether the target group already has a node decides if the joint's node or the
 * whole group's node is added.
 */
#include "plugins/modelingplugin/bizlogic/joints/jointgroups.h"

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/utilities/entitycompare.h"
#include "plugins/modelingplugin/bizlogic/joints/jointvisibility.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using GroupPointer = Zyn::ZynSmartPointer<IBaseEntityInterface>;

bool hasNode(const GroupPointer& group) {
    return group->getBrowserIndex() != NoBrowserNode;
}

Zyn::ZynAny_22_3 visibilityOf(const EntityPointer& entity) {
    Zyn::ZynAny_22_3 value;
    (void)getEntityVisibility(entity->getEntityReference(), value);
    return value;
}

// Takes the joint out of its group; the group goes too when the joint was all it held.
void leaveGroup(const EntityPointer& joint, const EntityPointer& group,
                appfw::IEntityFactoryInterface& factory) {
    // A count of 1 means the joint is the only child, which relies on `joint` really being in
    // `group`. The group's node then goes in place of the joint's, and the group is unlinked on
    // both sides before its entity is deleted. With 2 or more children only the joint's node and
    // links go.
    if (group->getChildCount() == 1) {
        host::ModelBrowserHelper().removeNode(group);
        if (const auto above = group->getParent()) {
            (void)above->removeChild(group);
        }
        (void)group->setParent({});
        (void)group->removeChild(joint);
        (void)joint->setParent({});
        (void)factory.deleteEntity(group);
        return;
    }
    host::ModelBrowserHelper().removeNode(joint);
    (void)group->removeChild(joint);
    (void)joint->setParent({});
}

}  // namespace

EntityPointer instanceEntity(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>& instance) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    return factory && instance
               ? factory->getEntityForObject(softCast<Zyn::EOM::IEOMObjectInterface>(instance))
               : EntityPointer();
}

Zyn::ZynSmartPointer<IBaseEntityInterface> jointGroupOf(const EntityPointer& instance) {
    return softCast<IBaseEntityInterface>(
        host::DisplayNodeManager::instance().getJointGroup(instance, false, false));
}

void showJointInGroup(const EntityPointer& joint, const GroupPointer& group) {
    const auto groupEntity = softCast<appfw::IEntityInterface>(group);
    (void)groupEntity->addChild(joint);
    (void)joint->setParent(groupEntity);
    if (hasNode(group)) {
        host::PluginHelper::setShellVisibleCell({joint->getEntityReference()}, true);
        host::ModelBrowserHelper().addNode(joint);
        return;
    }
    host::PluginHelper::setShellVisibleCell({groupEntity->getEntityReference()}, true);
    host::PluginHelper::setShellVisibleCell({joint->getEntityReference()}, true);
    host::ModelBrowserHelper().addNode(groupEntity);
}

bool moveJointToJointGroup(const JointEntityPointer& joint, const EntityPointer& parent) {
    const auto jointEntity = softCast<appfw::IEntityInterface>(joint);
    const EntityPointer oldGroup = jointEntity ? jointEntity->getParent() : EntityPointer();
    // A group's parent is the instance's entity, so comparing that parent with the target tells
    // whether the joint is already in the right place.
    if (!jointEntity || !parent || !oldGroup || host::EntityCompare::equals(oldGroup->getParent(), parent)) {
        return false;
    }
    // Both values are read before leaveGroup, which unlinks the joint and may delete the old
    // group.
    const Zyn::ZynAny_22_3 groupVisibility = visibilityOf(oldGroup);
    const Zyn::ZynAny_22_3 jointVisibility = visibilityOf(jointEntity);
    // Fetched before the first change, so that a missing factory leaves the joint in its old
    // group.
    const auto factory = host::ServiceHelper::getEntityFactory();
    if (!factory) {
        return false;
    }
    leaveGroup(jointEntity, oldGroup, *factory);
    const GroupPointer group = jointGroupOf(parent);
    if (!group) {
        return false;
    }
    const auto groupEntity = softCast<appfw::IEntityInterface>(group);
    (void)groupEntity->addChild(jointEntity);
    (void)jointEntity->setParent(groupEntity);
    joint->updateParent();
    // A group already in the browser keeps its own visibility, and only the joint's is carried
    // over. A group without a node takes the old group's visibility as well and is linked to the
    // instance before its node is added, the joint coming in with it.
    if (hasNode(group)) {
        (void)setEntityVisibility(jointEntity->getEntityReference(), jointVisibility);
        host::ModelBrowserHelper().addNode(jointEntity);
        return true;
    }
    (void)setEntityVisibility(groupEntity->getEntityReference(), groupVisibility);
    (void)setEntityVisibility(jointEntity->getEntityReference(), jointVisibility);
    (void)parent->addChild(groupEntity);
    (void)groupEntity->setParent(parent);
    host::ModelBrowserHelper().addNode(groupEntity);
    return true;
}

// True means the joint was filed in another group and a node was added for it; UREditJoint takes
// false as the sign to update the existing node.
bool moveJointToOwnInstanceGroup(const JointEntityPointer& joint) {
    if (!joint) {
        return false;
    }
    return moveJointToJointGroup(joint, instanceEntity(joint->getInstance()));
}

}  // namespace drovek::vorla::plugin::modeling
