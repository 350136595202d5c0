// The damping commands of the modeling plug-in: each hands its bundle's arguments to the model's
// side of the damping service filed under "CreateDampingTable" and stacks the undo command that a
// make, copy or removal hands back. A bundle without its keys, or no damping service, fails before
// the service hears of it.

#include "host/api/damping/dampingkeys.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/commands/commandhandlers.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynisysdampingbizlogicinterface.h"

namespace host {
namespace {

using DampingService = drovek::vorla::plugin::modeling::ZynISysDampingBizLogicInterface;
using Service = Zyn::ZynSmartPointer<DampingService>;
using Command = DampingService::Command;
using Result = Zyn::ZynResult_22_3;

Service dampingService() {
    Service service;
    service.narrowFrom(RegistryAccess::featureService(commandname::CreateDampingTable).target(), false);
    return service;
}

// A command on one object: the service's operation for the reference under "entRef".
template <Result (DampingService::*operation)(const EntityReference&, Command&)>
Result onObject(CommandCall& call) {
    const Service service = dampingService();
    EntityReference reference;
    if (!service || !call.parameters().getValue(dampingkey::Object, reference)) {
        return call.answerWith(Result::failure(), {});
    }
    Command command;
    const Result result = ((*service).*operation)(reference, command);
    return call.answerWith(result, command);
}

// A switch of the model's choice: no undo command of its own, the journal keeps the change.
template <void (DampingService::*operation)(const EntityReference&)>
Result chooseObject(CommandCall& call) {
    const Service service = dampingService();
    EntityReference reference;
    if (!service || !call.parameters().getValue(dampingkey::Object, reference)) {
        return call.answerWith(Result::failure(), {});
    }
    ((*service).*operation)(reference);
    return call.answerWith({}, {});
}

template <void (DampingService::*operation)()>
Result clearChoice(CommandCall& call) {
    const Service service = dampingService();
    if (!service) {
        return call.answerWith(Result::failure(), {});
    }
    ((*service).*operation)();
    return call.answerWith({}, {});
}

}  // namespace

Result commands::createDampingTable(CommandCall& call) {
    const Service service = dampingService();
    icu::UnicodeString name;
    std::uint32_t tableType = 0;
    if (!service || !call.parameters().getValue(dampingkey::Name, name) ||
        !call.parameters().getValue(dampingkey::TableType, tableType)) {
        return call.answerWith(Result::failure(), {});
    }
    Command command;
    const Result result = service->createDampingTableWithUR(name, tableType, command);
    return call.answerWith(result, command);
}

Result commands::createGlobalStructuralDamping(CommandCall& call) {
    const Service service = dampingService();
    icu::UnicodeString name;
    if (!service || !call.parameters().getValue(dampingkey::Name, name)) {
        return call.answerWith(Result::failure(), {});
    }
    Command command;
    const Result result = service->createGlobalStructuralDampingWithUR(name, command);
    return call.answerWith(result, command);
}

Result commands::cloneDampingTable(CommandCall& call) {
    return onObject<&DampingService::cloneDampingTableWithUR>(call);
}
Result commands::deleteDampingTable(CommandCall& call) {
    return onObject<&DampingService::deleteDampingTableWithUR>(call);
}
Result commands::cloneGlobalStructuralDamping(CommandCall& call) {
    return onObject<&DampingService::cloneGlobalStructuralDampingWithUR>(call);
}
Result commands::deleteGlobalStructuralDamping(CommandCall& call) {
    return onObject<&DampingService::deleteGlobalStructuralDampingWithUR>(call);
}
Result commands::setActiveDampingTable(CommandCall& call) {
    return chooseObject<&DampingService::setActiveDampingTableInModel>(call);
}
Result commands::setActiveGlobalStructuralDamping(CommandCall& call) {
    return chooseObject<&DampingService::setActiveGlobalStructuralDampingInModel>(call);
}
Result commands::clearActiveDampingTable(CommandCall& call) {
    return clearChoice<&DampingService::clearActiveDampingTableInModel>(call);
}
Result commands::clearActiveGlobalStructuralDamping(CommandCall& call) {
    return clearChoice<&DampingService::clearActiveGlobalStructuralDampingInModel>(call);
}

}  // namespace host
