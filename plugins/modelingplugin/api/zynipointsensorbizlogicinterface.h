#pragma once
// The service behind the point-sensor tool: whether the panel's Apply can run, the Apply itself,
// the opening of a sensor for editing, the model operations the host's commands run with the
// bundle the tool's Apply builds ("PointSensorCreateCmd2" into `create`, "ModifyPointSensor" into
// `modifyPointSensor`), each answering its result and handing back its undo command, and the
// removal of sensors.

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/model/entity.h"
#include "host/api/sensors/pointsensors.h"

namespace drovek::vorla::plugin::modeling {

class ZynIPointSensorBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;
    using RegionList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIPointSensorBizLogic", {0xab47c88395ad3208, 0x908c7deced34e4d6}};

    virtual bool canApply() = 0;
    // Creates a sensor from the panel and the picked region, or writes the panel into the sensor
    // being edited.
    virtual Zyn::ZynResult_22_3 apply() = 0;
    // Opens the sensor with that entity id in the running tool; an id of no sensor changes nothing.
    virtual void editPointSensor(std::uint32_t sensorId) = 0;
    // A sensor on the picked region with the record's values: on success `entity` receives the new
    // sensor's entity and `command` its creation for the undo stack; on failure nothing is made.
    virtual Zyn::ZynResult_22_3 create(const PointSensorPanelData& record, const RegionList& region,
                                       const Zyn::CmdParameters& extendedParams, Zyn::ZynIService& entity,
                                       Command& command) = 0;
    // Removes the sensors (and a point-sensor group they leave empty) with one undo command.
    virtual Zyn::ZynResult_22_3 removePointSensors(const appfw::IEntities& sensors, Command& command) = 0;
    // Moves the target sensor to the region of another part: removes it and makes it again there
    // from the record, in one undo command; on failure nothing changes and no command is handed.
    virtual Zyn::ZynResult_22_3 modifyPointSensor(const RegionList& target,
                                                  const PointSensorPanelData& record,
                                                  const RegionList& region, Command& command) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
