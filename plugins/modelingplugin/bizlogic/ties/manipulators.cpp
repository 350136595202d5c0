// The reference point given as a position: the transform manipulator the tool shows at it, the
// coordinate-input panel, the mouse kept on the geometry while the reference is picked, and the
// location of a picked reference.

#include "host/api/base/pluginhelper.h"
#include "host/api/camera/pluginmath.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/tools.h"
#include "host/api/loads/regions.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/ties/discretetiebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/toolpanels.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* ManipulatorName = "Drovek.Vorla.Modeling.DiscreteTie.Translate";
constexpr const char* ManipulatorMode = "txtytzorxryrz";
// The tool's coordinate-input panel.
constexpr const char* CoordInputPanel = "DiscreteTie";
// The question whether that panel is shown.
constexpr const char* CoordInputPanelShown = "DiscreteTie.visibility";

// Fallback for onMouseMoveSnapped when no geometry point is found; the float coordinates are
// widened to the double point that mousePoint_ holds.
Zyn::ZynDouble3DPoint mouseAt(const host::GestureEventParameter& event) {
    const Zyn::ZynFloat3DPoint point = host::PluginMath::mousePoint(event.x, event.y);
    return {point.x, point.y, point.z};
}

}  // namespace

// Each call outside auto-applied mode replaces the previous helper with a new one, so callbacks
// and mode are set again before it can be shown. In auto-applied mode nothing changes, not even
// the preview or the filter.
void DiscreteTieBizLogicSS::showReferenceManipulator() {
    if (autoApplied_) {
        return;
    }
    manipulator_ = std::make_shared<host::UTMHelper>(ManipulatorName);
    // Both callbacks capture a bare `this`, so the helper must not call them once this object is
    // gone.
    manipulator_->setPreviewCallback(
        [this](const host::UTMPosition& position) { onManipulatorMoved(position); });
    manipulator_->setTransformCallback([this](host::UTMPosition& position) { onManipulatorMoved(position); });
    manipulator_->setMode(ManipulatorMode);
    // A set coordinate wins over a picked entity: with both present the manipulator starts at
    // coordinatePoint_. With neither, the helper is kept but gets no position and stays hidden,
    // while the preview and filter below are still refreshed.
    if (coordinateSet_ || hasReferenceEntity()) {
        host::UTMPosition position;
        position.setLocation(coordinateSet_ ? coordinatePoint_ : getPickLocation(reference_));
        position.setEulerAngle(0, 0, 0);
        manipulator_->setPosition(position);
        manipulator_->show();
    }
    refreshReferencePreview();
    applyStageFilter();
}

// The manipulator's preview and its transform both place the reference at its position.
void DiscreteTieBizLogicSS::onManipulatorMoved(const host::UTMPosition& position) {
    // From here on the position outranks any picked reference: showReferenceManipulator starts
    // from it, and writePicksInto stores it as the record's transform point. Only the location is
    // read, so a rotation of the manipulator is not kept.
    coordinatePoint_ = position.getLocation();
    coordinateSet_ = true;
    // The attachment points are the secondary set and the single reference point the primary one;
    // both are set before the marker and spider are updated from them.
    referencePreview_.setSecondaryPoints(host::RegionHelper::getRegionPoints(attachments_));
    referencePreview_.setPrimaryPoints({coordinatePoint_});
    referencePreview_.updateMaker(true, true);
    referencePreview_.updateSpider(true, true);
}

// An average-point pick takes its location from toolPoint_, not from the pick itself. For other
// picks a failed lookup yields a default-constructed point, with no sign of the failure to the
// caller.
Zyn::ZynDouble3DPoint DiscreteTieBizLogicSS::getPickLocation(const host::EntityReference& pick) const {
    if (host::SelectFilter::isAveragePoint(pick)) {
        return toolPoint_;
    }
    return host::GeometryHelp::getLocation(pick).value_or(Zyn::ZynDouble3DPoint());
}

// Once the reference is given, the move drives the manipulator instead. Otherwise the outcome is
// left in mousePoint_, and failure is returned whether or not a point was found, so the result
// says nothing about snapping.
Zyn::ZynResult_22_3 DiscreteTieBizLogicSS::onMouseMoveSnapped(const Event& event, const EntityList& picks) {
    if (stage_ == TieStage::ReferenceGiven) {
        return onManipulatorMove(event, picks);
    }
    const host::EntityReferenceSequence references = host::EntConvert::toEntRefSeq(picks);
    Zyn::ZynDouble3DPoint snapped;
    // Only the first pick is tried, and the emptiness test must come first because it guards
    // references[0].
    const bool found = !references.empty() && host::GeomTopo(references[0])
                                                  .getNearestPoint(static_cast<float>(event.x),
                                                                   static_cast<float>(event.y), snapped);
    mousePoint_ = found ? snapped : mouseAt(event);
    return Zyn::ZynResult_22_3::failure();
}

void DiscreteTieBizLogicSS::requestCoordInputPanel(const std::string& action) {
    toolpanels::tellCoordInputPanel(CoordInputPanel, action.c_str());
}

bool DiscreteTieBizLogicSS::isCoordInputPanelShown() const {
    return toolpanels::isCoordInputPanelVisible(CoordInputPanelShown, toolpanels::VisibilityAnswer::Flag);
}

// The switch is requested only when the event carries no picks, the reference is being picked and
// at least one attachment point exists. With one entity in `picks`, for example, it returns
// success and leaves the panel alone.
Zyn::ZynResult_22_3 DiscreteTieBizLogicSS::onCoordPanelSwitchEvent(const Event& /*event*/,
                                                                   const EntityList& picks) {
    if (picks && picks->count() > 0) {
        return {};
    }
    if (stage_ == TieStage::ReferencePick && !attachments_.empty()) {
        requestCoordInputPanel(host::panelkey::coordinput::Switch);
    }
    return {};
}

// Nothing here changes the reference; that happens in onManipulatorMoved, through the callbacks
// set in showReferenceManipulator. The helper's own result is dropped, so success is returned even
// without a manipulator.
Zyn::ZynResult_22_3 DiscreteTieBizLogicSS::onManipulatorMove(const Event& event, const EntityList& picks) {
    if (stage_ != TieStage::ReferenceGiven) {
        return {};
    }
    if (manipulator_) {
        host::TransformParam request = host::TransformParam::of(event);
        (void)manipulator_->transformContinue(host::EntConvert::toEntRefSeq(picks), request);
    }
    return {};
}

// Outside the ReferenceGiven stage this returns failure, where onManipulatorMove called directly
// would return success.
Zyn::ZynResult_22_3 DiscreteTieBizLogicSS::forwardToManipulator(const Event& event, const EntityList& picks) {
    return stage_ == TieStage::ReferenceGiven ? onManipulatorMove(event, picks)
                                              : Zyn::ZynResult_22_3::failure();
}

}  // namespace drovek::vorla::plugin::modeling
