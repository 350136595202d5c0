// The connection tool's start and end, its reset to a fresh connector, the stage changes with their
// automatic skips, the step back, cancel and the keys, and what follows each stage change: the
// connector applied once both ends are given, or its orientation taken first.

#include "host/api/base/servicehelper.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/tools.h"
#include "host/api/loads/nodetie.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/connhighlight.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/eventhandler.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniobjectorientationbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/connections/connectionbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/previews/odmvisibility.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/orientationsession.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* InitializeFilter = "Connection.Initialize";
// The display category of the connections.
constexpr std::uint32_t ConnectionsCategory = 3;
constexpr std::int32_t EnterKey = 13;
// Kept as a plain number because onStageChanged compares it with the kind of each end in the
// connector's data. A match means the end was given as a point, so there are coordinates to start
// the translate manipulator from.
constexpr std::int32_t LocationPointKind = static_cast<std::int32_t>(host::ConnectorEndKind::Point);
constexpr std::uint32_t BothEndsColor = 0xFFFF00;
constexpr std::int32_t NoPickMode = 4;

// onInitialize copies these pairs into stageFilterNames_ and onTerminate clears them. BothEnds
// needs no entry, since setStage applies no filter once both ends are given.
const std::array<std::pair<int, const char*>, 6> FilterNames{{
    {connstage::FirstSingle, "CONNECTOR_STAGE_SINGLE_1"},
    {connstage::SecondSingle, "CONNECTOR_STAGE_SINGLE_2"},
    {connstage::FirstRegion, "CONNECTOR_STAGE_REGION_1"},
    {connstage::SecondRegion, "CONNECTOR_STAGE_REGION_2"},
    {connstage::FirstLocation, "CONNECTOR_STAGE_LOCATION_1"},
    {connstage::SecondLocation, "CONNECTOR_STAGE_LOCATION_2"},
}};

// The six kinds an edit observes. addEditObservers and removeEditObservers both walk this list, so
// a kind added here is registered and removed alike.
const std::array<const char16_t*, 6> ObservedTypes{
    host::entitytype::ConnectionRigidLink,    host::entitytype::ConnectionSpring,
    host::entitytype::ConnectionSpringDamper, host::entitytype::ConnectionDamping,
    host::entitytype::ConnectionBushing,      host::entitytype::ConnectionFlexibleLink};

// Turns an end's mode into the stage where picking that end begins. The caller passes in none the
// stage that follows when the end takes no pick, and in stay the entry stage itself, which an
// unknown mode leaves unchanged.
std::uint32_t entryStage(std::uint32_t mode, std::uint32_t single, std::uint32_t region, std::uint32_t none,
                         std::uint32_t stay) {
    switch (mode) {
        case endmode::SinglePick:
            return single;
        case endmode::RegionThenLocation:
            return region;
        case endmode::NoPick:
            return none;
        default:
            return stay;
    }
}

}  // namespace

// Serves both a new connector and an edit. For an edit, startEdit must have run before, because it
// sets editing_ and editConnection_, and the editing branch uses that connector without testing
// it.
Zyn::ZynResult_22_3 ConnectionBizLogicSS::onInitialize() {
    host::SelectFilter::instance().initStageFilterByID({}, false, InitializeFilter);
    host::TieAssistantTool::enterTool();
    // startEdit has attached the data service already when a connector is being edited.
    if (!editing_) {
        attachDataService();
    }
    if (propertyHolder_ && dataService_) {
        // For a new connector editConnection_ is empty, which tells the data service that no
        // existing connector stands behind the panel.
        dataService_->setEditEntity(ToolChangeSource, Zyn::ZynIService(editConnection_));
    }
    preview_.buildParts();
    preview_.setConnectorKind(static_cast<std::uint32_t>(getConnectorKind()));
    for (const auto& [stage, name] : FilterNames) {
        stageFilterNames_[stage] = name;
    }
    // The modes must be read before the first setStage(FirstEntry) further down, because setStage
    // resolves the entry stages from them.
    readPanelModes();
    if (const auto service = objectOrientationService()) {
        service->startSession(Zyn::ZynIService(static_cast<ZynIOrientationClientInterface*>(this)));
    }
    auto& filter = host::SelectFilter::instance();
    if (editing_) {
        // editConnData_ stays with the connector's own ends while connData_ is the copy that new
        // picks change. isEndOnSamePart compares picks with the former, so the two records must
        // not be merged.
        editConnData_.attach(editConnection_->getConnectionData());
        updateBrowserNode(true);
        preview_.loadFromConnector(Zyn::ZynIService(editConnection_));
        addEditObservers();
        host::EventHandler::instance().addGuiEventHandler(this);
        filter.showNode(true);
        filter.showHideVertex(true);
        transfer_.stop();
        connData_.copyFrom(editConnData_);
        refreshEndSelections();
        // An edit begins at the first end again although both ends are loaded. With a region
        // approach on end 1 this resolves to FirstRegion, otherwise to FirstSingle.
        setStage(connstage::FirstEntry);
        orientation::recoverOrientationData(orientationclient::Connector, true,
                                            softCast<appfw::IEntityInterface>(editConnection_));
    } else {
        notifyStageProperty(1, connkey::Stages);
        notifyStageProperty(2, connkey::Stages);
        restart(true);
        host::EventHandler::instance().addGuiEventHandler(this);
        filter.showNode(true);
        filter.showHideVertex(true);
        setODMVisibility(true, ConnectionsCategory);
    }
    transfer_.setManipulatorEnabled(!orientation::isCurrentIntegCoordSysOff());
    return {};
}

// An end with an approach is picked as a region and then a location, and one without it by a
// single pick. NoPick never results from here.
void ConnectionBizLogicSS::readPanelModes() {
    // Without the panel's data the tool keeps the modes it has.
    if (dataService_) {
        // While this is true, applyFinishedEnds applies the oriented kinds without waiting for a
        // rotation.
        lightingBolt_ = dataService_->isAutoAppliedMode();
        firstEndMode_ = dataService_->getEnd1Approach() ? endmode::RegionThenLocation : endmode::SinglePick;
        secondEndMode_ = dataService_->getEnd2Approach() ? endmode::RegionThenLocation : endmode::SinglePick;
    }
}

Zyn::ZynResult_22_3 ConnectionBizLogicSS::onTerminate() {
    // This must come before editConnection_ is released below: updateBrowserNode returns at once
    // without a connector, and its being-edited mark would stay set.
    if (editing_) {
        removeEditObservers();
        updateBrowserNode(false);
        editing_ = false;
    }
    panelSubscription_.stop();
    auto& mouse = host::AtMouseInstruction::instance();
    mouse.terminate();
    mouse.close(host::AtMouseInstruction::CloseAll);
    mouse.resetCursor();
    mouse.setIcon("");
    host::MessageHandler::showMessage(icu::UnicodeString(), host::Severity::Info);
    (void)showHideCoordInputPanel(host::panelkey::coordinput::Hide);
    transfer_.reset();
    preview_.tearDown();
    editEntity_.release();
    editConnection_.release();
    connData_.cleanup();
    // NotStarted is no entry stage, so it passes through setStage unresolved, but the stage filter
    // and the stage notifications still run. The filter names are therefore cleared only
    // afterwards.
    setStage(connstage::NotStarted);
    host::EventHandler::instance().removeGuiEventHandler(this);
    auto& filter = host::SelectFilter::instance();
    filter.showNode(false);
    filter.showHideVertex(false);
    filter.setPickMode(false, NoPickMode, false);
    panelModelName_.clear();
    // The next run may make a new connector, whose picks can lie on any part. startEdit sets this
    // back to false for an edit.
    endsReleased_ = true;
    host::ConnHighlight::inst()->Unregister();
    host::TieAssistantTool::exitTool();
    stageFilterNames_.clear();
    if (const auto service = objectOrientationService()) {
        // Ends the session that onInitialize started, with the same client interface of this
        // object.
        service->endSession(Zyn::ZynIService(static_cast<ZynIOrientationClientInterface*>(this)));
    }
    setODMVisibility(false, ConnectionsCategory);
    return {};
}

// Forgets the ends, the orientation and the panel's angles, then enters the first stage. The end
// modes are kept, so a caller that needs the panel's current modes calls readPanelModes first.
void ConnectionBizLogicSS::restart(bool showMessage) {
    // endEditOfRemovedConnector passes false, so that the error it has just shown is not wiped by
    // the empty message.
    if (showMessage) {
        host::MessageHandler::showMessage(icu::UnicodeString(), host::Severity::Info);
    }
    orientationSet_ = false;
    editEntity_.release();
    forgetEnds();
    notifyStageProperty(1, connkey::IsPopulated);
    notifyStageProperty(2, connkey::IsPopulated);
    if (dataService_) {
        // Each angle is read, marked as not set with value 0.0 and written back, so anything else
        // it carries is returned as it was.
        for (auto [get, set] :
             {std::pair{&IConnectionDataInterface::getAlpha, &IConnectionDataInterface::setAlpha},
              std::pair{&IConnectionDataInterface::getBeta, &IConnectionDataInterface::setBeta},
              std::pair{&IConnectionDataInterface::getGamma, &IConnectionDataInterface::setGamma}}) {
            auto angle = ((*dataService_).*get)();
            angle.isSet = false;
            angle.value.value = 0.0;
            (void)((*dataService_).*set)(ToolChangeSource, angle);
        }
    }
    setStage(connstage::FirstEntry);
}

// Callers may pass an entry stage and leave the choice of the real one to the modes. The new stage
// is in place before onStageChanged runs, which may start a manipulator or apply the connector.
void ConnectionBizLogicSS::setStage(std::uint32_t stage) {
    stage_ = stage;
    if (stage_ == connstage::FirstEntry) {
        stage_ = entryStage(firstEndMode_, connstage::FirstSingle, connstage::FirstRegion,
                            connstage::SecondEntry, connstage::FirstEntry);
    }
    // A separate test, not an else, because the first end may have resolved to SecondEntry. With
    // NoPick for end 1 and SinglePick for end 2, FirstEntry becomes SecondEntry and then
    // SecondSingle; with NoPick for both it becomes BothEnds.
    if (stage_ == connstage::SecondEntry) {
        stage_ = entryStage(secondEndMode_, connstage::SecondSingle, connstage::SecondRegion,
                            connstage::BothEnds, connstage::SecondEntry);
    }
    if (stage_ != connstage::BothEnds) {
        applyStageFilter(stage_, true);
        onStageEntered(stage_);
    }
    onStageChanged();
}

Zyn::ZynResult_22_3 ConnectionBizLogicSS::onStageBack(const Event& /*event*/, const Entities& /*list*/) {
    stepBack();
    return {};
}

// Goes back one pick, and across the ends to the last stage of the previous one. A first stage is
// entered again through FirstEntry, so that it follows the current mode of the end.
void ConnectionBizLogicSS::stepBack() {
    transfer_.stop();
    switch (stage_) {
        case connstage::FirstSingle:
        case connstage::FirstRegion:
            setStage(connstage::FirstEntry);
            break;
        case connstage::FirstLocation:
            setStage(connstage::FirstRegion);
            break;
        case connstage::SecondSingle:
        case connstage::SecondRegion:
            // A first end with a single pick returns to that pick. One with a region returns to
            // its location, the later of its two picks. In any other mode the stage stays.
            if (firstEndMode_ == endmode::SinglePick) {
                setStage(connstage::FirstEntry);
            } else if (firstEndMode_ == endmode::RegionThenLocation) {
                setStage(connstage::FirstLocation);
            }
            break;
        case connstage::SecondLocation:
            setStage(connstage::SecondRegion);
            break;
        case connstage::BothEnds:
            if (secondEndMode_ == endmode::SinglePick) {
                setStage(connstage::SecondEntry);
            } else if (secondEndMode_ == endmode::RegionThenLocation) {
                setStage(connstage::SecondLocation);
            }
            break;
        default:
            break;
    }
}

// Cancelling an edit does not end it: the picks not yet applied are replaced by the connector's
// own ends and picking begins anew. The reload comes before setStage because it also reads the end
// modes again.
Zyn::ZynResult_22_3 ConnectionBizLogicSS::onCancel() {
    if (!editing_) {
        return ConnBizlogic::onCancel();
    }
    host::MessageHandler::showMessage(icu::UnicodeString(), host::Severity::Info);
    transfer_.stop();
    reloadEditedConnector();
    setStage(connstage::FirstEntry);
    return {};
}

Zyn::ZynResult_22_3 ConnectionBizLogicSS::onKeyEvent(const Event& event, const Entities& list) {
    // Enter confirms typed coordinates only while the panel is showing; the Visibility request
    // asks for that state. The point goes on to onCoordValue as three numbers in the order x, y,
    // z.
    if (event.keyCode == EnterKey && coordInputPanel_ &&
        showHideCoordInputPanel(host::panelkey::coordinput::Visibility)) {
        const auto point = coordInputPanel_->getCoordValue();
        Zyn::ZynSequence<double> numbers;
        numbers.push_back(point.x);
        numbers.push_back(point.y);
        numbers.push_back(point.z);
        (void)showHideCoordInputPanel(host::panelkey::coordinput::Hide);
        (void)onCoordValue(connkey::CoordValue, Zyn::ZynAny_22_3(numbers));
    }
    // The base class receives the key in either case, even when Enter has just confirmed a point.
    return ConnBizlogic::onKeyEvent(event, list);
}

// An event without picks in a location stage offers typed coordinates instead, unless a
// manipulator is already active. The fields are set to 0, 0, 0 before the panel is shown, so no
// earlier point appears in it.
Zyn::ZynResult_22_3 ConnectionBizLogicSS::onEventType31(const Event& /*event*/, const Entities& list) {
    const bool locationStage = stage_ == connstage::FirstLocation || stage_ == connstage::SecondLocation;
    if (list.empty() && locationStage && !transfer_.isActive() && coordInputPanel_) {
        coordInputPanel_->setCoordValue(ToolChangeSource, 0, 0, 0);
        (void)showHideCoordInputPanel(host::panelkey::coordinput::Show);
    }
    return {};
}

// Tells the panel about both ends, then does what the stage calls for. A location stage given by a
// point starts the translate manipulator there, and BothEnds leads to applyFinishedEnds.
void ConnectionBizLogicSS::onStageChanged() {
    for (const int end : {1, 2}) {
        for (const char* property :
             {connkey::IsEnabled, connkey::IsActive, connkey::IsPopulated, connkey::TipColor}) {
            notifyStageProperty(end, property);
        }
    }
    updateCursorAndIcon();
    updateAxisPreview(true);
    const auto& data = connData_.getConnData();
    // Location stages take this branch even in an edit with unreleased ends, so its points can be
    // moved too. The return keeps the recolouring below for edits whose ends are still bound to
    // the connector's parts.
    if (endsReleased_ || stage_ == connstage::FirstLocation || stage_ == connstage::SecondLocation) {
        if (stage_ == connstage::FirstLocation &&
            static_cast<std::int32_t>(data.first.kind) == LocationPointKind) {
            transfer_.startTranslate(data.first.coordinates);
        } else if (stage_ == connstage::SecondLocation &&
                   static_cast<std::int32_t>(data.second.kind) == LocationPointKind) {
            transfer_.startTranslate(data.second.coordinates);
        } else if (stage_ == connstage::BothEnds) {
            applyFinishedEnds();
        }
        return;
    }
    if (stage_ == connstage::BothEnds) {
        preview_.setColor(BothEndsColor);
        preview_.updateSpider1(true, true);
        preview_.updateSpider2(true, true);
        updateAxisPreview(true);
        applyFinishedEnds();
    }
}

// Both ends are given: the links apply at once, the oriented kinds once they are turned (or at once
// while every pick applies).
void ConnectionBizLogicSS::applyFinishedEnds() {
    if (isRigidLink() || isFlexibleLink()) {
        apply();
    } else if (isSpring() || isSpringDamper() || isBushing() || isDamping()) {
        // With lightingBolt_ off nothing is applied here: startOrientation begins the rotation,
        // and onFinalPick applies the connector when it is confirmed.
        if (lightingBolt_) {
            apply();
        } else {
            startOrientation();
        }
    }
}

// The manipulator and the stored angles start from the same matrix, so the angles agree with the
// preview even before anything is turned.
void ConnectionBizLogicSS::startOrientation() {
    const host::Matrix33 axes(preview_.getTriadAxisX(), preview_.getTriadAxisY(), preview_.getTriadAxisZ());
    transfer_.startRotate(axes.matrix(), preview_.getAxisMidpoint());
    storeOrientationAngles(axes.matrix());
}

// Confirms the rotation begun by startOrientation; in any other transfer state the pick is
// ignored. The angles are taken while the rotation is still running and stored before apply, which
// would otherwise work with the starting ones.
void ConnectionBizLogicSS::onFinalPick() {
    if (transfer_.state() != TransferState::Rotate) {
        return;
    }
    storeOrientationAngles(transfer_.getOrientation());
    transfer_.stop();
    if (editing_) {
        preview_.setColor(0xFF00FF);
        preview_.updateSpider1(true, true);
        preview_.updateSpider2(true, true);
        updateAxisPreview(true);
    }
    apply();
}

// Observers are registered by type, so changes of other connectors arrive as well, and
// entityChanged sorts them out by entity reference. The flag keeps a second call from registering
// the tool twice.
void ConnectionBizLogicSS::addEditObservers() {
    if (observersAdded_) {
        return;
    }
    for (const char16_t* type : ObservedTypes) {
        host::EntityObserverManager::instance().addObserver(this, icu::UnicodeString(type));
    }
    // The connector's own entity tells its changes too.
    host::EntityObserverManager::instance().addObserver(this,
                                                        icu::UnicodeString(host::entitytype::Connection));
    observersAdded_ = true;
}

// Can be called without observers in place. It has to take off the same types that
// addEditObservers put on, the general Connection type included.
void ConnectionBizLogicSS::removeEditObservers() {
    if (!observersAdded_) {
        return;
    }
    for (const char16_t* type : ObservedTypes) {
        host::EntityObserverManager::instance().removeObserver(this, icu::UnicodeString(type));
    }
    host::EntityObserverManager::instance().removeObserver(this,
                                                           icu::UnicodeString(host::entitytype::Connection));
    observersAdded_ = false;
}

}  // namespace drovek::vorla::plugin::modeling
