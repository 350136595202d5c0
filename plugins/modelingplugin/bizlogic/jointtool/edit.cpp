// What exists: a joint edited (the whole joint from its bundle, or only its kind), joints removed
// with the joint groups they are in, and a joint refitted to a changed model.

#include "host/api/base/databunch.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/joints.h"
#include "host/api/model/propertykeys.h"
#include "host/api/properties/association.h"
#include "host/api/utilities/entitycompare.h"
#include "plugins/modelingplugin/bizlogic/joints/jointcommands.h"
#include "plugins/modelingplugin/bizlogic/joints/jointgroups.h"
#include "plugins/modelingplugin/bizlogic/joints/jointhelper.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointrecords.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace key = host::parameterkey::joint;
using JointPointer = Zyn::ZynSmartPointer<IJointEntityInterface>;

// Used only when an edit is combined with the regrouping of coordinate systems.
constexpr const char16_t* EditLabel = u"UR Edit Joint";
// What a kind reads as when the bundle holds no number: above every kind.
constexpr std::int32_t NoKind = 2147483647;

appfw::IEntities oneEntity(const EntityPointer& entity) {
    appfw::IEntities entities;
    entities.push_back(entity);
    return entities;
}

// Writes the name to the browser's node of the joint; the model's own name is not touched here.
void pushName(const EntityPointer& joint, const icu::UnicodeString& name) {
    host::ModelBrowserHelper().updateAttribute(joint, host::propertykey::Name, Zyn::ZynAny_22_3(name), true);
}

// The joints among the entities in their order, with the joints directly under any other entity
// given (a joint group); each joint once, at its first place.
JointRepSequence collectJoints(const appfw::IEntities& entities) {
    JointRepSequence joints;
    // Joints are compared as model objects, not as pointers, because one joint can arrive both by
    // itself and through its group. With a group holding J1 and J2, the entities J2, group give
    // J2, J1.
    const auto add = [&joints](const Zyn::ZynSmartPointer<Zyn::EOM::IEOMJointRepInterface>& rep) {
        const auto object = softCast<Zyn::EOM::IEOMObjectInterface>(rep);
        for (const auto& known : joints) {
            if (object->isSame(softCast<Zyn::EOM::IEOMObjectInterface>(known))) {
                return;
            }
        }
        joints.push_back(rep);
    };
    for (const auto& entity : entities) {
        if (const auto rep = softCast<Zyn::EOM::IEOMJointRepInterface>(entity)) {
            add(rep);
            continue;
        }
        // Looks one level down only, and asks for the children only when there are some. A null
        // entity simply adds nothing.
        const auto children = entity && entity->getChildCount() != 0
                                  ? entity->getChildren()
                                  : Zyn::ZynSmartPointer<appfw::IEntityListInterface>();
        for (const auto& child : children ? children->getEntities() : appfw::IEntities()) {
            if (const auto rep = softCast<Zyn::EOM::IEOMJointRepInterface>(child)) {
                add(rep);
            }
        }
    }
    return joints;
}

}  // namespace

// The model is updated first, then the joint's place in the browser, its presentation and the
// change notice follow, and the command is made last. `command` stays empty on each failure.
Zyn::ZynResult_22_3 JointBizLogicSS::editJoint(const EntityPointer& joint,
                                               const Zyn::CmdParameters& parameters, Command& command) {
    command.release();
    RepPointer rep = softCast<Zyn::EOM::IEOMJointRepInterface>(joint);
    const auto jointEntity = softCast<IJointEntityInterface>(joint);
    if (!rep || !jointEntity) {
        return Result::failure();
    }
    // A bundle holding nothing but the kind takes a shorter way, without refitting the joint. One
    // more parameter is enough to send it through the full update.
    if (parameters.size() == 1 && parameters[0].name == key::Kind) {
        return editKindOnly(rep, jointEntity, parameters, command);
    }
    if (!host::ServiceHelper::getEntityFactory()) {
        return Result::failure();
    }
    // Collected before the update, since the edit may turn the joint away from a system that it
    // used until now; that system needs regrouping too and could not be found from the joint
    // afterwards.
    const auto before = host::CoordinateHelper::collectRelatedCoordinateSystemObjects(oneEntity(joint));
    JointHelper::InstancePointer instance;
    Result result = JointHelper::updateJoint(parameters, rep, instance);
    const DataBunch bundle(parameters);
    if (bundle.hasData(key::Name)) {
        pushName(joint, rep->getName());
    }
    if (!result.isOk() || !rep) {
        return result;
    }
    refileEditedJoint(jointEntity, instance);
    // The icon is read back only after the presentation was updated, so that the browser receives
    // the one belonging to the new kind.
    if (bundle.hasData(key::Kind)) {
        jointEntity->updatePresentation();
        Zyn::ZynAny_22_3 icon;
        (void)joint->getProperty(host::propertykey::EntityIcon, icon);
        host::ModelBrowserHelper().updateAttribute(joint, host::propertykey::EntityIcon, icon, true);
    }
    jointEntity->updateChange();
    jointEntity->updateCompletion();
    host::EOMChangeListBaseImpl::setupChanges(Zyn::ZynIService(rep), JointChangeNumber, DataBunch(), true,
                                              false);
    const auto after = host::CoordinateHelper::collectRelatedCoordinateSystemObjects(oneEntity(joint));
    const URCommandPtr edit(new UREditJoint(jointEntity));
    if (before.empty() && after.empty()) {
        command = edit;
        return {};
    }
    // Systems left behind and systems newly used are both handed over. Nothing is reduced: A
    // before and A, B after give A, A, B.
    Zyn::EOM::IEOMObjectSequence systems = before;
    for (const auto& system : after) {
        systems.push_back(system);
    }
    command = withCoordinateRegrouping(EditLabel, edit, systems);
    return {};
}

// Changes the kind on the model's joint directly, without `JointHelper::updateJoint`, so sides and
// axis are not worked out again.
Zyn::ZynResult_22_3 JointBizLogicSS::editKindOnly(const RepPointer& rep, const JointPointer& joint,
                                                  const Zyn::CmdParameters& parameters, Command& command) {
    // The extraction leaves `kind` untouched when the value is no fitting number, so the preset
    // stays and fails the range test.
    std::int32_t kind = NoKind;
    (void)(parameters[0].value >>= kind);
    // The cast folds both bounds into one test: -1 becomes 4294967295 and is refused just as a
    // number above the highest kind is.
    if (static_cast<std::uint32_t>(kind) > jointvalue::HighestKind) {
        return Result::failure();
    }
    // Choosing the kind the joint already has is a success with an empty command, so there is
    // nothing to undo; callers must accept a success without a command.
    if (rep->getKind() == kind) {
        return {};
    }
    rep->setKind(kind);
    joint->updateChange();
    host::EOMChangeListBaseImpl::setupChanges(Zyn::ZynIService(rep), JointChangeNumber, DataBunch(), true,
                                              false);
    host::ModelBrowserHelper().updateNode(softCast<appfw::IEntityInterface>(joint));
    command = URCommandPtr(new UREditJoint(joint));
    return {};
}

// The edited joint under the joint group of the instance it now belongs to.
void JointBizLogicSS::refileEditedJoint(
    const JointPointer& joint, const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>& instance) {
    const auto entity = softCast<appfw::IEntityInterface>(joint);
    // Held in its own pointer because the joint's parent changes below, while the old group is
    // still needed for the count and the clean-up.
    const EntityPointer oldGroup = entity->getParent();
    const auto newGroup = jointGroupOf(instanceEntity(instance));
    const auto newGroupEntity = softCast<appfw::IEntityInterface>(newGroup);
    // Without a joint group on either end the joint stays where it is.
    if (!softCast<IBaseEntityInterface>(oldGroup) || !newGroup) {
        return;
    }
    // The group has not changed, so making the joint visible and refreshing its node is enough.
    if (host::EntityCompare::equals(oldGroup, newGroupEntity)) {
        host::PluginHelper::setShellVisibleCell({entity->getEntityReference()}, true);
        host::ModelBrowserHelper().updateNode(entity);
        return;
    }
    (void)oldGroup->removeChild(entity);
    (void)newGroupEntity->addChild(entity);
    (void)entity->setParent(newGroupEntity);
    joint->updateParent();
    // Counted after the joint has left. A group with two joints keeps one and loses only the moved
    // joint's node; a group that held just this joint is at zero and goes altogether, node and
    // entity.
    if (oldGroup->getChildCount() != 0) {
        host::ModelBrowserHelper().removeNode(entity);
    } else {
        host::ModelBrowserHelper().removeNode(oldGroup);
        (void)host::ServiceHelper::getEntityFactory()->deleteEntity(oldGroup);
    }
    // Comes after the old node is gone, so that the joint is shown under its new group only.
    showJointInGroup(entity, newGroup);
}

// Carries the removal out at once and returns the command that stands for it. Entities that yield
// no joint are a failure, with `command` empty.
Zyn::ZynResult_22_3 JointBizLogicSS::removeJoints(const appfw::IEntities& entities, Command& command) {
    command.release();
    const JointRepSequence joints = collectJoints(entities);
    if (joints.empty()) {
        return Result::failure();
    }
    // The interactions are gathered while the joints are still in place, then deleted softly after
    // the removal has run. A joint without an interaction adds none.
    Zyn::EOM::IEOMObjectSequence trash;
    for (const auto& rep : joints) {
        if (const auto interaction = rep->getInteraction()) {
            trash.push_back(softCast<Zyn::EOM::IEOMObjectInterface>(interaction));
        }
    }
    // The systems the joints were oriented by go into the browser group their remaining use asks
    // for, within the removal's step: those of each joint removed, a joint of a group given too.
    appfw::IEntities removed;
    for (const auto& rep : joints) {
        removed.push_back(softCast<appfw::IEntityInterface>(rep));
    }
    const auto systems = host::CoordinateHelper::collectRelatedCoordinateSystemObjects(removed);
    // `removing` owns the command; the raw pointer is kept only to reach `execute` and
    // `description`, and is valid as long as `removing` or a copy of it lives.
    auto* removal = new URRemoveJoint(joints);
    const URCommandPtr removing(removal);
    (void)removal->execute();
    (void)host::EOMTrashbin::instance().softDelete(trash);
    command =
        systems.empty() ? removing : withCoordinateRegrouping(removal->description(), removing, systems);
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
