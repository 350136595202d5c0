// The joint tool's stage table: what each change of stage runs, by the order of its key (highest
// first), and the actions of the table that belong to the stages themselves (the axis filter, the
// highlights of the three pick lists).

#include "host/api/base/servicehelper.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/joints/jointhighlights.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointstages.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace joint;

// The order keys of the table: the shared ones, and the tool's own between them. The panel's
// record is filled right after the manipulator is let go, and the stage buttons are told before
// the new stage's picks are cleared from the view (the host's selection shows them there); what
// the old stage picked is lit again as a preview, the Apply state is told with the panel, and the
// axis manipulator and the coordinate-input panel come after everything else.
namespace order {
using namespace stageorder;
inline constexpr std::int32_t Record = Clear + 2;
inline constexpr std::int32_t StageButtons = Clear + 1;
inline constexpr std::int32_t AfterPanel = Panel - 1;
}  // namespace order

constexpr const char* AxisFilter = "Modeling.Joint.Select.Axis";

Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> displayManager() {
    return softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
}

}  // namespace

void JointBizLogicSS::addStageTransitions() {
    using Tool = JointBizLogicSS;
    const auto action = [this](void (Tool::*operation)(), std::int32_t order) {
        return StageAction::of(this, operation, order);
    };
    const StageStateSet any = StageStateSet::anyState();
    const StageStateSet axisStages = StageStateSet{stage::AxisLocation, stage::AxisManipulator};
    const StageStateSet pickStages =
        StageStateSet{stage::Side1, stage::Side2, stage::AxisLocation, stage::AxisManipulator};
    const StageStateSet side1(stage::Side1);
    const StageStateSet side2(stage::Side2);
    const StageStateSet axisLocation(stage::AxisLocation);
    const StageStateSet axisManipulator(stage::AxisManipulator);
    const StageStateSet idle(stage::Idle);
    const StageStateSet initialise(stage::Initialise);

    auto& t = stageTable_;
    t.addTransition(any, any, action(&Tool::updateAtMouseInstruction, order::Plain));
    t.addTransition(any, side1, StageAction([this] { setRegionPickFilter(RegionStage1); }, order::Plain));
    t.addTransition(any, side2, StageAction([this] { setRegionPickFilter(RegionStage2); }, order::Plain));
    t.addTransition(!axisStages, axisStages, action(&Tool::setAxisPickFilter, order::Plain));
    t.addTransition(pickStages, pickStages, action(&Tool::notifyStageButtons, order::StageButtons));
    t.addTransition(side1, !side1, StageAction([this] { highlightRegion1Picks(false); }, order::Preview));
    t.addTransition(side2, !side2, StageAction([this] { highlightRegion2Picks(false); }, order::Preview));
    t.addTransition(axisLocation, !axisLocation,
                    StageAction([this] { highlightAxisPicks(false); }, order::Preview));
    t.addTransition(
        axisStages, !axisStages,
        StageAction([this] { (void)showHideCoordInputPanel(CoordInputHide); }, order::AfterPanel));
    t.addTransition(any, side1, StageAction([this] { highlightRegion1Picks(true); }, order::Clear));
    t.addTransition(any, side2, StageAction([this] { highlightRegion2Picks(true); }, order::Clear));
    t.addTransition(any, axisLocation, StageAction([this] { highlightAxisPicks(true); }, order::Clear));
    t.addTransition(any, side1, StageAction([this] { syncHostSelection(region1Picks_); }, order::Plain));
    t.addTransition(any, side2, StageAction([this] { syncHostSelection(region2Picks_); }, order::Plain));
    t.addTransition(any, axisStages, StageAction([this] { syncHostSelection({}); }, order::Plain));
    t.addTransition(any, axisManipulator, action(&Tool::showAxisManipulator, order::AfterPanel));
    t.addTransition(axisManipulator, any,
                    StageAction([this] { manipulator_.reset(); }, order::ReleaseManipulator));
    t.addTransition(any, any, action(&Tool::updateApplyEnable, order::Panel));
    t.addTransition(any, initialise, action(&Tool::initJointPanelData, order::Record));
    t.addTransition(any, idle, StageAction([this] { showEditedJoint(true); }, order::Plain));
    t.addTransition(idle, initialise, StageAction([this] { showEditedJoint(false); }, order::Plain));
    t.addTransition(any, any, action(&Tool::refreshJointPreview, order::Plain));
    t.addTransition(any, axisStages, action(&Tool::updateAxisLocationEnable, order::Plain));
    t.addTransition(axisStages, any, action(&Tool::updateAxisLocationEnable, order::Plain));
    t.addTransition(any, StageStateSet{stage::Side1, stage::Side2},
                    StageAction([this] { ignoreNextPick_ = true; }, order::Plain));
}

void JointBizLogicSS::setAxisPickFilter() {
    host::SelectFilter::instance().initStageFilterByID(axisPickTypes(), true, AxisFilter);
    host::SelectFilter::instance().setPickMode(true, OnePickMode, false);
}

void JointBizLogicSS::highlightRegion1Picks(bool clearOnly) {
    highlightSide(region1Highlight_, region1Picks_, clearOnly);
}

void JointBizLogicSS::highlightRegion2Picks(bool clearOnly) {
    highlightSide(region2Highlight_, region2Picks_, clearOnly);
}

void JointBizLogicSS::highlightSide(std::uint32_t index, const References& picks, bool clearOnly) {
    clearHighlight(index);
    if (!clearOnly) {
        highlightPicks(index, static_cast<std::int32_t>(host::HighlightMode::Replace), picks);
    }
}

// The axis point lights only where it is a node or a vertex; other axis picks stand for a place.
void JointBizLogicSS::highlightAxisPicks(bool clearOnly) {
    if (clearOnly) {
        clearHighlight(axisHighlight_);
        return;
    }
    if (!axisPicks_.empty() &&
        (host::SelectFilter::isNode(axisPicks_[0]) || host::SelectFilter::isVertex(axisPicks_[0]))) {
        highlightPicks(axisHighlight_, static_cast<std::int32_t>(host::HighlightMode::Exclusive), axisPicks_);
    }
}

void JointBizLogicSS::clearHighlight(std::uint32_t index) {
    if (const auto manager = displayManager()) {
        manager->clearHighlights({index}, 1);
    }
}

}  // namespace drovek::vorla::plugin::modeling
