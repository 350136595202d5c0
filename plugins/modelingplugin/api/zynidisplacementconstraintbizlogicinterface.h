#pragma once
// The service behind the displacement-constraint tool: whether the picks are complete, the Apply
// it queues, and the creation that the host's command "CreateDisplacementConstraintCmd2" ends in.

#include <string>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/model/entity.h"
#include "plugins/modelingplugin/api/constraintparams.h"

namespace drovek::vorla::plugin::modeling {

class ZynIDisplacementConstraintBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIDisplacementConstraintBizLogic",
        {0x81d2b8d065683879, 0xb96ed6f2e9921aa5}};

    // Whether the picks are enough for the panel's approach.
    virtual bool canApply() = 0;
    // Queues the Apply; it runs once the current host call has returned.
    virtual Zyn::ZynResult_22_3 queueApply() = 0;
    // A constraint of the kind `type` from the panel's values and the picks; `entity` receives the
    // constraint event's entity and `command` its undo command. A failure makes nothing.
    virtual Zyn::ZynResult_22_3 create(const std::string& type, const ConstraintParam& param,
                                       const RegionParam& regions, const RemoteParam& remote,
                                       const Zyn::CmdParameters& extendedParams,
                                       Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity,
                                       Command& command) = 0;
    // Removes the constraints among `entities` (their applications too) with the constraint group
    // they leave empty; `command` brings them back.
    virtual Zyn::ZynResult_22_3 remove(const appfw::IEntities& entities, Command& command) = 0;
    // Edits the constraint event `entity` to the kind `type` with the panel's values and the picks;
    // a refused edit changes nothing and hands back no command.
    virtual Zyn::ZynResult_22_3 modify(const Zyn::ZynIService& entity, const std::string& type,
                                       const ConstraintParam& param, const RegionParam& regions,
                                       const RemoteParam& remote, const Zyn::CmdParameters& extendedParams,
                                       Command& command) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
