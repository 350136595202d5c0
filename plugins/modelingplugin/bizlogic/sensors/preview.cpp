// The point-sensor tool's preview: the marker at the region, the axis graphs of the sensor's frame
// and the channel label, placed and coloured by the stage.

#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/loads/regions.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/sensors/pointsensorbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {
constexpr std::uint32_t Magenta = 0xFF00FF;
}  // namespace

// Takes the numbers of the three angles without looking at their isSet flags. Without a data
// service the position keeps its default orientation.
host::UTMPosition PointSensorBizLogicSS::panelPosition() const {
    host::UTMPosition position;
    if (dataService_) {
        position.setEulerAngle(dataService_->getAlpha().value.value, dataService_->getBeta().value.value,
                               dataService_->getGamma().value.value);
    }
    return position;
}

// Redraws for the current stage; stages not named in the switch leave the preview as it stands.
void PointSensorBizLogicSS::refreshPreview() {
    const host::UTMPosition position = panelPosition();
    const auto frameFromPanel = [&] {
        preview_.setFrame(position.getAxialX(), position.getAxialY(), position.getAxialZ());
    };
    const bool orienting = currentStage_ == SensorOrienting;
    switch (currentStage_) {
        case SensorRegionPick:
            preview_.clear();
            frameFromPanel();
            preview_.updateGraphs(true, true);
            preview_.clear();
            preview_.updateLabel(false);
            return;
        case SensorRegionPicked:
        // Both stages share the drawing and differ by `orienting`: a picked region is white with
        // its label off, while orienting turns it magenta, rebuilds the channel label and shows
        // it.
        case SensorOrienting: {
            const auto points = host::RegionHelper::getRegionPoints(regionEntities_);
            preview_.setColor(orienting ? Magenta : White);
            preview_.setSecondaryPoints(points);
            // The chosen coordinate system comes first and the panel's angles are the fallback. A
            // failed placement has not set a frame, so exactly one of the two paths does.
            if (!placePreviewFrame(host::RegionHelper::getNearestPoint(points)).isOk()) {
                frameFromPanel();
            }
            preview_.updateGraphs(true, orienting);
            if (orienting) {
                preview_.setLabel(buildChannelLabel());
            }
            preview_.updateMaker(true, orienting);
            preview_.updateLabel(orienting);
            return;
        }
        default:
            return;
    }
}

// In the frame of the coordinate system the orientation panel chose, when it chose one.
PointSensorBizLogicSS::Result PointSensorBizLogicSS::placePreviewFrame(const Zyn::ZynDouble3DPoint& point) {
    // Failure here is the ordinary answer when no coordinate system applies, and sends the caller
    // to the panel's angles.
    if (!orientation::isIntegCoordSysOff(orientationclient::PointSensor)) {
        return Result::failure();
    }
    const auto system = softCast<Zyn::EOM::IEOMCoordSystemInterface>(orientation::getObservedEntity());
    host::UTMPosition position;
    // An observed entity that is not a coordinate system casts to null and counts as a failure,
    // like a position that could not be computed.
    Result placed = system ? host::CoordinateHelper::updateUTMPosForPtInCoord(system, point, position)
                           : Result::failure();
    // The frame is touched only after success, as `position` holds no usable axes otherwise.
    if (placed.isOk()) {
        preview_.setFrame(position.getAxialX(), position.getAxialY(), position.getAxialZ());
    }
    return placed;
}

}  // namespace drovek::vorla::plugin::modeling
