// The connection tool's frame: its construction, the kinds it makes, its panel's data, and what it
// shows the user besides the preview: the instruction at the mouse, the cursor and icon of its kind,
// the stage filters and the coordinate-input panel.

#include "plugins/modelingplugin/bizlogic/connections/connectionbizlogicss.h"

#include <array>
#include <map>

#include "host/api/base/servicehelper.h"
#include "host/api/base/utmposition.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/tools.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/connections/connectiondatass.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/panelnumbers.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The registry files the panel data under the tool's command, which names its panel too.
constexpr const char* DataServiceCommand = connkey::Panel;
constexpr const char* ErrorIcon = "sim_status_executed_warning.png";
// The region stages share this cursor across all connector kinds, while the single and location
// stages take theirs from the kind's row in `KindLooks`.
constexpr const char* RegionCursor = "Remote_App_Region_selection_stage.cur";
// Put before the action in the request to the GUI executive, so an action "X" goes out as
// "Connection.X".
constexpr const char* CoordPanelPrefix = "Connection.";
constexpr const char* VisibilityAction = host::panelkey::coordinput::Visibility;

// What the mouse shows for one connector kind. `type` is the key and is compared with the
// connection type held by the panel's data. The other strings are handed to the mouse instruction
// unchanged, spaces included, so they must match the resource names exactly.
struct KindLook {
    const char* type;
    const char* singleCursor;
    const char* locationCursor;
    const char* icon;
};

// One row for each of the six kinds. A kind without a row would keep whatever icon and cursor were
// set before, because `updateCursorAndIcon` changes them only on a match.
constexpr std::array KindLooks{
    KindLook{connectionkind::Spring, "DIRECT_APP_REGION_CURSOR_SPRING.cur",
             "REMOTE_ PLACE_CONNECTOR_CURSOR_SPRING.cur", "connector_spring.png"},
    KindLook{connectionkind::SpringDamper, "DIRECT_APP_REGION_CURSOR_SPRING_DAMPER.cur",
             "REMOTE_ PLACE_CONNECTOR_CURSOR_SPRING_DAMPER.cur", "connector_springdamper.png"},
    KindLook{connectionkind::Damping, "DIRECT_APP_REGION_CURSOR_DAMPER.cur",
             "REMOTE_ PLACE_CONNECTOR_CURSOR_DAMPER.cur", "connector_damper.png"},
    KindLook{connectionkind::RigidLink, "DIRECT_APP_REGION_CURSOR_RIGID_LINK.cur",
             "REMOTE_ PLACE_CONNECTOR_CURSOR_RIGID_LINK.cur", "connector_rigidlink.png"},
    KindLook{connectionkind::Bushing, "DIRECT_APP_REGION_CURSOR_BUSHING.cur",
             "REMOTE_ PLACE_CONNECTOR_CURSOR_BUSHING.cur", "connector_bushing.png"},
    KindLook{connectionkind::FlexibleLink, "DIRECT_APP_REGION_CURSOR_FLEX_LINK.cur",
             "REMOTE_ PLACE_CONNECTOR_CURSOR_FLEX_LINK.cur", "connector_flexiblelink.png"},
};

// The instructions of the stages, while each pick applies at once.
constexpr unsigned FirstEndInstruction = 170101;
constexpr unsigned SecondEndInstruction = 170102;
constexpr unsigned FirstLocationInstruction = 170103;
constexpr unsigned SecondLocationInstruction = 170104;

// What a stage's filter lets be picked: the host's selection types.
struct StageFilter {
    // The key of the row. Stages that pick nothing, such as `BothEnds`, have no row, and
    // `applyStageFilter` then leaves the current filter alone.
    std::uint32_t stage;
    std::vector<std::uint32_t> types;
    // Goes to `initStageFilter` with the types, whereas `singlePick` and `changeMode` reach the
    // host only when the caller also asks for the pick mode.
    bool single;
    // A pick takes one entity.
    bool singlePick;
    std::int32_t changeMode;
};

// The two ends differ on purpose of the table's data: `FirstSingle` lists eleven types and
// `SecondSingle` five, since 73 to 78 appear only in the first end's single and region rows. Type
// 83 is accepted only at the single stages, and both location rows are alike.
const std::array<StageFilter, 6>& stageFilters() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid and the vectors are filled once.
    static const std::array<StageFilter, 6> Filters{{
        {connstage::FirstSingle, {73, 74, 76, 75, 77, 78, 2, 1, 0, 25, 83}, true, false, 2},
        {connstage::FirstRegion, {73, 74, 76, 75, 77, 78, 0, 1, 2, 25}, true, false, 2},
        {connstage::FirstLocation, {2, 1, 0, 25}, false, true, 4},
        {connstage::SecondSingle, {2, 1, 0, 25, 83}, true, false, 2},
        {connstage::SecondRegion, {0, 1, 2, 25}, true, false, 2},
        {connstage::SecondLocation, {2, 1, 0, 25}, false, true, 4},
    }};
    return Filters;
}

}  // namespace

ConnectionBizLogicSS::ConnectionBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access)
    : generated::ConnectionBizLogicSSBase(access) {
    // The callback holds a bare `this`, so it must not be invoked once the tool is destroyed.
    // Copying is deleted in the class, so no copy can carry a callback that points at another
    // instance.
    editEntityCallback_ = [this](const host::EntityReference& reference) { startEdit(reference); };
    bindHandler(GestureSlot::MouseMove, this, &ConnectionBizLogicSS::onLocationHover);
    addReactions();
}

ConnectionBizLogicSS::~ConnectionBizLogicSS() {
    // Done in the destructor's body, while the edited connector and the other members still exist;
    // they are destroyed only after it returns.
    removeEditObservers();
}

// Without panel data this is false for every kind, so `isSpring()` can be false while
// `getConnectorKind()` falls back to `Spring`.
bool ConnectionBizLogicSS::isType(const char* type) const {
    return dataService_ && dataService_->getConnectionType() == type;
}

// Maps the panel's type text to its number. Missing panel data and an unknown text both give
// `Spring`, so a caller can't tell these cases from a real spring.
ConnectorKind ConnectionBizLogicSS::getConnectorKind() const {
    static const std::map<std::string, ConnectorKind> Kinds{
        {connectionkind::Spring, ConnectorKind::Spring},
        {connectionkind::RigidLink, ConnectorKind::RigidLink},
        {connectionkind::SpringDamper, ConnectorKind::SpringDamper},
        {connectionkind::Damping, ConnectorKind::Damping},
        {connectionkind::Bushing, ConnectorKind::Bushing},
        {connectionkind::FlexibleLink, ConnectorKind::FlexibleLink},
    };
    if (!dataService_) {
        return ConnectorKind::Spring;
    }
    const auto found = Kinds.find(dataService_->getConnectionType());
    return found == Kinds.end() ? ConnectorKind::Spring : found->second;
}

// Fetches one service and keeps three views of it: the change notifier, the connector's data and
// the coordinate panel. Without a registry the service stays empty, which is why the other methods
// test their pointer before using it.
void ConnectionBizLogicSS::attachDataService() {
    const auto registry = softCast<ZynIBizLogicInterface>(host::ServiceHelper::getBizLogicService());
    const Zyn::ZynIService service =
        registry ? registry->getFeatureDataService(DataServiceCommand) : Zyn::ZynIService();
    propertyHolder_ = softCast<IW2PropertyChangeHolderInterface>(service);
    // The holder has to be assigned first, as the subscription is made on it; changes then arrive
    // at `propertyChanged`.
    panelSubscription_.subscribe(propertyHolder_, this);
    dataService_ = softCast<IConnectionDataInterface>(service);
    coordInputPanel_ = softCast<IW2CoordInputPanelDSInterface>(service);
}

// Tells the panel that one property of an end's button row changed. `end` is 1 or 2 and picks the
// row's key; other numbers are ignored, and the notification's result is dropped.
void ConnectionBizLogicSS::notifyStageProperty(int end, const std::string& property) {
    if (!propertyHolder_ || (end != 1 && end != 2)) {
        return;
    }
    (void)propertyHolder_->notifyPropertyChanged(
        end == 1 ? connkey::FirstEndStages : connkey::SecondEndStages, property);
}

void ConnectionBizLogicSS::showStageInstruction(std::uint32_t stage) {
    switch (stage) {
        case connstage::FirstSingle:
        case connstage::FirstRegion:
            showInstructionAtMouse(FirstEndInstruction);
            break;
        case connstage::FirstLocation:
            showInstructionAtMouse(FirstLocationInstruction);
            break;
        case connstage::SecondSingle:
        case connstage::SecondRegion:
            showInstructionAtMouse(SecondEndInstruction);
            break;
        case connstage::SecondLocation:
            showInstructionAtMouse(SecondLocationInstruction);
            break;
        // With both ends picked, the instruction already at the mouse is left as it is.
        // `NotStarted` and the two entry stages fall to the default instead, which closes it.
        case connstage::BothEnds:
            break;
        default:
            host::AtMouseInstruction::instance().close(host::AtMouseInstruction::CloseAll);
            break;
    }
}

// Brings the mouse in line with the current kind and stage. A bushing at `FirstRegion`, for
// example, gets its own icon but the shared region cursor; at `FirstLocation` it gets its own
// location cursor. Outside the six picking stages the cursor is not touched.
void ConnectionBizLogicSS::updateCursorAndIcon() {
    if (!dataService_) {
        return;
    }
    const std::string type = dataService_->getConnectionType();
    for (const KindLook& look : KindLooks) {
        if (type != look.type) {
            continue;
        }
        auto& mouse = host::AtMouseInstruction::instance();
        mouse.setErrorIcon(ErrorIcon);
        mouse.setIcon(look.icon);
        if (stage_ == connstage::FirstSingle || stage_ == connstage::SecondSingle) {
            mouse.setCursorIcon(look.singleCursor);
        } else if (stage_ == connstage::FirstRegion || stage_ == connstage::SecondRegion) {
            mouse.setCursorIcon(RegionCursor);
        } else if (stage_ == connstage::FirstLocation || stage_ == connstage::SecondLocation) {
            mouse.setCursorIcon(look.locationCursor);
        }
    }
    // Runs even when no row matched the kind, but not when the panel's data is missing, because of
    // the early return above.
    showStageInstruction(stage_);
}

// Installs the selection filter of `stage`, which is passed in and need not equal `stage_`. With
// `setPickMode` false only the types change and the host's pick mode stays as it was.
void ConnectionBizLogicSS::applyStageFilter(std::uint32_t stage, bool setPickMode) {
    for (const StageFilter& filter : stageFilters()) {
        if (filter.stage != stage) {
            continue;
        }
        Zyn::ZynSequence<std::uint32_t> types;
        for (const std::uint32_t type : filter.types) {
            types.push_back(type);
        }
        // The names are keyed by `int`, hence the cast; a stage without an entry is given an empty
        // name.
        const auto name = stageFilterNames_.find(static_cast<int>(stage));
        auto& selectFilter = host::SelectFilter::instance();
        selectFilter.initStageFilter(types, filter.single,
                                     name == stageFilterNames_.end() ? "" : name->second);
        if (setPickMode) {
            selectFilter.setPickMode(filter.singlePick, filter.changeMode, false);
        }
    }
}

// Sends an action to the host's coordinate panel. The result means "the panel is shown" and is
// meaningful only for the visibility query: other actions return false even when they were carried
// out.
bool ConnectionBizLogicSS::showHideCoordInputPanel(const std::string& action) {
    const auto executive = softCast<host::ZynIGuiExecutiveInterface>(host::ServiceHelper::getGuiExeutive());
    if (!executive) {
        return false;
    }
    const Zyn::ZynAny_22_3 answer = executive->notify(
        host::ShowHideCoordInputPanel, Zyn::ZynAny_22_3(std::string(CoordPanelPrefix) + action));
    bool shown = false;
    // The order matters: `shown` is read only after the answer has been extracted into it, and an
    // answer that is not a boolean gives false.
    return action == VisibilityAction && (answer >>= shown) && shown;
}

// Converts the rotation matrix to Euler angles through a temporary position and writes them to the
// panel's data; without that data nothing is stored.
void ConnectionBizLogicSS::storeOrientationAngles(const host::ZynDoubleMatrix33& orientation) {
    if (!dataService_) {
        return;
    }
    host::UTMPosition position;
    position.setMatrix3(orientation);
    writeSetAngles(*dataService_, position.getEulerAngle());
}

// Announces the four properties that the stage buttons of end 1 or 2 depend on, one notification
// each, so the panel reads them again.
void ConnectionBizLogicSS::refreshStageButtons(int id) {
    if (id != 1 && id != 2) {
        return;
    }
    for (const char* property :
         {connkey::IsPopulated, connkey::IsActive, connkey::IsEnabled, connkey::TipColor}) {
        notifyStageProperty(id, property);
    }
}

// Keeps the panel's orientation switch in step with the manipulator: on when a rotation starts,
// off when it stops. Other transfer states change nothing here.
void ConnectionBizLogicSS::onTransferState(std::int32_t state) {
    if (!dataService_) {
        return;
    }
    if (state == ITransferBizLogic::RotationStarted) {
        dataService_->setOrientationEnabled(ToolChangeSource, true);
    } else if (state == ITransferBizLogic::RotationStopped) {
        dataService_->setOrientationEnabled(ToolChangeSource, false);
    }
}

void ConnectionBizLogicSS::showManipulator() {
    transfer_.setManipulatorEnabled(true);
}

void ConnectionBizLogicSS::hideManipulator() {
    transfer_.setManipulatorEnabled(false);
}

}  // namespace drovek::vorla::plugin::modeling
