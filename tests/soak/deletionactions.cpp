// Deletion in the soak: the user deletes what the browser shows (loads, their applications, their
// group, parts, groups of parts, materials and shell sections), one or several at once, and tries
// to delete nothing or what is not there.

#include "host/api/browser/displaynodemanager.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/parts.h"
#include "host/api/loads/gravityload.h"
#include "host/parts/partobjects.h"
#include "tests/soak/soak.h"

namespace {

using soak::Context;

// An object id no model of a soak run reaches.
constexpr std::int64_t UnknownObject = 1'000'000'000;
constexpr double TakeEachChance = 0.5;

// What the browser shows that a user may delete.
host::EntityReferenceSequence deletable() {
    host::EntityReferenceSequence all;
    for (const char16_t* type :
         {host::entitytype::GravityLoad, host::entitytype::ApplyModelLoad, host::entitytype::Part,
          host::entitytype::Group, host::entitytype::MaterialGroup, host::entitytype::ShellSectionGroup}) {
        for (const auto& reference : Context::entitiesOfType(type)) {
            all.push_back(reference);
        }
    }
    return all;
}

soak::Outcome deleteOne(Context& context) {
    const auto candidates = deletable();
    if (candidates.empty()) {
        return soak::answered(context.bench().deleteEntities({}));
    }
    // What the browser shows the user may delete, and the deletion must take it.
    return soak::answered(context.bench().deleteEntity(context.oneOf(candidates)), soak::Verdict::Taken);
}

soak::Outcome deleteSeveral(Context& context) {
    host::EntityReferenceSequence chosen;
    for (const auto& reference : deletable()) {
        if (context.chance(TakeEachChance)) {
            chosen.push_back(reference);
        }
    }
    return soak::answered(context.bench().deleteEntities(chosen),
                          chosen.empty() ? soak::Verdict::Refused : soak::Verdict::Taken);
}

soak::Outcome deleteTheGravityGroup(Context& context) {
    const auto group = host::DisplayNodeManager::instance().queryGravityLoadGroup(false);
    if (!group) {
        return deleteOne(context);
    }
    // The group is the loads' parent; deleting it takes every load along.
    return soak::answered(context.bench().deleteEntity(group->getEntityReference()), soak::Verdict::Taken);
}

soak::Outcome deleteNothing(Context& context) {
    return soak::answered(context.bench().deleteEntities({}), soak::Verdict::Refused);
}

soak::Outcome deleteWhatIsNotThere(Context& context) {
    const host::EntityReference missing(0, UnknownObject);
    return soak::answered(context.bench().deleteEntity(missing), soak::Verdict::Refused);
}

const bool Registered = soak::registerTool({
    .name = "deletion",
    .command = {},
    .panel = {},
    .actions =
        {
            {"delete one", false, deleteOne},
            {"delete several", false, deleteSeveral},
            {"delete the gravity group", false, deleteTheGravityGroup},
            {"delete nothing", false, deleteNothing},
            {"delete what is not there", false, deleteWhatIsNotThere},
        },
    .makes = {"Delete Entity"},
});

}  // namespace
