// The cross-section sensor tool's Apply: the refusals when the sensor is not ready or its plane
// cuts nothing, and the queued commit, which hands the panel's bundle to the host's "CreateXSensor"
// or writes it into the sensor being edited.

#include "host/api/base/databunch.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/tools/entconvert.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/sensors/crosssection/xsensorbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace bundlekey = host::xsensorkey;

constexpr const char* NotReadyText = "MSG_ERROR_X_SECTION_SENSOR_NOT_READY";
constexpr const char* CutsNothingText = "MSG_ERROR_X_SECTION_SENSOR_CUT_NOTHING";
constexpr const char* CreateFailedText = "MSG_CREATE_X_SENSOR_FAIL";
constexpr const char* ModifyFailedText = "MSG_MODIFY_X_SENSOR_FAIL";

}  // namespace

bool XSensorBizLogicSS::isReadyToApply() {
    return hasPanelLocation() && !crossedEntities.empty();
}

XSensorBizLogicSS::Result XSensorBizLogicSS::apply() {
    if (!isReadyToApply()) {
        return refuseApply(NotReadyText);
    }
    if (!preview.hasSectionGeometry()) {
        return refuseApply(CutsNothingText);
    }
    host::WorkItemManager::instance().push([this] { commitPanelValues(); }, true);
    return {};
}

XSensorBizLogicSS::Result XSensorBizLogicSS::refuseApply(const char* reason) {
    const icu::UnicodeString why = host::LocalStr(reason, "").getUStr();
    host::LocalStr text(editedSensor ? ModifyFailedText : CreateFailedText, "");
    host::MessageHandler::showMessage(text.format(why), host::Severity::Error);
    return Result::failure();
}

// The outcome of a creation or an edit is shown once the command that made it has ended.
void XSensorBizLogicSS::showInformation(const icu::UnicodeString& text) {
    host::WorkItemManager::instance().push(
        [text] { host::MessageHandler::showMessage(text, host::Severity::Info); }, true);
}

void XSensorBizLogicSS::showFrameworkError(const Zyn::ZynException_22& error) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(error.what());
    host::WorkItemManager::instance().push(
        [text] { host::MessageHandler::showMessage(text, host::Severity::Error); }, true);
}

// The panel's values and the tool's picks, as "CreateXSensor" and the sensor's edit read them.
DataBunch XSensorBizLogicSS::panelBundle() {
    const auto listOf = [this](const References& references) {
        appliedLists_.push_back(
            strictCast<host::IEntityReferenceConstListInterface>(host::EntConvert::toEntRefList(references)));
        return appliedLists_.back();
    };
    appliedLists_.clear();
    DataBunch bundle;
    bundle.setValue(bundlekey::Name, dataService->getSensorName());
    bundle.setValue(bundlekey::PlaneReferences, listOf(planeReferences));
    bundle.setValue(bundlekey::PlaneX, dataService->getXCoord().value);
    bundle.setValue(bundlekey::PlaneY, dataService->getYCoord().value);
    bundle.setValue(bundlekey::PlaneZ, dataService->getZCoord().value);
    bundle.setValue(bundlekey::PlaneAlpha, dataService->getAlpha());
    bundle.setValue(bundlekey::PlaneBeta, dataService->getBeta());
    bundle.setValue(bundlekey::PlaneGamma, dataService->getGamma());
    if (!dataService->getIsSelectedAll()) {
        bundle.setValue(bundlekey::CrossedEntities, listOf(crossedEntities));
    }
    bundle.setValue(bundlekey::UseStandardCoordSys,
                    orientation::isIntegCoordSysOff(orientationclient::XSensor));
    bundle.setValue(bundlekey::SelectedStandardCoordSys, orientation::getSelectedReferenceConstraint());
    return bundle;
}

// The creation reports its own outcome; the tool then starts the next sensor. An edit reloads the
// sensor as the edit left it.
void XSensorBizLogicSS::commitPanelValues() {
    if (!dataService) {
        return;
    }
    const DataBunch bundle = panelBundle();
    if (!editedSensor) {
        DataBunch command;
        command.setValue(bundlekey::CommandParameters, bundle.toCmdParams());
        host::CmdInvoker invoker(host::commandname::CreateXSensor, host::plugins::ModelingPlugin);
        (void)invoker.invoke(command);
        setStage(XSensorStage::Reset);
        setStage(dataService->getIsSelectedAll() ? planeStage() : XSensorStage::SelectTargets);
        return;
    }
    isApplyingEdit = true;
    const auto edited = softCast<appfw::IEntityInterface>(editedSensor);
    DataBunch property;
    property.setValue(bundlekey::Edit, bundle.toCmdParams());
    (void)host::EditEntityHelper(edited).setProperties(property);
    isApplyingEdit = false;
    loadSensorForEdit(edited->getEntityReference());
}

}  // namespace drovek::vorla::plugin::modeling
