// The point-sensor tool's Apply: the bundle of the panel's record, the picked region and the
// orientation panel's choice, handed to the host's creation command, and the messages that tell
// how it went.

#include "host/api/commands/cmdinvoker.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/commandnames.h"
#include "host/api/sensors/pointsensors.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/sensors/pointsensorbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace bundlekey = host::pointsensorkey;

constexpr unsigned ApplyBeginsText = 270011;
constexpr unsigned CreatedText = 270012;
constexpr unsigned PartReductionText = 270013;
constexpr unsigned CreationFailedText = 270016;

}  // namespace

PointSensorBizLogicSS::Result PointSensorBizLogicSS::apply() {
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
    appliedRegion_ =
        strictCast<host::IEntityReferenceConstListInterface>(host::EntConvert::toEntRefList(regionEntities_));
    Zyn::CmdParameters extended;
    extended.push_back({bundlekey::UseStandardCoordSys,
                        Zyn::ZynAny_22_3(orientation::isIntegCoordSysOff(orientationclient::PointSensor))});
    extended.push_back({bundlekey::SelectedStandardCoordSys,
                        Zyn::ZynAny_22_3(orientation::getSelectedReferenceConstraint())});
    DataBunch bundle;
    bundle.setValue(bundlekey::Record, dataService_->getPointSensorData());
    bundle.setValue(bundlekey::Region, appliedRegion_);
    bundle.setValue(bundlekey::Extended, extended);
    host::CmdInvoker invoker(host::commandname::PointSensorCreateCmd2, host::plugins::ModelingPlugin);
    // A command that answers no result of the tool's failed before the tool heard of it.
    Result invoked = invoker.invoke(bundle);
    Result answered;
    if (!(invoker.getReturnValue() >>= answered)) {
        return invoked;
    }
    return answered;
}

}  // namespace drovek::vorla::plugin::modeling
