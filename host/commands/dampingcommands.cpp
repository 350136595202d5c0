// The damping commands of the modeling plug-in: each hands its bundle's arguments to the model's
// side of the damping service filed under "CreateDampingTable" and stacks the undo command that a
// make, copy or removal hands back. A bundle without its keys, or no damping service, fails before
// the service hears of it. A command that succeeds records its change for the readiness checks on
// the object it worked on: the object made, copied, removed or chosen, or the one whose choice it
// cleared.

#include "host/api/base/servicehelper.h"
#include "host/api/damping/damping.h"
#include "host/api/damping/dampingkeys.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/readiness.h"
#include "host/api/model/eommodel.h"
#include "host/api/readiness/changeentries.h"
#include "host/api/session/persistence.h"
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

Zyn::ZynIService objectAt(const EntityReference& reference) {
    const auto root = ServiceHelper::getRootManager();
    return root ? Zyn::ZynIService(root->getEntity(reference).target()) : Zyn::ZynIService();
}

// The tool's answer; a success records the change on what changed.
Result answerRecorded(CommandCall& call, const Result& result, const Command& command,
                      const Zyn::ZynIService& changed, const char* changeKey) {
    if (result.isOk()) {
        call.recordChange(changed, ChangeEntries::entityChange(changeKey));
    }
    return call.answerWith(result, command);
}

// A command on one object: the service's operation for the reference under "entRef".
template <Result (DampingService::*operation)(const EntityReference&, Command&)>
Result onObject(CommandCall& call, const char* changeKey) {
    const Service service = dampingService();
    EntityReference reference;
    if (!service || !call.parameters().getValue(dampingkey::Object, reference)) {
        return call.answerWith(Result::failure(), {});
    }
    // The object is named before the operation, which may take it out of the model.
    const Zyn::ZynIService changed = objectAt(reference);
    Command command;
    const Result result = ((*service).*operation)(reference, command);
    return answerRecorded(call, result, command, changed, changeKey);
}

// A switch of the model's choice: no undo command of its own, the journal keeps the change.
template <void (DampingService::*operation)(const EntityReference&)>
Result chooseObject(CommandCall& call, const char* changeKey) {
    const Service service = dampingService();
    EntityReference reference;
    if (!service || !call.parameters().getValue(dampingkey::Object, reference)) {
        return call.answerWith(Result::failure(), {});
    }
    ((*service).*operation)(reference);
    return answerRecorded(call, {}, {}, objectAt(reference), changeKey);
}

using Attributes = Zyn::EOM::IEOMSystemAttributesInterface;
using ObjectsOfAttributes = Zyn::EOM::IEOMObjectSequence (Attributes::*)();

// The model's damping tables, its global structural dampings and which of each it uses; empty
// without a model.
Zyn::ZynSmartPointer<Attributes> systemAttributes() {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelInterface> model;
    model.narrowFrom(ServiceHelper::getCurrentModel().target(), false);
    return model ? model->getSystemAttributes() : Zyn::ZynSmartPointer<Attributes>();
}

// The newest of the objects, which the model keeps in the order they were made.
Zyn::ZynIService newest(const Zyn::EOM::IEOMObjectSequence& objects) {
    return objects.empty() ? Zyn::ZynIService() : Zyn::ZynIService(objects[objects.size() - 1].target());
}

// A new table or global damping: what was made is the newest of its kind in the system attributes.
Result madeRecorded(CommandCall& call, const Result& result, const Command& command,
                    ObjectsOfAttributes madeKind, const char* changeKey) {
    const auto attributes = systemAttributes();
    const Zyn::ZynIService made =
        result.isOk() && attributes ? newest(((*attributes).*madeKind)()) : Zyn::ZynIService();
    return answerRecorded(call, result, command, made, changeKey);
}

// The table and the global damping the model uses now; empty when it uses none.
Zyn::ZynIService activeTable() {
    const auto attributes = systemAttributes();
    return attributes && attributes->hasDampingTable()
               ? Zyn::ZynIService(attributes->getDampingTable().target())
               : Zyn::ZynIService();
}
Zyn::ZynIService activeGlobalDamping() {
    const auto attributes = systemAttributes();
    return attributes && attributes->hasGlobalStructuralDamping()
               ? Zyn::ZynIService(attributes->getGlobalStructuralDamping().target())
               : Zyn::ZynIService();
}

// Clearing the model's choice changes the object `chosen` until then; with none chosen, nothing
// changes.
template <void (DampingService::*operation)()>
Result clearChoice(CommandCall& call, const Zyn::ZynIService& chosen, const char* changeKey) {
    const Service service = dampingService();
    if (!service) {
        return call.answerWith(Result::failure(), {});
    }
    ((*service).*operation)();
    return answerRecorded(call, {}, {}, chosen, changeKey);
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
    return madeRecorded(call, result, command, &Attributes::getDampingTables,
                        changekey::SetSystemDampingTable);
}

Result commands::createGlobalStructuralDamping(CommandCall& call) {
    const Service service = dampingService();
    icu::UnicodeString name;
    if (!service || !call.parameters().getValue(dampingkey::Name, name)) {
        return call.answerWith(Result::failure(), {});
    }
    Command command;
    const Result result = service->createGlobalStructuralDampingWithUR(name, command);
    return madeRecorded(call, result, command, &Attributes::getGlobalStructuralDampings,
                        changekey::SetGlobalStructuralDamping);
}

Result commands::cloneDampingTable(CommandCall& call) {
    return onObject<&DampingService::cloneDampingTableWithUR>(call, changekey::SetSystemDampingTable);
}
Result commands::deleteDampingTable(CommandCall& call) {
    return onObject<&DampingService::deleteDampingTableWithUR>(call, dampingkey::DeletedTable);
}
Result commands::cloneGlobalStructuralDamping(CommandCall& call) {
    return onObject<&DampingService::cloneGlobalStructuralDampingWithUR>(
        call, changekey::SetGlobalStructuralDamping);
}
Result commands::deleteGlobalStructuralDamping(CommandCall& call) {
    return onObject<&DampingService::deleteGlobalStructuralDampingWithUR>(
        call, changekey::SetGlobalStructuralDamping);
}
Result commands::setActiveDampingTable(CommandCall& call) {
    return chooseObject<&DampingService::setActiveDampingTableInModel>(call,
                                                                       commandname::SetActiveDampingTable);
}
Result commands::setActiveGlobalStructuralDamping(CommandCall& call) {
    return chooseObject<&DampingService::setActiveGlobalStructuralDampingInModel>(
        call, commandname::SetActiveGlobalStructuralDamping);
}
Result commands::clearActiveDampingTable(CommandCall& call) {
    return clearChoice<&DampingService::clearActiveDampingTableInModel>(call, activeTable(),
                                                                        commandname::SetActiveDampingTable);
}
Result commands::clearActiveGlobalStructuralDamping(CommandCall& call) {
    return clearChoice<&DampingService::clearActiveGlobalStructuralDampingInModel>(
        call, activeGlobalDamping(), commandname::SetActiveGlobalStructuralDamping);
}

}  // namespace host
