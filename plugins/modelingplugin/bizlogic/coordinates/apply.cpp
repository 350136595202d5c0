// The coordinate-system panel's Apply: the panel's values become the parameters of the host's
// "CreateCoordinateSystem" or, for a system being edited, "EditCoordinateSystem".

#include "framework/bindings/settedfloatvalue.h"
#include "framework/kernel/zynstringutility.h"
#include "host/api/base/databunch.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/keys/coordinates.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordinatesystembizlogicss.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using Stage = CoordinateToolStage;
namespace key = host::coordinatekey;

constexpr const char* FailedMessage = "MSG_CREATING_COORDINATE_SYSTEM_FAILED";
constexpr const char* NotReadyMessage = "MSG_COORDINATE_SYSTEM_FAIL_PARAME_NOT_READY";
constexpr const char* PointsInLineMessage = "MSG_COORDINATE_SYSTEM_FAIL_POINTS_IN_LINE";
constexpr const char* EditedGoneMessage = "MSG_EDITED_OBJECT_GONE";
// Orientation by Euler angles and by picked points; the panel offers no other.
constexpr auto LastOrientationType = static_cast<std::uint32_t>(OrientationByPoints);

SettedFloatValueWraper wrapped(const ModelingServiceModule::SettedAngle& angle) {
    return {angle.isSet, angle.value, host::UnitCode::Angle};
}

DataBunch systemParameters(const ModelingServiceModule::CoordinateSystemPanelRecord& record,
                           const Zyn::ZynDouble3DPoint& origin) {
    DataBunch bunch;
    bunch.setValue(key::Name, Zyn::StringUtilityInstance_22_3::ustringFromWString(record.name));
    bunch.setValue(key::Description, Zyn::StringUtilityInstance_22_3::ustringFromWString(record.description));
    bunch.setValue(key::Type, record.type);
    bunch.setValue(key::OrientationType, record.orientationType);
    bunch.setValue(key::OriginPoint, origin);
    // A system oriented by points keeps the angles its points gave.
    if (record.orientationType == OrientationByAngles || record.orientationType == OrientationByPoints) {
        SettedFloatValueWraperSequence angles;
        angles.push_back(wrapped(record.alpha));
        angles.push_back(wrapped(record.beta));
        angles.push_back(wrapped(record.gamma));
        bunch.setValue(key::EulerAngles, angles);
    }
    return bunch;
}

}  // namespace

bool CoordinateSystemBizLogicSS::editedSystemIsGone(const Record& record) const {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> system;
    if (editedEntity_) {
        system.narrowFrom(editedEntity_.target(), false);
    }
    if (!editedEntity_ || (system && !system->isDeleted())) {
        return false;
    }
    // The system is out of the model and answers no name: the panel still shows the one it had.
    host::MessageHandler::showMessage(
        host::LocalStr(EditedGoneMessage)
            .format(Zyn::StringUtilityInstance_22_3::ustringFromWString(record.name)),
        host::Severity::Error);
    return true;
}

void CoordinateSystemBizLogicSS::applyCommand(Record& record) {
    if (answerWithoutModel().has_value()) {
        return;
    }
    if (editedSystemIsGone(record)) {
        // The edit ends with its system: the tool makes a new one from here on.
        editedEntity_.release();
        setStage(Stage::Reset);
        setStage(Stage::OriginStage);
        return;
    }
    if (!isParamReady()) {
        host::MessageHandler::showMessage(
            host::LocalStr(FailedMessage).format(host::LocalStr(NotReadyMessage).getUStr()),
            host::Severity::Error);
        setStage(Stage::Reset);
        setStage(Stage::OriginStage);
        return;
    }
    if (static_cast<std::uint32_t>(record.orientationType) > LastOrientationType) {
        return;
    }
    if (record.orientationType == OrientationByPoints) {
        const auto frame = pointsFrame(true);
        if (!frame) {
            host::MessageHandler::showMessage(
                host::LocalStr(FailedMessage).format(host::LocalStr(PointsInLineMessage).getUStr()),
                host::Severity::Error);
            return;
        }
        const host::EulerAngles turned = frame->getEulerAngle();
        storeAngles(record, {turned.alpha, turned.beta, turned.gamma}, false);
    }
    DataBunch parameters = systemParameters(record, origin_.point);
    DataBunch arguments;
    // The edited system is held through the command: the tool's reload may let it go.
    const EntityPointer edited = editedEntity_;
    if (edited) {
        parameters.setValue(key::OldName, edited->getName());
        arguments.setValue(key::EditedSystem, edited->getEntityReference());
        arguments.setValue(key::CommandParameters, parameters.toCmdParams());
        (void)host::CmdInvoker(host::commandname::EditCoordinateSystem, host::plugins::ModelingPlugin)
            .invoke(arguments);
    } else {
        arguments.setValue(key::CommandParameters, parameters.toCmdParams());
        (void)host::CmdInvoker(host::commandname::CreateCoordinateSystem, host::plugins::ModelingPlugin)
            .invoke(arguments);
    }
    setStage(Stage::Reset);
    setStage(Stage::OriginStage);
    if (edited) {
        setStage(Stage::ManipulatorStage);
    }
}

}  // namespace drovek::vorla::plugin::modeling
