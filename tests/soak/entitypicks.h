#pragma once
// What the soak's commands on model entities share: an entity of a type as a command is handed it,
// or, as a user may hand it on by mistake, a part's entity instead.

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "tests/soak/soak.h"

namespace soak {

// An entity of the type at random, as the command hands it on; with `stray`, or while the model has
// none, a part's instead, which is none of that type. `stray` ends true when a part's was chosen. A
// part the user deleted has no entity: the answer is then empty.
inline Zyn::ZynIService someEntityOf(Context& context, const char16_t* typeKey, bool& stray) {
    const auto entities = Context::entitiesOfType(typeKey);
    stray = stray || entities.empty();
    const host::EntityReference chosen =
        stray ? host::EntityReference(0, context.oneOf(context.parts()).partEntityId)
              : context.oneOf(entities);
    return Zyn::ZynIService(host::ServiceHelper::getRootManager()->getEntity(chosen));
}

}  // namespace soak
