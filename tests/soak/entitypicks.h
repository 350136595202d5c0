#pragma once
// What the soak's commands on model entities share: an entity of a type as a command is handed it,
// or, as a user may hand it on by mistake, a part's entity instead.

#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/ties.h"
#include "host/api/loads/nodetie.h"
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

// Whether the view still shows `part`: a part the user deleted is picked no more.
inline bool isShown(const host::BenchPart* part) {
    return part != nullptr && part->part != nullptr && part->part->live();
}

// The start model's part of that name while the view still shows it; null once it is deleted.
inline const host::BenchPart* shownNamedPart(const Context& context, const char* name) {
    const host::BenchPart* part = context.namedPart(name);
    return isShown(part) ? part : nullptr;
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
        if (isShown(part)) {
            shown.push_back(part);
        }
    }
    return shown;
}

// The reference point of one of the model's node ties, picked in the view; with no node tie in the
// model, or none with a reference point, there is nothing to pick.
inline Outcome pickANodeTieReferencePoint(Context& context) {
    const auto ties = Context::entitiesOfType(host::entitytype::NodeTie);
    if (ties.empty()) {
        return {true, Verdict::Unchanged};
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMNodeTieInterface> tie;
    tie.narrowFrom(host::ServiceHelper::getRootManager()->getEntity(context.oneOf(ties)).target(), false);
    const host::EntityReference point = host::TieAssistantTool::getNodeTieRefPointByEOMObj(tie);
    if (point.isNull()) {
        return {true, Verdict::Unchanged};
    }
    return answered(context.tool()->pick(point));
}

}  // namespace soak
