/*
 * Keeps the model browser and the joint entities in step with the model when joints are created,
 * removed or edited, and again on undo and redo. Creation and removal share two opposite routines:
 * one takes browser nodes away and then deletes the entities, the other looks the entities up
 * again and hangs them under their instances' groups. An edit runs one refresh in both directions,
 * because it reads the joint's present state instead of a stored one. The labels are built once,
 * in the constructors, from the names the joints have at that moment.
 */
#include "plugins/modelingplugin/bizlogic/joints/jointcommands.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/joints.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/propertykeys.h"
#include "host/api/utilities/modelcompare.h"
#include "plugins/modelingplugin/bizlogic/joints/jointgroups.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using RepPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMJointRepInterface>;

// Works on a copy because format() is called on a label that can change, while `text` is a const
// reference.
icu::UnicodeString labelWith(const host::LocalStr& text, const icu::UnicodeString& argument) {
    host::LocalStr label = text;
    return label.format(argument).getUStr();
}

// The name of the joint a representation is, or nothing when it is none.
std::optional<icu::UnicodeString> jointNameOf(const RepPointer& rep) {
    const auto entity = softCast<appfw::IEntityInterface>(softCast<IJointEntityInterface>(rep));
    return entity ? std::optional(entity->getName()) : std::nullopt;
}

icu::UnicodeString creationLabel(const RepPointer& rep) {
    const auto name = jointNameOf(rep);
    return name ? labelWith(host::LocalStr(host::textid::joint::CreatedLabel), *name) : icu::UnicodeString();
}

// A single joint is named in the label; any other number appears as a count, so three joints put
// "3" into the text and an empty sequence puts "0".
icu::UnicodeString removalLabel(const JointRepSequence& joints) {
    const host::LocalStr text(host::textid::joint::RemovedLabel);
    if (joints.size() != 1) {
        return labelWith(text, icu::UnicodeString::fromUTF8(std::to_string(joints.size())));
    }
    const auto name = jointNameOf(joints[0]);
    return name ? labelWith(text, *name) : icu::UnicodeString();
}

icu::UnicodeString editLabel(const Zyn::ZynSmartPointer<IJointEntityInterface>& joint) {
    const auto entity = softCast<appfw::IEntityInterface>(joint);
    return entity ? labelWith(host::LocalStr(host::textkey::joint::Updated), entity->getName())
                  : icu::UnicodeString(u"edit joint");
}

JointRepSequence oneJoint(const RepPointer& rep) {
    JointRepSequence joints;
    joints.push_back(rep);
    return joints;
}

}  // namespace

Zyn::ZynResult_22_3 URCreateRemoveImp::removeEntities() {
    const auto factory = host::ServiceHelper::getEntityFactory();
    if (!factory) {
        return Zyn::ZynResult_22_3::failure();
    }
    appfw::IEntities nodes;
    appfw::IEntities deleted;
    // Gathered by group before any node goes, so that a group losing all its children can be
    // recognised and taken out as one node.
    std::map<EntityPointer, std::vector<EntityPointer>, EntityHashCompare> byGroup;
    for (const auto& rep : joints_) {
        const auto joint = softCast<IJointEntityInterface>(rep);
        const auto entity = softCast<appfw::IEntityInterface>(joint);
        const EntityPointer group = entity && joint->getInstance() ? entity->getParent() : EntityPointer();
        if (!softCast<IBaseEntityInterface>(group)) {
            continue;
        }
        byGroup[group].push_back(entity);
        deleted.push_back(entity);
    }
    for (const auto& [group, members] : byGroup) {
        // With 3 children and all 3 being removed, the group's node goes in place of theirs, and
        // its entity joins `deleted` behind its joints. With 2 of 3 removed, only those two nodes
        // go and the group stays.
        if (group->getChildCount() == members.size()) {
            nodes.push_back(group);
            deleted.push_back(group);
            continue;
        }
        for (const auto& member : members) {
            nodes.push_back(member);
        }
    }
    if (!nodes.empty()) {
        // The nodes go first, while the entities behind them still exist; the loop below then
        // deletes those entities.
        host::ModelBrowserHelper().removeNodes(nodes);
    }
    for (const auto& entity : deleted) {
        (void)factory->deleteEntity(entity);
    }
    return {};
}

Zyn::ZynResult_22_3 URCreateRemoveImp::restoreEntities() {
    const auto factory = host::ServiceHelper::getEntityFactory();
    if (!factory) {
        return Zyn::ZynResult_22_3::failure();
    }
    appfw::IEntities nodes;
    for (const auto& rep : joints_) {
        const EntityPointer entity =
            factory->getEntityForObject(softCast<Zyn::EOM::IEOMObjectInterface>(rep));
        const auto joint = softCast<IJointEntityInterface>(entity);
        // The group is asked for again here instead of being remembered, since removeEntities may
        // have deleted the one the joint was in.
        const auto group = joint ? jointGroupOf(instanceEntity(joint->getInstance()))
                                 : Zyn::ZynSmartPointer<IBaseEntityInterface>();
        if (!group) {
            continue;
        }
        const auto groupEntity = softCast<appfw::IEntityInterface>(group);
        (void)groupEntity->addChild(entity);
        (void)entity->setParent(groupEntity);
        // The joint is already the group's child at this point, so a group without a node is added
        // as a whole. Joints of groups that have a node are collected and added in one call after
        // the loop.
        if (group->getBrowserIndex() == NoBrowserNode) {
            host::ModelBrowserHelper().addNode(groupEntity);
        } else {
            nodes.push_back(entity);
        }
    }
    if (!nodes.empty()) {
        host::ModelBrowserHelper().addNodes(nodes);
    }
    return {};
}

URCreateJoint::URCreateJoint(const RepPointer& joint)
    : URBase(creationLabel(joint)), URCreateRemoveImp(oneJoint(joint)) {}

URRemoveJoint::URRemoveJoint(const JointRepSequence& joints)
    : URBase(removalLabel(joints)), URCreateRemoveImp(joints) {}

UREditJoint::UREditJoint(const Zyn::ZynSmartPointer<IJointEntityInterface>& joint)
    : URBase(editLabel(joint)), joint_(joint) {}

Zyn::ZynResult_22_3 UREditJoint::refreshJoint() {
    if (!joint_) {
        return Zyn::ZynResult_22_3::failure();
    }
    const auto entity = softCast<appfw::IEntityInterface>(joint_);
    // A move adds the joint's node or its group's node anew, so the existing node needs updating
    // only when the joint stayed where it was.
    if (!moveJointToOwnInstanceGroup(joint_)) {
        host::ModelBrowserHelper().updateNode(entity);
    }
    joint_->updatePresentation();
    host::ModelBrowserHelper().updateAttribute(entity, host::propertykey::Name,
                                               Zyn::ZynAny_22_3(entity->getName()), true);
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
