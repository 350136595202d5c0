// The cross-section sensor tool's plane: the position the panel's values give, the preview of the
// plane and its cut placed there, the manipulator that moves it and writes what the user drags back
// into the panel, and the orientation a coordinate system of the model gives it instead.

#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/units/unitcodes.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/sensors/crosssection/xsensorbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* ManipulatorName = "Drovek.Vorla.Modeling.XSensor.Plane";
constexpr const char* ManipulatorMode = "txtytzrxryrzo";
constexpr std::uint32_t PlaneDisplays =
    XSectionPreview::PlaneEntity | XSectionPreview::SectionEntity | XSectionPreview::AxesEntity;
// The same displays as above without the plane itself, because updatePlanePreview() shows the
// plane under a different condition.
constexpr std::uint32_t CutDisplays = XSectionPreview::SectionEntity | XSectionPreview::AxesEntity;

double valueOrZero(const SettedFloatValueWraper& number) {
    return number.isSet ? number.value.value : 0.0;
}

// A value set, keeping the unit code it had.
SettedFloatValueWraper setTo(const SettedFloatValueWraper& before, double value, std::uint16_t fallbackCode) {
    SettedFloatValueWraper after = before;
    after.isSet = true;
    after.value.value = value;
    // The fallback applies only to a value that has no unit code yet. The number is stored as
    // given, without conversion: 12.5 stays 12.5 whichever code it ends up with.
    if (after.value.unitCode == 0) {
        after.value.unitCode = fallbackCode;
    }
    return after;
}

}  // namespace

// Unset values count as zero, so a panel with only X set to 10 gives the location (10, 0, 0).
// Callers that must tell an empty panel from the real origin ask hasPanelLocation() first.
host::UTMPosition XSensorBizLogicSS::panelPosition() const {
    host::UTMPosition position;
    if (!dataService) {
        return position;
    }
    position.setLocation(valueOrZero(dataService->getXCoord()), valueOrZero(dataService->getYCoord()),
                         valueOrZero(dataService->getZCoord()));
    position.setEulerAngle(valueOrZero(dataService->getAlpha()), valueOrZero(dataService->getBeta()),
                           valueOrZero(dataService->getGamma()));
    return position;
}

// One coordinate is enough, and angles alone do not count as a location.
bool XSensorBizLogicSS::hasPanelLocation() const {
    return dataService && (dataService->getXCoord().isSet || dataService->getYCoord().isSet ||
                           dataService->getZCoord().isSet);
}

bool XSensorBizLogicSS::hasAllPanelValues() const {
    return dataService && dataService->getXCoord().isSet && dataService->getYCoord().isSet &&
           dataService->getZCoord().isSet && dataService->getAlpha().isSet && dataService->getBeta().isSet &&
           dataService->getGamma().isSet;
}

void XSensorBizLogicSS::writePosition(const host::UTMPosition& position) {
    // Takes the angles from the position's frame; callers that already have angles use
    // writePanelPlane() directly.
    writePanelPlane(position.getLocation(), position.getEulerAngle());
}

// The origin and the angles as they are, without turning them into a frame and back.
void XSensorBizLogicSS::writePanelPlane(const Zyn::ZynDouble3DPoint& at, const host::EulerAngles& angles) {
    if (!dataService) {
        return;
    }
    // Each value is read back from the panel before it is written, so that its unit code survives.
    dataService->setXCoord(ToolChangeSource, setTo(dataService->getXCoord(), at.x, host::UnitCode::Length));
    dataService->setYCoord(ToolChangeSource, setTo(dataService->getYCoord(), at.y, host::UnitCode::Length));
    dataService->setZCoord(ToolChangeSource, setTo(dataService->getZCoord(), at.z, host::UnitCode::Length));
    (void)dataService->setAlpha(ToolChangeSource,
                                setTo(dataService->getAlpha(), angles.alpha, host::UnitCode::Angle));
    (void)dataService->setBeta(ToolChangeSource,
                               setTo(dataService->getBeta(), angles.beta, host::UnitCode::Angle));
    (void)dataService->setGamma(ToolChangeSource,
                                setTo(dataService->getGamma(), angles.gamma, host::UnitCode::Angle));
}

// The plane where the panel puts it; its origin then moves to the middle of the cut.
void XSensorBizLogicSS::placePlaneFromPanel() {
    if (!hasPanelLocation()) {
        return;
    }
    // A local copy: an orientation taken from a coordinate system turns the preview here, but is
    // not written into the angles of the panel.
    host::UTMPosition position = panelPosition();
    (void)applyCoordSysOrientation(position);
    // Targets and plane both have to be set before the section's centre is asked for, as it is the
    // centre of their cut.
    preview.setSelection(crossedEntities);
    preview.setPlane(position.getLocation(), position.getAxialZ(), position.getAxialY(), true, true);
    Zyn::ZynDouble3DPoint center;
    // Without a centre the panel keeps the values the user gave.
    if (!preview.getSectionCenter(center)) {
        return;
    }
    // Only the coordinates change. With X alone set to 0 and a centre at (5, 2, 3), the panel then
    // shows 5, 2 and 3, all three set.
    dataService->setXCoord(ToolChangeSource,
                           setTo(dataService->getXCoord(), center.x, host::UnitCode::Length));
    dataService->setYCoord(ToolChangeSource,
                           setTo(dataService->getYCoord(), center.y, host::UnitCode::Length));
    dataService->setZCoord(ToolChangeSource,
                           setTo(dataService->getZCoord(), center.z, host::UnitCode::Length));
}

// Redraws from the panel's current values. Passing false leaves the manipulator where it is.
void XSensorBizLogicSS::updatePlanePreview(bool moveManipulator) {
    if (!dataService) {
        return;
    }
    host::UTMPosition position = panelPosition();
    (void)applyCoordSysOrientation(position);
    // The cut and the axes need a location as well as a plane stage; the plane itself depends only
    // on the PlacePlane stage.
    const bool visible = hasPanelLocation() && isPlaneStage();
    preview.setPlane(position.getLocation(), position.getAxialZ(), position.getAxialY(), true, true);
    preview.setSelection(crossedEntities);
    preview.updateAxes(CutDisplays, visible);
    preview.updateAxes(XSectionPreview::PlaneEntity, currentStage == XSensorStage::PlacePlane);
    preview.updateArrow();
    if (moveManipulator && planeManipulator) {
        // Uses the position after the coordinate system has turned it, so manipulator and preview
        // agree.
        planeManipulator->setPosition(position);
    }
}

// With the integrated system switched off, the coordinate system the orientation panel observes
// turns the plane.
bool XSensorBizLogicSS::applyCoordSysOrientation(host::UTMPosition& position) const {
    // Each return of false leaves the position untouched, so callers can ignore the result and go
    // on with the panel's angles.
    if (!orientation::isIntegCoordSysOff(orientationclient::XSensor)) {
        return false;
    }
    const auto system = softCast<Zyn::EOM::IEOMCoordSystemInterface>(orientation::getObservedEntity());
    if (!system) {
        return false;
    }
    const host::EulerAngleSet angles = host::CoordinateHelper::getEulerAngles(system);
    // Replaces the angles only; the location stays the one from the panel.
    position.setEulerAngle(valueOrZero(angles[0]), valueOrZero(angles[1]), valueOrZero(angles[2]));
    return true;
}

void XSensorBizLogicSS::showPlaneManipulator() {
    host::UTMPosition position = panelPosition();
    (void)applyCoordSysOrientation(position);
    // A new manipulator takes the place of any earlier one on each call, so callbacks, mode and
    // position are set afresh before it can be shown.
    planeManipulator = std::make_shared<host::UTMHelper>(ManipulatorName);
    // The preview callback only redraws and leaves the panel alone.
    planeManipulator->setPreviewCallback(
        [this](const host::UTMPosition& moved) { onManipulatorPreview(moved); });
    // This callback also writes the result into the panel. Both callbacks capture this, so the
    // tool has to outlive the manipulator's use of them.
    planeManipulator->setTransformCallback(
        [this](host::UTMPosition& moved) { onManipulatorTransform(moved); });
    planeManipulator->setMode(ManipulatorMode);
    planeManipulator->setPosition(position);
    // When it is not shown, the manipulator still exists with its position set, so
    // showManipulator() can bring it up later.
    if (!orientation::isCurrentIntegCoordSysOff()) {
        planeManipulator->show();
    }
    preview.updateAxes(PlaneDisplays, true);
    preview.setSelection(crossedEntities);
    preview.setPlane(position.getLocation(), position.getAxialZ(), position.getAxialY(), true, true);
}

void XSensorBizLogicSS::onManipulatorPreview(const host::UTMPosition& position) {
    // Passes false for both flags where the other calls pass true. This runs for positions in
    // between, and the final one goes through onManipulatorTransform().
    preview.setPlane(position.getLocation(), position.getAxialZ(), position.getAxialY(), false, false);
    preview.updateArrow();
}

void XSensorBizLogicSS::onManipulatorTransform(host::UTMPosition& position) {
    preview.setPlane(position.getLocation(), position.getAxialZ(), position.getAxialY(), true, true);
    preview.updateArrow();
    // Makes the panel the source of the new place: later updates read the position from there, so
    // without this write the next one would put the plane back.
    writePosition(position);
}

void XSensorBizLogicSS::applyOrientation(bool /*usesCoordinateSystem*/) {
    // The argument is not used. Outside the PlacePlane stage, or without a manipulator, nothing
    // happens; otherwise only the manipulator moves and the preview is left as it is.
    if (currentStage == XSensorStage::PlacePlane && planeManipulator) {
        planeManipulator->setPosition(panelPosition());
    }
}

void XSensorBizLogicSS::showManipulator() {
    // No manipulator exists until showPlaneManipulator() has run, so a call before that does
    // nothing.
    if (planeManipulator) {
        planeManipulator->show();
    }
}

void XSensorBizLogicSS::hideManipulator() {
    // Hides without releasing, so the same manipulator can be shown again with its callbacks and
    // mode in place.
    if (planeManipulator) {
        planeManipulator->hide();
    }
}

}  // namespace drovek::vorla::plugin::modeling
