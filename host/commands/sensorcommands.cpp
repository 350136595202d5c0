// "PointSensorCreateCmd2" and "ModifyPointSensor" of the modeling plug-in: the point-sensor tool's
// bundle is unpacked into the panel's record, the picked region and the orientation's choice (or
// the sensor to move) and handed to the service filed under the command's name, which makes or
// moves the sensor and hands back its command. A record that is missing or of another type fails
// the command before the tool hears of it.

#include "host/api/gesture/guiexecutive.h"
#include "host/api/panels/pointsensorkeys.h"
#include "host/api/sensors/pointsensors.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/commands/commandhandlers.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynipointsensorbizlogicinterface.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::PointSensorPanelData;
using drovek::vorla::plugin::modeling::ZynIPointSensorBizLogicInterface;

struct PointSensorBundle {
    PointSensorPanelData record;
    ZynIPointSensorBizLogicInterface::RegionList region;
    Zyn::CmdParameters extended;
};

bool unpack(const drovek::vorla::plugin::modeling::DataBunch& bundle, PointSensorBundle& out) {
    return bundle.getValue(pointsensorkey::Record, out.record) &&
           bundle.getValue(pointsensorkey::Region, out.region) &&
           bundle.getValue(pointsensorkey::Extended, out.extended);
}

constexpr const char* ModifyDialogEntities = "entities";

}  // namespace

Zyn::ZynResult_22_3 commands::createPointSensor(CommandCall& call) {
    Zyn::ZynSmartPointer<ZynIPointSensorBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(call.name()).target(), false);
    PointSensorBundle bundle;
    if (!tool || !unpack(call.parameters(), bundle)) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynIService entity;
    ZynIPointSensorBizLogicInterface::Command command;
    const Zyn::ZynResult_22_3 result =
        tool->create(bundle.record, bundle.region, bundle.extended, entity, command);
    if (result.isOk()) {
        call.setCreatedEntity(entity);
    }
    return call.answerWith(result, command);
}

Zyn::ZynResult_22_3 commands::modifyPointSensor(CommandCall& call) {
    Zyn::ZynSmartPointer<ZynIPointSensorBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(call.name()).target(), false);
    ZynIPointSensorBizLogicInterface::RegionList target;
    PointSensorBundle bundle;
    const auto& parameters = call.parameters();
    if (!tool || !parameters.getValue(pointsensorkey::Target, target) ||
        !parameters.getValue(pointsensorkey::Record, bundle.record) ||
        !parameters.getValue(pointsensorkey::Region, bundle.region)) {
        return Zyn::ZynResult_22_3::failure();
    }
    ZynIPointSensorBizLogicInterface::Command command;
    return call.answerWith(tool->modifyPointSensor(target, bundle.record, bundle.region, command), command);
}

// The core plug-in's modify dialog opens for the entities it is given, as a question to the user
// that the executive keeps with their references.
Zyn::ZynResult_22_3 commands::showModifyObjectsDialog(CommandCall& call) {
    ZynIPointSensorBizLogicInterface::RegionList entities;
    if (!call.parameters().getValue(ModifyDialogEntities, entities) || entities.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    // The dialog keeps the references themselves, one a notice: the list is its caller's.
    for (const EntityReference& entity : entities->references()) {
        (void)GuiExecutive::instance().notify(commandname::ShowModifyObjectsDialog, Zyn::ZynAny_22_3(entity));
    }
    return {};
}

}  // namespace host
