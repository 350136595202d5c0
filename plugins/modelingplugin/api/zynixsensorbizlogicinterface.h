#pragma once
// The service behind the cross-section sensor tool: whether the panel's Apply can run, the Apply
// itself, and the model operations behind the host's commands: "CreateXSensor" runs `create` with
// the tool's bundle, the sensor's property "XSensorParam" runs `modify`, and deleting sensors or
// their container runs `remove`; each answers its result and hands back its undo command. The cut
// candidates are the bodies and meshes a sensor may cut, of a scenario or of the model.

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/model/entity.h"
#include "host/api/model/eomobject.h"

namespace Zyn::EOM {
class IEOMScenarioInterface;
}  // namespace Zyn::EOM

namespace drovek::vorla::plugin::modeling {

class ZynIXSensorBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynIXSensorBizLogic",
                                                        {0x16750c984fc4310a, 0x8c427f8c433b59ca}};

    // A location is typed or snapped and there are bodies or meshes to cut.
    virtual bool isReadyToApply() = 0;
    // Refuses with a message when the sensor is not ready or its plane cuts nothing; otherwise
    // queues the creation or the edit and answers success.
    virtual Zyn::ZynResult_22_3 apply() = 0;
    // A sensor from the bundle: on success `command` holds its creation for the undo stack; a
    // missing or mistyped key makes nothing.
    virtual Zyn::ZynResult_22_3 create(const Zyn::CmdParameters& parameters, Command& command) = 0;
    // Removes the sensors and containers among `entities`; a container goes with its sensors, and
    // with the last of them. Nothing to remove is a failure without a command.
    virtual Zyn::ZynResult_22_3 remove(const appfw::IEntities& entities, Command& command) = 0;
    // Writes the bundle into the sensor of `entity`; a missing or mistyped key changes nothing.
    virtual Zyn::ZynResult_22_3 modify(const EntityPointer& entity, const Zyn::CmdParameters& parameters,
                                       Command& command) = 0;
    // The bodies and meshes a sensor may cut: those of the scenario's representations when one is
    // given, else those of the model's parts.
    virtual Zyn::EOM::IEOMObjectSequence getCutCandidates(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
