// The joint tool's instructions, icons and cursors at the mouse, its side stages' pick filters, the
// coordinate-input panel, the host's selection kept equal to a pick list, and the axis point and
// orientation derived from the two sides.

#include <set>

#include "host/api/base/servicehelper.h"
#include "host/api/base/utmposition.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/keys/joints.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/joints/jointaxis.h"
#include "plugins/modelingplugin/bizlogic/joints/jointhighlights.h"
#include "plugins/modelingplugin/bizlogic/joints/jointsides.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointstages.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/toolpanels.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace joint;
using ModelingServiceModule::JointPanelData;

constexpr std::int32_t AllInstructions = 2;
// Joined with the stage's name in setRegionPickFilter, so each side stage registers its filter
// under a name of its own.
constexpr const char* FilterPrefix = "Modeling.Joint.";
constexpr const char* CoordInputPanel = "Joint";
// The question whether that panel is shown.
constexpr const char* CoordInputPanelShown = "Joint.visibility";

// The instruction of a stage, with automatic apply and without.
struct Instruction {
    int automatic;
    int manual;
};
// The first number is shown with automatic apply and the second without: in Side1 that is 400001
// or 400002.
constexpr Instruction Side1Instruction{400001, 400002};
constexpr Instruction Side2Instruction{400003, 400004};
constexpr int AxisInstruction = 400005;
constexpr int AxisPickInstruction = 400006;

// Indexed by the joint kind counted from Revolute, so the order must follow the numbering of the
// kinds. KindCursors needs the same order and length, because updateJointIcons checks its index
// against this array alone.
constexpr const char* KindIcons[] = {"joint_revolute.png", "joint_cylindrical.png", "joint_spherical.png",
                                     "joint_prismatic.png", "joint_planar.png"};
constexpr const char* KindCursors[] = {"Revolute_Joint_Cursor.cur", "Cylindrical_Joint_Cursor.cur",
                                       "Spherical_Joint_Cursor.cur", "Prismatic_Joint_Cursor.cur",
                                       "Planar_Joint_Cursor.cur"};

}  // namespace

// Without a data service the kind counts as 0. A kind outside the tables leaves the present icon
// and cursor as they are.
void JointBizLogicSS::updateJointIcons() {
    const auto service = lockDataService();
    const std::int32_t kind = service ? service->getPanelData().kind : 0;
    const auto index = static_cast<std::size_t>(kind - host::jointkind::Revolute);
    // With five icons, Revolute + 4 gives index 4 and the planar icon, while Revolute + 5 gives
    // index 5 and returns. A kind below Revolute would wrap to a huge unsigned index; the first
    // test already turns it away.
    if (kind < host::jointkind::Revolute || index >= std::size(KindIcons)) {
        return;
    }
    host::AtMouseInstruction::instance().setIcon(KindIcons[index]);
    host::AtMouseInstruction::instance().setCursorIcon(KindCursors[index]);
}

// Runs on picks and when the kind changes. Whatever instruction is up is closed before the stage's
// own is shown, so the text of an earlier stage does not linger.
void JointBizLogicSS::updateAtMouseInstruction() {
    updateJointIcons();
    auto& instruction = host::AtMouseInstruction::instance();
    instruction.close(AllInstructions);
    const bool automatic = isAutoAppliedMode();
    switch (stage_) {
        // These stages show no text, but keep the icon and cursor set above.
        case stage::Initialise:
        case stage::AxisManipulator:
            break;
        case stage::Side1:
            instruction.show(automatic ? Side1Instruction.automatic : Side1Instruction.manual);
            break;
        case stage::Side2:
            instruction.show(automatic ? Side2Instruction.automatic : Side2Instruction.manual);
            break;
        case stage::AxisLocation:
            // The user is asked to pick the axis only when both automatic apply and the automatic
            // axis are off; either one alone selects the other instruction.
            instruction.show(automatic || isAutoAxis() ? AxisInstruction : AxisPickInstruction);
            break;
        // A stage not named above also gives up the cursor, which updateJointIcons may have set a
        // moment ago.
        default:
            instruction.close(AllInstructions);
            instruction.resetCursor();
            break;
    }
}

void JointBizLogicSS::setRegionPickFilter(const std::string& stageName) {
    // A copy, because regionPickTypes returns a list shared by the whole tool; adding the joint
    // type to that list itself would make pickSide accept joints as side pieces.
    Zyn::ZynSequence<std::uint32_t> types = regionPickTypes();
    // In the first side stage a joint can be picked as well. It passes this filter, but pickSide
    // still leaves it out of the side, as it sorts the picks by regionPickTypes.
    if (stageName == RegionStage1) {
        static const std::uint32_t JointType =
            host::filterTypeId(icu::UnicodeString(host::entitytype::Joint));
        types.push_back(JointType);
    }
    host::SelectFilter::instance().initStageFilterByID(types, true, FilterPrefix + stageName);
    host::SelectFilter::instance().setPickMode(true, SidePickMode, false);
}

// The answer is false whatever the request was, so it says nothing about whether the panel was
// shown or hidden.
bool JointBizLogicSS::showHideCoordInputPanel(const char* request) {
    toolpanels::tellCoordInputPanel(CoordInputPanel, request);
    return false;
}

bool JointBizLogicSS::isCoordInputPanelVisible() {
    return toolpanels::isCoordInputPanelVisible(CoordInputPanelShown, toolpanels::VisibilityAnswer::Flag);
}

void JointBizLogicSS::updateLocationOrientation() {
    const auto service = lockDataService();
    // The axis is computed from both sides, so with one of them empty the recorded angles and
    // point stay as they were.
    if (!service || region1Picks_.empty() || region2Picks_.empty()) {
        return;
    }
    JointPanelData& data = service->getPanelData();
    const JointAxis axis = computeJointAxis(region1Picks_, region2Picks_);
    host::UTMPosition frame;
    frame.setMatrix3(axisFrameFromDirection(axis.direction));
    const host::EulerAngles angles = frame.getEulerAngle();
    // An angle whose changed flag is set keeps its value; the others follow the sides. With only
    // betaChanged set, alpha and gamma are overwritten and beta stays.
    const std::pair<ModelingServiceModule::JointAngle*, bool> given[] = {
        {&data.alpha, data.alphaChanged}, {&data.beta, data.betaChanged}, {&data.gamma, data.gammaChanged}};
    const double computed[] = {angles.alpha, angles.beta, angles.gamma};
    for (std::size_t i = 0; i < std::size(given); ++i) {
        if (!given[i].second) {
            *given[i].first = {true, computed[i]};
        }
    }
    // Must come after the angles are stored, since panelPosition reads them back from the record.
    // Only the rotation is taken, so an empty location will do.
    if (previewEntity_) {
        previewEntity_->setOrientation(panelPosition({}).getMatrix3());
    }
    notifyDataPropertyChanged(host::panelkey::joint::LocationOrientation);
    // With the automatic axis the point follows the sides too. The axis picks are dropped because
    // the point no longer comes from them.
    if (data.autoAxis) {
        setAxisLocation(axis.location);
        axisPicks_ = {};
    }
}

// The host's selection becomes the pick list; what was selected before loses its light.
void JointBizLogicSS::syncHostSelection(const References& picks) {
    const auto manager =
        softCast<host::ISelectionManagerInterface>(host::ServiceHelper::getSelectionManager());
    if (!manager) {
        return;
    }
    // Read before setSelection replaces it, as the old selection is still needed for the
    // highlighting below.
    const References selected = host::EntConvert::toEntRefSeq(manager->getSelection());
    if (sameEntities(selected, picks)) {
        // With nothing selected and nothing picked there is no selection to replace, but a
        // highlight may still be showing, so it is cleared here.
        if (picks.empty()) {
            clearHighlight(host::HighlightManager::PrimaryIndex);
        }
        return;
    }
    manager->setSelection(manager->getContextId(icu::UnicodeString(PluginNamespace)),
                          static_cast<std::int32_t>(host::SelectionMode::Replace),
                          host::EntConvert::toEntRefList(picks), false);
    highlightPicks(host::HighlightManager::PrimaryIndex, static_cast<std::int32_t>(host::HighlightMode::Add),
                   selected);
    highlightPicks(host::HighlightManager::PrimaryIndex,
                   static_cast<std::int32_t>(host::HighlightMode::Replace), picks);
}

// Does nothing when no joint is being edited, as editedJoint_ then yields no entity.
void JointBizLogicSS::showEditedJoint(bool show) {
    const auto entity = softCast<appfw::IEntityInterface>(editedJoint_);
    const auto manager =
        softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
    if (entity && manager) {
        manager->setEntitiesVisible({entity->getEntityReference()}, show);
    }
}

void JointBizLogicSS::setToolDisplay(bool on) {
    if (const auto manager =
            softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager())) {
        manager->setToolDisplayMode(on);
    }
}

}  // namespace drovek::vorla::plugin::modeling
