// "CreateConnectionCmd2" of the modeling plug-in: the connection tool's bundle is unpacked into its
// seven records and handed to the service filed under the command's name, which makes the
// connector and hands back its creation command. A record that is missing or of another type
// fails the command before the tool hears of it.

#include "host/api/keys/connections.h"
#include "host/commands/commandhandlers.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zyniconnectionbizlogicinterface.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::ConnectionValues;
using drovek::vorla::plugin::modeling::RemotePointParam;
using drovek::vorla::plugin::modeling::ZynIConnectionBizLogicInterface;

struct ConnectionBundle {
    std::string type;
    ConnectionValues values;
    ZynIConnectionBizLogicInterface::RegionList firstRegion;
    RemotePointParam firstRemote;
    ZynIConnectionBizLogicInterface::RegionList secondRegion;
    RemotePointParam secondRemote;
    Zyn::CmdParameters extended;
};

bool unpack(const drovek::vorla::plugin::modeling::DataBunch& bundle, ConnectionBundle& out) {
    return bundle.getValue(connectionkey::Type, out.type) &&
           bundle.getValue(connectionkey::Values, out.values) &&
           bundle.getValue(connectionkey::Region1, out.firstRegion) &&
           bundle.getValue(connectionkey::Remote1, out.firstRemote) &&
           bundle.getValue(connectionkey::Region2, out.secondRegion) &&
           bundle.getValue(connectionkey::Remote2, out.secondRemote) &&
           bundle.getValue(connectionkey::Extended, out.extended);
}

}  // namespace

Zyn::ZynResult_22_3 commands::createConnection(CommandCall& call) {
    Zyn::ZynSmartPointer<ZynIConnectionBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(call.name()).target(), false);
    ConnectionBundle bundle;
    if (!tool || !unpack(call.parameters(), bundle)) {
        return Zyn::ZynResult_22_3::failure();
    }
    ZynIConnectionBizLogicInterface::ConnectionPointer entity;
    ZynIConnectionBizLogicInterface::Command command;
    const Zyn::ZynResult_22_3 result =
        tool->create(bundle.type, bundle.values, bundle.firstRegion, bundle.firstRemote, bundle.secondRegion,
                     bundle.secondRemote, bundle.extended, entity, command);
    if (result.isOk()) {
        call.setCreatedEntity(Zyn::ZynIService(entity));
    }
    return call.answerWith(result, command);
}

namespace {

// The editor reads a connector's edit by place: its extended parameters, then its data.
bool inFixedOrder(const Zyn::CmdParameters& edit) {
    return edit.size() >= 2 && edit[0].name == connectionkey::Extended && edit[1].name == connectionkey::Data;
}

}  // namespace

Zyn::ZynResult_22_3 commands::editConnection(const EditEntityHelper::EntityPointer& entity,
                                             const Zyn::ZynAny_22_3& value,
                                             EditEntityHelper::Command& command) {
    Zyn::ZynSmartPointer<ZynIConnectionBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(commandname::CreateConnectionCmd).target(), false);
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IConnectionEntityInterface> connector;
    connector.narrowFrom(entity.target(), false);
    Zyn::CmdParameters edit;
    if (!tool || !connector || !(value >>= edit) || !inFixedOrder(edit)) {
        return Zyn::ZynResult_22_3::failure();
    }
    return tool->modifyConnector(connector, edit, command);
}

}  // namespace host
