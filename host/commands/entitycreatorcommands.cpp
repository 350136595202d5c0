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
    const Zyn::ZynIService made = creator->createEntity(call.parameters(), command);
    // A creator that made nothing failed: whatever it built on the way goes with the command.
    if (made.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    call.setCreatedEntity(made);
    call.handBack(command);
    return {};
}

}  // namespace host
