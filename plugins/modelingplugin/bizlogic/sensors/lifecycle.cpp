// How the point-sensor tool starts and ends: the highlight colour, the panel's listener and the
// orientation session are taken at the start and given back at the end, and a sensor being edited
// shows its glyph again when the tool ends.

#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/sensors.h"
#include "host/api/panels/pointsensorkeys.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/previews/odmvisibility.h"
#include "plugins/modelingplugin/bizlogic/sensors/pointsensorbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/orientationsession.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* StartFilter = "PointSensor.Initialize";
// The highlight colour of the tool's picks: pure green.
constexpr int HighlightRed = 0;
constexpr int HighlightGreen = 255;
constexpr int HighlightBlue = 0;
// The pick mode the tool leaves behind.
constexpr std::int32_t PlainPickMode = 4;
// Where the creation's own panel-data sender starts a new sensor.
constexpr const char* StartSource = "BizLogic";

}  // namespace

// The host starts the tool again when it is resumed and when a sensor is opened for editing: the
// registrations of one use are made once.
PointSensorBizLogicSS::Result PointSensorBizLogicSS::startPointSensorTool() {
    const bool firstStart = !started_;
    if (firstStart) {
        highlightIndex_ = host::HighlightManager::instance().registerHighlightByColor(
            HighlightRed, HighlightGreen, HighlightBlue);
        attachPanelData();
        // The edited sensor is followed while the tool runs.
        sensorObservation_.observe(this, host::entitytype::PointSensor);
    }
    host::SelectFilter::instance().initStageFilterByID({}, false, StartFilter);
    const auto edited = softCast<appfw::IEntityInterface>(editedSensor_);
    if (dataService_) {
        if (edited) {
            dataService_->setEditEntity(edited);
        } else {
            dataService_->initCreationData(StartSource);
        }
    }
    orientation::recoverOrientationData(orientationclient::PointSensor, static_cast<bool>(edited), edited);
    if (!previewBuilt_) {
        preview_.buildParts();
        previewBuilt_ = true;
    }
    preview_.setEditingMarker(static_cast<bool>(edited));
    setStage(SensorToolStarting);
    moveToRegionStages();
    if (firstStart) {
        startOrientationSession(this);
        setODMVisibility(true, odmcategory::Sensors);
        started_ = true;
    }
    return {};
}

void PointSensorBizLogicSS::attachPanelData() {
    dataService_ = softCast<IPointSensorDataInterface>(
        panel_.attachFiled(host::panelkey::pointsensor::Panel, panelSubscription_, this));
}

PointSensorBizLogicSS::Result PointSensorBizLogicSS::endPointSensorTool() {
    if (currentStage_ != SensorToolIdle) {
        setStage(SensorToolIdle);
    }
    if (editedSensor_) {
        releaseEditedSensor();
        if (dataService_) {
            dataService_->initCreationData({});
        }
    }
    releaseManipulator();
    preview_.updateLabel(false);
    preview_.tearDown();
    previewBuilt_ = false;
    if (!started_) {
        return {};
    }
    host::HighlightManager::instance().unregisterHighlightIndex(highlightIndex_);
    panelSubscription_.stop();
    sensorObservation_.stop();
    panel_.detach();
    dataService_.release();
    host::SelectFilter::instance().setPickMode(false, PlainPickMode, false);
    endOrientationSession(this);
    setODMVisibility(false, odmcategory::Sensors);
    started_ = false;
    return {};
}

// The edited sensor's glyph, switched off while it was edited, is shown again.
void PointSensorBizLogicSS::releaseEditedSensor() {
    if (const auto sensor = softCast<IPointSensorEntityInterface>(editedSensor_)) {
        sensor->setDisplayState(true);
        host::ModelBrowserHelper().updateNode(softCast<appfw::IEntityInterface>(sensor));
    }
    editedSensor_.release();
    lastObjectStamp_ = 0;
}

}  // namespace drovek::vorla::plugin::modeling
