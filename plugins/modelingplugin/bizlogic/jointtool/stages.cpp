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

// The order keys of the table: the panel's record filled and the manipulator dropped before
// anything else runs, the stage buttons and the new stage's highlight before the stage's own
// actions, the Apply state and the old stage's highlight after them, the manipulator and the
// coordinate-input panel last.
constexpr std::int32_t First = 10;
constexpr std::int32_t Early = 2;
constexpr std::int32_t Plain = 0;
constexpr std::int32_t Late = -10;
constexpr std::int32_t Last = -20;

constexpr const char* AxisFilter = "Modeling.Joint.Select.Axis";

Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> displayManager() {
    return softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
}

}  // namespace

void JointBizLogicSS::addStageTransitions() {
    const StageStateSet any = StageStateSet::anyState();
    const StageStateSet axisStages{stage::AxisLocation, stage::AxisManipulator};
    const StageStateSet pickStages{stage::Side1, stage::Side2, stage::AxisLocation, stage::AxisManipulator};
    const auto add = [this](const StageStateSet& from, const StageStateSet& to, std::int32_t order,
                            std::function<void()> action) {
        stageTable_.addTransition(from, to, StageAction(std::move(action), order));
    };
    add(any, any, Plain, [this] { updateAtMouseInstruction(); });
    add(any, stage::Side1, Plain, [this] { setRegionPickFilter(RegionStage1); });
    add(any, stage::Side2, Plain, [this] { setRegionPickFilter(RegionStage2); });
    add(!axisStages, axisStages, Plain, [this] { setAxisPickFilter(); });
    add(pickStages, pickStages, Early, [this] { notifyStageButtons(); });
    add(stage::Side1, !StageStateSet(stage::Side1), Late, [this] { highlightRegion1Picks(false); });
    add(stage::Side2, !StageStateSet(stage::Side2), Late, [this] { highlightRegion2Picks(false); });
    add(stage::AxisLocation, !StageStateSet(stage::AxisLocation), Late,
        [this] { highlightAxisPicks(false); });
    add(axisStages, !axisStages, Last, [this] { (void)showHideCoordInputPanel(CoordInputHide); });
    add(any, stage::Side1, Early, [this] { highlightRegion1Picks(true); });
    add(any, stage::Side2, Early, [this] { highlightRegion2Picks(true); });
    add(any, stage::AxisLocation, Early, [this] { highlightAxisPicks(true); });
    add(any, stage::Side1, Plain, [this] { syncHostSelection(region1Picks_); });
    add(any, stage::Side2, Plain, [this] { syncHostSelection(region2Picks_); });
    add(any, axisStages, Plain, [this] { syncHostSelection({}); });
    add(any, stage::AxisManipulator, Last, [this] { showAxisManipulator(); });
    add(stage::AxisManipulator, any, First, [this] { manipulator_.reset(); });
    add(any, any, Late, [this] { updateApplyEnable(); });
    add(any, stage::Initialise, First, [this] { initJointPanelData(); });
    add(any, stage::Idle, Plain, [this] { showEditedJoint(true); });
    add(stage::Idle, stage::Initialise, Plain, [this] { showEditedJoint(false); });
    add(any, any, Plain, [this] { refreshJointPreview(); });
    add(any, axisStages, Plain, [this] { updateAxisLocationEnable(); });
    add(axisStages, any, Plain, [this] { updateAxisLocationEnable(); });
    add(any, StageStateSet{stage::Side1, stage::Side2}, Plain, [this] { ignoreNextPick_ = true; });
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
