// What the enforced-motion tool shows while it runs: the motion vectors of the panel, the preview
// glyph of each stage in its frame, the transform manipulator's callbacks, the dimension box of an
// arrow handle and the coordinate-input panel's visibility.

#include <cmath>

#include "host/api/base/databunch.h"
#include "host/api/connections/connections.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/loads/constraints.h"
#include "host/api/loads/regions.h"
#include "host/api/units/unitcodes.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/loads/enforcedmotion/enforcedmotionbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/directionangles.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/toolpanels.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using Stage = MotionStage;

constexpr const char* GestureCommand = host::panelkey::enforcedmotion::Panel;
constexpr std::uint32_t Magenta = 0xff00ff;
// Compared with the transform manipulator's current mode in onTransformDone to tell a finished
// rotation from a finished move.
constexpr const char* RotationMode = "r";
// The handle kinds of the arrow's dimension box: its magnitude, its three angles, its three
// components.
constexpr std::int32_t MagnitudeHandle = 2;
// Angle handles 8 to 10 become indexes 0 to 2 by subtracting this first kind, so handle 9 is index
// 1, the YZ angle. The range has to stay contiguous for that subtraction to hold.
constexpr std::int32_t FirstAngleHandle = 8;
constexpr std::int32_t LastAngleHandle = 10;
// Component handles 11 to 13 map in the same way to x, y and z; handle 12 gives index 1, the y
// component.
constexpr std::int32_t FirstComponentHandle = 11;
constexpr std::int32_t LastComponentHandle = 13;

icu::UnicodeString key(const char16_t* text) {
    return icu::UnicodeString(text);
}

// An index above 1 falls through to z, so the caller has to keep it within 0 to 2;
// showDimensionBox does so by checking the handle range first.
double component(const Zyn::ZynDouble3DPoint& vector, std::size_t index) {
    return index == 0 ? vector.x : (index == 1 ? vector.y : vector.z);
}

}  // namespace

EnforcedMotionVectors EnforcedMotionBizLogicSS::computeMotionVectors() const {
    // The namespace qualifier is required: inside the class the plain name finds the member
    // overloads and hides the free function.
    return modeling::computeMotionVectors(dataService_.get());
}

// Takes the orientation angles from the caller in place of the panel's. placePreviewFrame uses it
// to express the motion in the frame of a coordinate system.
EnforcedMotionVectors EnforcedMotionBizLogicSS::computeMotionVectors(
    const Zyn::ZynDouble3DPoint& angles) const {
    return modeling::computeMotionVectors(dataService_.get(), angles);
}

// The anchor for glyphs and arrows that stand on the picked regions. It is recomputed from
// picks_.regions on each call, so it follows a change of the picks without any cached point to
// invalidate.
Zyn::ZynDouble3DPoint EnforcedMotionBizLogicSS::nearestRegionPoint() const {
    const Zyn::ZynDouble3DPointSequence points = host::RegionHelper::getRegionPoints(picks_.regions);
    return host::RegionHelper::getNearestPoint(points);
}

// Orients the graphs by the coordinate system in force at the location. On failure, either because
// no system is found or because the position cannot be computed, it leaves the graphs untouched,
// and frameAt relies on that result to orient them from the panel instead.
Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::placePreviewFrame(const Zyn::ZynDouble3DPoint& location) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface> system;
    const auto reference = dataService_ ? softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(
                                              dataService_->getSelectedConstraintReference())
                                        : Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface>();
    // The system of the selected reference constraint takes precedence. The observed entity is
    // consulted when the constraint gives none and the integrated coordinate system is off; with
    // neither source the function reports failure.
    if (reference && reference->getCoordinateSystem()) {
        system = reference->getCoordinateSystem();
    } else if (orientation::isCurrentIntegCoordSysOff()) {
        system = strictCast<Zyn::EOM::IEOMCoordSystemInterface>(orientation::getObservedEntity());
    }
    if (!system) {
        return Zyn::ZynResult_22_3::failure();
    }
    host::UTMPosition position;
    Zyn::ZynResult_22_3 placed = host::CoordinateHelper::updateUTMPosForPtInCoord(system, location, position);
    if (placed.isOk()) {
        const host::EulerAngles angles = position.getEulerAngle();
        // The vectors are computed again here because the ones the caller holds were derived from
        // the panel's angles, not from the Euler angles of this frame.
        const EnforcedMotionVectors vectors = computeMotionVectors({angles.alpha, angles.beta, angles.gamma});
        orientGraphs(vectors);
    }
    return placed;
}

// Sets axes, force and moment from one set of vectors, so the three graphs share the same
// orientation. It changes the directions only; the callers follow it with an update call on the
// graphs.
void EnforcedMotionBizLogicSS::orientGraphs(const EnforcedMotionVectors& vectors) {
    preview_.setAxes(vectors.orientation.getAxialX(), vectors.orientation.getAxialY(),
                     vectors.orientation.getAxialZ());
    preview_.setForceVector(vectors.translation);
    preview_.setMomentVector(vectors.rotation);
}

// The vectors passed in are the fallback: they are used when placePreviewFrame fails, while on
// success it has already oriented the graphs with vectors of its own.
void EnforcedMotionBizLogicSS::frameAt(const Zyn::ZynDouble3DPoint& location,
                                       const EnforcedMotionVectors& vectors) {
    if (!placePreviewFrame(location).isOk()) {
        orientGraphs(vectors);
    }
}

// Replaces the primary points with this single one, so an earlier anchor does not linger.
// onTransformDone reads it back as the place where the manipulator has to stay.
void EnforcedMotionBizLogicSS::anchorAt(const Zyn::ZynDouble3DPoint& location) {
    Zyn::ZynDouble3DPointSequence anchor;
    anchor.push_back(location);
    preview_.setPrimaryPoints(anchor);
}

// Redraws the preview from the panel's present values and the present stage, so callers run it
// after they have changed either. The vectors are computed once and handed down to the stage's own
// function.
void EnforcedMotionBizLogicSS::updatePreview() {
    const EnforcedMotionVectors vectors = computeMotionVectors();
    switch (currentStage()) {
        case Stage::NotRunning:
            preview_.tearDown();
            return;
        case Stage::Starting:
            preview_.clear();
            return;
        case Stage::PickRegions:
            preview_.clear();
            // Until a remote point exists the glyph stands at glyphPosition_; once there is one,
            // the glyph stands on that point, even though regions are still being picked.
            if (!picks_.hasRemotePoint) {
                anchorAt(glyphPosition_);
                preview_.setGraphNames(vectors.hasTranslation, vectors.hasRotation);
                frameAt(glyphPosition_, vectors);
                preview_.updateForceMomentGraphs(true, !isRemoteApproach());
            } else {
                preview_.setColor(Magenta);
                anchorAt(picks_.remotePoint);
                frameAt(picks_.remotePoint, vectors);
                preview_.updateForceMomentGraphs(true, true);
            }
            return;
        case Stage::RegionsPicked:
        case Stage::PickRemote:
            updatePickedPreview(vectors);
            return;
        // The remaining stages share one function, which itself returns early for the stages
        // beyond the arrows.
        default:
            updateArrowPreview(vectors);
            return;
    }
}

// Handles the two stages after the regions are picked. While the remote point is being picked the
// glyph stands at glyphPosition_ in white. Otherwise the anchor is the nearest region point for
// the direct approach, or the remote point for the remote approach, and magenta marks an anchor
// that is settled.
void EnforcedMotionBizLogicSS::updatePickedPreview(const EnforcedMotionVectors& vectors) {
    preview_.setGraphNames(vectors.hasTranslation, vectors.hasRotation);
    preview_.setSecondaryPoints(host::RegionHelper::getRegionPoints(picks_.regions));
    if (currentStage() == Stage::PickRemote) {
        preview_.setColor(White);
        anchorAt(glyphPosition_);
        frameAt(glyphPosition_, vectors);
        preview_.updateForceMomentGraphs(true, true);
        preview_.updateSpiderPoints(true, true);
        preview_.updateMaker(true, false);
        return;
    }
    if (!isRemoteApproach()) {
        preview_.setColor(Magenta);
        const Zyn::ZynDouble3DPoint anchor = nearestRegionPoint();
        anchorAt(anchor);
        frameAt(anchor, vectors);
        preview_.updateForceMomentGraphs(true, true);
        preview_.updateSpiderPoints(true, false);
    } else if (!picks_.hasRemotePoint) {
        // Until the remote point is given the spider has no anchor, and the graphs wait for one.
        preview_.setColor(White);
        // Empties the primary points so that an anchor left by an earlier stage is not drawn as if
        // it were the remote point.
        preview_.setPrimaryPoints({});
        orientGraphs(vectors);
        preview_.updateForceMomentGraphs(true, false);
        preview_.updateSpiderPoints(true, false);
    } else {
        preview_.setColor(Magenta);
        anchorAt(picks_.remotePoint);
        frameAt(picks_.remotePoint, vectors);
        preview_.updateForceMomentGraphs(true, true);
        preview_.updateSpiderPoints(true, true);
    }
    preview_.updateMaker(true, false);
}

void EnforcedMotionBizLogicSS::updateArrowPreview(const EnforcedMotionVectors& vectors) {
    const Stage now = currentStage();
    // This comparison depends on the declaration order of the stages: those after RemoteRotation
    // draw nothing here, so a new arrow or glyph stage has to be declared before it.
    if (now > Stage::RemoteRotation) {
        return;
    }
    // Decides the anchor and the spider and maker flags below: these stages stand on the remote
    // point, the others on the nearest region point.
    const bool atRemote = now == Stage::PlaceRemote || now == Stage::RemoteGlyph ||
                          now == Stage::RemoteTranslation || now == Stage::RemoteRotation;
    const bool off = orientation::isCurrentIntegCoordSysOff();
    const bool translationArrow = now == Stage::RegionTranslation || now == Stage::RemoteTranslation;
    const bool rotationArrow = now == Stage::RegionRotation || now == Stage::RemoteRotation;
    bool translationShown = vectors.hasTranslation;
    bool rotationShown = vectors.hasRotation;
    // The graph whose arrow is active loses its name. On the regions it keeps the name while the
    // integrated coordinate system is off; on the remote point it loses it either way. In
    // RegionTranslation with both motions set and the system on, the translation name goes and the
    // rotation name stays.
    if (now == Stage::RegionTranslation) {
        translationShown = translationShown && off;
    } else if (now == Stage::RegionRotation) {
        rotationShown = rotationShown && off;
    } else if (now == Stage::RemoteTranslation) {
        translationShown = false;
    } else if (now == Stage::RemoteRotation) {
        rotationShown = false;
    }
    preview_.setGraphNames(translationShown, rotationShown);
    preview_.setColor(Magenta);
    preview_.setSecondaryPoints(host::RegionHelper::getRegionPoints(picks_.regions));
    const Zyn::ZynDouble3DPoint anchor = atRemote ? picks_.remotePoint : nearestRegionPoint();
    anchorAt(anchor);
    frameAt(anchor, vectors);
    if (!translationArrow && !rotationArrow) {
        preview_.updateForceMomentGraphs(true, true);
        preview_.updateSpiderPoints(true, atRemote);
        preview_.updateMaker(true, !atRemote);
        return;
    }
    // The graph the arrow stands on hides behind it while the panel's own frame orients the motion.
    preview_.updateGraphs(key(host::entitytype::PreviewGraphEnforcedMotionForce), rotationArrow || off);
    // In a translation stage with the system on, the moment graph gets true here while the force
    // graph above got false; a rotation stage swaps the two. With the system off both stay
    // visible.
    preview_.updateGraphs(key(host::entitytype::PreviewGraphEnforcedMotionMoment), translationArrow || off);
    preview_.updateGraphs(key(host::entitytype::PreviewGraphEnforcedMotionAxis), true);
    preview_.updateSpiderPoints(true, atRemote || off);
    preview_.updateMaker(true, atRemote ? off : true);
}

// Stores the manipulator's orientation in the panel data as three Euler angles. It has to run
// before computeMotionVectors() without arguments, which works from that data; otherwise the
// graphs would lag one step behind the manipulator. Without a data service it does nothing.
void EnforcedMotionBizLogicSS::writePanelAngles(const host::UTMPosition& position) {
    if (!dataService_) {
        return;
    }
    const host::EulerAngles angles = position.getEulerAngle();
    dataService_->setFMAlpha(ToolChangeSource, {true, angles.alpha, host::UnitCode::Angle});
    dataService_->setFMBeta(ToolChangeSource, {true, angles.beta, host::UnitCode::Angle});
    dataService_->setFMGamma(ToolChangeSource, {true, angles.gamma, host::UnitCode::Angle});
}

// Runs while the manipulator moves, and acts in the two stages that have one to follow: orienting
// on the regions and placing the remote point. In the latter it stores the moving location at
// once, so the picks already hold it before the move ends.
void EnforcedMotionBizLogicSS::onTransformPreview(const host::UTMPosition& position) {
    if (currentStage() != Stage::OrientRegions && currentStage() != Stage::PlaceRemote) {
        return;
    }
    if (currentStage() == Stage::PlaceRemote) {
        picks_.remotePoint = position.getLocation();
        picks_.hasRemotePoint = true;
    }
    writePanelAngles(position);
    orientGraphs(computeMotionVectors());
    if (currentStage() == Stage::PlaceRemote) {
        // White marks a point still in motion; onTransformDone turns it magenta.
        preview_.setColor(White);
        anchorAt(picks_.remotePoint);
        preview_.updateSpiderPoints(false, true);
    }
    preview_.updateForceMomentGraphs(false, true);
}

// The position is both input and output: when orienting on the regions its location is
// overwritten, so that a drag changes the angles but does not carry the manipulator off its
// anchor.
void EnforcedMotionBizLogicSS::onTransformDone(host::UTMPosition& position) {
    // A finished rotation is dropped when a reference constraint is set, because the constraint
    // then supplies the orientation and the panel's angles have to stay as they are. Without a
    // manipulator the check is passed over.
    if (transform_.get() && transform_.get()->getCurrentMode() == RotationMode &&
        !computeMotionVectors().noReferenceConstraint) {
        return;
    }
    if (currentStage() == Stage::OrientRegions) {
        writePanelAngles(position);
        const auto& anchors = preview_.primaryPoints();
        // Without an anchor in the preview the centre of the regions' bounding box serves as the
        // location.
        position.setLocation(anchors.empty() ? host::RegionHelper::getBoundingBoxCenter(
                                                   host::RegionHelper::getRegionPoints(picks_.regions))
                                             : anchors[0]);
        orientGraphs(computeMotionVectors());
        preview_.updateForceMomentGraphs(false, true);
        return;
    }
    if (currentStage() != Stage::PlaceRemote) {
        return;
    }
    picks_.remotePoint = position.getLocation();
    picks_.hasRemotePoint = true;
    // The remote regions are nodes and vertices, whose place needs no pointer.
    Zyn::ZynDouble3DPoint picked;
    if (pickLocation(picks_.remoteRegions, 0.0F, 0.0F, picked)) {
        const Zyn::ZynDouble3DPoint moved = picked - picks_.remotePoint;
        // The remote regions are kept while the point lies within MotionTolerance of the picked
        // place on each axis. An offset of exactly the tolerance on one axis already drops them,
        // since they would then name an entity that is no longer at the remote point.
        if (std::abs(moved.x) >= MotionTolerance || std::abs(moved.y) >= MotionTolerance ||
            std::abs(moved.z) >= MotionTolerance) {
            picks_.remoteRegions = {};
        }
    }
    writePanelAngles(position);
    orientGraphs(computeMotionVectors());
    preview_.setColor(Magenta);
    anchorAt(picks_.remotePoint);
    preview_.updateSpiderPoints(false, true);
    preview_.updateForceMomentGraphs(false, true);
}

// Opens the box for the value behind a handle: kind 2 is the magnitude, 8 to 10 the angles, 11 to
// 13 the components. Other kinds send nothing. Angles are sent as "Angle" for both motions, while
// magnitude and components are "Length" for a translation and "Angle" for a rotation.
void EnforcedMotionBizLogicSS::showDimensionBox(std::int32_t handleKind, bool translation) {
    const EnforcedMotionVectors vectors = computeMotionComponents(dataService_.get());
    const auto& keys = translation ? host::panelkey::enforcedmotion::TranslationValues
                                   : host::panelkey::enforcedmotion::RotationValues;
    const Zyn::ZynDouble3DPoint& vector = translation ? vectors.translation : vectors.rotation;
    const double magnitude = translation ? vectors.translationMagnitude : vectors.rotationMagnitude;
    const std::string unit = translation ? "Length" : "Angle";
    const DirectionAngles angles = makeDirectionAngles(vector, magnitude);
    if (handleKind == MagnitudeHandle) {
        sendDimensionBox(keys.magnitude, unit, magnitude);
    } else if (handleKind >= FirstAngleHandle && handleKind <= LastAngleHandle) {
        const std::size_t index = static_cast<std::size_t>(handleKind - FirstAngleHandle);
        // The order has to match keys.angles, since one index selects both the value and the panel
        // key it is sent under.
        const double values[] = {angles.angleXY, angles.angleYZ, angles.angleXZ};
        sendDimensionBox(keys.angles[index], "Angle", values[index]);
    } else if (handleKind >= FirstComponentHandle && handleKind <= LastComponentHandle) {
        // The component of the unit direction times the magnitude: the vector's own component,
        // which typing it back through the box writes unchanged.
        const std::size_t index = static_cast<std::size_t>(handleKind - FirstComponentHandle);
        // For the vector (3, 4, 0) with magnitude 5 the direction is (0.6, 0.8, 0); handle 12
        // gives index 1, and 0.8 * 5 sends 4.
        sendDimensionBox(keys.components[index], unit, component(angles.direction, index) * magnitude);
    }
}

void EnforcedMotionBizLogicSS::sendDimensionBox(const std::string& name, const std::string& id,
                                                double value) {
    toolpanels::showDimensionBox(GestureCommand, name, id, value);
}

}  // namespace drovek::vorla::plugin::modeling
