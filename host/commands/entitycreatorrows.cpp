// The host's entity creators: named commands without plug-in id that hand their bundle to the tool
// that makes the entity.

#include "host/api/commands/ientitycreator.h"
#include "host/commands/commandtable.h"
#include "host/commands/registryaccess.h"

namespace host {
namespace {

Zyn::ZynResult_22_3 createEntity(CommandCall& call) {
    IEntityCreator* creator = RegistryAccess::feature<IEntityCreator>(call.name());
    if (creator == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    CommandCall::Command command;
    call.setCreatedEntity(creator->createEntity(call.parameters(), command));
    call.handBack(command);
    return {};
}

const CommandRows entityCreatorRows{
    {"", "CreateGravityLoad", createEntity},
    {"", "CreatePressureLoad", createEntity},
    {"", "CreatePointMassAndInertia2", createEntity},
};

}  // namespace
}  // namespace host
