#pragma once
// The service behind the connection tool: the panel's confirmation of the current picks, and the
// model operation that the host's command "CreateConnectionCmd2" runs with the bundle the tool's
// Apply builds, answering its result and handing back the undo command of what it made.

#include <string>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/connections/connectionrecords.h"
#include "host/api/connections/connections.h"
#include "host/api/entity/entityreferencelist.h"

namespace drovek::vorla::plugin::modeling {

class ZynIConnectionBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;
    using ConnectionPointer = Zyn::ZynSmartPointer<IConnectionEntityInterface>;
    using RegionList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynIConnectionBizLogic",
                                                        {0x7f89d9942acd3145, 0x90391099df184b45}};

    virtual bool isConnectionTool() = 0;
    // Hands the picks made so far to the stage they belong to; while a connector is edited, applies
    // the edit instead.
    virtual Zyn::ZynResult_22_3 confirmSelection() = 0;
    // A connector of `type` ("spring" ... "flexible link") between the two ends: on success
    // `entity` is the new connector and `command` its creation for the undo stack. A type that is
    // none of the six, or ends that no part holds, answer the failure status and make nothing.
    virtual Zyn::ZynResult_22_3 create(std::string type, const ConnectionValues& values,
                                       const RegionList& region1, const RemotePointParam& remote1,
                                       const RegionList& region2, const RemotePointParam& remote2,
                                       const Zyn::CmdParameters& extendedParams, ConnectionPointer& entity,
                                       Command& command) = 0;
    // The edit of a connector the tool wrote as its "connDataEx": its ends, name, description and
    // orientation; `command` is the edit's undo command.
    virtual Zyn::ZynResult_22_3 modifyConnector(const ConnectionPointer& connector,
                                                const Zyn::CmdParameters& edit, Command& command) = 0;
    // A refresh of the tool and a notice with a text. The connection tool does nothing with either
    // and answers success, and nobody calls them; they stay as the interface declares them.
    virtual Zyn::ZynResult_22_3 refresh() = 0;
    virtual Zyn::ZynResult_22_3 notice(std::string text) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
