// The joint tool's glyphs: the joint preview between the sides, placed at the axis point once it is
// known, the marker at the axis the sides give, and the transform manipulator that turns and moves
// the axis, with the orientation panel's requests to show and hide it.

#include <cmath>

#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/keys/joints.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/joints/jointaxis.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointstages.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace joint;

constexpr const char* ManipulatorName = "Drovek.Vorla.Modeling.Joint.Translate";
// Translations along and turns about the three axes, and the free origin.
constexpr const char* ManipulatorMode = "txtytzrxryrzo";
constexpr std::int32_t AxisMarkerStyle = 5;
constexpr float AxisMarkerSize = 6.0F;
// A coordinate from the manipulator that differs by less is no change.
constexpr double SamePlaceTolerance = 5e-9;

// Flattens the matrix in its own element order, the form setPlacement takes.
Zyn::ZynSequence<double> sequenceOf(const host::Matrix4& matrix) {
    return Zyn::ZynSequence<double>(matrix.begin(), matrix.end());
}

// An angle not set may still hold an old value, so the flag decides and not the number.
double angleOf(const ModelingServiceModule::JointAngle& angle) {
    return angle.isSet ? angle.value : 0.0;
}

}  // namespace

// On false the point is left untouched, so callers must test the answer first. The flag is what
// counts: clearAxisLocation drops it but leaves the old coordinates in the record.
bool JointBizLogicSS::getAxisLocation(Zyn::ZynDouble3DPoint& point) const {
    const auto service = lockDataService();
    if (!service || !service->getPanelData().axisLocationSet) {
        return false;
    }
    const PanelData& data = service->getPanelData();
    point = {data.axisLocation[0], data.axisLocation[1], data.axisLocation[2]};
    return true;
}

// A position at `at` turned by the panel's angles, an angle not given counting as none.
host::UTMPosition JointBizLogicSS::panelPosition(const Zyn::ZynDouble3DPoint& at) const {
    host::UTMPosition position;
    position.setLocation(at);
    // Without a data service the position keeps its location and gets no angles from the panel.
    if (const auto service = lockDataService()) {
        const PanelData& data = service->getPanelData();
        position.setEulerAngle(angleOf(data.alpha), angleOf(data.beta), angleOf(data.gamma));
    }
    return position;
}

JointBizLogicSS::Result JointBizLogicSS::toJointCoordSys(host::UTMPosition& position) const {
    if (!orientation::isIntegCoordSysOff(orientationclient::Joints)) {
        return Result::failure();
    }
    const auto system = softCast<Zyn::EOM::IEOMCoordSystemInterface>(orientation::getObservedEntity());
    return host::CoordinateHelper::updateUTMPosForPtInCoord(system, position.getLocation(), position);
}

// Rebuilds the preview and the marker from the picks, the stage and the panel's record, so it has
// to be called after those have changed. It does nothing unless both entities and the data service
// are there.
void JointBizLogicSS::refreshJointPreview() {
    const auto service = lockDataService();
    if (!previewEntity_ || !markerEntity_ || !service) {
        return;
    }
    const PanelData& data = service->getPanelData();
    previewEntity_->setJointKind(data.kind);
    previewEntity_->setSideEmphasis(stage_ == stage::Side1, stage_ == stage::Side2);
    // The colours for a joint without an axis point; LocatedColour replaces them below once the
    // point is known.
    previewEntity_->setColours(NeutralColour, NeutralColour);
    previewEntity_->setSideReferences(region1Picks_, region2Picks_);
    previewEntity_->setFlags(false, true);
    Zyn::ZynDouble3DPoint at;
    if (getAxisLocation(at)) {
        // The result of the conversion is ignored: if it gives up early, the glyph is placed at
        // the panel's position as it is.
        host::UTMPosition position = panelPosition(at);
        (void)toJointCoordSys(position);
        previewEntity_->setColours(LocatedColour, LocatedColour);
        previewEntity_->setPlacement(sequenceOf(position.getMatrix4()));
    } else {
        // An empty placement takes the place of one left by an earlier refresh or a drag.
        previewEntity_->setPlacement({});
    }
    // The axis is hidden in one case only: in the AxisLocation stage while no point is set.
    previewEntity_->setAxisVisible(stage_ != stage::AxisLocation || data.axisLocationSet);
    previewEntity_->update();
    // Cleared on every refresh, so that outside the axis stages, or with a side empty, no old
    // marker remains.
    markerEntity_->clearMarkers();
    const bool axisStage = stage_ == stage::AxisLocation || stage_ == stage::AxisManipulator;
    if (axisStage && !region1Picks_.empty() && !region2Picks_.empty()) {
        // The marker stands where the sides put the axis, not at the point in the record, so the
        // computed place stays on offer after the user has chosen another. axisPointOf turns a
        // pick on it into the axis point.
        const JointAxis axis = computeJointAxis(region1Picks_, region2Picks_);
        // Markers take single precision, so a coordinate of 0.7 is handed over as about
        // 0.699999988. That is some 1.2e-8 off, more than SamePlaceTolerance.
        const Zyn::ZynFloat3DPoint point{static_cast<float>(axis.location.x),
                                         static_cast<float>(axis.location.y),
                                         static_cast<float>(axis.location.z)};
        markerEntity_->setMarkers(icu::UnicodeString(host::entitytype::TransientMarkerVertex),
                                  AxisMarkerStyle, AxisMarkerSize, NeutralColour, {point});
    }
    markerEntity_->update();
}

// Builds a new manipulator on each call, replacing the one held, so it starts from the record's
// present point and angles. Without an axis point the old one is left alone.
void JointBizLogicSS::showAxisManipulator() {
    Zyn::ZynDouble3DPoint at;
    if (!getAxisLocation(at)) {
        return;
    }
    manipulator_ = std::make_shared<host::UTMHelper>(ManipulatorName);
    manipulator_->setMode(ManipulatorMode);
    manipulator_->setPosition(panelPosition(at));
    // Both callbacks hold a bare pointer to the tool, so they must not run after the tool is gone.
    manipulator_->setPreviewCallback(
        [this](const host::UTMPosition& position) { onManipulatorPreview(position); });
    manipulator_->setTransformCallback(
        [this](host::UTMPosition& position) { onManipulatorTransform(position); });
    // When this test fails the manipulator is still built and kept, and showManipulator can bring
    // it up later.
    if (!orientation::isCurrentIntegCoordSysOff()) {
        manipulator_->show();
    }
}

// While the drag lasts only the glyph moves; the panel's record is written by
// onManipulatorTransform.
void JointBizLogicSS::onManipulatorPreview(const host::UTMPosition& position) {
    if (!previewEntity_) {
        return;
    }
    previewEntity_->setPlacement(sequenceOf(position.getMatrix4()));
    // Both sides are emphasised during the drag. The refresh at its end puts back the emphasis and
    // flags that belong to the stage.
    previewEntity_->setSideEmphasis(true, true);
    previewEntity_->setFlags(false, false);
    previewEntity_->update();
}

// The drag has ended: the axis is where the manipulator left it, given by the user.
void JointBizLogicSS::onManipulatorTransform(host::UTMPosition& position) {
    if (const auto service = lockDataService()) {
        PanelData& data = service->getPanelData();
        const host::EulerAngles angles = position.getEulerAngle();
        // All three count as set from here on, even at zero, so angleOf returns the value itself.
        data.alpha = {true, angles.alpha};
        data.beta = {true, angles.beta};
        data.gamma = {true, angles.gamma};
        const Zyn::ZynDouble3DPoint at = position.getLocation();
        const double given[] = {at.x, at.y, at.z};
        for (std::size_t i = 0; i < std::size(given); ++i) {
            // Compared one coordinate at a time: with 10 stored, 10.000000002 changes nothing,
            // while 10.00000001 is taken. This keeps rounding in the manipulator from altering the
            // record.
            if (std::abs(given[i] - data.axisLocation[i]) >= SamePlaceTolerance) {
                data.axisLocation[i] = given[i];
            }
        }
        data.axisLocationSet = true;
        // The point now comes from the drag, so the pieces it was picked on no longer describe it.
        if (!axisPicks_.empty()) {
            axisPicks_ = {};
            highlightAxisPicks(true);
        }
        // Left on, the automatic axis would let the next updateLocationOrientation overwrite the
        // dragged point with the computed one.
        if (data.autoAxis) {
            data.autoAxis = false;
            notifyDataPropertyChanged(host::panelkey::joint::AutoAxis);
            notifyStageButtons();
        }
        notifyDataPropertyChanged(host::panelkey::joint::LocationOrientation);
    }
    refreshJointPreview();
    updateDistributionMode();
}

// The panel's angles turn the manipulator, which is there in the manipulator stage only.
void JointBizLogicSS::applyOrientation(bool /*usesCoordinateSystem*/) {
    const auto service = lockDataService();
    if (stage_ != stage::AxisManipulator || !manipulator_ || !service) {
        return;
    }
    const PanelData& data = service->getPanelData();
    // Starting from the manipulator's own position keeps its point; only the turn is replaced. An
    // angle that is not set turns to 0 and does not keep the manipulator's present value.
    host::UTMPosition position = manipulator_->getPosition();
    position.setEulerAngle(angleOf(data.alpha), angleOf(data.beta), angleOf(data.gamma));
    manipulator_->setPosition(position);
}

void JointBizLogicSS::showManipulator() {
    // There is no manipulator until showAxisManipulator has first found an axis point.
    if (manipulator_) {
        manipulator_->show();
    }
}

void JointBizLogicSS::hideManipulator() {
    // Hiding keeps the object, so showManipulator can bring the same one back.
    if (manipulator_) {
        manipulator_->hide();
    }
}

}  // namespace drovek::vorla::plugin::modeling
