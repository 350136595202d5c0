// What the force/moment tool does with the view's gestures: what a pick means in each stage, the
// keys, the confirming clicks, the mouse following the glyph, and the forwarding of drags to the
// transform manipulator.

#include <cmath>

#include "host/api/camera/pluginmath.h"
#include "host/api/connections/connections.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/tools.h"
#include "host/api/loads/locationhelper.h"
#include "host/api/loads/nodetie.h"
#include "host/api/loads/regions.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/gesture/entityconversion.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/pickstate.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The pick masks of the stages.
constexpr std::uint32_t DirectRegions = 0x4001;
// RemoteRegions and RemoteCandidates share no bit, so in the remote approach one pick is never
// both a region and a candidate for the remote point. The direct mask has only the bit 0x1 in
// common with this one.
constexpr std::uint32_t RemoteRegions = 0x7;
constexpr std::uint32_t RemoteCandidates = 0x30;
constexpr std::uint32_t ExistingLoads = 0x40;
constexpr std::uint32_t ForceGraph = 0x80;
constexpr std::uint32_t MomentGraph = 0x100;
constexpr std::uint32_t AxisGraph = 0x8;
// Holds the bit of AxisGraph, 0x8, and 0x2000 besides, so an arrow stage answers to everything
// that a glyph stage takes as a pick on the axes and to one more kind.
constexpr std::uint32_t AxisOrTriad = 0x2008;
constexpr std::uint32_t ArcOrComponentArrow = 0x1800;
constexpr const char* OrientationFixedMessage = "MSG_ENFORCED_MOTION_ORIENTATION_DISABLE_FOR_REF_CONSTRAINT";
constexpr std::int32_t RotateKeyUpper = 82;
constexpr std::int32_t RotateKeyLower = 114;
// The same value as ForceMomentPreview::Placed, so a preview that falls back to the picks made so
// far looks like the placed load.
constexpr std::uint32_t Magenta = 0xFF00FF;

// Tests the whole pick list, so one matching entity among others is enough.
bool hits(const host::EntityReferenceSequence& picks, std::uint32_t mask) {
    return !ForceMomentPicks::filtered(picks, mask).empty();
}

Zyn::ZynDouble3DPoint toDouble(const Zyn::ZynFloat3DPoint& p) {
    return {p.x, p.y, p.z};
}

}  // namespace

// Connects each gesture to its handler. The three pick slots share onSelection(), which tells an
// area pick from the others by the event's type, and three manipulator slots go straight to
// forwardToTransform(), which itself ignores them outside the transform stages.
void ForceMomentBizLogicSS::bindGestures() {
    bindHandler(GestureSlot::Start, this, &ForceMomentBizLogicSS::onInitialize);
    bindHandler(GestureSlot::Terminate, this, &ForceMomentBizLogicSS::onExit);
    bindHandler(GestureSlot::Pick, this, &ForceMomentBizLogicSS::onSelection);
    bindHandler(GestureSlot::AreaPick, this, &ForceMomentBizLogicSS::onSelection);
    bindHandler(GestureSlot::PickList, this, &ForceMomentBizLogicSS::onSelection);
    bindHandler(GestureSlot::ConfirmStage, this, &ForceMomentBizLogicSS::onAdvance);
    // Stepping back is kept in a member of its own instead of a gesture slot.
    stepBackHandler_ = bindGestureHandler(this, &ForceMomentBizLogicSS::onBack);
    bindHandler(GestureSlot::CommandWithSelection, this, &ForceMomentBizLogicSS::onApplyRequest);
    bindHandler(GestureSlot::SnappedPick, this, &ForceMomentBizLogicSS::onPickUnderMouse);
    bindHandler(GestureSlot::Key, this, &ForceMomentBizLogicSS::onKey);
    bindHandler(GestureSlot::Drag, this, &ForceMomentBizLogicSS::onRotateKey);
    bindHandler(GestureSlot::ManipulatorStep, this, &ForceMomentBizLogicSS::forwardToTransform);
    bindHandler(GestureSlot::PrimaryClick, this, &ForceMomentBizLogicSS::forwardToTransform);
    bindHandler(GestureSlot::HandlePress, this, &ForceMomentBizLogicSS::forwardToTransform);
    bindHandler(GestureSlot::ManipulatorLeave, this, &ForceMomentBizLogicSS::onLeave);
    bindHandler(GestureSlot::ManipulatorDragEnd, this, &ForceMomentBizLogicSS::onDragEnd);
    bindHandler(GestureSlot::MouseMove, this, &ForceMomentBizLogicSS::onMouseFollow);
    bindHandler(GestureSlot::PreSelection, this, &ForceMomentBizLogicSS::onPreselection);
    bindHandler(GestureSlot::TransformHandlePress, this, &ForceMomentBizLogicSS::onArrowPress);
    bindHandler(GestureSlot::TransformHandleDrag, this, &ForceMomentBizLogicSS::onDragGesture);
    bindHandler(GestureSlot::TransformHandleRelease, this, &ForceMomentBizLogicSS::onTransformGesture);
    bindHandler(GestureSlot::HandlePick, this, &ForceMomentBizLogicSS::onTransformGesture);
    bindHandler(GestureSlot::SelectionChanged, this, &ForceMomentBizLogicSS::onSwitchGesture);
    undoRedoHandler(UndoRedoSlot::UndoOrRedo) =
        bindGestureHandler(this, &ForceMomentBizLogicSS::onUndoRedoDomainEvent);
    // Both callbacks capture this, so they must not be called once the tool is gone.
    editEntityCallback_ = [this](const host::EntityReference& reference) { editLoad(reference); };
    valuesCallback_ = [this](const Zyn::CmdParameters& parameters) { onPanelValues(parameters); };
}

ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::onSelection(const Event& event,
                                                                 const EntityList& picks) {
    // An area pick that arrives while the flag is set is swallowed once and clears it. Any other
    // pick clears it without being dropped, and so does a mouse move in onMouseFollow().
    if (event.type() == host::GestureEventType::AreaPick) {
        if (regionsPickedFlag_) {
            regionsPickedFlag_ = false;
            return {};
        }
    } else {
        regionsPickedFlag_ = false;
    }
    const References references = entRefListToSeq(picks);
    // The stage decides what the same pick means: regions, the remote point, a new place for the
    // transform manipulator, or an arrow. The glyph stages share the default branch with the arrow
    // stages.
    switch (stage_) {
        case RegionPick:
        case RegionsPicked:
            selectRegions(references);
            break;
        case RemotePointPick:
            // When no candidate has a place nothing changes, and the tool stays in this stage
            // waiting for another pick.
            if (picks_.takeRemotePoint(ForceMomentPicks::filtered(references, RemoteCandidates), event.x,
                                       event.y)) {
                // With automatic apply the point completes the load, so it is queued at once and
                // the orienting stages are not entered.
                if (isAutoApplied()) {
                    (void)queueApply();
                } else {
                    setStage(RemoteGlyph);
                    setStage(RemoteTransform);
                }
            }
            break;
        case RegionTransform:
        case RemoteTransform:
            selectOnTransform(event, picks, references);
            break;
        default:
            selectOnArrow(references);
            break;
    }
    return {};
}

// The filtered picks replace the regions instead of adding to them, so the caller has to pass the
// whole selection. A first pick moves the tool on, while a later one only updates what is there.
void ForceMomentBizLogicSS::selectRegions(const References& picks) {
    // Read before any setStage() call, since the stage changes further down.
    const bool wasPicking = stage_ == RegionPick;
    picks_.regions = ForceMomentPicks::filtered(picks, isRemoteApproach() ? RemoteRegions : DirectRegions);
    if (!wasPicking) {
        // Deselecting the last region goes back to picking. Otherwise the stage stays and only the
        // preview is redrawn; nothing is applied a second time from here.
        if (picks_.regions.empty()) {
            setStage(RegionPick);
        } else {
            updatePreview();
        }
        return;
    }
    if (picks_.regions.empty()) {
        return;
    }
    // A direct load now has all it needs: it is applied, or moves on to its glyph or arrow. A
    // remote load goes on to its point only with automatic apply. Without it, it stays in this
    // stage so that more regions can be picked until onAdvance() confirms them.
    setStage(RegionsPicked);
    if (isAutoApplied()) {
        if (isRemoteApproach()) {
            setStage(RemotePointPick);
        } else {
            (void)queueApply();
        }
        return;
    }
    if (!isRemoteApproach()) {
        moveToArrowOrGlyph(RegionGlyph, RegionForceArrow, RegionMomentArrow, true);
    }
}

// The tests run from the most specific to the least: arrow graphs first, then a manipulator that
// is busy, then a new place for the load. Whatever matches none of them is handed to the
// manipulator.
void ForceMomentBizLogicSS::selectOnTransform(const Event& event, const EntityList& list,
                                              const References& picks) {
    const bool remote = stage_ == RemoteTransform;
    const ForceMomentValues values = readForceMomentValues(paramService_);
    if (hits(picks, ForceGraph)) {
        // Asks whether a component is given, not whether it is non-zero, so a static load with FX
        // entered as 0 can still be aimed. A dynamic load has this flag false and stays here. The
        // pick is used up either way.
        if (values.forceSet) {
            setStage(remote ? RemoteForceArrow : RegionForceArrow);
        }
        return;
    }
    if (hits(picks, MomentGraph)) {
        if (values.momentSet) {
            setStage(remote ? RemoteMomentArrow : RegionMomentArrow);
        }
        return;
    }
    // While the manipulator is active a pick belongs to the running transformation, so it must not
    // move the load to another region.
    if (!manipulators_.transform() || manipulators_.transform()->isActive()) {
        (void)forwardToTransform(event, list);
        return;
    }
    if (!remote) {
        const References points = ForceMomentPicks::filtered(picks, DirectRegions);
        if (points.empty()) {
            (void)forwardToTransform(event, list);
            return;
        }
        // The regions have to be replaced before the anchor is asked for, because the anchor is
        // computed from them. The manipulator and the preview then move to the same place.
        picks_.regions = points;
        manipulators_.transform()->setPosition(manipulators_.panelPosition(picks_.regionAnchor()));
        updatePreview();
        return;
    }
    // Without a candidate the pick goes to the manipulator. With a candidate that has no place,
    // takeRemotePoint() returns false and neither the manipulator nor the preview moves.
    if (ForceMomentPicks::filtered(picks, RemoteCandidates).empty()) {
        (void)forwardToTransform(event, list);
    } else if (picks_.takeRemotePoint(ForceMomentPicks::filtered(picks, RemoteCandidates), event.x,
                                      event.y)) {
        manipulators_.transform()->setPosition(manipulators_.panelPosition(picks_.remotePoint));
        updatePreview();
    }
}

// Serves the glyph and arrow stages of both sides. It first looks for a pick that changes the
// stage, then for one that opens a dimension box, and last for one that moves the load.
void ForceMomentBizLogicSS::selectOnArrow(const References& picks) {
    const bool remote = stage_ == RemoteGlyph || stage_ == RemoteForceArrow || stage_ == RemoteMomentArrow;
    const ForceMomentValues values = readForceMomentValues(paramService_);
    // Mapping the two arrow stages to the current side once lets the tests below serve regions and
    // remote point alike.
    const std::uint32_t force = remote ? RemoteForceArrow : RegionForceArrow;
    const std::uint32_t moment = remote ? RemoteMomentArrow : RegionMomentArrow;
    const bool onGlyph = stage_ == RegionGlyph || stage_ == RemoteGlyph;
    if (hits(picks, onGlyph ? AxisGraph : AxisOrTriad)) {
        // On the region side a chosen reference constraint fixes the orientation, so the warning
        // appears in place of the transform stage. The remote side enters its transform stage
        // directly.
        if (remote) {
            setStage(RemoteTransform);
        } else if (values.referenceConstraintNone) {
            setStage(RegionTransform);
        } else {
            warnOrientationFixed();
        }
        return;
    }
    // From a glyph stage an arrow opens only when the panel gives one of its components. From the
    // other arrow's stage the switch is made without that test: in RegionForceArrow a pick on the
    // moment graph leads to RegionMomentArrow. A pick on the graph of the arrow already being
    // aimed falls through to the tests below.
    if (stage_ != force && hits(picks, ForceGraph)) {
        if (!onGlyph || values.forceSet) {
            setStage(force);
        }
        return;
    }
    if (stage_ != moment && hits(picks, MomentGraph)) {
        if (!onGlyph || values.momentSet) {
            setStage(moment);
        }
        return;
    }
    // Only an arrow stage has components to measure. The first match decides, and its sub id tells
    // showDimension() which one, while the current stage decides between force and moment.
    const References arcs = ForceMomentPicks::filtered(picks, ArcOrComponentArrow);
    if (!onGlyph && !arcs.empty()) {
        showDimension(static_cast<std::uint32_t>(arcs[0].subId()), stage_ == force ? "Force" : "Moment");
        return;
    }
    if (remote) {
        if (picks_.takeRemotePoint(ForceMomentPicks::filtered(picks, RemoteCandidates), 0, 0)) {
            if (onGlyph && manipulators_.transform()) {
                manipulators_.transform()->setPosition(manipulators_.panelPosition(picks_.remotePoint));
            }
            // The origin is kept in step in the glyph stage too, although no arrow is moved there,
            // because onPickUnderMouse() measures the arrow's direction from it.
            manipulators_.arrowOrigin = picks_.remotePoint;
            if (!onGlyph && manipulators_.arrow() != nullptr) {
                manipulators_.arrow()->setLocation({static_cast<float>(picks_.remotePoint.x),
                                                    static_cast<float>(picks_.remotePoint.y),
                                                    static_cast<float>(picks_.remotePoint.z)});
            }
            updatePreview();
        }
        return;
    }
    // On the region side new regions replace the old ones. In a glyph stage the preview alone
    // follows; in an arrow stage the arrow is moved to the new anchor as well, and its origin is
    // set first because the location is taken from it.
    const References points = ForceMomentPicks::filtered(picks, DirectRegions);
    if (!points.empty()) {
        picks_.regions = points;
        if (!onGlyph && manipulators_.arrow() != nullptr) {
            manipulators_.arrowOrigin = picks_.regionAnchor();
            manipulators_.arrow()->setLocation({static_cast<float>(manipulators_.arrowOrigin.x),
                                                static_cast<float>(manipulators_.arrowOrigin.y),
                                                static_cast<float>(manipulators_.arrowOrigin.z)});
        }
        updatePreview();
    }
}

void ForceMomentBizLogicSS::warnOrientationFixed() {
    host::MessageHandler::showMessage(
        host::LocalStr(OrientationFixedMessage).format(icu::UnicodeString()).getUStr(),
        host::Severity::Warning, false);
}

// Confirms the current stage. From RegionTransform on, which is stage 5 and above, it applies the
// load; while regions or the remote point are still being picked, stages 2 and 4, it does nothing.
ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::onAdvance(const Event& /*event*/,
                                                               const EntityList& /*picks*/) {
    if (stage_ == RegionsPicked) {
        if (!isRemoteApproach()) {
            moveToArrowOrGlyph(RegionGlyph, RegionForceArrow, RegionMomentArrow, true);
            // The stage is read again because moveToArrowOrGlyph() has just chosen it. Ending at
            // the glyph means that no arrow is to be aimed, so the same confirmation applies the
            // load.
            if (stage_ == RegionGlyph) {
                (void)queueApply();
            }
        } else if (picks_.hasRemotePoint) {
            // A remote point that is already placed is kept, and the stage for picking it is
            // skipped.
            setStage(RemoteGlyph);
            setStage(RemoteTransform);
        } else {
            setStage(RemotePointPick);
        }
    } else if (stage_ >= RegionTransform) {
        (void)queueApply();
    }
    return {};
}

// Goes back to the picked regions in one step from any later stage, so RemoteMomentArrow, 12,
// leads to RegionsPicked, 3, without passing the glyph. It has no effect with automatic apply.
ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::onBack(const Event& /*event*/,
                                                            const EntityList& /*picks*/) {
    if (!isAutoApplied() && stage_ >= RemotePointPick) {
        setStage(RegionsPicked);
    }
    return {};
}

ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::onApplyRequest(const Event& /*event*/,
                                                                    const EntityList& /*picks*/) {
    return queueApply();
}

// Escape leaves one level at a time. From RegionForceArrow the first press returns to RegionGlyph,
// and a second one finds no case for that stage and restarts the tool.
ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::onKey(const Event& event, const EntityList& /*picks*/) {
    if (event.isEscape()) {
        if (stage_ == RegionTransform || stage_ == RegionForceArrow || stage_ == RegionMomentArrow) {
            setStage(RegionGlyph);
        } else if (stage_ == RemoteTransform || stage_ == RemoteForceArrow || stage_ == RemoteMomentArrow) {
            setStage(RemoteGlyph);
        } else {
            restartAndReread();
        }
    } else if (event.keyCode == static_cast<std::int32_t>(host::GestureKeyCode::Enter) &&
               isCoordInputPanelVisible()) {
        // Enter counts only while the coordinate panel is open; the panel is hidden first and its
        // point taken afterwards.
        showHideCoordInputPanel(host::panelkey::coordinput::Hide);
        takeRemotePointFromCoordinatePanel();
    }
    return {};
}

// Sits in the drag slot, so it sees drags with and without a key and holds back only those that
// would rotate.
ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::onRotateKey(const Event& event,
                                                                 const EntityList& picks) {
    if (stage_ != RegionTransform && stage_ != RemoteTransform) {
        return {};
    }
    // Both letter cases count, 82 for R and 114 for r. With a reference constraint chosen the
    // rotation is refused with a warning, while any other drag still reaches the manipulator.
    const bool rotate = event.keyCode == RotateKeyUpper || event.keyCode == RotateKeyLower;
    if (rotate && !readForceMomentValues(paramService_).referenceConstraintNone) {
        warnOrientationFixed();
        return {};
    }
    return forwardToTransform(event, picks);
}

// The single way into the transform manipulator. It checks the stage and the manipulator itself,
// so callers may forward without testing either.
ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::forwardToTransform(const Event& event,
                                                                        const EntityList& picks) {
    if (stage_ != RegionTransform && stage_ != RemoteTransform) {
        return {};
    }
    const References references = entRefListToSeq(picks);
    // A pick list that contains an existing load is dropped, so it does not act on the
    // manipulator.
    if (hits(references, ExistingLoads) || !manipulators_.transform()) {
        return {};
    }
    host::TransformParam parameter = host::TransformParam::of(event);
    (void)manipulators_.transform()->transformContinue(references, parameter);
    return {};
}

// While regions are being picked the glyph follows the mouse, so its arrows and spider are hidden
// when the pointer leaves. In the other stages the glyph is left as it is.
ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::onLeave(const Event& /*event*/,
                                                             const EntityList& /*picks*/) {
    if (stage_ == RegionPick) {
        preview_.glyphs().updateForceMomentGraphs(true, false);
        preview_.glyphs().updateSpiderPoints(true, false);
    }
    return {};
}

// The transform stages pass the release on to their manipulator. In the arrow stages the release
// is the moment when the dragged direction goes into the panel.
ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::onDragEnd(const Event& event, const EntityList& picks) {
    if (stage_ == RegionTransform || stage_ == RemoteTransform) {
        return forwardToTransform(event, picks);
    }
    // The transform stages are already dealt with, so this turns away the glyph stages and
    // everything before them.
    if (stage_ < RegionForceArrow) {
        return Result::failure();
    }
    if (!manipulators_.dragged) {
        return {};
    }
    // Cleared before the values are written, so a further release without a new drag writes
    // nothing.
    manipulators_.dragged = false;
    stopSnapping();
    if (manipulators_.arrow() != nullptr) {
        manipulators_.arrow()->setSphereVisible(false);
    }
    // The argument is true for the force and false for the moment, on either side.
    manipulators_.writeArrowIntoPanel(stage_ == RegionForceArrow || stage_ == RemoteForceArrow);
    return Result::failure();
}

ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::onMouseFollow(const Event& event,
                                                                   const EntityList& /*picks*/) {
    // Stored in every stage and even with a button held, because previewBeforeRegions() and
    // previewRemotePointPick() draw at this point when update() runs.
    preview_.mousePoint = toDouble(host::PluginMath::mousePoint(event.x, event.y));
    regionsPickedFlag_ = false;
    // With a button down the pointer is dragging something, so the glyph does not follow it.
    if (!event.isKind(host::GestureKind::NoButton)) {
        return {};
    }
    const ForceMomentValues values = readForceMomentValues(paramService_);
    // Over empty space the glyph goes to the mouse itself, but only where a pick would place it:
    // at the remote point, or at the regions of a direct load. A remote load that is still picking
    // regions has no glyph to move.
    if (picks_.preselection.empty()) {
        if (stage_ == RemotePointPick) {
            preview_.glyphs().setPrimaryPoints({preview_.mousePoint});
            preview_.frameAt(preview_.mousePoint, values);
            preview_.glyphs().setColor(White);
            preview_.glyphs().updateForceMomentGraphs(true, true);
            preview_.glyphs().updateSpiderPoints(true, true);
        } else if (stage_ == RegionPick && !isRemoteApproach()) {
            preview_.glyphs().setPrimaryPoints({preview_.mousePoint});
            preview_.frameAt(preview_.mousePoint, values);
            preview_.glyphs().updateForceMomentGraphs(true, true);
        }
        return {};
    }
    const host::EntityReference& first = picks_.preselection[0];
    // On a face or an edge the place changes with each move, so it is worked out here. A node or a
    // vertex has one fixed place, which onPreselection() sets once.
    if (stage_ == RemotePointPick &&
        (host::SelectFilter::isFace(first) || host::SelectFilter::isEdge(first))) {
        Zyn::ZynDouble3DPoint point = preview_.mousePoint;
        // The call writes into its last argument, so the mouse point is put back when it fails.
        if (!host::GeomTopo(first).getNearestPoint(static_cast<float>(event.x), static_cast<float>(event.y),
                                                   point)) {
            point = preview_.mousePoint;
        }
        preview_.frameAt(point, values);
        preview_.glyphs().setColor(White);
        preview_.glyphs().setPrimaryPoints({point});
        preview_.glyphs().updateSpiderPoints(true, true);
        preview_.glyphs().updateForceMomentGraphs(true, true);
    }
    return {};
}

// In an arrow stage a node or a vertex aims the arrow; any other pick, and any earlier stage,
// takes the normal way through onSelection().
ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::onPickUnderMouse(const Event& event,
                                                                      const References& picks) {
    if (!picks.empty() && (host::SelectFilter::isNode(picks[0]) || host::SelectFilter::isVertex(picks[0])) &&
        stage_ >= RegionForceArrow && manipulators_.arrow() != nullptr) {
        if (const auto location = host::LocationHelper::getLocation(picks[0])) {
            (void)snapFinder_->snapBox(static_cast<float>(event.x), static_cast<float>(event.y));
            // Runs from the picked entity to the arrow's origin: with the origin at (0, 0, 10) and
            // a node at (0, 0, 4) the difference is (0, 0, 6), its length 6 and the direction (0,
            // 0, 1).
            Zyn::ZynDouble3DPoint toward = manipulators_.arrowOrigin - *location;
            const double length = std::sqrt(toward.x * toward.x + toward.y * toward.y + toward.z * toward.z);
            // A node at the origin gives a length of about 0, and this test keeps the division
            // from running on it.
            if (length >= 5e-9) {
                toward = toward * (1.0 / length);
            }
            manipulators_.arrow()->setArrowDirection(
                {static_cast<float>(toward.x), static_cast<float>(toward.y), static_cast<float>(toward.z)});
        }
        return {};
    }
    return onSelection(event, entRefSeqToConstList(picks));
}

// What the pointer rests on shows where a pick there would put the load; over nothing, the load
// stands where the picks so far put it.
ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::onPreselection(const Event& /*event*/,
                                                                    const References& picks) {
    // Kept in the picks because onMouseFollow() reads it on the moves that follow, to tell empty
    // space from a face or an edge.
    picks_.preselection = host::TieAssistantTool::filterPreTie(picks);
    const ForceMomentValues values = readForceMomentValues(paramService_);
    if (picks_.preselection.empty()) {
        previewWithoutPreselection(values);
        return {};
    }
    const host::EntityReference& first = picks_.preselection[0];
    // Faces and edges under the pointer are left out in RemotePointPick, since onMouseFollow()
    // places the glyph on them.
    if (stage_ == RegionPick || stage_ == RegionsPicked) {
        previewRegionPick(first, values);
    } else if (stage_ == RemotePointPick &&
               (host::SelectFilter::isNode(first) || host::SelectFilter::isVertex(first))) {
        previewRemotePick(first, values);
    }
    return {};
}

// Undoes a hover: colour, region points and glyph return to what the picks hold. Without a remote
// point the picking stage draws nothing here, and the glyph goes on following the mouse.
void ForceMomentBizLogicSS::previewWithoutPreselection(const ForceMomentValues& values) {
    if (stage_ == RegionPick || stage_ == RegionsPicked) {
        preview_.glyphs().setColor(Magenta);
        preview_.glyphs().setSecondaryPoints(picks_.regionPoints());
        preview_.glyphs().updateMaker(false, true);
        preview_.glyphs().updateSpiderPoints(false, true);
        if (!isRemoteApproach() && !picks_.regions.empty()) {
            placeGlyph(picks_.regionAnchor(), values);
            preview_.glyphs().updateForceMomentGraphs(false, true);
        }
    } else if (stage_ == RemotePointPick && picks_.hasRemotePoint) {
        preview_.glyphs().setColor(Magenta);
        placeGlyph(picks_.remotePoint, values);
        preview_.glyphs().updateSpiderPoints(false, true);
        preview_.glyphs().updateForceMomentGraphs(false, true);
    }
}

// A node-tie reference point is a region of its own, so the load would stand on it alone; any other
// piece joins the regions, or leaves them when it is picked already.
void ForceMomentBizLogicSS::previewRegionPick(const host::EntityReference& hovered,
                                              const ForceMomentValues& values) {
    const bool remote = isRemoteApproach();
    // A direct load on such a point needs no region points, so they are emptied. If the point has
    // no location the glyph stays where it was.
    if (!remote && host::SelectFilter::isTieReferencePoint(hovered)) {
        if (const auto location = host::LocationHelper::getLocation(hovered)) {
            placeGlyph(*location, values);
        }
        preview_.glyphs().setSecondaryPoints({});
        preview_.glyphs().updateMaker(false, true);
        preview_.glyphs().updateForceMomentGraphs(false, true);
        return;
    }
    if (!host::SelectFilter::isNode(hovered) && !host::SelectFilter::isVertex(hovered) &&
        !host::SelectFilter::isEdge(hovered) && !host::SelectFilter::isFace(hovered)) {
        return;
    }
    // Uses the regions as they would be after a pick. Hovering the only region already picked
    // therefore gives no points, and the glyph disappears to show that the pick would remove it.
    const Zyn::ZynDouble3DPointSequence points =
        host::RegionHelper::getRegionPoints(picks_.regionsPicking(hovered));
    preview_.glyphs().setSecondaryPoints(points);
    preview_.glyphs().setColor(White);
    // A remote load stands at its own point, so hovering a region changes only the spider's ends
    // and never moves the glyph.
    if (remote) {
        preview_.glyphs().updateSpiderPoints(false, true);
    } else if (points.empty()) {
        preview_.glyphs().setPrimaryPoints({});
    } else {
        placeGlyph(host::RegionHelper::getNearestPoint(points), values);
    }
    preview_.glyphs().updateMaker(false, true);
    preview_.glyphs().updateForceMomentGraphs(false, true);
}

// Hovering the entity that is already the first of the remote regions takes the glyph's point
// away. Another node or vertex moves the glyph to its location, and one without a location leaves
// it in place.
void ForceMomentBizLogicSS::previewRemotePick(const host::EntityReference& hovered,
                                              const ForceMomentValues& values) {
    preview_.glyphs().setColor(White);
    if (!picks_.remoteRegions.empty() && picks_.remoteRegions[0] == hovered) {
        preview_.glyphs().setPrimaryPoints({});
    } else if (const auto location = host::LocationHelper::getLocation(hovered)) {
        placeGlyph(*location, values);
    }
    preview_.glyphs().updateSpiderPoints(false, true);
    preview_.glyphs().updateForceMomentGraphs(false, true);
}

// The point drawn and the point of the frame must be the same, because a chosen coordinate system
// is evaluated there.
void ForceMomentBizLogicSS::placeGlyph(const Zyn::ZynDouble3DPoint& point, const ForceMomentValues& values) {
    preview_.glyphs().setPrimaryPoints({point});
    preview_.frameAt(point, values);
}

// Acts only when the selection has become empty while the remote point is being picked. It then
// switches the coordinate panel, from which onKey() takes the point at Enter.
ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::onSwitchGesture(const Event& /*event*/,
                                                                     const EntityList& picks) {
    if (!entRefListToSeq(picks).empty()) {
        return {};
    }
    if (stage_ == RemotePointPick) {
        showHideCoordInputPanel(host::panelkey::coordinput::Switch);
    }
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
