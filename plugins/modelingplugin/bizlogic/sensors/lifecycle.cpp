// How the point-sensor tool starts and ends: the highlight colour, the panel's listener and the
// orientation session are taken at the start and given back at the end.

#include "host/api/base/servicehelper.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/model/commandnames.h"
#include "host/api/panels/pointsensorkeys.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniobjectorientationbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/previews/odmvisibility.h"
#include "plugins/modelingplugin/bizlogic/sensors/pointsensorbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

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

Zyn::ZynSmartPointer<ZynIBizLogicInterface> registry() {
    return softCast<ZynIBizLogicInterface>(host::ServiceHelper::getBizLogicService());
}

Zyn::ZynSmartPointer<ZynIObjectOrientationBizLogicInterface> orientationService() {
    const auto found = registry();
    return found ? softCast<ZynIObjectOrientationBizLogicInterface>(
                       found->getFeatureService(host::commandname::ObjectOrientationCmd))
                 : Zyn::ZynSmartPointer<ZynIObjectOrientationBizLogicInterface>();
}

Zyn::ZynIService asService(ZynIOrientationClientInterface* client) {
    return Zyn::ZynIService(Zyn::detail::toRoot(client));
}

}  // namespace

// The host starts the tool again when it is resumed: the registrations of one use are made once.
PointSensorBizLogicSS::Result PointSensorBizLogicSS::startPointSensorTool() {
    const bool firstStart = !started_;
    if (firstStart) {
        highlightIndex_ = host::HighlightManager::instance().registerHighlightByColor(
            HighlightRed, HighlightGreen, HighlightBlue);
        attachPanelData();
    }
    host::SelectFilter::instance().initStageFilterByID({}, false, StartFilter);
    if (dataService_) {
        dataService_->initCreationData(StartSource);
    }
    orientation::recoverOrientationData(orientationclient::PointSensor, false, {});
    if (!previewBuilt_) {
        preview_.buildParts();
        previewBuilt_ = true;
    }
    preview_.setEditingMarker(false);
    setStage(SensorToolStarting);
    setStage(SensorRegionPick);
    if (firstStart) {
        if (const auto service = orientationService()) {
            service->startSession(asService(this));
        }
        setODMVisibility(true, odmcategory::Sensors);
        started_ = true;
    }
    return {};
}

void PointSensorBizLogicSS::attachPanelData() {
    panel_.detach();
    dataService_.release();
    if (const auto found = registry()) {
        const Zyn::ZynIService service = found->getFeatureDataService(host::panelkey::pointsensor::Panel);
        panel_.attach(softCast<IW2PropertyChangeHolderInterface>(service));
        dataService_ = softCast<IPointSensorDataInterface>(service);
    }
    if (panel_.holder()) {
        panelSubscription_.subscribe(panel_.holder(), this);
    }
}

PointSensorBizLogicSS::Result PointSensorBizLogicSS::endPointSensorTool() {
    if (currentStage_ != SensorToolIdle) {
        setStage(SensorToolIdle);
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
    panel_.detach();
    dataService_.release();
    host::SelectFilter::instance().setPickMode(false, PlainPickMode, false);
    if (const auto service = orientationService()) {
        service->endSession(asService(this));
    }
    setODMVisibility(false, odmcategory::Sensors);
    started_ = false;
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
