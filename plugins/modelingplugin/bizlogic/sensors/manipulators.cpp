// The point-sensor tool's rotate-only manipulator: shown at the region while the sensor is
// oriented, turned by the panel's angles, and writing what the user turns back into the panel.

#include <cmath>

#include "host/api/base/utmposition.h"
#include "host/api/connections/conndatawrapper.h"
#include "host/api/loads/regions.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/sensors/pointsensorbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/panelnumbers.h"
#include "plugins/modelingplugin/bizlogic/toolkit/unitvector.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* ManipulatorName = "Drovek.Vorla.Modeling.PointSensor.Region";
// The three rotation handles, and no translation.
constexpr const char* RotateOnly = "rxryrzo";
constexpr std::size_t MatrixSize = 16;

using Vector = Zyn::ZynDouble3DPoint;

double dot(const Vector& a, const Vector& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The turn from `from` to `to` about the unit `axis`, right-handed.
double angleAbout(const Vector& from, const Vector& to, const Vector& axis) {
    return std::atan2(dot(axis, crossProduct(from, to)), dot(from, to));
}

}  // namespace

void PointSensorBizLogicSS::showRegionManipulator() {
    manipulator_ = std::make_shared<host::UTMHelper>(ManipulatorName);
    manipulator_->setPreviewCallback(
        [this](const host::UTMPosition& position) { onManipulatorPreview(position); });
    manipulator_->setTransformCallback([this](host::UTMPosition& position) { onManipulatorMoved(position); });
    manipulator_->setMode(RotateOnly);
    host::UTMPosition position = panelPosition();
    position.setLocation(
        host::RegionHelper::getNearestPoint(host::RegionHelper::getRegionPoints(regionEntities_)));
    manipulator_->setPosition(position);
    if (!orientation::isCurrentIntegCoordSysOff()) {
        manipulator_->show();
    }
}

void PointSensorBizLogicSS::releaseManipulator() {
    if (manipulator_) {
        manipulator_->hide();
    }
    manipulator_.reset();
}

void PointSensorBizLogicSS::writePanelAngles(const host::EulerAngles& angles) {
    if (dataService_) {
        writeSetAngles(*dataService_, angles);
    }
}

void PointSensorBizLogicSS::onManipulatorPreview(const host::UTMPosition& position) {
    if (currentStage_ != SensorOrienting) {
        return;
    }
    writePanelAngles(position.getEulerAngle());
    preview_.setFrame(position.getAxialX(), position.getAxialY(), position.getAxialZ());
    preview_.updateGraphs(false, true);
}

// Only the turn follows the drag: the manipulator stays on the sensor.
void PointSensorBizLogicSS::onManipulatorMoved(host::UTMPosition& position) {
    if (currentStage_ != SensorOrienting) {
        return;
    }
    writePanelAngles(position.getEulerAngle());
    const auto& points = preview_.secondaryPoints();
    Zyn::ZynDouble3DPoint location;
    if (!points.empty()) {
        location = points[0];
    } else {
        (void)host::ConnDataWrapper::getBoundingBoxCenter(regionEntities_, location);
    }
    position.setLocation(location);
    preview_.setFrame(position.getAxialX(), position.getAxialY(), position.getAxialZ());
    preview_.updateGraphs(false, true);
}

// The panel's frame turned by the manipulator's move, as z-x-z angles: the line of nodes n from the
// turned Z axis, alpha from X to n about Z, beta from Z to the turned Z, gamma from n to the turned X.
PointSensorBizLogicSS::Result PointSensorBizLogicSS::transformChanged(
    const Zyn::ZynSequence<double>& matrix) {
    if (!dataService_ || matrix.size() != MatrixSize) {
        return Result::failure();
    }
    if (currentStage_ != SensorOrienting) {
        return {};
    }
    host::Matrix4 move;
    for (std::size_t index = 0; index < MatrixSize; ++index) {
        move[index] = matrix[index];
    }
    const host::UTMPosition panel = panelPosition();
    const Vector turnedX = host::Transform3::transformVector(move, panel.getAxialX());
    const Vector turnedZ = host::Transform3::transformVector(move, panel.getAxialZ());
    const Vector xAxis{1.0, 0.0, 0.0};
    const Vector zAxis{0.0, 0.0, 1.0};
    Vector nodes = crossProduct(zAxis, turnedZ);
    nodes = std::sqrt(dot(nodes, nodes)) < ShortestDoubleVector ? xAxis : normalizeVector(nodes);
    writePanelAngles({angleAbout(xAxis, nodes, zAxis), angleAbout(zAxis, turnedZ, nodes),
                      angleAbout(nodes, turnedX, turnedZ)});
    return {};
}

void PointSensorBizLogicSS::applyOrientation(bool /*usesCoordinateSystem*/) {
    if (currentStage_ != SensorOrienting || !manipulator_) {
        return;
    }
    host::UTMPosition position = manipulator_->getPosition();
    const host::EulerAngles angles = panelPosition().getEulerAngle();
    position.setEulerAngle(angles.alpha, angles.beta, angles.gamma);
    manipulator_->setPosition(position);
}

void PointSensorBizLogicSS::showManipulator() {
    if (manipulator_) {
        manipulator_->show();
    }
}

void PointSensorBizLogicSS::hideManipulator() {
    if (manipulator_) {
        manipulator_->hide();
    }
}

}  // namespace drovek::vorla::plugin::modeling
