#pragma once
// What the soak's commands on model entities share: an entity of a type as a command is handed it,
// or, as a user may hand it on by mistake, a part's entity instead.

#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/parts/partobjects.h"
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

// The solid parts of the start model that the view still shows, the slab among them, in the run's
// order: boxes, each with a top and a bottom face. A part the user deleted is picked no more; among
// every tool the deletions take the run's own parts early and seldom bring them back.
inline std::vector<const host::BenchPart*> shownParts(const Context& context) {
    std::vector<const host::BenchPart*> all;
    for (const host::BenchPart& part : context.parts()) {
        all.push_back(&part);
    }
    all.push_back(context.namedPart(SlabPart));
    std::vector<const host::BenchPart*> shown;
    for (const host::BenchPart* part : all) {
        if (part != nullptr && part->part != nullptr && part->part->live()) {
            shown.push_back(part);
        }
    }
    return shown;
}

}  // namespace soak
