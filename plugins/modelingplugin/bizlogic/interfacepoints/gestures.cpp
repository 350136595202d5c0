// The interface-point tool's gestures but the picks: keys, the confirming click and its step back,
// the apply code, a click on nothing, the gestures of the transform manipulator, and the pointer
// over the view with what the preview shows of it.

#include "host/api/camera/pluginmath.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/keys/tools.h"
#include "host/api/loads/locationhelper.h"
#include "host/api/loads/nodetie.h"
#include "host/api/loads/regions.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/interfacepoints/interfacepointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/interfacepoints/interfacepointstages.h"
#include "plugins/modelingplugin/bizlogic/toolkit/toolpanels.h"
#include "plugins/modelingplugin/bizlogic/toolkit/transformslot.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace interfacepoint;
using Points = Zyn::ZynDouble3DPointSequence;

// Cast once here so that it compares directly with the integer keyCode of an event.
constexpr auto EnterKey = static_cast<std::int32_t>(host::GestureKeyCode::Enter);

// The preview takes its primary points as a sequence, so a single point is wrapped; an empty
// sequence is what takes the point away again.
Points onePoint(const Zyn::ZynDouble3DPoint& point) {
    Points points;
    points.push_back(point);
    return points;
}

// The kinds that can join the region preview. In the region stages, any other entity under the
// pointer leaves the preview as it was.
bool isRegionPiece(const host::EntityReference& pick) {
    using host::SelectFilter;
    return SelectFilter::isNode(pick) || SelectFilter::isVertex(pick) || SelectFilter::isEdge(pick) ||
           SelectFilter::isFace(pick);
}

}  // namespace

// Escape undoes in steps, Enter takes the typed coordinates, and other keys pass without effect.
// The stage is read before restart(), because restart() moves it and the later test needs the
// stage in which the key was pressed.
InterfacePointBizLogicSS::Result InterfacePointBizLogicSS::onKeyEvent(const Event& event,
                                                                      const PickedList& /*picks*/) {
    if (event.isEscape()) {
        // The first Escape over a shown manipulator only hides it; an edit starts again from the
        // stored point.
        const bool placing = stage_ == stage::PlaceRemote;
        // With the manipulator hidden, the next Escape fails this test and goes on to the restart.
        if (placing && transform_.get() && transform_.get()->isVisible()) {
            transform_.get()->hide();
            return {};
        }
        restart();
        // Reloading has to follow the restart, whose stage moves would clear the picks just
        // loaded. After an Escape in PlaceRemote the edited point is not loaded again.
        if (!placing && editedPoint_) {
            reloadEditedPoint();
        }
        return {};
    }
    // Enter counts only while the coordinate panel is visible, so at other times it cannot apply
    // an old typed value.
    if (event.keyCode == EnterKey && isCoordInputPanelVisible()) {
        showHideCoordInputPanel(host::panelkey::coordinput::Hide);
        applyCoordValue();
    }
    return {};
}

// The confirming click moves forward from RegionsPicked and applies from the two manipulator
// stages. In other stages, such as PickRegions with nothing picked yet, it does nothing.
InterfacePointBizLogicSS::Result InterfacePointBizLogicSS::onStageAdvance(const Event& /*event*/,
                                                                          const PickedList& /*picks*/) {
    if (stage_ == stage::RegionsPicked) {
        if (!isRemote()) {
            setStage(stage::TurnRegions);
        } else {
            // Entering PickRemote resets the remote pick, so a remote point already held must go
            // straight to PlaceRemote. For example, an edited point loaded with hasRemotePoint
            // true skips PickRemote, while a new one with no point and no remote regions goes
            // through it.
            setStage(!picks_.hasRemotePoint && picks_.remoteRegions.empty() ? stage::PickRemote
                                                                            : stage::PlaceRemote);
        }
        return {};
    }
    if (stage_ == stage::TurnRegions || stage_ == stage::PlaceRemote) {
        return apply();
    }
    return {};
}

// Steps back to RegionsPicked without losing the regions: that stage is not among the start stages
// whose entry clears them, and its entry selects them again. In automatic apply mode there is no
// step back.
InterfacePointBizLogicSS::Result InterfacePointBizLogicSS::onLeaveRemoteStage(const Event& /*event*/,
                                                                              const PickedList& /*picks*/) {
    if (!isAutoApplied() &&
        (stage_ == stage::PickRemote || stage_ == stage::TurnRegions || stage_ == stage::PlaceRemote)) {
        setStage(stage::RegionsPicked);
    }
    return {};
}

// Unlike the confirming click, this applies without looking at the stage, and the result of
// apply() is passed on to the caller.
InterfacePointBizLogicSS::Result InterfacePointBizLogicSS::onApplyKey(const Event& /*event*/,
                                                                      const PickedList& /*picks*/) {
    return apply();
}

// A click on nothing while the remote point is awaited shows the panel for typing it, or takes it
// away again.
InterfacePointBizLogicSS::Result InterfacePointBizLogicSS::onEmptyPick(const Event& /*event*/,
                                                                       const PickedList& picks) {
    // A null pick list counts as an empty one, so both mean a click on nothing.
    if ((picks && picks->count() != 0) || stage_ != stage::PickRemote) {
        return {};
    }
    showHideCoordInputPanel(host::panelkey::coordinput::Switch);
    return {};
}

// Only PickRegions is affected; the preview of a later stage stays as it is when the manipulator
// is left.
InterfacePointBizLogicSS::Result InterfacePointBizLogicSS::hideGraphsWhilePicking(
    const Event& /*event*/, const PickedList& /*picks*/) {
    if (stage_ == stage::PickRegions) {
        preview_.updateGraphs(true, false);
    }
    return {};
}

// Pressing a handle of the manipulator is the view's own gesture.
InterfacePointBizLogicSS::Result InterfacePointBizLogicSS::onManipulatorPress(const Event& /*event*/,
                                                                              const PickedList& /*picks*/) {
    return Result::failure();
}

// These are the two stages on whose entry the stage table creates a manipulator and on whose exit
// it releases it, so the two places must be changed together.
bool InterfacePointBizLogicSS::showsManipulator() const {
    return stage_ == stage::TurnRegions || stage_ == stage::PlaceRemote;
}

// The manipulator's own answer is dropped and an empty result returned, whether or not the gesture
// was passed on. The pointer is tested too, as the stage alone does not prove that a manipulator
// exists.
InterfacePointBizLogicSS::Result InterfacePointBizLogicSS::forwardToManipulator(const Event& event,
                                                                                const PickedList& picks) {
    if (showsManipulator() && transform_.get()) {
        (void)continueOnOwnHandles(*transform_.get(), host::EntConvert::toEntRefSeq(picks), event);
    }
    return {};
}

bool InterfacePointBizLogicSS::isCoordInputPanelVisible() const {
    return toolpanels::isCoordInputPanelVisible(CoordInputPanelShown, toolpanels::VisibilityAnswer::Flag);
}

void InterfacePointBizLogicSS::showHideCoordInputPanel(const char* mode) const {
    toolpanels::tellCoordInputPanel(CoordInputPanel, mode);
}

// The pointer over the view.

InterfacePointBizLogicSS::Result InterfacePointBizLogicSS::onPreselection(const Event& event,
                                                                          const PickedList& /*picks*/) {
    // Kept in a member because onMouseMove reads it to tell a pointer over an entity from one over
    // empty space.
    preselection_ = host::TieAssistantTool::filterPreTie(host::EntConvert::toEntRefSeq(event.secondEntities));
    const bool regionStage = stage_ == stage::PickRegions || stage_ == stage::RegionsPicked;
    if (preselection_.empty()) {
        // With nothing under the pointer any more, the preview goes back from the candidate to
        // what is really picked.
        if (regionStage) {
            previewRegionsPicked(frameFromAngles(true));
        } else if (stage_ == stage::PickRemote && picks_.hasRemotePoint) {
            // The same return for the remote point: the held point is drawn again in place of the
            // one last hovered.
            preview_.setColor(TakenColour);
            preview_.setPrimaryPoints(onePoint(picks_.remotePoint));
            (void)updateAxesAtPoint(picks_.remotePoint);
            preview_.updateSpider(false, true);
            preview_.updateGraphs(false, true);
        }
        return {};
    }
    const host::EntityReference& first = preselection_[0];
    // Only the first preselected entity is looked at. Faces and edges in PickRemote are left to
    // onMouseMove, since the point on them follows the pointer.
    if (regionStage && isRegionPiece(first)) {
        previewRegionsWith(first);
    } else if (stage_ == stage::PickRemote &&
               (host::SelectFilter::isNode(first) || host::SelectFilter::isVertex(first))) {
        previewRemoteAt(first);
    }
    return {};
}

// The regions picked, drawn as taken: on its regions directly, the point stands at their centre.
void InterfacePointBizLogicSS::previewRegionsPicked(const host::UTMPosition& frame) {
    // Without regions there is no centre to place the axes at, so they come from the given frame.
    if (picks_.regions.empty()) {
        axesFrom(frame);
    }
    preview_.setColor(TakenColour);
    const Points regionPoints = host::RegionHelper::getRegionPoints(picks_.regions);
    preview_.setSecondaryPoints(regionPoints);
    preview_.updateMaker(false, true);
    preview_.updateSpider(false, true);
    // With a remote point the primary point does not depend on the regions, so only the direct
    // approach moves it to their centre.
    if (!isRemote() && !regionPoints.empty()) {
        const Zyn::ZynDouble3DPoint centre = host::RegionHelper::getBoundingBoxCenter(regionPoints);
        preview_.setPrimaryPoints(onePoint(centre));
        (void)updateAxesAtPoint(centre);
        preview_.updateGraphs(false, true);
    }
}

// A region under the pointer: the regions as they would be with it picked, or without it when it
// is picked already, drawn white.
void InterfacePointBizLogicSS::previewRegionsWith(const host::EntityReference& hovered) {
    References candidate;
    for (const host::EntityReference& region : picks_.regions) {
        if (!(region == hovered)) {
            candidate.push_back(region);
        }
    }
    // An unchanged size means the hovered region was not among the picks. With A and B picked,
    // hovering B leaves A alone, size 1 against 2, and nothing is added; hovering C leaves both, 2
    // against 2, and C joins.
    if (candidate.size() == picks_.regions.size()) {
        candidate.push_back(hovered);
    }
    const Points regionPoints = host::RegionHelper::getRegionPoints(candidate);
    preview_.setSecondaryPoints(regionPoints);
    preview_.setColor(CandidateColour);
    if (isRemote()) {
        preview_.updateSpider(false, true);
    } else if (regionPoints.empty()) {
        // Reached, for instance, when the hovered region is the only one picked: a click would
        // leave none, so no centre is shown.
        preview_.setPrimaryPoints({});
    } else {
        const Zyn::ZynDouble3DPoint centre = host::RegionHelper::getBoundingBoxCenter(regionPoints);
        preview_.setPrimaryPoints(onePoint(centre));
        (void)updateAxesAtPoint(centre);
    }
    preview_.updateMaker(false, true);
    preview_.updateGraphs(false, true);
}

// Hovering the entity the remote point already stands on shows the point taken away. An entity
// without a location keeps the previous primary point, and the lines are redrawn in either case.
void InterfacePointBizLogicSS::previewRemoteAt(const host::EntityReference& hovered) {
    preview_.setColor(CandidateColour);
    if (!picks_.remoteRegions.empty() && picks_.remoteRegions[0] == hovered) {
        preview_.setPrimaryPoints({});
    } else if (const auto at = host::LocationHelper::getLocation(hovered)) {
        preview_.setPrimaryPoints(onePoint(*at));
        (void)updateAxesAtPoint(*at);
    }
    preview_.updateSpider(false, true);
    preview_.updateGraphs(false, true);
}

// Both move handlers call this first, so mousePoint_ is current even when they go on to draw
// nothing.
void InterfacePointBizLogicSS::takeMousePoint(const Event& event) {
    const Zyn::ZynFloat3DPoint point = host::PluginMath::mousePoint(event.x, event.y);
    mousePoint_ = {static_cast<double>(point.x), static_cast<double>(point.y), static_cast<double>(point.z)};
}

InterfacePointBizLogicSS::Result InterfacePointBizLogicSS::onMouseMove(const Event& event,
                                                                       const PickedList& /*picks*/) {
    takeMousePoint(event);
    // With a qualifier set the position is still recorded, but the preview does not follow the
    // pointer.
    if (event.qualifier != 0) {
        return {};
    }
    if (preselection_.empty() && stage_ == stage::PickRemote) {
        preview_.setPrimaryPoints(onePoint(mousePoint_));
        (void)updateAxesAtPoint(mousePoint_);
        preview_.setColor(CandidateColour);
        preview_.updateGraphs(true, true);
        preview_.updateSpider(true, true);
    } else if (preselection_.empty() && stage_ == stage::PickRegions && !isRemote()) {
        preview_.setPrimaryPoints(onePoint(mousePoint_));
        (void)updateAxesAtPoint(mousePoint_);
        preview_.updateGraphs(true, true);
    } else if (!preselection_.empty() && stage_ == stage::PickRemote &&
               (host::SelectFilter::isFace(preselection_[0]) ||
                host::SelectFilter::isEdge(preselection_[0]))) {
        // Starts from the mouse point, which stays the fallback should the nearest point search
        // leave it untouched, since its result is not tested.
        Zyn::ZynDouble3DPoint point = mousePoint_;
        (void)host::GeomTopo(preselection_[0])
            .getNearestPoint(static_cast<float>(event.x), static_cast<float>(event.y), point);
        (void)updateAxesAtPoint(point);
        preview_.setColor(CandidateColour);
        preview_.setPrimaryPoints(onePoint(point));
        preview_.updateSpider(true, true);
        preview_.updateGraphs(true, true);
    }
    return {};
}

// Differs from onMouseMove in ignoring the qualifier and the preselection. Outside direct region
// picking the move belongs to the manipulator.
InterfacePointBizLogicSS::Result InterfacePointBizLogicSS::onMouseMoveDirect(const Event& event,
                                                                             const PickedList& picks) {
    takeMousePoint(event);
    if (stage_ == stage::PickRegions && !isRemote()) {
        preview_.setPrimaryPoints(onePoint(mousePoint_));
        (void)updateAxesAtPoint(mousePoint_);
        preview_.updateGraphs(true, true);
        return {};
    }
    return forwardToManipulatorIfActive<OutsideManipulator::Succeed>(event, picks);
}

// A snapped pick brings its entities as references, so they are converted to share the path of a
// handle drag.
InterfacePointBizLogicSS::Result InterfacePointBizLogicSS::onSnapOrMove(const Event& event,
                                                                        const References& picks) {
    return onMouseMoveDirect(event, host::EntConvert::toEntRefList(picks));
}

}  // namespace drovek::vorla::plugin::modeling
