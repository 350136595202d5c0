// The point-sensor tool's Apply: the bundle of the panel's record, the picked region and the
// orientation panel's choice, handed to the host's creation command or written into the sensor
// being edited, and the messages that tell how it went.

#include "host/api/assembly/part.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/keys/sensors.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/sensors/pointsensors.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"
#include "plugins/modelingplugin/bizlogic/sensors/pointsensorbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace bundlekey = host::pointsensorkey;

constexpr unsigned ApplyBeginsText = 270011;
constexpr unsigned CreatedText = 270012;
constexpr unsigned PartReductionText = 270013;
constexpr unsigned CreationFailedText = 270016;

// The orientation panel's choice: whether a coordinate system of the model orients the sensor, and
// which.
Zyn::CmdParameters extendedParameters() {
    Zyn::CmdParameters extended;
    extended.push_back({bundlekey::UseStandardCoordSys,
                        Zyn::ZynAny_22_3(orientation::isIntegCoordSysOff(orientationclient::PointSensor))});
    extended.push_back({bundlekey::SelectedStandardCoordSys,
                        Zyn::ZynAny_22_3(orientation::getSelectedReferenceConstraint())});
    return extended;
}

// What the tool answered the command; a command that answers no result of the tool's failed
// before the tool heard of it, and its own answer is taken.
Zyn::ZynResult_22_3 invokeForResult(const char* command, const DataBunch& bundle) {
    host::CmdInvoker invoker(command, host::plugins::ModelingPlugin);
    Zyn::ZynResult_22_3 invoked = invoker.invoke(bundle);
    Zyn::ZynResult_22_3 answered;
    if (!(invoker.getReturnValue() >>= answered)) {
        return invoked;
    }
    return answered;
}

}  // namespace

PointSensorBizLogicSS::Result PointSensorBizLogicSS::apply() {
    if (editedSensor_) {
        return applyPointSensorEdit();
    }
    const icu::UnicodeString name =
        dataService_ ? dataService_->getPointSensorData().name : icu::UnicodeString();
    host::MessageHandler::showMessage(ApplyBeginsText, std::vector<icu::UnicodeString>{name},
                                      host::Severity::Info);
    failureMessageId_ = 0;
    Result result = runCreateCommand();
    if (result.isOk()) {
        host::MessageHandler::showMessage(CreatedText, std::vector<icu::UnicodeString>{createdSensorName_},
                                          host::Severity::Info);
        createdSensorName_.remove();
    } else {
        unsigned failure = failureMessageId_ == 0 ? CreationFailedText : failureMessageId_;
        if (isPartReducedPostMode()) {
            failure = PartReductionText;
        }
        host::MessageHandler::showMessage(failure, host::Severity::Error);
    }
    regionEntities_.clear();
    setStage(SensorRegionPick);
    return result;
}

PointSensorBizLogicSS::Result PointSensorBizLogicSS::runCreateCommand() {
    if (!canApply() || !dataService_) {
        return Result::failure();
    }
    DataBunch bundle = panelBundle();
    bundle.setValue(bundlekey::Extended, extendedParameters());
    return invokeForResult(host::commandname::PointSensorCreateCmd2, bundle);
}

// The panel's record and the picked region; the bundle names the region's list, which the tool
// keeps until the next Apply.
DataBunch PointSensorBizLogicSS::panelBundle() {
    appliedRegion_ =
        strictCast<host::IEntityReferenceConstListInterface>(host::EntConvert::toEntRefList(regionEntities_));
    DataBunch bundle;
    bundle.setValue(bundlekey::Record, dataService_->getPointSensorData());
    bundle.setValue(bundlekey::Region, appliedRegion_);
    return bundle;
}

// The part of the sensor's instance, and of the first pick, differ.
bool PointSensorBizLogicSS::sensorChangesPart() const {
    const auto sensor = softCast<Zyn::EOM::IEOMPointSensorInterface>(editedSensor_);
    if (!sensor || regionEntities_.empty()) {
        return false;
    }
    const auto now = host::PluginHelper::getPart(sensor->getParent());
    const auto picked = host::PluginHelper::getPart(regionEntities_[0]);
    return now && picked && now.target() != picked.target();
}

// The edit of the sensor being edited: written into it in place on its own part, or moved by the
// host's "ModifyPointSensor" to another. Either answer is read and told; the tool then stops
// editing and is ready for a new sensor.
PointSensorBizLogicSS::Result PointSensorBizLogicSS::applyPointSensorEdit() {
    if (!canApply() || !dataService_) {
        return Result::failure();
    }
    // In place the edit takes the orientation panel's choice; a move to another part is oriented by
    // the record's angles alone.
    DataBunch bundle = panelBundle();
    bundle.setValue(bundlekey::Extended, extendedParameters());
    applyingEdit_ = true;
    Result result;
    if (sensorChangesPart()) {
        References target;
        target.push_back(softCast<appfw::IEntityInterface>(editedSensor_)->getEntityReference());
        appliedTarget_ =
            strictCast<host::IEntityReferenceConstListInterface>(host::EntConvert::toEntRefList(target));
        bundle.setValue(bundlekey::Target, appliedTarget_);
        result = invokeForResult(host::commandname::ModifyPointSensor, bundle);
    } else {
        // The system the sensor was oriented by and the one the edit gives it go into the browser
        // group their use asks for, within the edit's own step, and again after its undo and redo.
        const EntityPointer sensor = softCast<appfw::IEntityInterface>(editedSensor_);
        appfw::IEntities edited;
        edited.push_back(sensor);
        result =
            host::EditEntityHelper(sensor).setProperties(bundle, true, true, regroupingAfterEdit(edited));
    }
    applyingEdit_ = false;
    if (!result.isOk()) {
        host::MessageHandler::showMessage(CreationFailedText, host::Severity::Error);
        return result;
    }
    releaseEditedSensor();
    dataService_->initCreationData(ToolChangeSource);
    preview_.setEditingMarker(false);
    regionEntities_.clear();
    setStage(SensorRegionPick);
    return result;
}

}  // namespace drovek::vorla::plugin::modeling
