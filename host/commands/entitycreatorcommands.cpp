// The host's entity creators: named commands without plug-in id that hand their bundle to the tool
// that makes the entity.

#include "host/api/commands/ientitycreator.h"
#include "host/commands/commandhandlers.h"
#include "host/commands/registryaccess.h"

namespace host {

Zyn::ZynResult_22_3 commands::createEntity(CommandCall& call) {
    IEntityCreator* creator = RegistryAccess::feature<IEntityCreator>(call.name());
    if (creator == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    CommandCall::Command command;
    call.setCreatedEntity(creator->createEntity(call.parameters(), command));
    call.handBack(command);
    return {};
}

}  // namespace host
