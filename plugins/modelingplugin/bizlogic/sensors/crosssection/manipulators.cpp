// The cross-section sensor tool's plane: the position the panel's values give, the preview of the
// plane and its cut placed there, the manipulator that moves it and writes what the user drags back
// into the panel, and the orientation a coordinate system of the model gives it instead.

#include "host/api/coordinates/coordinatesystems.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/sensors/crosssection/xsensorbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* ManipulatorName = "Drovek.Vorla.Modeling.XSensor.Plane";
constexpr const char* ManipulatorMode = "txtytzrxryrzo";
constexpr std::uint16_t LengthCode = 1;
constexpr std::uint16_t AngleCode = 61;
constexpr std::uint32_t PlaneDisplays =
    XSectionPreview::PlaneEntity | XSectionPreview::SectionEntity | XSectionPreview::AxesEntity;
constexpr std::uint32_t CutDisplays = XSectionPreview::SectionEntity | XSectionPreview::AxesEntity;

double valueOrZero(const SettedFloatValueWraper& number) {
    return number.isSet ? number.value.value : 0.0;
}

// A value set, keeping the unit code it had.
SettedFloatValueWraper setTo(const SettedFloatValueWraper& before, double value, std::uint16_t fallbackCode) {
    SettedFloatValueWraper after = before;
    after.isSet = true;
    after.value.value = value;
    if (after.value.unitCode == 0) {
        after.value.unitCode = fallbackCode;
    }
    return after;
}

}  // namespace

host::UTMPosition XSensorBizLogicSS::panelPosition() const {
    host::UTMPosition position;
    if (!dataService_) {
        return position;
    }
    position.setLocation(valueOrZero(dataService_->getXCoord()), valueOrZero(dataService_->getYCoord()),
                         valueOrZero(dataService_->getZCoord()));
    position.setEulerAngle(valueOrZero(dataService_->getAlpha()), valueOrZero(dataService_->getBeta()),
                           valueOrZero(dataService_->getGamma()));
    return position;
}

bool XSensorBizLogicSS::hasPanelLocation() const {
    return dataService_ && (dataService_->getXCoord().isSet || dataService_->getYCoord().isSet ||
                            dataService_->getZCoord().isSet);
}

bool XSensorBizLogicSS::hasAllPanelValues() const {
    return dataService_ && dataService_->getXCoord().isSet && dataService_->getYCoord().isSet &&
           dataService_->getZCoord().isSet && dataService_->getAlpha().isSet &&
           dataService_->getBeta().isSet && dataService_->getGamma().isSet;
}

void XSensorBizLogicSS::writePosition(const host::UTMPosition& position) {
    writePanelPlane(position.getLocation(), position.getEulerAngle());
}

// The origin and the angles as they are, without turning them into a frame and back.
void XSensorBizLogicSS::writePanelPlane(const Zyn::ZynDouble3DPoint& at, const host::EulerAngles& angles) {
    if (!dataService_) {
        return;
    }
    dataService_->setXCoord(ToolChangeSource, setTo(dataService_->getXCoord(), at.x, LengthCode));
    dataService_->setYCoord(ToolChangeSource, setTo(dataService_->getYCoord(), at.y, LengthCode));
    dataService_->setZCoord(ToolChangeSource, setTo(dataService_->getZCoord(), at.z, LengthCode));
    (void)dataService_->setAlpha(ToolChangeSource, setTo(dataService_->getAlpha(), angles.alpha, AngleCode));
    (void)dataService_->setBeta(ToolChangeSource, setTo(dataService_->getBeta(), angles.beta, AngleCode));
    (void)dataService_->setGamma(ToolChangeSource, setTo(dataService_->getGamma(), angles.gamma, AngleCode));
}

// The plane where the panel puts it; its origin then moves to the middle of the cut.
void XSensorBizLogicSS::placePlaneFromPanel() {
    if (!hasPanelLocation()) {
        return;
    }
    host::UTMPosition position = panelPosition();
    (void)applyCoordSysOrientation(position);
    preview_.setSelection(crossedEntities_);
    preview_.setPlane(position.getLocation(), position.getAxialZ(), position.getAxialY(), true, true);
    Zyn::ZynDouble3DPoint center;
    if (!preview_.getSectionCenter(center)) {
        return;
    }
    dataService_->setXCoord(ToolChangeSource, setTo(dataService_->getXCoord(), center.x, LengthCode));
    dataService_->setYCoord(ToolChangeSource, setTo(dataService_->getYCoord(), center.y, LengthCode));
    dataService_->setZCoord(ToolChangeSource, setTo(dataService_->getZCoord(), center.z, LengthCode));
}

void XSensorBizLogicSS::updatePlanePreview(bool moveManipulator) {
    if (!dataService_) {
        return;
    }
    host::UTMPosition position = panelPosition();
    (void)applyCoordSysOrientation(position);
    const bool visible = hasPanelLocation() && isPlaneStage();
    preview_.setPlane(position.getLocation(), position.getAxialZ(), position.getAxialY(), true, true);
    preview_.setSelection(crossedEntities_);
    preview_.updateAxes(CutDisplays, visible);
    preview_.updateAxes(XSectionPreview::PlaneEntity, currentStage_ == XSensorPlacePlane);
    preview_.updateArrow();
    if (moveManipulator && planeManipulator_) {
        planeManipulator_->setPosition(position);
    }
}

// With the integrated system switched off, the coordinate system the orientation panel observes
// turns the plane.
bool XSensorBizLogicSS::applyCoordSysOrientation(host::UTMPosition& position) const {
    if (!orientation::isIntegCoordSysOff(orientationclient::XSensor)) {
        return false;
    }
    const auto system = softCast<Zyn::EOM::IEOMCoordSystemInterface>(orientation::getObservedEntity());
    if (!system) {
        return false;
    }
    const host::EulerAngleSet angles = host::CoordinateHelper::getEulerAngles(system);
    position.setEulerAngle(valueOrZero(angles[0]), valueOrZero(angles[1]), valueOrZero(angles[2]));
    return true;
}

void XSensorBizLogicSS::showPlaneManipulator() {
    host::UTMPosition position = panelPosition();
    (void)applyCoordSysOrientation(position);
    planeManipulator_ = std::make_shared<host::UTMHelper>(ManipulatorName);
    planeManipulator_->setPreviewCallback(
        [this](const host::UTMPosition& moved) { onManipulatorPreview(moved); });
    planeManipulator_->setTransformCallback(
        [this](host::UTMPosition& moved) { onManipulatorTransform(moved); });
    planeManipulator_->setMode(ManipulatorMode);
    planeManipulator_->setPosition(position);
    if (!orientation::isCurrentIntegCoordSysOff()) {
        planeManipulator_->show();
    }
    preview_.updateAxes(PlaneDisplays, true);
    preview_.setSelection(crossedEntities_);
    preview_.setPlane(position.getLocation(), position.getAxialZ(), position.getAxialY(), true, true);
}

void XSensorBizLogicSS::onManipulatorPreview(const host::UTMPosition& position) {
    preview_.setPlane(position.getLocation(), position.getAxialZ(), position.getAxialY(), false, false);
    preview_.updateArrow();
}

void XSensorBizLogicSS::onManipulatorTransform(host::UTMPosition& position) {
    preview_.setPlane(position.getLocation(), position.getAxialZ(), position.getAxialY(), true, true);
    preview_.updateArrow();
    writePosition(position);
}

void XSensorBizLogicSS::applyOrientation(bool /*usesCoordinateSystem*/) {
    if (currentStage_ == XSensorPlacePlane && planeManipulator_) {
        planeManipulator_->setPosition(panelPosition());
    }
}

void XSensorBizLogicSS::showTransformManipulator() {
    if (planeManipulator_) {
        planeManipulator_->show();
    }
}

void XSensorBizLogicSS::hideTransformManipulator() {
    if (planeManipulator_) {
        planeManipulator_->hide();
    }
}

}  // namespace drovek::vorla::plugin::modeling
