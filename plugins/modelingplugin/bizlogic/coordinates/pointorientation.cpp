// A system oriented by points rather than by angles: after its origin the user picks or types a
// point on its first axis and then one in the plane of its first two axes, and the frame follows
// them, in the preview as the points come and in the system Apply makes.

#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/keys/coordinates.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordinatesystembizlogicss.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using Stage = CoordinateToolStage;

// The preview's colour while the frame follows the points.
constexpr std::uint32_t FollowingColour = 0xFFFFFF;

}  // namespace

// Null in every stage but the two point stages, the origin stage included, so a caller has to test
// the result before using it.
CoordinateStageInput* CoordinateSystemBizLogicSS::orientationPointInput() {
    switch (stage_) {
        case Stage::AxisPointStage:
            return &axisPoint_;
        case Stage::PlanePointStage:
            return &planePoint_;
        default:
            return nullptr;
    }
}

// The origin and the axis point must be present; needsPlanePoint decides whether a missing plane
// point ends the attempt as well. A plane point that is present is passed on in either case. An
// empty result means too few points or a refusal by orientByPoints.
std::optional<host::UTMPosition> CoordinateSystemBizLogicSS::pointsFrame(bool needsPlanePoint) const {
    if (!origin_.isPopulated() || !axisPoint_.isPopulated() ||
        (needsPlanePoint && !planePoint_.isPopulated())) {
        return std::nullopt;
    }
    const std::optional<Zyn::ZynDouble3DPoint> plane =
        planePoint_.isPopulated() ? std::optional(planePoint_.point) : std::nullopt;
    host::UTMPosition position;
    if (!host::CoordinateHelper::orientByPoints(origin_.point, axisPoint_.point, plane, position)) {
        return std::nullopt;
    }
    return position;
}

void CoordinateSystemBizLogicSS::pickOrientationPoint(const host::GestureEventParameter& event,
                                                      const host::EntityReferenceSequence& picks) {
    CoordinateStageInput* input = orientationPointInput();
    const host::EntityReferenceSequence geometry =
        filterByTypes(picks, CoordinatePickTypes::instance().geometry);
    // The null test has to come first because the next one reads input. Picks equal to the stored
    // ones are dropped, so a repeat does not advance the stage; two empty sets count as equal too.
    if (input == nullptr || sameEntitySet(geometry, input->picks) ||
        !takeStagePoint(*input, event, geometry)) {
        return;
    }
    orientationPointTaken();
}

void CoordinateSystemBizLogicSS::typeOrientationPoint(CoordinateStageInput& input,
                                                      const Zyn::ZynDouble3DPoint& point) {
    input.point = point;
    // A typed point has no entity behind it. Emptying the picks also lets a later pick of the
    // former entity count as new in pickOrientationPoint.
    input.picks = {};
    input.pointInput = true;
    orientationPointTaken();
}

void CoordinateSystemBizLogicSS::orientationPointTaken() {
    const auto service = lockDataService();
    if (!service) {
        return;
    }
    if (stage_ == Stage::AxisPointStage) {
        // This move runs updatePreview and updateApplyEnable through the stage table. The plane
        // point causes no move, so the lines below do that work directly.
        setStage(Stage::PlanePointStage);
        return;
    }
    updatePreview();
    if (service->getPanelData()->isAutoAppliedMode) {
        notifyPanel(host::panelkey::coordinatesystem::Apply);
    } else {
        updateApplyEnable();
    }
}

void CoordinateSystemBizLogicSS::previewByPoints() {
    Zyn::ZynDouble3DPointSequence points;
    // Absent points leave no gap: an origin and a plane point without an axis point give a list of
    // two, and the frame then keeps the axes of a default UTMPosition.
    for (const CoordinateStageInput* input : {&origin_, &axisPoint_, &planePoint_}) {
        if (input->isPopulated()) {
            points.push_back(input->point);
        }
    }
    host::UTMPosition position;
    if (const auto frame = pointsFrame(false)) {
        position = *frame;
    }
    preview_.setColor(FollowingColour);
    preview_.setPrimaryPoints(points);
    preview_.setAxes(position.getAxialX(), position.getAxialY(), position.getAxialZ());
    preview_.updateGraphs(true, true);
}

Zyn::ZynDouble3DPoint CoordinateSystemBizLogicSS::planePointOf(const Zyn::ZynDouble3DPoint& origin,
                                                               const host::EulerAngleSet& angles) {
    const auto valueOf = [](const SettedFloatValueWraper& angle) {
        return angle.isSet ? angle.value.value : 0.0;
    };
    const host::UTMPosition turned(valueOf(angles[0]), valueOf(angles[1]), valueOf(angles[2]));
    // A point along the turned Y axis lies in the plane of the first two axes whatever the angles
    // are. With origin (1, 2, 3) and a turned Y axis of (0, 1, 0) the result is (1, 3, 3).
    return origin + turned.getAxialY();
}

}  // namespace drovek::vorla::plugin::modeling
