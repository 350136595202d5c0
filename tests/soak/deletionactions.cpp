// Deletion in the soak: the user deletes what the browser shows (loads, their applications, their
// group, materials and shell sections, and now and then parts and groups of parts), one or several
// at once, and tries to delete nothing or what is not there.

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
// How often the parts and groups of parts are among what the user deletes. They hold the bodies
// every other tool picks, and undo brings them back only now and then: deleted as often as a load,
// they would leave a run of every tool without a part for most of its actions.
constexpr double PartsChance = 0.1;

void addOfType(const char16_t* type, host::EntityReferenceSequence& all) {
    for (const auto& reference : Context::entitiesOfType(type)) {
        all.push_back(reference);
    }
}

// What the browser shows that a user may delete; the parts and their groups only now and then, even
// when there is nothing else: at the start of a run nothing else is there yet, and a run of every
// tool that lost its parts first would pick deleted bodies for most of its actions.
host::EntityReferenceSequence deletable(Context& context) {
    host::EntityReferenceSequence all;
    for (const char16_t* type : {host::entitytype::GravityLoad, host::entitytype::ApplyModelLoad,
                                 host::entitytype::MaterialGroup, host::entitytype::ShellSectionGroup}) {
        addOfType(type, all);
    }
    if (context.chance(PartsChance)) {
        addOfType(host::entitytype::Part, all);
        addOfType(host::entitytype::Group, all);
    }
    return all;
}

soak::Outcome deleteOne(Context& context) {
    const auto candidates = deletable(context);
    if (candidates.empty()) {
        return soak::answered(context.bench().deleteEntities({}));
    }
    // What the browser shows the user may delete, and the deletion must take it.
    return soak::answered(context.bench().deleteEntity(context.oneOf(candidates)), soak::Verdict::Taken);
}

soak::Outcome deleteSeveral(Context& context) {
    host::EntityReferenceSequence chosen;
    for (const auto& reference : deletable(context)) {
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
