// How the connection tool makes a connector: the panel's confirmation, Apply, the bundle of the
// host's "CreateConnectionCmd2", and `create`, which the command comes back to and which builds the
// connector of its kind in its part's connector group, gives its element and spreading elements
// their ids, shows it in the browser and hands back one creation command.

#include <array>

#include "host/api/assembly/part.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/modelingidhelper.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/parts.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/eommodel.h"
#include "host/api/session/persistence.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/urfactory.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/connections/connectionbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/connections/connectiondatass.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
using RegionList = ZynIConnectionBizLogicInterface::RegionList;

constexpr const char* CreatedMessage = "CONNECTOR_MSG_CREATED";
constexpr const char* CreatedLabel = "CONNECTOR_MSG_CREATED_UR";
constexpr const char* CreateFailedMessage = "CONNECTOR_MSG_CREATE_FAILED";
constexpr const char* DefaultName = "DEFAULT_NAME_CONNECTOR";
constexpr const char* UseStandardKey = "useStandardCoordSys";
constexpr const char* SelectedStandardKey = "selectedStandardCoordSys";
constexpr const char* OperationName = "drovek::vorla::plugin::modeling::ConnectionBizLogicSS::create";

// The kinds `create` makes, in the order it tries them: the panel's name, the element's class and
// the label of its messages.
struct CreatedKind {
    const char* type;
    const char16_t* elementClass;
    const char* labelKey;
};

// The label keys equal those of KindRows in connectiondatass.cpp, so messages and workflow names
// call a kind alike. A new kind needs a row in both tables: with one only here the data service
// would send no kind values for it, and with one only there create would refuse it.
constexpr std::array CreatedKinds{
    CreatedKind{connectionkind::RigidLink, host::objectclass::RigidLinkElement, "170010"},
    CreatedKind{connectionkind::Spring, host::objectclass::SpringElement, "Connector_Spring_Label"},
    CreatedKind{connectionkind::Damping, host::objectclass::DamperElement, "Connector_Damper_Label"},
    CreatedKind{connectionkind::SpringDamper, host::objectclass::SpringDamperElement, "160317"},
    CreatedKind{connectionkind::Bushing, host::objectclass::BushingElement, "Connector_Bushing_Label"},
    CreatedKind{connectionkind::FlexibleLink, host::objectclass::FlexibleLinkElement,
                "Connector_FlexibelLink_Label"},
};

const CreatedKind* createdKindOf(const std::string& type) {
    for (const CreatedKind& kind : CreatedKinds) {
        if (type == kind.type) {
            return &kind;
        }
    }
    return nullptr;
}

// Where one end stands: a typed point, a node that carries elements at its place, or a pick.
void placeEnd(host::ConnDataWrapper& ends, const RemotePointParam& remote, bool approach, bool first) {
    // A missing entity list counts as no pick, so the cases below need to ask only whether picks
    // is empty.
    const host::EntityReferenceSequence picks =
        remote.entities ? host::EntConvert::toEntRefSeq(remote.entities) : host::EntityReferenceSequence();
    const auto& p = remote.point;
    // A typed point decides first. Alone, the point (1, 2, 3) on a first end with approach on
    // becomes setEntPoint1(1, 2, 3, false); with a pick, the pick goes along with the coordinates.
    // Only the first pick is used, and an end with neither point nor pick is not set at all.
    if (remote.hasPoint) {
        if (picks.empty()) {
            first ? ends.setEntPoint1(p.x, p.y, p.z, !approach) : ends.setEntPoint2(p.x, p.y, p.z, !approach);
        } else {
            first ? ends.setEndPoint1(p.x, p.y, p.z, picks[0]) : ends.setEndPoint2(p.x, p.y, p.z, picks[0]);
        }
    } else if (!picks.empty()) {
        first ? ends.setEntPoint1(picks[0]) : ends.setEntPoint2(picks[0]);
    }
}

// The entity the connector's group belongs to: the part of a part's instance, else the assembly's.
EntityPointer parentOf(const host::ConnDataWrapper::InstancePointer& container) {
    const auto part = container ? container->getPart() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface>();
    // The part's own entity is taken only when its type name is the Part class. In the other
    // cases, a missing part included, the result comes from the container itself and may be null,
    // which create tests.
    if (part && part->getTypeName() == host::objectclass::Part) {
        return softCast<appfw::IEntityInterface>(
            host::PluginHelper::getPFWObject(softCast<Zyn::EOM::IEOMObjectInterface>(part)));
    }
    return softCast<appfw::IEntityInterface>(container);
}

// The connector's model of its ends and orientation.
host::ConnectionData endsOf(const host::ConnDataWrapper& ends) {
    return ends.getConnData();
}

void giveElementIds(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMConnectionInterface>& connection) {
    const auto object = softCast<Zyn::EOM::IEOMObjectInterface>(connection);
    (void)guardOperation(OperationName, false, [&] {
        // The guard's result is dropped, so the loop over the element parts is reached whatever
        // this step returned. An id of 0 or less is taken as no id and is not set.
        const std::int64_t id = host::ModelingIDHelper::getNextAvaialbleElementID(object);
        if (id > 0) {
            connection->setElementId(id);
        }
        return true;
    });
    for (std::size_t end = 0; end < Zyn::EOM::IEOMConnectionInterface::ElementPartCount; ++end) {
        if (!connection->hasElementPart(end)) {
            continue;
        }
        (void)guardOperation(OperationName, false, [&] {
            // Each part the connection has gets an id fetched for it alone, after the element's
            // own id has been set, and a part without a usable id does not hold up the next.
            const std::int64_t id = host::ModelingIDHelper::getNextAvaialbleElementID(object);
            if (id > 0) {
                connection->setElementPartId(end, id);
            }
            return true;
        });
    }
}

// Fills the connector's ends, their approaches and its orientation from the command's values; false
// when a region is refused.
bool fillEnds(host::ConnDataWrapper& ends, const ConnectionValues& values, const RegionList& region1,
              const RemotePointParam& remote1, const RegionList& region2, const RemotePointParam& remote2) {
    ends.setName(values.name);
    ends.setDescription(values.description);
    ends.setCompliant1(values.firstEnd);
    ends.setCompliant2(values.secondEnd);
    // A null region list means the end has no region and is passed over; only a list the wrapper
    // turns down makes the call fail. When the first is refused, the second is not tried and
    // neither end is placed.
    if ((region1 && !ends.setRegion1(host::EntConvert::toEntRefSeq(region1))) ||
        (region2 && !ends.setRegion2(host::EntConvert::toEntRefSeq(region2)))) {
        return false;
    }
    placeEnd(ends, remote1, values.firstEnd.isSet, true);
    placeEnd(ends, remote2, values.secondEnd.isSet, false);
    // With true, the orientation counts as set as soon as one of the three angles is.
    ends.setOrientation(connectorAngles(values, true));
    return true;
}

// The part's connector group, made (and listed as new for the browser and the undo) when the part
// has none yet; null when it cannot be made.
EntityPointer connectorGroupOf(const EntityPointer& parent, appfw::IEntities& browserList,
                               appfw::IEntities& created) {
    auto& groups = host::DisplayNodeManager::instance();
    // Looks without creating first, because only a group made here may enter the two lists: a
    // group that was there before must not be recorded as part of this creation.
    EntityPointer group = groups.queryConnectorGroup(parent);
    if (!group) {
        group = groups.getConnectorGroup(parent, false);
        if (!group) {
            return {};
        }
        // create relies on this entry: a filled browser list means the group is new and stands for
        // its connector too, an empty one means the connector has to be listed itself.
        browserList.push_back(group);
        created.push_back(group);
    }
    return group;
}

// Gives a new connector its element, ends, description, orientation and its kind's values.
void fillConnector(IConnectionEntityInterface& connector, Zyn::EOM::IEOMConnectionInterface& connection,
                   const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& element,
                   const host::ConnDataWrapper& ends, const ConnectionValues& values) {
    connector.setElement(element);
    host::ConnectionData data = endsOf(ends);
    connector.setConnectionData(data);
    connector.setDescription(values.description);
    // The angles come from the wrapper, where fillEnds put them. An orientation that is not set is
    // still passed on, with its flag false, rather than skipped.
    const SettedDouble3DPointValue& angles = ends.getOrientation();
    connection.setOrientation(angles.isSet, {angles.value.x, angles.value.y, angles.value.z});
    (void)connector.setKindValues(values.kindData);
}

// The undo record of a creation, which also moves the coordinate systems the new entities bring
// with them into place.
auto creationRecord(const icu::UnicodeString& title, const appfw::IEntities& created,
                    const appfw::IEntities& browserList) {
    // The lists play different parts: created names the new entities for the record, while
    // browserList is where the related coordinate systems are collected from. Their moves go into
    // the same record, so they belong to the one creation command.
    auto record = URFactory::getCommonCreationUR(title);
    record->addEntitiesAddTOMB(created);
    record->addEntitiesAddTomMgr(created);
    const auto systems = host::CoordinateHelper::collectRelatedCoordinateSystemObjects(browserList);
    regroupCoordinateSystems(systems, *record);
    return record;
}

}  // namespace

// Folds three panel angles with a flag each into one value with a single flag. With none set the
// result is a default value. With one set, the numbers of all three are taken: alpha set to 30 and
// the others unset at 0 give the flag oriented and the angles (30, 0, 0).
SettedDouble3DPointValue connectorAngles(const ConnectionValues& values, bool oriented) {
    if (!values.alpha.isSet && !values.beta.isSet && !values.gamma.isSet) {
        return {};
    }
    return {oriented, {values.alpha.value.value, values.beta.value.value, values.gamma.value.value}};
}

// An answer from answerWithoutModel ends the confirmation at once. While a connector is being
// edited, confirming applies the edit; otherwise prePickEntities_ goes through dispatchPick. The
// outcome of apply does not reach the returned result.
Zyn::ZynResult_22_3 ConnectionBizLogicSS::confirmSelection() {
    if (const auto answer = answerWithoutModel()) {
        return *answer;
    }
    if (editing_) {
        apply();
        return {};
    }
    dispatchPick(prePickEntities_);
    return {};
}

// Each end needs a pick or a typed point, and a region as well when its approach is on. A first
// end with a typed point and no region is complete with approach off and incomplete with it on.
// Without a data service the answer is true, so buildCreateCommand tests for the service before it
// asks.
bool ConnectionBizLogicSS::endsComplete() const {
    if (!dataService_) {
        return true;
    }
    if (firstLocationRefs_.empty() && firstLocationPoints_.empty()) {
        return false;
    }
    if (secondLocationRefs_.empty() && secondLocationPoints_.empty()) {
        return false;
    }
    if (dataService_->getEnd1Approach() && firstRegionRefs_.empty()) {
        return false;
    }
    return !(dataService_->getEnd2Approach() && secondRegionRefs_.empty());
}

// Takes out a single entry, the first match for the first location: regions {A, B, A} with
// location {A} become {B, A}. The rest keep their order, and without a location nothing changes.
void ConnectionBizLogicSS::removeLocationFromRegion(Entities& regions, const Entities& locations) {
    if (locations.empty()) {
        return;
    }
    Entities kept;
    bool removed = false;
    for (const auto& each : regions) {
        if (!removed && each == locations[0]) {
            removed = true;
            continue;
        }
        kept.push_back(each);
    }
    regions = kept;
}

void ConnectionBizLogicSS::refreshEndSelections() {
    host::RemotePoint first;
    host::RemotePoint second;
    // The region lists are passed in directly and the location lists are replaced from the two
    // locals, so the members take over the state of connData_. Taking locations out of the regions
    // therefore has to follow this call.
    connData_.getSelectionData(first, second, firstRegionRefs_, secondRegionRefs_);
    firstLocationRefs_ = first.references;
    firstLocationPoints_ = first.points;
    secondLocationRefs_ = second.references;
    secondLocationPoints_ = second.points;
}

Zyn::CmdParameters ConnectionBizLogicSS::extendedParameters(const char* clientKind) const {
    DataBunch extended;
    extended.setValue(UseStandardKey, orientation::isIntegCoordSysOff(clientKind));
    const auto chosen = orientation::getSelectedReferenceConstraint();
    // With no reference selected an empty list is sent, so the entry holds a list in either case.
    extended.setAny(SelectedStandardKey,
                    Zyn::ZynAny_22_3(chosen ? chosen
                                            : Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>(
                                                  host::EntConvert::toEntRefList({}))));
    return extended.toCmdParams();
}

void ConnectionBizLogicSS::apply() {
    if (editing_) {
        modify();
        return;
    }
    clearHighlights();
    const Zyn::ZynResult_22_3 result = buildCreateCommand();
    if (result.isOk()) {
        restart(false);
        return;
    }
    // The ends stay, so that the user can mend what the message names and apply again.
    if (result.status() != Zyn::ZynStatusFailure) {
        // The most specific message wins: a status other than the plain failure is itself the
        // number of the message, then comes the text the failure carries, and the general message
        // is left for a failure without text.
        host::MessageHandler::showMessage(static_cast<unsigned>(result.status()), host::Severity::Error);
    } else if (!result.message().empty()) {
        host::MessageHandler::showMessage(icu::UnicodeString::fromUTF8(result.message()),
                                          host::Severity::Error);
    } else {
        host::MessageHandler::showMessage(host::LocalStr(CreateFailedMessage), host::Severity::Error);
    }
}

Zyn::ZynResult_22_3 ConnectionBizLogicSS::buildCreateCommand() {
    if (!dataService_) {
        return host::MessageHandler::createZynResult(static_cast<int>(connmsg::EndsIncomplete));
    }
    if (!endsComplete()) {
        return host::MessageHandler::createZynResult(static_cast<int>(connmsg::EndsIncomplete));
    }
    // Has to run before refreshEndSelections, which reads the selections back from connData_; in
    // the other order the command would be built from the lists as they were before this step.
    if (!connData_.processAcornBody()) {
        return host::MessageHandler::createZynResult(static_cast<int>(connmsg::RegionRefused));
    }
    if (!connData_.getContainer()) {
        return host::MessageHandler::createZynResult(static_cast<int>(connmsg::NoContainer));
    }
    refreshEndSelections();
    // Without a typed point the picked entity is the location, so it is taken out of the region to
    // keep it from being sent as both. With a typed point the region goes out as it stands.
    if (firstLocationPoints_.empty()) {
        removeLocationFromRegion(firstRegionRefs_, firstLocationRefs_);
    }
    if (secondLocationPoints_.empty()) {
        removeLocationFromRegion(secondRegionRefs_, secondLocationRefs_);
    }
    // Brings an end's lists into the form the command takes. Only the first typed point is used;
    // without one hasPoint is false, and placeEnd then goes by the entities alone.
    const auto remoteOf = [](const Points& points, const Entities& references) {
        RemotePointParam remote;
        remote.hasPoint = !points.empty();
        if (remote.hasPoint) {
            remote.point = points[0];
        }
        remote.entities = host::EntConvert::toEntRefList(references);
        return remote;
    };
    ConnectionValues values = dataService_->getConnectionValues();
    // values is a copy, so the panel's own flags are untouched. orientationSet_ decides for the
    // three angles together: when false, connectorAngles drops them; when true, even an angle the
    // panel holds as unset goes in with its number.
    values.alpha.isSet = values.beta.isSet = values.gamma.isSet = orientationSet_;
    // The bundle names its lists by reference: they live until the command has run.
    const RegionList region1(host::EntConvert::toEntRefList(firstRegionRefs_));
    const RegionList region2(host::EntConvert::toEntRefList(secondRegionRefs_));
    const RemotePointParam remote1 = remoteOf(firstLocationPoints_, firstLocationRefs_);
    const RemotePointParam remote2 = remoteOf(secondLocationPoints_, secondLocationRefs_);
    DataBunch bundle;
    // Travels beside the values because they do not carry the type, which create needs to choose
    // the element class.
    bundle.setValue(host::connectionkey::Type, dataService_->getConnectionType());
    bundle.setValue(host::connectionkey::Values, values);
    bundle.setAny(host::connectionkey::Region1, Zyn::ZynAny_22_3(region1));
    bundle.setValue(host::connectionkey::Remote1, remote1);
    bundle.setAny(host::connectionkey::Region2, Zyn::ZynAny_22_3(region2));
    bundle.setValue(host::connectionkey::Remote2, remote2);
    bundle.setValue(host::connectionkey::Extended, extendedParameters(orientationclient::Connector));
    const Zyn::ZynResult_22_3 created =
        host::CmdInvoker(host::commandname::CreateConnectionCmd2, host::plugins::ModelingPlugin)
            .invoke(bundle);
    if (!created.isOk()) {
        return created.hasData() ? created : Zyn::ZynResult_22_3::failure();
    }
    return {};
}

// The type, the ends, the parent and the object factory are checked before any entity is made;
// group, connector, element and ids follow. command is emptied at the start and filled at the end,
// and entity is assigned only on success, so a caller has to look at the result first.
Zyn::ZynResult_22_3 ConnectionBizLogicSS::create(std::string type, const ConnectionValues& values,
                                                 const RegionList& region1, const RemotePointParam& remote1,
                                                 const RegionList& region2, const RemotePointParam& remote2,
                                                 const Zyn::CmdParameters& extendedParams,
                                                 ConnectionPointer& entity, Command& command) {
    command = Command();
    // Only the six kinds are made; anything else makes nothing, so that the command leaves the model
    // as it was.
    const CreatedKind* kind = createdKindOf(type);
    if (kind == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    // A fresh wrapper filled from the arguments: the geometry comes from what the command carries
    // and not from the tool's connData_.
    host::ConnDataWrapper ends;
    if (!fillEnds(ends, values, region1, remote1, region2, remote2)) {
        return Zyn::ZynResult_22_3::failure();
    }
    const EntityPointer parent = parentOf(ends.getContainer());
    const auto objects = host::ServiceHelper::getEOMObjectFactory();
    if (!parent || !objects) {
        return Zyn::ZynResult_22_3::failure();
    }
    // With a new group, browserList ends as {group} and created as {group, connector}. With an
    // existing group, both hold just the connector.
    appfw::IEntities browserList;
    appfw::IEntities created;
    const EntityPointer group = connectorGroupOf(parent, browserList, created);
    if (!group) {
        return Zyn::ZynResult_22_3::failure();
    }
    const icu::UnicodeString name =
        values.name.isEmpty() ? host::LocalStr(DefaultName).getUStr() : values.name;
    const auto factory = host::ServiceHelper::getEntityFactory();
    const EntityPointer made =
        factory->createEntity(icu::UnicodeString(host::entitytype::Connection), name, group, false);
    const auto connector = softCast<IConnectionEntityInterface>(made);
    const auto connection = softCast<Zyn::EOM::IEOMConnectionInterface>(made);
    if (!connector || !connection) {
        return Zyn::ZynResult_22_3::failure();
    }
    fillConnector(*connector, *connection,
                  objects->createObject(icu::UnicodeString(kind->elementClass), name,
                                        host::ServiceHelper::getCurrentModel()),
                  ends, values);
    (void)extendedParams;
    // Added after the group, so a new parent stands before its child in the list given to the undo
    // record.
    created.push_back(made);
    // Follows fillConnector, which has attached the element and the ends by now, so the ids go to
    // the element and parts the connector really has.
    giveElementIds(connection);
    if (browserList.empty()) {
        browserList.push_back(made);
    }
    host::PluginHelper::setShellVisibleCell(host::EntConvert::toEntRefSeq(browserList), true);
    host::ModelBrowserHelper(0).addNodes(browserList);

    const icu::UnicodeString label = host::LocalStr(kind->labelKey).getUStr();
    // The message appears only while the tool is at work; a command run outside it creates the
    // connector silently, and the record gets its title either way.
    const bool running = stage_ != connstage::NotStarted;
    host::LocalStr message(CreatedMessage);
    message.format(label, name);
    if (running) {
        host::MessageHandler::showMessage(message, host::Severity::Info);
    }
    editEntity_ = made;
    command =
        creationRecord(host::LocalStr(CreatedLabel).format(label, name).getUStr(), created, browserList);
    entity = connector;
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
