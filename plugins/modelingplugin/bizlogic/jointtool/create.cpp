// A new joint from its parameter bundle: the model's update first, then the joint's entity under
// its instance's joint group, the message, and the creation's undo/redo command.

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/parts.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/eommodel.h"
#include "host/api/parts/glueentities.h"
#include "host/api/properties/association.h"
#include "plugins/modelingplugin/bizlogic/joints/jointcommands.h"
#include "plugins/modelingplugin/bizlogic/joints/jointgroups.h"
#include "plugins/modelingplugin/bizlogic/joints/jointhelper.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointrecords.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// Label of the combined step that is built when coordinate systems are regrouped along with the
// creation; a creation alone does not use it.
constexpr const char16_t* CreationLabel = u"UR Create Joint";

void reportFailedCreation() {
    host::LocalStr text(host::textkey::joint::CreationFailed);
    text.format(host::LocalStr(static_cast<int>(host::textid::joint::SidesOverlap)).getUStr());
    host::MessageHandler::showMessage(text, host::Severity::Error);
}

// Takes the same joint through two interfaces: the kind comes from the joint, the displayed name
// from its entity, so the entity has to exist before this is called.
void reportCreated(IJointEntityInterface& joint, const appfw::IEntityInterface& entity) {
    host::LocalStr text(host::textkey::joint::Created);
    text.format(JointBizLogicSS::jointUITypeName(joint.getKind()), entity.getName());
    host::MessageHandler::showMessage(text, host::Severity::Info);
}

// The manager takes a list, hence the list of one. Without such a manager the step is skipped and
// the creation goes on.
void handToAssemblyReps(appfw::IEntityFactoryInterface& factory, const EntityPointer& joint) {
    const auto manager = softCast<appfw::IAssemblyRepEntityManagerInterface>(
        factory.getEntityManager(icu::UnicodeString(host::entitytype::AssemblyRep)));
    if (manager) {
        appfw::IEntities one;
        one.push_back(joint);
        (void)manager->addEntities(one);
    }
}

}  // namespace

// Both outputs are emptied first, so a caller does not find an older joint or command after an
// early failure. `JointHelper::updateJoint` builds the model's joint from the parameters, and
// `placeNewJoint` then gives it an entity and a command.
Zyn::ZynResult_22_3 JointBizLogicSS::createJoint(const Zyn::CmdParameters& parameters, EntityPointer& joint,
                                                 Command& command) {
    joint.release();
    command.release();
    // Tested before the update, because the update works on the model and a joint made there could
    // not be given an entity without these factories.
    if (!host::ServiceHelper::getEOMObjectFactory() || !host::ServiceHelper::getEntityFactory()) {
        return Result::failure();
    }
    RepPointer rep;
    JointHelper::InstancePointer instance;
    Result result = JointHelper::updateJoint(parameters, rep, instance);
    if (!result.isOk() || !rep) {
        // A message appears only for a result that carries parameters; other failures go back to
        // the caller without one from here.
        if (result.hasData() && !result.parameters().empty()) {
            reportFailedCreation();
        }
        return result;
    }
    return placeNewJoint(rep, instance, joint, command);
}

// Relies on `createJoint` having checked the entity factory, which is used here without a test.
// `command` is assigned only after the last failure return, so a failing call leaves it empty,
// while `joint` may already hold the new entity.
Zyn::ZynResult_22_3 JointBizLogicSS::placeNewJoint(
    const RepPointer& rep, const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>& instance,
    EntityPointer& joint, Command& command) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    joint = factory->createEntityForObject(softCast<Zyn::EOM::IEOMObjectInterface>(rep),
                                           icu::UnicodeString(host::entitytype::Joint));
    // The group is looked up only when the entity was made, so the one test below covers a missing
    // entity as well as a missing group.
    const auto group =
        joint ? jointGroupOf(instanceEntity(instance)) : Zyn::ZynSmartPointer<IBaseEntityInterface>();
    if (!group) {
        return Result::failure();
    }
    showJointInGroup(joint, group);
    handToAssemblyReps(*factory, joint);
    const auto jointEntity = softCast<IJointEntityInterface>(rep);
    if (!jointEntity) {
        return Result::failure();
    }
    reportCreated(*jointEntity, *joint);
    jointEntity->updateCompletion();
    const URCommandPtr creation(new URCreateJoint(rep));
    appfw::IEntities created;
    created.push_back(joint);
    // Coordinate systems tied to the new joint have to be regrouped in the same step as the
    // creation; when there are none, the plain creation command is enough.
    const auto related = host::CoordinateHelper::collectRelatedCoordinateSystemObjects(created);
    command = related.empty() ? creation : withCoordinateRegrouping(CreationLabel, creation, related);
    jointEntity->updateChange();
    host::EOMChangeListBaseImpl::setupChanges(Zyn::ZynIService(rep), JointChangeNumber, DataBunch(), true,
                                              false);
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
