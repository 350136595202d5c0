// How the coordinate-system tool places the system: picks, the pointer's moves and hovering, Next,
// Back and Escape, typed coordinates and angles, the live preview and the transform manipulator.

#include <cmath>

#include "host/api/camera/pluginmath.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/tools.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordinatesystembizlogicss.h"
#include "plugins/modelingplugin/bizlogic/gesture/entityconversion.h"
#include "plugins/modelingplugin/bizlogic/toolkit/transformslot.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using Stage = CoordinateToolStage;
using ModelingServiceModule::SettedAngle;

constexpr const char* ManipulatorName = "Drovek.Vorla.Modeling.CoordinateSystem.Transform";
constexpr const char* ManipulatorMode = host::TranslateRotateMode;
constexpr const char* SwitchInput = host::panelkey::coordinput::Switch;
// The preview's colour while the origin follows the pointer or a drag, and once a drag is applied.
constexpr std::uint32_t FollowingColour = 0xFFFFFF;
constexpr std::uint32_t MovedColour = 0xFF00FF;

Zyn::ZynDouble3DPoint anglesOf(const ModelingServiceModule::CoordinateSystemPanelRecord& record) {
    return {record.alpha.value, record.beta.value, record.gamma.value};
}

// One set angle is enough for orient to hand over all three values, so gamma alone set to 30 goes
// out together with the values stored for alpha and beta.
bool anyAngleSet(const ModelingServiceModule::CoordinateSystemPanelRecord& record) {
    return record.alpha.isSet || record.beta.isSet || record.gamma.isSet;
}

// With the zero rule, a value below the threshold becomes an unset angle; without it, 0 is stored
// as a set angle of 0. Picks use the rule, the manipulator does not.
SettedAngle storedAngle(double value, bool zeroRule) {
    if (zeroRule && std::abs(value) < AngleZeroThreshold) {
        return {};
    }
    return {true, value};
}

Zyn::ZynDouble3DPointSequence onePoint(const Zyn::ZynDouble3DPoint& point) {
    Zyn::ZynDouble3DPointSequence points;
    points.push_back(point);
    return points;
}

// Lets continueTransform recognise a pick on a coordinate system or on a group of them, which must
// not drive the manipulator.
bool isSystemOrGroup(const host::EntityReference& reference) {
    const auto& types = CoordinatePickTypes::instance();
    return reference.typeId() == types.systemGroup ||
           std::find(types.systems.begin(), types.systems.end(), reference.typeId()) != types.systems.end();
}

}  // namespace

// Works out a position from a reference, a point and the record's angles, and returns the angles
// that result. The position goes both in and out: a caller can pass the manipulator's present one.
// Nothing in the tool is changed, so callers store the angles themselves, and previews ignore
// them.
Zyn::ZynDouble3DPoint CoordinateSystemBizLogicSS::orient(const Record& record,
                                                         const host::EntityReference& reference,
                                                         const Zyn::ZynDouble3DPoint& point, bool usePoint,
                                                         host::UTMPosition& position) const {
    return host::CoordinateHelper::updateUTMPosition(reference, point, usePoint, anglesOf(record),
                                                     anyAngleSet(record), position);
}

// The zero rule works on each angle alone: 0, 0 and 30 leave only gamma set. The panel is notified
// once, after all three are in place.
void CoordinateSystemBizLogicSS::storeAngles(Record& record, const Zyn::ZynDouble3DPoint& angles,
                                             bool zeroRule) {
    record.alpha = storedAngle(angles.x, zeroRule);
    record.beta = storedAngle(angles.y, zeroRule);
    record.gamma = storedAngle(angles.z, zeroRule);
    notifyPanel(host::panelkey::coordinatesystem::EulerAngle);
}

// Colour, point and axes are handed over first and the graphics are updated last, so the preview
// is redrawn once with all of them.
void CoordinateSystemBizLogicSS::showPreviewAt(const host::UTMPosition& position, std::uint32_t colour,
                                               bool setVisible) {
    preview_.setColor(colour);
    preview_.setPrimaryPoints(onePoint(position.getLocation()));
    preview_.setAxes(position.getAxialX(), position.getAxialY(), position.getAxialZ());
    preview_.updateGraphs(setVisible, true);
}

// Redraws from the record and the origin. Orientation by angles is drawn here in the origin and
// manipulator stages; orientation by points goes to previewByPoints, except while the tool is
// inactive or resetting.
void CoordinateSystemBizLogicSS::updatePreview() {
    const auto service = lockDataService();
    if (!service) {
        return;
    }
    const Record& record = *service->getPanelData();
    host::UTMPosition position;
    (void)orient(record, {}, {}, false, position);
    // Set before the branches that return, so a change of the system's type reaches the preview
    // whatever the stage or the way of orienting.
    preview_.setCoordinateSystemType(static_cast<std::uint32_t>(record.type));
    if (record.orientationType != OrientationByAngles) {
        if (record.orientationType == OrientationByPoints && stage_ != Stage::Inactive &&
            stage_ != Stage::Reset) {
            previewByPoints();
        }
        return;
    }
    if (stage_ != Stage::OriginStage && stage_ != Stage::ManipulatorStage) {
        return;
    }
    // An origin not yet chosen is passed as an empty sequence, which replaces the point of an
    // earlier preview.
    preview_.setPrimaryPoints(origin_.isPopulated() ? onePoint(origin_.point)
                                                    : Zyn::ZynDouble3DPointSequence());
    preview_.setAxes(position.getAxialX(), position.getAxialY(), position.getAxialZ());
    preview_.updateGraphs(true, true);
}

// Lets the preview follow the pointer until the origin is chosen. It relies on the entities that
// onHoverList kept last: nothing hovered uses the pointer's own point, a face or edge the nearest
// point on it, and other entities are left to onHoverList.
Zyn::ZynResult_22_3 CoordinateSystemBizLogicSS::onMouseMove(const host::GestureEventParameter& event,
                                                            const EntityList& /*entities*/) {
    const auto service = lockDataService();
    if (!event.isKind(host::GestureKind::NoButton) || !service) {
        return {};
    }
    const Record& record = *service->getPanelData();
    const bool followsPointer = stage_ == Stage::OriginStage && !origin_.isPopulated();
    const Zyn::ZynFloat3DPoint mouse = host::PluginMath::mousePoint(event.x, event.y);
    Zyn::ZynDouble3DPoint point{mouse.x, mouse.y, mouse.z};
    host::UTMPosition position;
    if (hovered_.empty()) {
        (void)orient(record, {}, point, true, position);
        // Over empty space the preview follows only for a system turned by angles; over a face or
        // an edge it follows for both ways of orienting.
        if (followsPointer && record.orientationType == 0) {
            showPreviewAt(position, FollowingColour, true);
        }
        return {};
    }
    const host::EntityReference& first = hovered_[0];
    if (!followsPointer || !(host::SelectFilter::isFace(first) || host::SelectFilter::isEdge(first))) {
        return {};
    }
    // The point under the pointer stays in use when no nearest point is found, so the preview
    // still follows.
    Zyn::ZynDouble3DPoint nearest;
    if (host::GeomTopo(first).getNearestPoint(static_cast<float>(event.x), static_cast<float>(event.y),
                                              nearest)) {
        point = nearest;
    }
    (void)orient(record, first, point, true, position);
    showPreviewAt(position, FollowingColour, true);
    return {};
}

Zyn::ZynResult_22_3 CoordinateSystemBizLogicSS::onHoverList(const host::GestureEventParameter& /*event*/,
                                                            const host::EntityReferenceSequence& entities) {
    // Kept before any test, because onMouseMove reads it in every stage; an early return must not
    // leave it with entities that are no longer hovered.
    hovered_ = entities;
    const auto service = lockDataService();
    if (!service || stage_ != Stage::OriginStage || origin_.isPopulated() || hovered_.empty()) {
        return {};
    }
    const host::EntityReference& first = hovered_[0];
    // These entities have a location of their own, so the preview snaps to them. The reference
    // alone is passed to orient, without a point.
    const bool aPoint =
        host::SelectFilter::isNode(first) || host::SelectFilter::isVertex(first) || isPointMarker(first);
    if (!aPoint) {
        return {};
    }
    host::UTMPosition position;
    (void)orient(*service->getPanelData(), first, {}, false, position);
    preview_.setColor(FollowingColour);
    preview_.setPrimaryPoints(onePoint(position.getLocation()));
    preview_.setAxes(position.getAxialX(), position.getAxialY(), position.getAxialZ());
    preview_.updateGraphs(false, true);
    return {};
}

// Stages other than the origin and manipulator ones all lead to the orientation points. Every
// branch gets the same converted picks; the manipulator also needs the original list to pass on.
Zyn::ZynResult_22_3 CoordinateSystemBizLogicSS::onPick(const host::GestureEventParameter& event,
                                                       const EntityList& entities) {
    const host::EntityReferenceSequence picks = entRefListToSeq(entities);
    if (stage_ == Stage::OriginStage) {
        pickOrigin(event, picks);
    } else if (stage_ == Stage::ManipulatorStage) {
        pickOnManipulator(event, entities, picks);
    } else {
        pickOrientationPoint(event, picks);
    }
    return {};
}

// Nothing in the input changes unless a point was found, so a failed pick keeps the earlier
// choice.
bool CoordinateSystemBizLogicSS::takeStagePoint(CoordinateStageInput& input,
                                                const host::GestureEventParameter& event,
                                                const host::EntityReferenceSequence& geometry) {
    const auto point = stagePointFromPicks(event.x, event.y, geometry);
    if (!point) {
        return false;
    }
    // Only picks of the point types are remembered. For a pick that has none, picks is empty and
    // pointInput is true, so the input counts as given by coordinates and is not tied to an
    // entity.
    input.picks = filterByTypes(geometry, CoordinatePickTypes::instance().points);
    input.point = *point;
    input.pointInput = input.picks.empty();
    return true;
}

void CoordinateSystemBizLogicSS::pickOrigin(const host::GestureEventParameter& event,
                                            const host::EntityReferenceSequence& picks) {
    const auto& types = CoordinatePickTypes::instance();
    // A pick on the axis glyph asks for the manipulator and nothing else; it must be tested before
    // the geometry, so that it leaves the origin as it is.
    if (!filterByTypes(picks, types.axisGlyph).empty()) {
        setStage(Stage::ManipulatorStage);
        return;
    }
    const host::EntityReferenceSequence geometry = filterByTypes(picks, types.geometry);
    // Picking the same point entity again changes nothing. A pick outside the point types left no
    // picks behind, so picking there again is taken as a new origin.
    if (sameEntitySet(geometry, origin_.picks) || !takeStagePoint(origin_, event, geometry)) {
        return;
    }
    const auto service = lockDataService();
    if (!service) {
        return;
    }
    Record& record = *service->getPanelData();
    host::UTMPosition position;
    // The picked entity may bring an orientation of its own, so the angles that orient returns
    // replace those in the record. Zeros become unset angles.
    storeAngles(record, orient(record, geometry[0], origin_.point, true, position), true);
    updatePreview();
    if (!origin_.isPopulated()) {
        updateApplyEnable();
        return;
    }
    // In automatic mode the origin completes a system turned by angles, which is applied at once
    // without the manipulator stage. Orientation by points still needs its axis point.
    if (record.isAutoAppliedMode) {
        if (record.orientationType != 0) {
            setStage(Stage::AxisPointStage);
        } else {
            notifyPanel(host::panelkey::coordinatesystem::Apply);
        }
        return;
    }
    // A system oriented by points asks for its axis point next; one turned by angles for the manipulator.
    setStage(record.orientationType != 0 ? Stage::AxisPointStage : Stage::ManipulatorStage);
    updateApplyEnable();
}

void CoordinateSystemBizLogicSS::pickOnManipulator(const host::GestureEventParameter& event,
                                                   const EntityList& entities,
                                                   const host::EntityReferenceSequence& picks) {
    // An active manipulator takes every pick that is not empty, so a pick made during a drag never
    // moves the origin to the geometry beneath it.
    if ((manipulator_ && manipulator_->isActive()) || picks.empty()) {
        if (!picks.empty()) {
            (void)continueTransform(event, entities);
        }
        return;
    }
    const host::EntityReferenceSequence geometry =
        filterByTypes(picks, CoordinatePickTypes::instance().geometry);
    // Picks without geometry may be the manipulator's own handles, so they are passed on to it.
    if (geometry.empty()) {
        (void)continueTransform(event, entities);
        return;
    }
    if (!takeStagePoint(origin_, event, geometry)) {
        return;
    }
    const auto service = lockDataService();
    if (manipulator_ && service) {
        Record& record = *service->getPanelData();
        // Starts from where the manipulator stands, and orient updates that position with the
        // picked entity and the new origin. The manipulator is then moved before the angles are
        // stored and the panel hears of them.
        host::UTMPosition position = manipulator_->getPosition();
        const Zyn::ZynDouble3DPoint angles = orient(record, geometry[0], origin_.point, true, position);
        manipulator_->setPosition(position);
        if (!manipulator_->isVisible()) {
            manipulator_->show();
        }
        storeAngles(record, angles, true);
    }
    updatePreview();
}

// Passes the event to the manipulator's handles. The stage and the manipulator are tested here, so
// any gesture may call it at any time.
Zyn::ZynResult_22_3 CoordinateSystemBizLogicSS::continueTransform(const host::GestureEventParameter& event,
                                                                  const EntityList& entities) {
    if (stage_ != Stage::ManipulatorStage || !manipulator_) {
        return {};
    }
    const host::EntityReferenceSequence references = entRefListToSeq(entities);
    // One system or group among the entities is enough to leave the whole event alone, even if a
    // handle is among them too.
    if (std::any_of(references.begin(), references.end(), isSystemOrGroup)) {
        return {};
    }
    (void)continueOnOwnHandles(*manipulator_, references, event);
    return {};
}

Zyn::ZynResult_22_3 CoordinateSystemBizLogicSS::onDragEvent(const host::GestureEventParameter& event,
                                                            const EntityList& entities) {
    if (stage_ == Stage::ManipulatorStage) {
        (void)continueTransform(event, entities);
    }
    return {};
}

Zyn::ZynResult_22_3 CoordinateSystemBizLogicSS::onHandleDrag(const host::GestureEventParameter& event,
                                                             const EntityList& entities) {
    if (stage_ != Stage::ManipulatorStage) {
        return {};
    }
    return continueTransform(event, entities);
}

Zyn::ZynResult_22_3 CoordinateSystemBizLogicSS::onEscapeKey(const host::GestureEventParameter& event,
                                                            const EntityList& /*entities*/) {
    if (event.isEscape()) {
        // Passes through Reset and then opens the origin stage again, so Escape restarts the
        // placement from any stage and does not close the tool.
        setStage(Stage::Reset);
        setStage(Stage::OriginStage);
    }
    return {};
}

// Moves on only when the present stage has its input. By points the path is origin, axis point,
// plane point, apply; by angles it is origin, manipulator, apply. In automatic mode it does
// nothing, since the picks themselves move the tool on.
Zyn::ZynResult_22_3 CoordinateSystemBizLogicSS::nextStage(const host::GestureEventParameter& /*event*/,
                                                          const EntityList& /*entities*/) {
    const auto service = lockDataService();
    if (!service || service->getPanelData()->isAutoAppliedMode) {
        return {};
    }
    if (service->getPanelData()->orientationType != 0) {
        if (stage_ == Stage::OriginStage && origin_.isPopulated()) {
            setStage(Stage::AxisPointStage);
        } else if (stage_ == Stage::AxisPointStage && origin_.isPopulated() && axisPoint_.isPopulated()) {
            setStage(Stage::PlanePointStage);
        } else if (stage_ == Stage::PlanePointStage && isParamReady()) {
            // The last stage does not apply anything itself: it notifies the panel of Apply, and
            // only once isParamReady agrees.
            notifyPanel(host::panelkey::coordinatesystem::Apply);
        }
        return {};
    }
    if (stage_ == Stage::OriginStage && origin_.isPopulated()) {
        setStage(Stage::ManipulatorStage);
    } else if (stage_ == Stage::ManipulatorStage && origin_.isPopulated()) {
        notifyPanel(host::panelkey::coordinatesystem::Apply);
    }
    return {};
}

// Goes back one stage along the path of nextStage, without asking for any input. The origin stage
// is the first, so Back does nothing there.
Zyn::ZynResult_22_3 CoordinateSystemBizLogicSS::previousStage(const host::GestureEventParameter& /*event*/,
                                                              const EntityList& /*entities*/) {
    const auto service = lockDataService();
    if (!service || service->getPanelData()->isAutoAppliedMode) {
        return {};
    }
    if (service->getPanelData()->orientationType != 0) {
        if (stage_ == Stage::PlanePointStage) {
            setStage(Stage::AxisPointStage);
        } else if (stage_ == Stage::AxisPointStage) {
            setStage(Stage::OriginStage);
        }
    } else if (stage_ == Stage::ManipulatorStage) {
        setStage(Stage::OriginStage);
    }
    return {};
}

Zyn::ZynResult_22_3 CoordinateSystemBizLogicSS::onCoordInputToggle(
    const host::GestureEventParameter& /*event*/, const EntityList& entities) {
    // The toggle works only over empty space; with an entity under the pointer the gesture is left
    // alone.
    if (!entRefListToSeq(entities).empty()) {
        return {};
    }
    // Outside the origin stage the input can be null, which means that the stage has no point to
    // type. An input already filled does not open the panel either.
    const CoordinateStageInput* typed = stage_ == Stage::OriginStage ? &origin_ : orientationPointInput();
    if (typed != nullptr && !typed->isPopulated()) {
        showHideCoordInputPanel(SwitchInput);
    }
    return {};
}

// Takes a typed point for the stage in progress. With orientation by points, an axis or plane
// stage gets the point; in every other case it becomes the origin.
void CoordinateSystemBizLogicSS::onPointInput(Record& record) {
    showHideCoordInputPanel(host::panelkey::coordinput::Hide);
    if (CoordinateStageInput* input = orientationPointInput();
        input != nullptr && record.orientationType != 0) {
        typeOrientationPoint(*input, record.point);
        return;
    }
    origin_.point = record.point;
    // The picks are dropped because the typed coordinates replace them. Kept picks would tie the
    // origin to an entity it no longer stands on.
    origin_.picks = {};
    origin_.pointInput = true;
    if (stage_ != Stage::OriginStage) {
        return;
    }
    // Same choice as after a picked origin. By hand, the tool goes on to the axis point or the
    // manipulator; in automatic mode a system turned by angles is applied at once, and one
    // oriented by points asks for its axis point.
    if (!record.isAutoAppliedMode) {
        setStage(record.orientationType != 0 ? Stage::AxisPointStage : Stage::ManipulatorStage);
    } else if (record.orientationType == 0) {
        notifyPanel(host::panelkey::coordinatesystem::Apply);
    } else {
        setStage(Stage::AxisPointStage);
    }
}

// Applies typed angles to the manipulator and the preview. Starting from the manipulator's own
// position and passing no point turns the axes while the location stays; the preview's point is
// not touched.
void CoordinateSystemBizLogicSS::onEulerAngle(Record& record) {
    host::UTMPosition position = manipulator_ ? manipulator_->getPosition() : host::UTMPosition();
    (void)orient(record, {}, {}, false, position);
    if (manipulator_) {
        manipulator_->setPosition(position);
    }
    preview_.setAxes(position.getAxialX(), position.getAxialY(), position.getAxialZ());
    preview_.updateGraphs(false, true);
}

void CoordinateSystemBizLogicSS::showManipulator() {
    manipulator_ = std::make_shared<host::UTMHelper>(ManipulatorName);
    // Both callbacks hold a plain pointer to this object, so the helper must not call them after
    // the object is gone. They are set before the manipulator is shown, so its first drag already
    // reaches the tool.
    manipulator_->setPreviewCallback(
        [this](const host::UTMPosition& position) { onManipulatorPreview(position); });
    manipulator_->setTransformCallback(
        [this](host::UTMPosition& position) { onManipulatorTransform(position); });
    manipulator_->setMode(ManipulatorMode);
    // Without the data service there are no angles to place it by, so the manipulator is created
    // but stays hidden.
    if (const auto service = lockDataService()) {
        host::UTMPosition position;
        (void)orient(*service->getPanelData(), {}, origin_.point, true, position);
        manipulator_->setPosition(position);
        manipulator_->show();
    }
}

void CoordinateSystemBizLogicSS::releaseManipulator() {
    manipulator_.reset();
    setDisplaySwitch(true);
}

// Runs while a drag is in progress: the origin and the preview follow, but the stored angles wait
// for the transform. The origin's picks are kept, since onManipulatorTransform compares against
// them.
void CoordinateSystemBizLogicSS::onManipulatorPreview(const host::UTMPosition& position) {
    if (stage_ != Stage::ManipulatorStage) {
        return;
    }
    origin_.point = position.getLocation();
    origin_.pointInput = true;
    showPreviewAt(position, FollowingColour, false);
}

// Takes over the result of a drag: the origin moves, its tie to the picked entity is kept or
// dropped, and the angles are stored.
void CoordinateSystemBizLogicSS::onManipulatorTransform(host::UTMPosition& position) {
    const auto service = lockDataService();
    if (stage_ != Stage::ManipulatorStage || !service) {
        return;
    }
    origin_.point = position.getLocation();
    // Finds where the picked entity puts the origin. A pure rotation gives a shift of zero and
    // keeps the picks; a move that reaches the threshold along a single axis drops them, and the
    // origin is then held as plain coordinates.
    if (const auto picked = stagePointFromPicks(0, 0, origin_.picks)) {
        const Zyn::ZynDouble3DPoint shift = origin_.point - *picked;
        if (std::abs(shift.x) >= OriginMoveThreshold || std::abs(shift.y) >= OriginMoveThreshold ||
            std::abs(shift.z) >= OriginMoveThreshold) {
            origin_.picks = {};
        }
    }
    // The preview set this to true during the drag. It is worked out again here, so an origin that
    // never left its picked entity counts as picked once more.
    origin_.pointInput = origin_.picks.empty();
    const host::EulerAngles turned = position.getEulerAngle();
    // The zero rule is off, so an axis turned back to 0 is stored as a set angle of 0 and not as
    // one never given.
    storeAngles(*service->getPanelData(), {turned.alpha, turned.beta, turned.gamma}, false);
    position.setLocation(origin_.point);
    showPreviewAt(position, MovedColour, false);
}

}  // namespace drovek::vorla::plugin::modeling
