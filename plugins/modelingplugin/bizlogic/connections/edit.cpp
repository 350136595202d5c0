// How the connection tool edits a connector: the host opens one with its reference, the tool loads
// its ends and orientation into the panel's data and its own picks, keeps new picks on the
// connector's parts until an end's approach changes, follows the connector's changes, and writes
// the result back as "connDataEx" (the ends, name, description and orientation) and "specialData"
// (the kind's values), which the host changes with one undo step.

#include "host/api/base/databunch.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/connections/connectionrecords.h"
#include "host/api/connections/selectionparser.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/connections.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/propertykeys.h"
#include "host/api/undo/urfactory.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/connections/connectionbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* EditLabel = "110020";
constexpr const char* EditedGoneMessage = "MSG_EDITED_OBJECT_GONE";
constexpr const char* NameEntry = "name";
constexpr const char* DescriptionEntry = "description";
constexpr const char* OrientedEntry = "oriented";
constexpr const char* AnglesEntry = "angles";
// The model changes the tool follows while it edits a connector.
constexpr std::int32_t ChangedKind = 2;
constexpr std::int32_t MovedKind = 6;
constexpr std::int32_t RegeneratedKind = 109;
constexpr std::size_t FrameAxes = 3;

}  // namespace

void ConnectionBizLogicSS::startEdit(const host::EntityReference& reference) {
    editConnection_.release();
    const auto root = host::ServiceHelper::getRootManager();
    const auto entity = root ? root->getEntity(reference) : Zyn::ZynSmartPointer<appfw::IEntityInterface>();
    const auto connector = softCast<IConnectionEntityInterface>(entity);
    if (!connector) {
        return;
    }
    editConnection_ = connector;
    preview_.tearDown();
    endsReleased_ = false;
    editing_ = true;
    readEditedOrientation();
    attachDataService();
}

// The connector's own axes, as rows; fewer than three axes leave it without an orientation.
void ConnectionBizLogicSS::readEditedOrientation() {
    const auto orientation = editConnection_->getOrientation();
    orientationSet_ = orientation.set && orientation.vectors.size() >= FrameAxes;
    if (!orientationSet_) {
        return;
    }
    const auto& v = orientation.vectors;
    editOrientation_ = host::Matrix33(v[0], v[1], v[2]).matrix();
}

void ConnectionBizLogicSS::reloadEditedConnector() {
    // A connector that left the model has nothing to read again: the tool keeps what it showed,
    // and Apply ends the edit.
    if (!editConnection_ || connectorIsRemoved()) {
        return;
    }
    if (propertyHolder_ && dataService_) {
        dataService_->setEditEntity(ToolChangeSource, Zyn::ZynIService(editConnection_));
        transfer_.setManipulatorEnabled(!orientation::isCurrentIntegCoordSysOff());
    }
    preview_.loadFromConnector(Zyn::ZynIService(editConnection_));
    if (dataService_) {
        firstEndMode_ = dataService_->getEnd1Approach() ? endmode::RegionThenLocation : endmode::SinglePick;
        secondEndMode_ = dataService_->getEnd2Approach() ? endmode::RegionThenLocation : endmode::SinglePick;
    }
    editConnData_.attach(editConnection_->getConnectionData());
    connData_.copyFrom(editConnData_);
    readEditedOrientation();
    refreshEndSelections();
}

bool ConnectionBizLogicSS::entityChanged(std::int32_t kind,
                                         const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity) {
    const auto edited = softCast<appfw::IEntityInterface>(editConnection_);
    if (!edited || !entity || !(entity->getEntityReference() == edited->getEntityReference())) {
        return false;
    }
    if (kind == ChangedKind || kind == MovedKind) {
        reloadEditedConnector();
        setStage(connstage::FirstEntry);
    } else if (kind == RegeneratedKind) {
        reloadEditedConnector();
        if (!connData_.isValidEndPt1Entity() || !connData_.isValidEndPt2Entity()) {
            setStage(connstage::FirstEntry);
        }
    }
    return false;
}

void ConnectionBizLogicSS::updateBrowserNode(bool editing) {
    if (!editConnection_) {
        return;
    }
    editConnection_->setBeingEdited(editing);
    host::ModelBrowserHelper(0).updateNode(softCast<appfw::IEntityInterface>(editConnection_));
}

bool ConnectionBizLogicSS::isEndOnSamePart(const Entities& picks, bool first) const {
    if (picks.empty() || !editConnection_) {
        return false;
    }
    // The ends as the connector holds them: re-picked ends are in the tool's record already.
    const Entities region = first ? editConnData_.getRegion1() : editConnData_.getRegion2();
    if (!region.empty()) {
        return !host::SelectionParser::isCrossPartEntities(region[0], picks);
    }
    if (first ? editConnData_.isValidEndPt1Entity() : editConnData_.isValidEndPt2Entity()) {
        return !host::SelectionParser::isCrossPartEntities(
            first ? editConnData_.getEndPt1Entity() : editConnData_.getEndPt2Entity(), picks);
    }
    // An end given by a point alone: the picks must lie on the connector's own part.
    const auto container = editConnData_.getContainer();
    return container && !host::SelectionParser::isCrossPartEntities(picks) &&
           host::PluginHelper::getCommonInstance(picks).get() == container.get();
}

bool ConnectionBizLogicSS::isFirstEndOnSamePart(const Entities& picks) const {
    return isEndOnSamePart(picks, true);
}

bool ConnectionBizLogicSS::isSecondEndOnSamePart(const Entities& picks) const {
    return isEndOnSamePart(picks, false);
}

bool ConnectionBizLogicSS::acceptsEditPick(const Entities& list, bool first) {
    if (endsReleased_) {
        return true;
    }
    if (list.empty()) {
        return false;
    }
    if (!(first ? isFirstEndOnSamePart(list) : isSecondEndOnSamePart(list))) {
        rejectPick(list, connmsg::OffConnectorPart);
        return false;
    }
    return true;
}

void ConnectionBizLogicSS::pickFirstSingle(const Entities& list) {
    if (acceptsEditPick(list, true)) {
        ConnBizlogic::pickFirstSingle(list);
    }
}

void ConnectionBizLogicSS::pickFirstRegion(const Entities& list) {
    if (acceptsEditPick(list, true)) {
        ConnBizlogic::pickFirstRegion(list);
    }
}

void ConnectionBizLogicSS::pickSecondSingle(const Entities& list) {
    if (acceptsEditPick(list, false)) {
        ConnBizlogic::pickSecondSingle(list);
    }
}

void ConnectionBizLogicSS::pickSecondRegion(const Entities& list) {
    if (acceptsEditPick(list, false)) {
        ConnBizlogic::pickSecondRegion(list);
    }
}

void ConnectionBizLogicSS::modify() {
    if (endEditOfRemovedConnector()) {
        return;
    }
    if (!endsComplete()) {
        host::MessageHandler::showMessage(connmsg::EndsIncomplete, host::Severity::Error);
        return;
    }
    if (stage_ != connstage::BothEnds && !placeEditedEnds()) {
        return;
    }
    if (!connData_.processAcornBody()) {
        refusePick(connmsg::RegionRefused);
        return;
    }
    refreshEndSelections();
    writeConnectorEdit();
}

bool ConnectionBizLogicSS::connectorIsRemoved() const {
    const auto object = softCast<Zyn::EOM::IEOMObjectInterface>(editConnection_);
    return editConnection_ && (!object || object->isDeleted());
}

bool ConnectionBizLogicSS::endEditOfRemovedConnector() {
    if (!connectorIsRemoved()) {
        return false;
    }
    // The connector is out of the model and answers no name: the panel still shows the one it had.
    const icu::UnicodeString name = dataService_ ? dataService_->getConnectionName() : icu::UnicodeString();
    host::MessageHandler::showMessage(host::LocalStr(EditedGoneMessage).format(name), host::Severity::Error);
    removeEditObservers();
    updateBrowserNode(false);
    editing_ = false;
    endsReleased_ = true;
    editConnection_.release();
    // The tool makes new connectors from here on, with the panel's values of a new one.
    if (dataService_) {
        dataService_->setEditEntity(ToolChangeSource, Zyn::ZynIService());
    }
    readPanelModes();
    restart(false);
    return true;
}

bool ConnectionBizLogicSS::placeEditedEnds() {
    transfer_.stop();
    if (firstLocationPoints_.empty()) {
        removeLocationFromRegion(firstRegionRefs_, firstLocationRefs_);
    }
    if (secondLocationPoints_.empty()) {
        removeLocationFromRegion(secondRegionRefs_, secondLocationRefs_);
    }
    Entities firstPicks = firstLocationRefs_;
    Entities secondPicks = secondLocationRefs_;
    for (const auto& each : firstRegionRefs_) {
        firstPicks.push_back(each);
    }
    for (const auto& each : secondRegionRefs_) {
        secondPicks.push_back(each);
    }
    // Released ends take picks on any part, but Apply still keeps the connector on its own parts.
    if ((!firstPicks.empty() && !isFirstEndOnSamePart(firstPicks)) ||
        (!secondPicks.empty() && !isSecondEndOnSamePart(secondPicks))) {
        refusePick(connmsg::CrossPart);
        return false;
    }
    (void)connData_.setRegion1(firstRegionRefs_);
    (void)connData_.setRegion2(secondRegionRefs_);
    const auto place = [this](const Points& points, const Entities& refs, bool approach, bool first) {
        if (!points.empty()) {
            const auto& p = points[0];
            if (!refs.empty()) {
                first ? connData_.setEndPoint1(p.x, p.y, p.z, refs[0])
                      : connData_.setEndPoint2(p.x, p.y, p.z, refs[0]);
            } else {
                first ? connData_.setEntPoint1(p.x, p.y, p.z, !approach)
                      : connData_.setEntPoint2(p.x, p.y, p.z, !approach);
            }
        } else if (!refs.empty()) {
            first ? connData_.setEntPoint1(refs[0]) : connData_.setEntPoint2(refs[0]);
        }
    };
    place(firstLocationPoints_, firstLocationRefs_, dataService_->getEnd1Approach(), true);
    place(secondLocationPoints_, secondLocationRefs_, dataService_->getEnd2Approach(), false);
    return true;
}

void ConnectionBizLogicSS::writeConnectorEdit() {
    connData_.setName(dataService_->getConnectionName());
    connData_.setDescription(dataService_->getDescription());
    connData_.setCompliant1({dataService_->getEnd1Approach(), dataService_->isEnd1RigidDistribution()});
    connData_.setCompliant2({dataService_->getEnd2Approach(), dataService_->isEnd2RigidDistribution()});
    const ConnectionValues values = dataService_->getConnectionValues();
    // The angles the panel shows keep the connector turned only while the tool holds its
    // orientation: one that was never turned stays so, whatever the panel shows.
    connData_.setOrientation(connectorAngles(values, orientationSet_));
    const SettedDouble3DPointValue& orientation = connData_.getOrientation();
    // The editor reads the record by place: the extended parameters, then the data.
    OrderedParameters edit;
    edit.setValue(ExtendedParamsEntry, extendedParameters(orientationclient::ObjectProperty));
    edit.setValue(ConnectionDataEntry, connData_.getConnData());
    edit.setValue(NameEntry, connData_.getName());
    edit.setValue(DescriptionEntry, connData_.getDescription());
    edit.setValue(OrientedEntry, orientation.isSet);
    Zyn::ZynSequence<double> angles;
    angles.push_back(orientation.value.x);
    angles.push_back(orientation.value.y);
    angles.push_back(orientation.value.z);
    edit.setValue(AnglesEntry, angles);
    DataBunch properties;
    properties.setValue(host::propertykey::ConnectorEdit, edit.toCmdParams());
    properties.setAny(host::propertykey::ConnectorKindValues, values.kindData);
    (void)host::EditEntityHelper(softCast<appfw::IEntityInterface>(editConnection_))
        .setProperties(properties);
}

Zyn::ZynResult_22_3 ConnectionBizLogicSS::modifyConnector(const ConnectionPointer& connector,
                                                          const Zyn::CmdParameters& edit, Command& command) {
    const DataBunch values(edit);
    host::ConnectionData data;
    icu::UnicodeString name;
    if (!connector || !values.getValue(ConnectionDataEntry, data) || !values.getValue(NameEntry, name)) {
        return Zyn::ZynResult_22_3::failure();
    }
    connector->setConnectionData(data);
    const auto entity = softCast<appfw::IEntityInterface>(connector);
    if (!name.isEmpty() && name != entity->getName()) {
        Command renamed;
        (void)entity->setProperty(host::propertykey::Name, Zyn::ZynAny_22_3(name), renamed);
    }
    connector->setDescription(values.getValueOr(DescriptionEntry, icu::UnicodeString()));
    Zyn::ZynSequence<double> angles;
    const bool oriented = values.getValueOr(OrientedEntry, false);
    if (const auto model = softCast<Zyn::EOM::IEOMConnectionInterface>(connector);
        model && values.getValue(AnglesEntry, angles) && angles.size() == FrameAxes) {
        model->setOrientation(oriented, {angles[0], angles[1], angles[2]});
    }
    // The node shows the new name within the edit's own step, so that undo takes both back.
    host::ModelBrowserHelper().updateNode(entity);
    const auto record = URFactory::getCommonEditingUR(host::LocalStr(EditLabel).getUStr());
    appfw::IEntities edited;
    edited.push_back(softCast<appfw::IEntityInterface>(connector));
    record->addEntitiesNeedToUpdate(edited);
    command = record;
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
