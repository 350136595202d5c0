// What a pick means in each stage of the joint tool: a side takes the accepted pieces it was not
// holding already (refused when it overlaps the other side), and the axis stage takes the axis's
// point from a vertex, a node, a marker or the plane under the pointer.

#include <algorithm>
#include <array>
#include <span>

#include "host/api/connections/selectionparser.h"
#include "host/api/geometry/entitysnapping.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/mesh.h"
#include "host/api/loads/locationhelper.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/joints/jointsides.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointstages.h"
#include "plugins/modelingplugin/bizlogic/toolkit/pickstate.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace joint;

// What both a side and the axis point may be picked on: geometry pieces and nodes.
constexpr std::array<const char16_t*, 9> PieceTypes{
    u"FACE",       u"EDGE",        u"EDGEUNKNOW", u"EDGEWIREFRAME",         u"EDGELAMINAR",
    u"EDGENORMAL", u"EDGEGENERAL", u"VERTEX",     host::entitytype::FEMNode};
// Besides, a side takes elements and element faces, and the axis point markers.
constexpr std::array<const char16_t*, 3> SideOnlyTypes{
    host::entitytype::FEM1DElement, host::entitytype::FEM2DElement, host::entitytype::FEMElementFace};
constexpr std::array<const char16_t*, 5> AxisOnlyTypes{u"MARKERON1DENTITY", u"MARKERON1DENTITYCENTER",
                                                       u"MARKERON2DENTITYCENTER", u"MARKERON2DENTITYCENTROID",
                                                       host::entitytype::TransientMarkerVertex};

Zyn::ZynSequence<std::uint32_t> piecesAnd(std::span<const char16_t* const> more) {
    Zyn::ZynSequence<std::uint32_t> ids = pickTypeIds(PieceTypes);
    for (const std::uint32_t id : pickTypeIds(more)) {
        ids.push_back(id);
    }
    return ids;
}

}  // namespace

const Zyn::ZynSequence<std::uint32_t>& JointBizLogicSS::regionPickTypes() {
    static const Zyn::ZynSequence<std::uint32_t> Ids = piecesAnd(SideOnlyTypes);
    return Ids;
}

const Zyn::ZynSequence<std::uint32_t>& JointBizLogicSS::axisPickTypes() {
    static const Zyn::ZynSequence<std::uint32_t> Ids = piecesAnd(AxisOnlyTypes);
    return Ids;
}

Zyn::ZynResult_22_3 JointBizLogicSS::onPick(const Event& event, const References& picked) {
    if (event.type() == host::GestureEventType::AreaPick && ignoreNextPick_) {
        return {};
    }
    updateAtMouseInstruction();
    if (stage_ == stage::Side1 || stage_ == stage::Side2) {
        pickSide(picked);
    } else if (stage_ == stage::AxisLocation || stage_ == stage::AxisManipulator) {
        pickAxis(event, picked);
    }
    return {};
}

void JointBizLogicSS::pickSide(const References& picked) {
    const bool first = stage_ == stage::Side1;
    References& side = first ? region1Picks_ : region2Picks_;
    const References candidates = host::SelectionParser::getEntRefsForTypes(picked, regionPickTypes());
    if (!sameEntities(candidates, side)) {
        side = candidates;
        if (!checkJointSides(region1Picks_, region2Picks_)) {
            side = {};
            syncHostSelection(side);
        }
        updateLocationOrientation();
        updateDistributionMode();
        refreshJointPreview();
        notifyStageButtons();
    }
    if (first) {
        if (isAutoAppliedMode() && !side.empty()) {
            moveToStage(stage::Side2);
        } else {
            updateApplyEnable();
        }
        return;
    }
    if (!isAutoAppliedMode() || side.empty()) {
        updateApplyEnable();
    } else if (!isAutoAxis() && !hasAxisLocation()) {
        moveToStage(stage::AxisLocation);
    } else {
        notifyDataPropertyChanged(host::panelkey::joint::ApplyCommand);
    }
}

// The axis stage: a pick on the manipulator goes to it; another accepted pick gives the axis's point.
void JointBizLogicSS::pickAxis(const Event& event, const References& picked) {
    if (manipulator_ && manipulator_->isActive()) {
        (void)forwardToManipulator(event, picked);
        return;
    }
    const Zyn::ZynSequence<std::uint32_t> manipulatorTypes =
        manipulator_ ? manipulator_->getUTMTypeId() : Zyn::ZynSequence<std::uint32_t>{};
    if (!host::SelectionParser::getEntRefsForTypes(picked, manipulatorTypes).empty()) {
        (void)forwardToManipulator(event, picked);
        return;
    }
    const References candidates = host::SelectionParser::getEntRefsForTypes(picked, axisPickTypes());
    if (!candidates.empty() && !sameEntities(candidates, axisPicks_)) {
        axisPicks_ = candidates;
        if (const auto point = axisPointOf(event, candidates[0])) {
            setAxisLocation(*point);
        }
        updateDistributionMode();
    } else {
        clearAxisLocation();
        if (!isAutoAppliedMode()) {
            updateApplyEnable();
        }
    }
    refreshJointPreview();
    notifyStageButtons();
    if (!hasAxisLocation()) {
        return;
    }
    if (isAutoAppliedMode()) {
        notifyDataPropertyChanged(host::panelkey::joint::ApplyCommand);
        return;
    }
    updateApplyEnable();
    moveToStage(stage::AxisLocation);
    moveToStage(stage::AxisManipulator);
}

// The axis point of a pick: a marker's point, a vertex's or a node's place, or where the pointer
// meets the plane of the picked piece.
std::optional<Zyn::ZynDouble3DPoint> JointBizLogicSS::axisPointOf(const Event& event,
                                                                  const host::EntityReference& pick) const {
    static const std::uint32_t MarkerType =
        host::filterTypeId(icu::UnicodeString(host::entitytype::TransientMarkerVertex));
    if (host::filterTypeId(pick) == MarkerType) {
        Zyn::ZynFloat3DPoint point;
        if (markerEntity_ && markerEntity_->getMarkerPoint(static_cast<std::uint32_t>(pick.subId()), point)) {
            return Zyn::ZynDouble3DPoint{point.x, point.y, point.z};
        }
        return std::nullopt;
    }
    if (host::SelectFilter::isVertex(pick) || host::SelectFilter::isNode(pick)) {
        return host::LocationHelper::getLocation(pick);
    }
    host::UTMPosition position;
    if (host::EntitySnapping::getPlanePosition(pick, event.x, event.y, position)) {
        return position.getLocation();
    }
    return std::nullopt;
}

}  // namespace drovek::vorla::plugin::modeling
