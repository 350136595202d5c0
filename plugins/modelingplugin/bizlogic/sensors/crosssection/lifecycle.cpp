// How the cross-section sensor tool starts and ends: the highlight styles, the panel's listener,
// the observation of sensors, the orientation session and the dimmed candidates are taken at the
// first start of a use and given back at its end, and a sensor is taken up for editing.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/panels/xsensorkeys.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/previews/odmvisibility.h"
#include "plugins/modelingplugin/bizlogic/sensors/crosssection/xsensorbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/orientationsession.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* StartFilter = "XSensor.Initialize";
constexpr const char* Palette = "SensorsPalettePM";
constexpr const char* PaletteOption = "XSensor_Option";
// The targets light in pink in the plane stages, the snapped plane references in the host's first
// style while the plane is placed, and in green once the user went back to the targets.
constexpr int TargetRed = 255;
constexpr int TargetGreen = 96;
constexpr int TargetBlue = 176;
constexpr int DoneRed = 0;
constexpr int DoneGreen = 255;
constexpr int DoneBlue = 0;
constexpr std::uint32_t HostFirstHighlight = 0;
// The pick mode the tool leaves behind.
constexpr std::int32_t PlainPickMode = 4;

}  // namespace

// The host starts the tool again when it is resumed and when a sensor is opened for editing: the
// registrations and the dimming of one use are made once.
XSensorBizLogicSS::Result XSensorBizLogicSS::initializeTool() {
    host::SelectFilter::instance().initStageFilterByID({}, false, StartFilter);
    const bool firstStart = !started_;
    if (firstStart) {
        auto& highlights = host::HighlightManager::instance();
        planeStagesHighlight = highlights.registerHighlightByColor(TargetRed, TargetGreen, TargetBlue);
        stageFourHighlight = highlights.copyHighlightIndex(HostFirstHighlight);
        targetHighlight = highlights.registerHighlightByColor(DoneRed, DoneGreen, DoneBlue);
        attachPanelData();
        preview.build();
        dimCutCandidates();
        sensorObservation_.observe(this, host::entitytype::CrossSectionSensor);
    }
    if (dataService) {
        dataService->setEditEntity(ToolChangeSource, {});
    }
    host::SelectFilter::instance().showNode(true);
    host::SelectFilter::instance().showHideVertex(true);
    restartStages(true);
    if (firstStart) {
        startOrientationSession(this);
        setODMVisibility(true, odmcategory::Sensors);
        started_ = true;
    }
    orientation::recoverOrientationData(orientationclient::XSensor, false, {});
    return {};
}

void XSensorBizLogicSS::attachPanelData() {
    dataService = softCast<IXSensorDataInterface>(
        panel_.attachFiled(host::panelkey::xsensor::Panel, panelSubscription_, this));
}

XSensorBizLogicSS::Result XSensorBizLogicSS::finishTool() {
    if (!started_) {
        return {};
    }
    sensorObservation_.stop();
    setStage(XSensorStage::Inactive);
    restoreCandidateDisplay();
    host::SelectFilter::instance().showNode(false);
    host::SelectFilter::instance().showHideVertex(false);
    releaseEditedSensor();
    preview.tearDown();
    auto& highlights = host::HighlightManager::instance();
    for (std::uint32_t* index : {&targetHighlight, &planeStagesHighlight, &stageFourHighlight}) {
        highlights.unregisterHighlightIndex(*index);
        *index = 0;
    }
    panelSubscription_.stop();
    if (dataService) {
        dataService->setEditEntity(ToolChangeSource, {});
    }
    panel_.detach();
    dataService.release();
    host::SelectFilter::instance().setPickMode(false, PlainPickMode, false);
    if (auto* palette = host::InterfaceStub::getPMAccessManager()->getPresentationModel(Palette)) {
        palette->setValue(PaletteOption, Zyn::ZynAny_22_3(false), true);
    }
    endOrientationSession(this);
    setODMVisibility(false, odmcategory::Sensors);
    started_ = false;
    return {};
}

void XSensorBizLogicSS::releaseEditedSensor() {
    if (editedSensor) {
        editedSensor->setBeingEdited(false);
    }
    editedSensor.release();
}

// The sensor's name, plane and targets go into the panel and the picks; a sensor that cuts no
// object of its own cuts every candidate, and its plane is placed at once.
void XSensorBizLogicSS::loadSensorForEdit(const host::EntityReference& reference) {
    const auto roots = host::ServiceHelper::getRootManager();
    if (currentStage == XSensorStage::Inactive || !roots) {
        return;
    }
    const auto entity = softCast<IBaseEntityInterface>(roots->getEntity(reference));
    releaseEditedSensor();
    editedSensor = entity;
    const auto sensor = softCast<Zyn::EOM::IEOMCrossSectionSensorInterface>(entity);
    if (!sensor || !dataService) {
        return;
    }
    setStage(XSensorStage::Reset);
    editedSensor->setBeingEdited(true);
    const auto shown = softCast<appfw::IEntityInterface>(entity);
    dataService->setEditEntity(ToolChangeSource, shown);
    if (const auto plane = sensor->getPlane()) {
        if (const auto origin = plane->getOrigin()) {
            double alpha = 0.0;
            double beta = 0.0;
            double gamma = 0.0;
            plane->getEulerAngles(alpha, beta, gamma);
            writePanelPlane(origin->getLocation(), {alpha, beta, gamma});
            Zyn::EOM::IEOMRegionSequence regions;
            if (const auto region = origin->getRegion()) {
                regions.push_back(softCast<Zyn::EOM::IEOMRegionInterface>(region));
            }
            planeReferences = host::PluginHelper::getReferencedObjectFromAttachmentRegion(regions);
        }
    }
    const bool cutsAll = sensor->getCrossedObjects().empty();
    dataService->setIsSelectedAll(ToolChangeSource, cutsAll);
    crossedEntities = cutsAll ? getCutCandidateRefs() : entityRefsOfRegions(sensor->getRegions());
    setStage(cutsAll ? planeStage() : XSensorStage::SelectTargets);
    orientation::recoverOrientationData(orientationclient::XSensor, true, shown);
}

}  // namespace drovek::vorla::plugin::modeling
