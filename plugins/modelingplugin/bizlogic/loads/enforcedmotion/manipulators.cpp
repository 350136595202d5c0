// The enforced-motion tool's two manipulators: the transform manipulator that orients the motion at
// the regions or moves the remote point, the arrow that shows and drags the translation or the
// rotation, the hover preview, the dimension box's values and the orientation panel's switch.

#include <algorithm>
#include <cmath>

#include "host/api/base/databunch.h"
#include "host/api/camera/pluginmath.h"
#include "host/api/connections/connections.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/loads/nodetie.h"
#include "host/api/manipulator/rotationhelper.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/loads/enforcedmotion/enforcedmotionbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/previews/glyphstyle.h"
#include "plugins/modelingplugin/bizlogic/toolkit/arrowsnapping.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/directionangles.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using Stage = MotionStage;
namespace key = host::panelkey::enforcedmotion;

// Sender name passed with values typed into the dimension box. A drag of the arrow passes
// ToolChangeSource instead, so a handler that looks at the sender can tell the two apart.
constexpr const char* DimensionBoxSender = "dimbox";
constexpr const char* RegionManipulatorName = "Drovek.Vorla.Modeling.EnforcedMotion.Region";
constexpr const char* RemoteManipulatorName = "Drovek.Vorla.Modeling.EnforcedMotion.Remote.Transform";
constexpr const char* RegionManipulatorMode = host::RotateMode;
constexpr const char* RemoteManipulatorMode = host::TranslateRotateMode;
// What the arrow stands for, and the quantity codes of the values a drag or the box writes.
constexpr std::uint16_t TranslationArrowKind = 1000;
constexpr std::uint16_t RotationArrowKind = 997;
// The pick kind of enforced-motion events, which the transform manipulator passes by.
constexpr std::uint16_t EnforcedMotionPickKind = 0x4000;
// Colour of a preview drawn from picks already made. A candidate under the cursor is drawn in
// White instead.
constexpr std::uint32_t Magenta = 0xff00ff;

using Setter = void (IEnforcedMotionDataInterface::*)(std::string, const SettedFloatValueWraper&);
using Getter = SettedFloatValueWraper (IEnforcedMotionDataInterface::*)();
// The four tables below are indexed 0, 1, 2 for X, Y, Z, the same order as componentOf. onDrag
// reads through a getter and writes through the setter with the same index, so a reordered row
// would put a component on the wrong axis.
constexpr Setter TranslationSetters[] = {&IEnforcedMotionDataInterface::setFX,
                                         &IEnforcedMotionDataInterface::setFY,
                                         &IEnforcedMotionDataInterface::setFZ};
constexpr Setter RotationSetters[] = {&IEnforcedMotionDataInterface::setMX,
                                      &IEnforcedMotionDataInterface::setMY,
                                      &IEnforcedMotionDataInterface::setMZ};
constexpr Getter TranslationGetters[] = {&IEnforcedMotionDataInterface::getFX,
                                         &IEnforcedMotionDataInterface::getFY,
                                         &IEnforcedMotionDataInterface::getFZ};
constexpr Getter RotationGetters[] = {&IEnforcedMotionDataInterface::getMX,
                                      &IEnforcedMotionDataInterface::getMY,
                                      &IEnforcedMotionDataInterface::getMZ};

// Whether the preview or the arrow follow the motion after the panel announced `changed`.
Zyn::ZynDouble3DPoint toDouble(const Zyn::ZynFloat3DPoint& point) {
    return {point.x, point.y, point.z};
}

// A field the user has not set counts as zero, whatever number it still stores.
double valueOf(const SettedFloatValueWraper& value) {
    return value.isSet ? value.value.value : 0.0;
}

// Index 0 is x and 1 is y; any other index gives z without a range check, so callers keep it below
// 3.
double componentOf(const Zyn::ZynDouble3DPoint& vector, std::size_t index) {
    return index == 0 ? vector.x : (index == 1 ? vector.y : vector.z);
}

// Both the entity type and the part number have to match: the type alone would not tell the tail
// from another part of the same arrow.
bool isArrowTail(const host::EntityReference& pick) {
    return pick.typeId() ==
               host::EntityTypeID(icu::UnicodeString(host::entitytype::FMManipulatorArrowTail)).typeID() &&
           pick.subId() == static_cast<std::int64_t>(host::ArrowPart::Tail);
}

}  // namespace

// Without a panel the result is a default EulerAngles; with one, an angle that is not set enters
// as zero.
host::EulerAngles EnforcedMotionBizLogicSS::panelAngles() const {
    if (!dataService_) {
        return {};
    }
    return {valueOf(dataService_->getFMAlpha()), valueOf(dataService_->getFMBeta()),
            valueOf(dataService_->getFMGamma())};
}

void EnforcedMotionBizLogicSS::placeTransformAt(const Zyn::ZynDouble3DPoint& location) {
    transform_.placeAt(location);
}

void EnforcedMotionBizLogicSS::turnTransformToPanelAngles() {
    transform_.followPanelAngles();
}

void EnforcedMotionBizLogicSS::createTransformManipulator(const char* name, const char* mode,
                                                          const Zyn::ZynDouble3DPoint& location) {
    transform_.show(name, mode, location);
}

// The manipulator is placed at the point that nearestRegionPoint gives. Its mode only rotates,
// while the remote one below also translates.
void EnforcedMotionBizLogicSS::createRegionTransformManipulator() {
    createTransformManipulator(RegionManipulatorName, RegionManipulatorMode, nearestRegionPoint());
}

void EnforcedMotionBizLogicSS::createRemoteTransformManipulator() {
    createTransformManipulator(RemoteManipulatorName, RemoteManipulatorMode, picks_.remotePoint);
}

// Prepares the arrow for one of the two vectors. Labels and mode are switched together with the
// values, because the same manipulator object serves both translation and rotation. It does
// nothing while there is no manipulator.
void EnforcedMotionBizLogicSS::showArrow(bool translation, const EnforcedMotionVectors& vectors,
                                         bool visible) {
    if (arrowManipulator_ == nullptr) {
        return;
    }
    if (translation) {
        arrowManipulator_->setAxisLabels(u"Tx", u"Ty", u"Tz");
    } else {
        arrowManipulator_->setAxisLabels(u"Rx", u"Ry", u"Rz");
    }
    arrowManipulator_->setVisible(visible);
    arrowManipulator_->setMode(translation ? TranslationArrowKind : RotationArrowKind);
    updateArrow(translation, vectors);
    // The arrow starts at the first primary point of the preview, so the preview needs its anchor
    // before this call. The point is also kept in arrowAnchor_, which the later drag events use as
    // their centre. With no primary point, both the anchor and the arrow's location stay as they
    // were.
    const auto& anchors = preview_.primaryPoints();
    if (!anchors.empty()) {
        arrowAnchor_ = anchors[0];
        arrowManipulator_->setLocation(toFloat(arrowAnchor_));
    }
}

// Refreshes frame, length and direction but leaves labels, mode, visibility and location alone, so
// it also suits an arrow that is already on show. The translation flag has to agree with the mode
// last given in showArrow, or the arrow would draw the other vector's values.
void EnforcedMotionBizLogicSS::updateArrow(bool translation, const EnforcedMotionVectors& vectors) {
    if (arrowManipulator_ == nullptr) {
        return;
    }
    arrowManipulator_->setOrientation(vectors.orientation.getMatrix4(), false);
    arrowManipulator_->setMagnitude(translation ? vectors.translationMagnitude : vectors.rotationMagnitude);
    arrowManipulator_->setArrowDirection(toFloat(translation ? vectors.translation : vectors.rotation));
}

// Without a panel there are no values to show, so neither the arrow nor the snap finder is set up.
// The snap finder made here is let go again in hideArrowManipulator.
void EnforcedMotionBizLogicSS::showArrowManipulatorTranslation() {
    if (dataService_) {
        showArrow(true, computeMotionVectors(), !orientation::isCurrentIntegCoordSysOff());
        initSnapFinder();
    }
}

void EnforcedMotionBizLogicSS::showArrowManipulatorRotation() {
    if (dataService_) {
        showArrow(false, computeMotionVectors(), !orientation::isCurrentIntegCoordSysOff());
        initSnapFinder();
    }
}

// Undoes what the two show methods set up. The preview and the snapping are dealt with even if no
// arrow exists.
void EnforcedMotionBizLogicSS::hideArrowManipulator() {
    if (arrowManipulator_ != nullptr) {
        arrowManipulator_->setVisible(false);
        arrowManipulator_->setSphereVisible(false);
    }
    // These are the flags applyOrientation passes when it hides the arrow; when it shows the
    // arrow, the second one is false.
    preview_.updateForceMomentGraphs(true, true);
    // Snapping is stopped before its finder is released, so that no snapping is left running on a
    // finder that is gone.
    stopSnapping();
    releaseSnapFinder();
}

// Hands picks on to the transform manipulator. Outside the transform stages it returns the default
// result and does nothing, which lets the other handlers call it without a check of the
// manipulator.
Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::onPick(const Event& event, const EntityList& list) {
    if (!isTransformStage(currentStage())) {
        return {};
    }
    const host::EntityReferenceSequence picks = host::EntConvert::toEntRefSeq(list);
    host::EntityReferenceSequence motions;
    // Picks that match the enforced-motion kind end here, so a click on an existing motion event
    // does not move or turn the manipulator.
    if (filterPicks(picks, EnforcedMotionPickKind, motions) || !transform_.get()) {
        return {};
    }
    host::TransformParam parameter = host::TransformParam::of(event);
    (void)transform_.get()->transformContinue(picks, parameter);
    return {};
}

// Differs from onPick in one way: outside the transform stages it reports failure instead of the
// default result.
Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::onTransformPick(const Event& event, const EntityList& list) {
    if (!isTransformStage(currentStage())) {
        return Zyn::ZynResult_22_3::failure();
    }
    return onPick(event, list);
}

// Ends a drag. In a transform stage the event goes on to the manipulator; in an arrow stage the
// arrow's final vector is written to the panel. Until then the panel keeps its old components,
// because the events during the drag change just the arrow.
Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::onDrag(const Event& event, const EntityList& list) {
    const Stage now = currentStage();
    if (isTransformStage(now)) {
        return onPick(event, list);
    }
    if (!isArrowStage(now)) {
        return Zyn::ZynResult_22_3::failure();
    }
    // onEventType13 sets this flag at the start of a drag. Clearing it below means that a second
    // call without a new start writes nothing.
    if (!dragActive_) {
        return {};
    }
    dragActive_ = false;
    stopSnapping();
    if (arrowManipulator_ != nullptr) {
        arrowManipulator_->setSphereVisible(false);
    }
    if (dataService_ && arrowManipulator_ != nullptr) {
        const bool translation = isTranslationStage(now);
        // The arrow points in the view; the panel's components are along the axes of its frame.
        const Zyn::ZynDouble3DPoint dragged = arrowManipulator_->currentVectorInFrame();
        const Getter* const getters = translation ? TranslationGetters : RotationGetters;
        const Setter* const setters = translation ? TranslationSetters : RotationSetters;
        // The dragged vector was read once before this loop. Each setter announces its change, and
        // a handler that redraws the arrow after the first write therefore cannot alter the two
        // components still to be written.
        for (std::size_t index = 0; index < 3; ++index) {
            // The panel's present value is taken as the base, and just its number and set flag are
            // replaced, so whatever else it carries, such as its unit code, survives the drag.
            SettedFloatValueWraper value = ((*dataService_).*getters[index])();
            value.value.value = componentOf(dragged, index);
            value.isSet = true;
            ((*dataService_).*setters[index])(ToolChangeSource, value);
        }
    }
    return Zyn::ZynResult_22_3::failure();
}

// Starts a drag. In an arrow stage it prepares the snap finder, and if the first pick is the
// arrow's tail it also starts snapping at the cursor and shows the sphere. onDrag stops the
// snapping and hides the sphere again.
Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::onEventType13(const Event& event, const EntityList& list) {
    dragActive_ = true;
    const Stage now = currentStage();
    if (isTransformStage(now)) {
        return onPick(event, list);
    }
    if (!isArrowStage(now)) {
        return Zyn::ZynResult_22_3::failure();
    }
    const host::EntityReferenceSequence picks = host::EntConvert::toEntRefSeq(list);
    if (!picks.empty() && snapFinder_ != nullptr) {
        // The finder is configured for arrow drags before startSnapping below, so that the
        // snapping begins with these settings.
        snapForArrowDrag(*snapFinder_);
        if (isArrowTail(picks[0])) {
            startSnapping(event.x, event.y);
            if (arrowManipulator_ != nullptr) {
                arrowManipulator_->setSphereVisible(true);
            }
        }
    }
    return Zyn::ZynResult_22_3::failure();
}

// Follows the cursor. A transform stage passes the event on, an arrow stage turns the arrow while
// its tail is the first pick, and the region stage moves the preview glyph.
Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::onEventType14(const Event& event, const EntityList& list) {
    const Stage now = currentStage();
    if (isTransformStage(now)) {
        return onPick(event, list);
    }
    if (isArrowStage(now)) {
        const host::EntityReferenceSequence picks = host::EntConvert::toEntRefSeq(list);
        if (!picks.empty() && isArrowTail(picks[0]) && arrowManipulator_ != nullptr) {
            float anchorX = 0.0F;
            float anchorY = 0.0F;
            (void)host::PluginMath::modelPoint2ScreenPoint(toFloat(arrowAnchor_), anchorX, anchorY);
            if (snapFinder_ != nullptr) {
                (void)snapFinder_->snapBox(static_cast<float>(event.x), static_cast<float>(event.y));
            }
            // A cursor exactly on the anchor's screen position gives no direction to turn to, so
            // the arrow keeps the one it has.
            if (anchorX != static_cast<float>(event.x) || anchorY != static_cast<float>(event.y)) {
                // The arrow turns as if its tail rolled on a sphere around the anchor. The radius
                // is that of the sphere shown during the drag, so the computed direction matches
                // what the user sees. The panel is not written here; onDrag does that at the end.
                host::RotationHelper rotation;
                rotation.setCenter(arrowAnchor_);
                rotation.setRadius(arrowManipulator_->getPreviewSphereRadius());
                (void)rotation.dragTo(static_cast<float>(event.x), static_cast<float>(event.y));
                arrowManipulator_->setArrowDirection(toFloat(rotation.targetDirection()));
            }
        }
        return Zyn::ZynResult_22_3::failure();
    }
    // While regions are being picked, the glyph follows the mouse, but not in the remote approach,
    // where the motion does not act at the cursor's place on the regions.
    if (now == Stage::PickRegions) {
        if (!isRemoteApproach()) {
            glyphPosition_ = toDouble(host::PluginMath::mousePoint(event.x, event.y));
            anchorAt(glyphPosition_);
            (void)placePreviewFrame(glyphPosition_);
            preview_.updateForceMomentGraphs(true, true);
        }
        return {};
    }
    return Zyn::ZynResult_22_3::failure();
}

// Lets the arrow's tail snap to a node or vertex during an arrow stage. Other picks and stages are
// converted and handled by onEventType14. A node whose location cannot be found leaves the arrow
// unchanged and does not fall through to that method.
Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::onEventCode103(const Event& event,
                                                             const host::EntityReferenceSequence& picks) {
    if (!picks.empty() && (host::SelectFilter::isNode(picks[0]) || host::SelectFilter::isVertex(picks[0])) &&
        isArrowStage(currentStage())) {
        if (const auto location = host::LocationHelper::getLocation(picks[0])) {
            if (snapFinder_ != nullptr) {
                (void)snapFinder_->snapBox(static_cast<float>(event.x), static_cast<float>(event.y));
            }
            // The direction runs from the picked point to the anchor. With the anchor at (0, 0, 5)
            // and a node at (0, 0, 2) the difference is (0, 0, 3), its length 3 and the arrow's
            // direction (0, 0, 1).
            const Zyn::ZynDouble3DPoint toAnchor = arrowAnchor_ - *location;
            const double length =
                std::sqrt(toAnchor.x * toAnchor.x + toAnchor.y * toAnchor.y + toAnchor.z * toAnchor.z);
            if (arrowManipulator_ != nullptr) {
                // A point closer to the anchor than the tolerance gives a zero vector, which
                // avoids a division by a length of almost zero.
                arrowManipulator_->setArrowDirection(
                    toFloat(length < MotionTolerance ? Zyn::ZynDouble3DPoint{} : toAnchor * (1.0 / length)));
            }
        }
        return {};
    }
    return onEventType14(event, host::EntConvert::toEntRefList(picks));
}

Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::onEventType7(const Event& event, const EntityList& /*picks*/) {
    glyphPosition_ = toDouble(host::PluginMath::mousePoint(event.x, event.y));
    regionStageEntered_ = false;
    return {};
}

// Works on lastPickRefs_, which onPrePick fills, so it relies on that call having come first. With
// nothing under the cursor the preview follows the mouse; over a face or edge in the remote stage
// it slides along that entity. Nodes and vertices are left to previewHovered, which places the
// anchor at their exact location.
Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::onHover(const Event& event, const EntityList& /*picks*/) {
    const Zyn::ZynDouble3DPoint mouse = toDouble(host::PluginMath::mousePoint(event.x, event.y));
    const Stage now = currentStage();
    if (lastPickRefs_.empty()) {
        if (now == Stage::PickRemote || (now == Stage::PickRegions && !isRemoteApproach())) {
            anchorAt(mouse);
            (void)placePreviewFrame(mouse);
            if (now == Stage::PickRemote) {
                preview_.setColor(White);
            }
            preview_.updateForceMomentGraphs(true, true);
            if (now == Stage::PickRemote) {
                preview_.updateSpiderPoints(true, true);
            }
        }
        return {};
    }
    const host::EntityReference& hovered = lastPickRefs_[0];
    if (now != Stage::PickRemote ||
        !(host::SelectFilter::isFace(hovered) || host::SelectFilter::isEdge(hovered))) {
        return {};
    }
    Zyn::ZynDouble3DPoint point = mouse;
    if (!host::GeomTopo(hovered).getNearestPoint(static_cast<float>(event.x), static_cast<float>(event.y),
                                                 point)) {
        // The search takes the point by reference, so it is set back to the mouse position after a
        // failure and no partial result is used.
        point = mouse;
    }
    (void)placePreviewFrame(point);
    preview_.setColor(White);
    anchorAt(point);
    preview_.updateSpiderPoints(true, true);
    preview_.updateForceMomentGraphs(true, true);
    return {};
}

// Keeps the filtered picks for the next onHover and chooses the preview: the hovered candidate if
// there is one, otherwise the picks made so far.
Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::onPrePick(const Event& /*event*/,
                                                        const host::EntityReferenceSequence& picks) {
    lastPickRefs_ = host::TieAssistantTool::filterPreTie(picks);
    if (lastPickRefs_.empty()) {
        previewWithoutHover();
    } else {
        previewHovered(lastPickRefs_[0]);
    }
    return {};
}

// Brings the preview back to the committed picks once the cursor leaves a candidate. Without this,
// the points and the white colour of the last hovered entity would remain.
void EnforcedMotionBizLogicSS::previewWithoutHover() {
    const Stage now = currentStage();
    if (now == Stage::PickRegions || now == Stage::RegionsPicked) {
        preview_.setColor(Magenta);
        const Zyn::ZynDouble3DPointSequence points = host::RegionHelper::getRegionPoints(picks_.regions);
        preview_.setSecondaryPoints(points);
        preview_.updateMaker(false, true);
        preview_.updateSpiderPoints(false, true);
        // The nearest point is asked for only if there are points. In the remote approach the
        // anchor belongs to the remote point, so the regions do not move it.
        if (!isRemoteApproach() && !points.empty()) {
            const Zyn::ZynDouble3DPoint nearest = host::RegionHelper::getNearestPoint(points);
            anchorAt(nearest);
            (void)placePreviewFrame(nearest);
            preview_.updateForceMomentGraphs(false, true);
        }
    } else if (now == Stage::PickRemote && picks_.hasRemotePoint) {
        // This branch needs a remote point already picked; before that, onHover lets the preview
        // follow the mouse instead.
        preview_.setColor(Magenta);
        anchorAt(picks_.remotePoint);
        (void)placePreviewFrame(picks_.remotePoint);
        preview_.updateSpiderPoints(false, true);
        preview_.updateForceMomentGraphs(false, true);
    }
}

void EnforcedMotionBizLogicSS::previewHovered(const host::EntityReference& hovered) {
    const Stage now = currentStage();
    const bool picking = now == Stage::PickRegions || now == Stage::RegionsPicked;
    // A tie reference point is tested before the general case and returns early: it anchors the
    // glyph at its own location and clears the secondary points, since no region points belong to
    // it.
    if (picking && !isRemoteApproach() && host::SelectFilter::isTieReferencePoint(hovered)) {
        if (const auto location = host::LocationHelper::getLocation(hovered)) {
            anchorAt(*location);
        }
        preview_.setSecondaryPoints({});
        preview_.updateMaker(false, true);
        preview_.updateForceMomentGraphs(false, true);
        return;
    }
    const bool point = host::SelectFilter::isNode(hovered) || host::SelectFilter::isVertex(hovered);
    if (picking && (point || host::SelectFilter::isEdge(hovered) || host::SelectFilter::isFace(hovered))) {
        // The points come from the regions that regionsPicking gives for the hovered entity, not
        // from picks_.regions itself, so hovering shows a candidate without committing it.
        const Zyn::ZynDouble3DPointSequence points =
            host::RegionHelper::getRegionPoints(picks_.regionsPicking(hovered));
        preview_.setSecondaryPoints(points);
        preview_.setColor(White);
        if (isRemoteApproach()) {
            preview_.updateSpiderPoints(false, true);
        } else if (points.empty()) {
            // With no points left there is nowhere to anchor the motion, so the primary points are
            // cleared rather than left at the previous candidate.
            preview_.setPrimaryPoints({});
        } else {
            const Zyn::ZynDouble3DPoint nearest = host::RegionHelper::getNearestPoint(points);
            anchorAt(nearest);
            (void)placePreviewFrame(nearest);
        }
        preview_.updateMaker(false, true);
        preview_.updateForceMomentGraphs(false, true);
    } else if (now == Stage::PickRemote && point) {
        preview_.setColor(White);
        // Hovering the entity that is already the remote pick clears the anchor instead of placing
        // it there again.
        if (!picks_.remoteRegions.empty() && picks_.remoteRegions[0] == hovered) {
            preview_.setPrimaryPoints({});
        } else if (const auto location = host::LocationHelper::getLocation(hovered)) {
            anchorAt(*location);
            (void)placePreviewFrame(*location);
        }
        preview_.updateSpiderPoints(false, true);
        preview_.updateForceMomentGraphs(false, true);
    }
}

// Writes what was typed in the dimension box to the panel, first for the translation and then for
// the rotation. For each, the magnitude goes first, then the components, then the angles. Keys
// absent from the bundle leave their fields alone.
void EnforcedMotionBizLogicSS::onPanelValues(const Zyn::CmdParameters& values) {
    if (!dataService_) {
        return;
    }
    const DataBunch bundle(values);
    // An angle is of the motion's own components, which the setters below take.
    const EnforcedMotionVectors vectors = computeMotionComponents(dataService_.get());
    for (const bool translation : {true, false}) {
        const key::ArrowValueKeys& keys = translation ? key::TranslationValues : key::RotationValues;
        const std::uint16_t code = translation ? host::UnitCode::Force : host::UnitCode::Moment;
        const Setter* const setters = translation ? TranslationSetters : RotationSetters;
        double typed = 0.0;
        if (bundle.getValue(keys.magnitude, typed)) {
            const SettedFloatValueWraper magnitude(true, typed, code);
            if (translation) {
                dataService_->setFMagnitude(DimensionBoxSender, magnitude);
            } else {
                dataService_->setMMagnitude(DimensionBoxSender, magnitude);
            }
        }
        // The position in keys.components selects the setter, so both have to list X, Y, Z in that
        // order.
        for (std::size_t index = 0; index < 3; ++index) {
            if (bundle.getValue(keys.components[index], typed)) {
                ((*dataService_).*setters[index])(DimensionBoxSender,
                                                  SettedFloatValueWraper(true, typed, code));
            }
        }
        void (*const turns[])(DirectionAngles&, double) = {&rotateToAngleXY, &rotateToAngleYZ,
                                                           &rotateToAngleXZ};
        // The position in keys.angles selects the turning function, so the keys have to be in the
        // order XY, YZ, XZ.
        for (std::size_t index = 0; index < 3; ++index) {
            if (!bundle.getValue(keys.angles[index], typed)) {
                continue;
            }
            // An angle turns the vector computed at the top of the method, before any write of
            // this call. Its direction and magnitude are both needed, because the panel is given
            // components and not the angle itself.
            DirectionAngles angles =
                makeDirectionAngles(translation ? vectors.translation : vectors.rotation,
                                    translation ? vectors.translationMagnitude : vectors.rotationMagnitude);
            turns[index](angles, typed);
            for (std::size_t axis = 0; axis < 3; ++axis) {
                // Direction times magnitude gives the component. A direction of (0.6, 0.8, 0) with
                // magnitude 5 writes 3, 4 and 0. All three axes are written, since a turn in one
                // plane can change more than one of them.
                const double value = componentOf(angles.direction, axis) * angles.magnitude;
                ((*dataService_).*setters[axis])(DimensionBoxSender,
                                                 SettedFloatValueWraper(true, value, code));
            }
        }
    }
}

// Brings the manipulator of the current stage in line with the panel's orientation. A transform
// stage takes the new angles; an arrow stage hides or shows the arrow depending on whether a
// coordinate system sets the orientation.
void EnforcedMotionBizLogicSS::applyOrientation(bool usesCoordinateSystem) {
    const Stage now = currentStage();
    if (isTransformStage(now) && transform_.get() && dataService_) {
        // The current position is the starting point, so that just the angles change and the
        // manipulator stays where it is. The edited copy takes effect through setPosition.
        host::UTMPosition position = transform_.get()->getPosition();
        position.setEulerAngle(dataService_->getFMAlpha().value.value, dataService_->getFMBeta().value.value,
                               dataService_->getFMGamma().value.value);
        transform_.get()->setPosition(position);
        return;
    }
    if (!isArrowStage(now) || arrowManipulator_ == nullptr) {
        return;
    }
    // With a coordinate system in use the arrow and its sphere are hidden, and the preview is
    // updated with its second flag true. The early return keeps showArrow below from bringing the
    // arrow back.
    if (usesCoordinateSystem) {
        arrowManipulator_->setVisible(false);
        arrowManipulator_->setSphereVisible(false);
        preview_.updateForceMomentGraphs(true, true);
        preview_.updateSpiderPoints(true, true);
        preview_.updateMaker(true, true);
        return;
    }
    // Each arrow stage shows its own arrow again: the translation in stages 9 and 11, the rotation
    // in stages 10 and 12.
    showArrow(isTranslationStage(now), computeMotionVectors(), true);
    // With the arrow on show, the second flag is false in all three updates, the reverse of the
    // branch above. The two sets of calls belong together: a change to one needs the matching
    // change in the other.
    preview_.updateForceMomentGraphs(true, false);
    preview_.updateSpiderPoints(true, false);
    preview_.updateMaker(true, false);
}

}  // namespace drovek::vorla::plugin::modeling
