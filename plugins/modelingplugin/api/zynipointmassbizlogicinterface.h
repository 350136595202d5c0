#pragma once
// The service behind the point-mass tool: whether its panel's Apply can run, the Apply itself, and
// the creation of a point mass from the creation bundle's records, which the host's creation command
// calls back.

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/connections/pointmassrecords.h"
#include "host/api/entity/entityfactory.h"

namespace drovek::vorla::plugin::modeling {

class ZynIPointMassBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynIPointMassBizLogic",
                                                        {0x93e0cf98f9c9364f, 0x8763c40afe999ed6}};
    using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;

    virtual bool isApplyEnabled() = 0;
    virtual Zyn::ZynResult_22_3 applyFromPanel() = 0;
    // A new point mass on its location and regions; `outEntities` receive what was made, the new
    // container first, `outCommand` the undo command. Failure makes no command.
    virtual Zyn::ZynResult_22_3 create(const PointMassParamData& mass, const EntityList& attachmentList,
                                       const PointMassRemoteParam& remote, const Zyn::CmdParameters& extended,
                                       appfw::IEntities& outEntities, Command& outCommand) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
