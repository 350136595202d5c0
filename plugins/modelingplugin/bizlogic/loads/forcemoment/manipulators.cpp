// The force/moment tool's side of its manipulators: which one a stage shows and where, and the
// gestures that press and drag the arrow, with the snapping of its tail.

#include "host/api/camera/pluginmath.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/loads/regions.h"
#include "host/api/manipulator/rotationhelper.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/gesture/entityconversion.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/arrowsnapping.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The part number as a 64-bit integer, ready to be compared with the subId of a picked reference.
constexpr std::int64_t TailPiece = static_cast<std::int64_t>(host::ArrowPart::Tail);

// Gives the type id to compare with a pick's filterTypeId; press and drag both use it to recognise
// the arrow.
std::uint32_t arrowTailId() {
    return host::filterTypeId(icu::UnicodeString(host::entitytype::FMManipulatorArrowTail));
}

}  // namespace

// The region manipulator is placed by the anchor of the picked regions, the remote one below by
// the remote point.
void ForceMomentBizLogicSS::showRegionTransformManipulator() {
    manipulators_.showRegionTransform(picks_.regionAnchor());
}

void ForceMomentBizLogicSS::showRemoteTransformManipulator() {
    manipulators_.showRemoteTransform(picks_.remotePoint);
}

void ForceMomentBizLogicSS::releaseTransformManipulator() {
    manipulators_.releaseTransform();
}

void ForceMomentBizLogicSS::showForceManipulator() {
    showArrow(true);
}

void ForceMomentBizLogicSS::showMomentManipulator() {
    showArrow(false);
}

// The arrow stands where the glyph is anchored, and the tail snaps while it is dragged.
void ForceMomentBizLogicSS::showArrow(bool force) {
    // Without the panel's service or an arrow nothing is shown and no snap finder is prepared.
    if (!paramService_ || manipulators_.arrow() == nullptr) {
        return;
    }
    const auto& points = preview_.glyphs().primaryPoints();
    // A null pointer stands for "no anchor" when the glyph has no primary points. Otherwise the
    // pointer refers into the glyph's own list, so it must not be used after that list changes.
    manipulators_.showArrow(force, points.empty() ? nullptr : &points[0]);
    // Press and drag dereference snapFinder_, so it has to be prepared whenever the arrow can be
    // grabbed. hideArrow releases it again.
    initSnapFinder();
}

// Undoes showArrow: the glyph's graphs are updated as for a hidden arrow, and snapping is stopped
// before the finder it works with is released.
void ForceMomentBizLogicSS::hideArrow() {
    manipulators_.hideArrow();
    preview_.glyphs().updateForceMomentGraphs(true, true);
    stopSnapping();
    releaseSnapFinder();
}

ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::onArrowPress(const Event& event,
                                                                  const EntityList& picks) {
    // Set ahead of the checks, so it holds after any press that reaches this method, including one
    // that picked nothing.
    manipulators_.dragged = true;
    const References references = entRefListToSeq(picks);
    if (stage_ < RegionForceArrow || references.empty()) {
        return Result::failure();
    }
    snapForArrowDrag(*snapFinder_);
    const host::EntityReference& first = references[0];
    // The type id and the piece must both match: a press on another piece of the arrow readies the
    // finder but starts no snapping and shows no sphere. The result is failure on every path, so
    // it does not tell whether the tail was grabbed.
    if (host::filterTypeId(first) == arrowTailId() && first.subId() == TailPiece) {
        startSnapping(event.x, event.y);
        if (manipulators_.arrow() != nullptr) {
            manipulators_.arrow()->setSphereVisible(true);
        }
    }
    return Result::failure();
}

// The stage decides what a drag means: the transform stages pass it on, RegionPick moves the
// preview glyph with the mouse, and the arrow stages turn the arrow about its origin.
ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::onDragGesture(const Event& event,
                                                                   const EntityList& picks) {
    if (stage_ == RegionTransform || stage_ == RemoteTransform) {
        return forwardToTransform(event, picks);
    }
    if (stage_ == RegionPick) {
        // With the remote approach the glyph does not follow the mouse, yet the gesture still
        // counts as handled.
        if (isRemoteApproach()) {
            return {};
        }
        const Zyn::ZynFloat3DPoint mouse = host::PluginMath::mousePoint(event.x, event.y);
        preview_.mousePoint = {mouse.x, mouse.y, mouse.z};
        // The mouse point becomes the glyph's only primary point, and the graphs are updated after
        // it and the coordinate system frame are in place.
        preview_.glyphs().setPrimaryPoints({preview_.mousePoint});
        (void)preview_.applyCoordinateSystemFrame(preview_.mousePoint);
        preview_.glyphs().updateForceMomentGraphs(true, true);
        return {};
    }
    if (stage_ < RegionForceArrow || manipulators_.arrow() == nullptr) {
        return Result::failure();
    }
    const References references = entRefListToSeq(picks);
    if (references.empty() || host::filterTypeId(references[0]) != arrowTailId()) {
        return Result::failure();
    }
    float originX = 0.0F;
    float originY = 0.0F;
    (void)host::PluginMath::modelPoint2ScreenPoint(toFloat(manipulators_.arrowOrigin), originX, originY);
    (void)snapFinder_->snapBox(static_cast<float>(event.x), static_cast<float>(event.y));
    // A pointer exactly on the projected origin gives no direction, so the arrow keeps its own.
    // One differing coordinate is enough: with the origin at (200, 150), an event at (200, 151)
    // turns the arrow.
    if (static_cast<float>(event.x) != originX || static_cast<float>(event.y) != originY) {
        host::RotationHelper rotation;
        // Centre and radius must be set before dragTo, and the direction is read only after it.
        // The radius is that of the arrow's preview sphere, so the drag follows the sphere the
        // user sees.
        rotation.setCenter(manipulators_.arrowOrigin);
        rotation.setRadius(manipulators_.arrow()->getPreviewSphereRadius());
        (void)rotation.dragTo(static_cast<float>(event.x), static_cast<float>(event.y));
        manipulators_.arrow()->setArrowDirection(toFloat(rotation.targetDirection()));
    }
    return Result::failure();
}

ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::onTransformGesture(const Event& event,
                                                                        const EntityList& picks) {
    if (stage_ == RegionTransform || stage_ == RemoteTransform) {
        return forwardToTransform(event, picks);
    }
    return Result::failure();
}

}  // namespace drovek::vorla::plugin::modeling
