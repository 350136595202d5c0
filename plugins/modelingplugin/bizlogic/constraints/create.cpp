// How the tool makes a displacement constraint: the fixed constraint of its kind, the constraint
// event that names it, one application per instance of the picked regions, the browser node under
// the constraint group, and the undo command that moves exactly those objects.

#include <optional>

#include "host/api/base/databunch.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/base/utmposition.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/modelingidhelper.h"
#include "host/api/keys/constraints.h"
#include "host/api/loads/constraints.h"
#include "host/api/loads/nodetie.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/tools/entconvert.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/bizlogic/constraints/componentcode.h"
#include "plugins/modelingplugin/bizlogic/constraints/constraintobjectsrecord.h"
#include "plugins/modelingplugin/bizlogic/constraints/constraintorientation.h"
#include "plugins/modelingplugin/bizlogic/constraints/displacementconstraintbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/constraints/modelconstraintbuilder.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventbundle.h"
#include "plugins/modelingplugin/bizlogic/loadevents/regionrecords.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
using FixedPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMFixedConstraintInterface>;
using EventPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface>;

// Keeps the two objects of one constraint apart by name: for a constraint called Fix the event is
// Fix and the fixed constraint is Fix_definition.
constexpr const char* DefinitionSuffix = "_definition";
constexpr const char* CommandLabel = "CMD_CREATE_DISPLACEMENT_CONSTRAINT";
constexpr const char* CreationSequenceLabel = "UR Create Displacement Constraint";
constexpr const char* CreatedMessage = "MSG_CREATED_1_DISPLACEMENT_CONSTRAINT";
constexpr const char* FailedMessage = "MSG_CREATING_1_DISPLACEMENT_CONSTRAINT_FAILED";
constexpr const char* NoRegionMessage = "MSG_DISPLACEMENT_CONSTRAINT_FAIL_REGION";
constexpr const char* OperationName =
    "drovek::vorla::plugin::modeling::DisplacementConstraintBizLogicSS::create";
// Attribute ids are 32 bits wide in the model.
constexpr std::int64_t AttributeIdMask = 0xFFFFFFFF;
// The element mode of a constraint whose element ties its remote point to the regions.
constexpr std::int32_t RemoteElementMode = 1;
// No preferred element id: the next free one will do.
constexpr std::int32_t AnyElementSeed = 0;

// The text and severity are captured by value, because the queued item can run after the caller's
// own text is gone.
void queueMessage(const host::LocalStr& text, host::Severity severity) {
    host::WorkItemManager::instance().push(
        [text, severity] { host::MessageHandler::showMessage(text, severity); }, true);
}

}  // namespace

// Puts the no-region text into the general failure text as its reason, the same two-part form that
// applyEvent uses when the region builder gives a reason of its own.
void DisplacementConstraintBizLogicSS::reportRegionFailure(const icu::UnicodeString& name) {
    queueMessage(host::LocalStr(FailedMessage).format(name, host::LocalStr(NoRegionMessage).getUStr()),
                 host::Severity::Error);
}

namespace {

// The guard's answer is dropped, so the fixed constraint goes on being built whether or not it got
// an id.
void assignAttributeId(const FixedPointer& fixed) {
    (void)guardOperation(OperationName, false, [&] {
        const std::int64_t id =
            host::ModelingIDHelper::getNextGlobalAttributeID(softCast<Zyn::EOM::IEOMObjectInterface>(fixed));
        // Zero stands for no id and is not written.
        if (id != 0) {
            // Only the low 32 bits are kept: an id of 0x100000005 is stored as 5.
            fixed->setAttributeId(static_cast<std::uint32_t>(id & AttributeIdMask));
        }
        return true;
    });
}

// componentsOfKind answers two optional parts, the kind and the component code, and each is
// handled by itself, so a type may supply one without the other.
void writeKind(const FixedPointer& fixed, const std::string& type, const Zyn::ZynAny_22_3& kindData) {
    const KindComponents components = componentsOfKind(type, kindData);
    // A type without a kind leaves the one the new object came with.
    if (components.kind) {
        setConstraintKind(*fixed, *components.kind);
    }
    if (components.code) {
        fixed->setDofCode(*components.code);
    } else {
        // Having no code is written explicitly instead of being skipped, so the fixed constraint
        // does not keep whatever components it was made with.
        fixed->setNoComponents();
    }
}

// A coordinate system of the model orients the event when the panel says so; otherwise the
// panel's angles do, when any of them is set.
void writeOrientation(const EventPointer& event, const ConstraintParam& param,
                      const Zyn::CmdParameters& extended, const host::EntityReferenceSequence& picks) {
    const DataBunch options(extended);
    // The coordinate system option has the last word: when it is on but no system is selected, the
    // event gets no orientation here and the panel's angles are still ignored.
    if (options.getValueOr(loadevents::UseStandardCoordSysKey, false)) {
        if (const auto system = loadevents::selectedCoordinateSystemOf(options)) {
            event->setCoordinateSystem(system);
        }
        return;
    }
    // One set angle is enough to orient the event. With only alpha set, the frame is built from
    // alpha and from the values that beta and gamma hold although they are not set.
    if (!param.alpha.isSet && !param.beta.isSet && !param.gamma.isSet) {
        return;
    }
    const host::UTMPosition frame(param.alpha.value.value, param.beta.value.value, param.gamma.value.value);
    // The kind is read back from the fixed constraint, so writeKind must have run and the event
    // must already refer to that constraint; makeFixedConstraint before makeEvent ensures both.
    writeAngleOrientation(*event, event->getFixedConstraint()->getType(), frame, picks);
}

// The browser shows the event under the constraint group; a group without a node is shown first.
bool showInBrowser(const EntityPointer& entity, ConstraintObjectsRecord& record) {
    // Without a constraint group nothing is shown and the answer is false, which makes create fail
    // although the constraint's objects exist by then.
    const EntityPointer group = host::DisplayNodeManager::instance().getConstraintGroup(false, false);
    if (!group) {
        return false;
    }
    (void)group->addChild(entity);
    const auto base = softCast<IBaseEntityInterface>(group);
    // Read before any node is added, since adding the group's node below would change the answer.
    const bool groupHasNode = base && base->getBrowserIndex() != NoBrowserNode;
    host::ModelBrowserHelper browser(0);
    host::EntityReferenceSequence shown;
    if (!groupHasNode) {
        shown.push_back(group->getEntityReference());
        host::PluginHelper::setShellVisibleCell(shown, true);
        // The record is told that this creation showed the group, because the undo command built
        // from it in create has no other account of that.
        record.setGroupShown(true, true);
        browser.addNode(group);
    } else {
        shown.push_back(entity->getEntityReference());
        host::PluginHelper::setShellVisibleCell(shown, true);
    }
    // Runs in both cases, and after the group's own node where that one is new, so the parent is
    // in the browser before its child.
    browser.addNode(entity);
    return true;
}

using Factory = Zyn::ZynSmartPointer<appfw::IEntityFactoryInterface>;

// The fixed constraint of the kind, named after the constraint; empty when the factory makes none.
FixedPointer makeFixedConstraint(const Factory& factory, const std::string& type,
                                 const ConstraintParam& param, ConstraintObjectsRecord& record,
                                 EntityPointer& entity) {
    // The entity goes back to the caller beside the interface, because the link entities made in
    // applyToInstances are created from entities.
    entity = factory->createEntity(host::entitytype::FixedConstraint, param.name + DefinitionSuffix,
                                   EntityPointer(), false);
    FixedPointer fixed = softCast<Zyn::EOM::IEOMFixedConstraintInterface>(entity);
    if (!fixed) {
        return {};
    }
    assignAttributeId(fixed);
    writeKind(fixed, type, param.kindData);
    record.addConstraint(softCast<Zyn::EOM::IEOMObjectInterface>(fixed));
    return fixed;
}

// Makes the event through the entity manager of its type, which ties it to the fixed constraint
// from the start, then records it and fills in description and orientation.
EventPointer makeEvent(const Factory& factory, const ConstraintParam& param, const FixedPointer& fixed,
                       const Zyn::CmdParameters& extended, const host::EntityReferenceSequence& picks,
                       ConstraintObjectsRecord& record, EntityPointer& entity) {
    const auto manager = softCast<IModelConstraintEventEntityManagerInterface>(
        factory->getEntityManager(host::entitytype::ModelConstraintEvent));
    // A missing manager gives an empty entity, and the cast of that gives an empty event, so the
    // one test below covers a missing manager as well as a failed creation.
    entity = manager ? manager->createModelConstraintEvent(param.name, fixed) : EntityPointer();
    EventPointer event = softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(entity);
    if (!event) {
        return {};
    }
    // Recorded before anything is written to it, so leaving from any later step finds the event in
    // the record.
    record.addEvent(softCast<Zyn::EOM::IEOMObjectInterface>(event));
    if (!param.description.isEmpty()) {
        event->setDescription(param.description);
    }
    writeOrientation(event, param, extended, picks);
    return event;
}

// The remote point the event acts through; answers the builder's warning, empty without one.
icu::UnicodeString attachRemoteRegion(const EventPointer& event, const ConstraintParam& param,
                                      const RemoteParam& remote, const host::EntityReferenceSequence& picks,
                                      ConstraintObjectsRecord& record) {
    // The builder gets the typed coordinates, the entities picked for the remote point and the
    // regions it is tied to, and answers the objects it made with a message.
    const auto built = buildRemoteRegionObjects(remote.x, remote.y, remote.z,
                                                host::EntConvert::toEntRefSeq(remote.remoteEntities), picks);
    record.addRegions(built.objects);
    // Must happen before applyEvent, because applyToInstances copies the event's region into each
    // application.
    event->setRegion(built.getRegion());
    event->setRigidDistribution(param.rigidDistribution);
    return built.message;
}

// One application per instance of the picks, in the instances' order. An instance whose picks
// give no region fails them all, with the region builder's reason.
struct Applications {
    // Test failure first: when it is set, made can still hold the applications of the instances
    // handled before the failing one.
    Zyn::EOM::IEOMBoundaryEventSequence made;
    std::optional<icu::UnicodeString> failure;
};

// Four picks, three on one instance and one on another, give two applications: the first with a
// region built from three picks, the second from one.
Applications applyToInstances(const Factory& factory, const host::EntityReferenceSequence& picks,
                              const EntityPointer& fixedEntity, const EventPointer& event,
                              const ConstraintParam& param, ConstraintObjectsRecord& record) {
    Applications out;
    const FixedPointer fixed = softCast<Zyn::EOM::IEOMFixedConstraintInterface>(fixedEntity);
    for (const auto& [instance, instancePicks] : groupReferencesByInstance(picks)) {
        const RegionObjectsRecord built = buildRegionObjects(instancePicks);
        // No region objects for one instance ends the whole run. Objects made for earlier
        // instances stay in the record, which create then leaves unclosed.
        if (built.objects.empty()) {
            out.failure = built.message;
            return out;
        }
        // Recorded before the link entity is made, so these regions are accounted for even when
        // the instance is skipped just below.
        record.addRegions(built.objects);
        const EntityPointer instanceEntity =
            factory->getEntityForObject(softCast<Zyn::EOM::IEOMObjectInterface>(instance));
        const auto application = softCast<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(
            factory->createLinkEntity(host::entitytype::FCApply, 0, instanceEntity, fixedEntity));
        if (!application) {
            // A link that could not be made skips this instance alone. If that happens to all of
            // them, made stays empty and applyEvent reports the general region failure.
            continue;
        }
        record.addApplication(softCast<Zyn::EOM::IEOMObjectInterface>(application));
        application->setConstraint(fixed);
        application->setApplicationRegions(getRecordRegions(built));
        if (param.remote) {
            application->setRigidDistribution(param.rigidDistribution);
            // Relies on attachRemoteRegion having set the event's region; create calls it under
            // the same param.remote condition.
            application->setRemoteRegion(event->getRegion());
        }
        out.made.push_back(softCast<Zyn::EOM::IEOMBoundaryEventInterface>(application));
    }
    return out;
}

// The event acts on the reference point of a node tie picked alone, or through one application per
// instance; false, with the user told why while the tool runs, when no application is made.
bool applyEvent(const Factory& factory, const host::EntityReferenceSequence& picks,
                const EntityPointer& fixedEntity, const EventPointer& event, const ConstraintParam& param,
                ConstraintObjectsRecord& record, bool running) {
    // A node tie counts only when it is the sole pick. One tie goes to its reference point and
    // makes no application, while a tie picked together with a face takes the region path.
    if (picks.size() == 1 && host::DiscreteTieHelper::isNodeTie(picks[0])) {
        applyToNodeTie(*event, picks[0]);
        event->switchToNodeTieApplication();
        return true;
    }
    event->switchToRegionApplication();
    const Applications applications = applyToInstances(factory, picks, fixedEntity, event, param, record);
    // Both conditions are needed: a failure after the first instance leaves made filled, and
    // instances whose links all failed leave it empty with no failure set.
    if (!applications.failure && !applications.made.empty()) {
        event->setAppliedConstraints(applications.made);
        return true;
    }
    // Outside a running tool the caller learns of the failure from the result alone, with no
    // message.
    if (!running) {
        return false;
    }
    if (applications.failure) {
        queueMessage(host::LocalStr(FailedMessage).format(param.name, *applications.failure),
                     host::Severity::Error);
    } else {
        DisplacementConstraintBizLogicSS::reportRegionFailure(param.name);
    }
    return false;
}

// A constraint held through a remote region takes an element id for the element that ties its
// point to the regions; a failure to give one leaves the constraint without it.
void assignElementId(const EventPointer& event) {
    // Both tests must hold, so an event without an element, or whose element works in another
    // mode, uses up no element id.
    if (!event->hasElement() || event->getElementMode() != RemoteElementMode) {
        return;
    }
    (void)guardOperation(OperationName, false, [&] {
        event->setElementMode(RemoteElementMode);
        const std::int64_t id = host::ModelingIDHelper::getNextGlobalAvailabelElementID(AnyElementSeed);
        // As with attribute ids, zero means that none was given.
        if (id != 0) {
            event->setElementId(id);
        }
        return true;
    });
}

}  // namespace

// Works in a fixed order: fixed constraint, event, remote region, applications, element id,
// browser node, undo command. Later steps read what earlier ones wrote, so they cannot be swapped
// freely. A failing step returns at once, with outCommand still empty and the record unclosed.
Zyn::ZynResult_22_3 DisplacementConstraintBizLogicSS::create(const std::string& type,
                                                             const ConstraintParam& param,
                                                             const RegionParam& regionParam,
                                                             const RemoteParam& remote,
                                                             const Zyn::CmdParameters& extendedParams,
                                                             EntityPointer& outEntity, Command& outCommand) {
    // Dropped first, so a failing call does not leave the caller holding the command of an earlier
    // one.
    outCommand.release();
    const auto picks = host::EntConvert::toEntRefSeq(regionParam.regions);
    if (picks.empty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    const auto factory = host::ServiceHelper::getEntityFactory();
    // Whatever is made before a failure goes with the unclosed record.
    ConstraintObjectsRecord record(true);
    EntityPointer fixedEntity;
    const FixedPointer fixed = makeFixedConstraint(factory, type, param, record, fixedEntity);
    EntityPointer eventEntity;
    // makeEvent is not reached without a fixed constraint, and the empty event that stands in for
    // it lets the single test below catch both failures.
    const EventPointer event =
        fixed ? makeEvent(factory, param, fixed, extendedParams, picks, record, eventEntity) : EventPointer();
    if (!event) {
        return Zyn::ZynResult_22_3::failure();
    }
    // The warning does not stop the creation. It is kept until the end, where it takes the place
    // of the success message.
    const icu::UnicodeString warning =
        param.remote ? attachRemoteRegion(event, param, remote, picks, record) : icu::UnicodeString();

    // The message shown on failure depends on the stage: zero means the tool is not running and
    // create was called without it.
    if (!applyEvent(factory, picks, fixedEntity, event, param, record, stage != 0)) {
        return Zyn::ZynResult_22_3::failure();
    }
    outEntity = eventEntity;
    assignElementId(event);
    if (!showInBrowser(eventEntity, record)) {
        return Zyn::ZynResult_22_3::failure();
    }
    // Closing has to come before the move into the command, and after the last step that can fail,
    // since an unclosed record takes its objects with it.
    record.close();
    // The record is moved from here and must not be used below.
    const Command creation(new URConstraintCreate(host::LocalStr(CommandLabel).getUStr(), std::move(record)));
    appfw::IEntities made;
    made.push_back(eventEntity);
    // Combines the creation with the coordinate systems related to the new event, so the caller
    // gets a single command for both.
    outCommand = withCoordinateRecord(icu::UnicodeString(CreationSequenceLabel), creation,
                                      host::CoordinateHelper::collectRelatedCoordinateSystemObjects(made));
    // A running tool shows one message, either the success or the warning; a call at stage zero
    // shows neither.
    if (stage != 0 && warning.isEmpty()) {
        queueMessage(host::LocalStr(CreatedMessage).format(event->getName()), host::Severity::Info);
    } else if (stage != 0) {
        host::WorkItemManager::instance().push(
            [warning] { host::MessageHandler::showMessage(warning, host::Severity::Warning); }, true);
    }
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
