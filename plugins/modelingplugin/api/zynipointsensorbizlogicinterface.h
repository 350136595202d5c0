#pragma once
// The service behind the point-sensor tool: whether the panel's Apply can run, the Apply itself,
// and the model operation the host's command "PointSensorCreateCmd2" runs with the bundle the
// tool's Apply builds, answering its result and handing back its undo command.

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/sensors/pointsensors.h"

namespace drovek::vorla::plugin::modeling {

class ZynIPointSensorBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;
    using RegionList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIPointSensorBizLogic", {0xab47c88395ad3208, 0x908c7deced34e4d6}};

    virtual bool canApply() = 0;
    // Creates a sensor from the panel and the picked region.
    virtual Zyn::ZynResult_22_3 apply() = 0;
    // A sensor on the picked region with the record's values: on success `entity` receives the new
    // sensor's entity and `command` its creation for the undo stack; on failure nothing is made.
    virtual Zyn::ZynResult_22_3 create(const PointSensorPanelData& record, const RegionList& region,
                                       const Zyn::CmdParameters& extendedParams, Zyn::ZynIService& entity,
                                       Command& command) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
