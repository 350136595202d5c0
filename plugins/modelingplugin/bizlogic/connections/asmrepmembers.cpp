// The members of an assembly representation: the picks sorted by the assembly instance that owns
// them, then folded from the deepest instances up, each sub-assembly instance that holds picks
// becoming a nested representation among the members of its parent.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "host/api/entity/entityfactory.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/glueentities.h"
#include "host/api/model/part.h"
#include "host/api/model/representations.h"
#include "host/api/model/typekeys.h"
#include "host/api/session/servicehelper.h"
#include "host/api/utilities/entitycompare.h"
#include "host/api/utilities/modelcompare.h"
#include "plugins/modelingplugin/bizlogic/connections/asmrepbizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
using MemberMap = std::map<EntityPointer, appfw::IEntities, EntityHashCompare>;

// The texts that follow a sub-assembly instance's name in the name of its nested representation.
constexpr const char* AssemblySuffixKey = "10505";
constexpr const char* RepresentationSuffixKey = "10514";

bool isOfType(const EntityPointer& entity, const char16_t* typeKey) {
    return entity && entity->getTypeName() == icu::UnicodeString(typeKey);
}

EntityPointer parentOf(const EntityPointer& entity) {
    return entity ? entity->getParent() : EntityPointer();
}

EntityPointer assemblyInstanceOr(const EntityPointer& entity) {
    return isOfType(entity, host::entitytype::AssemblyInstance) ? entity : EntityPointer();
}

EntityPointer glueOwner(const EntityPointer& glue) {
    const auto typed = softCast<appfw::IGlueEntityInterface>(glue);
    return typed ? softCast<appfw::IEntityInterface>(typed->getInstance()) : EntityPointer();
}

// Where one pick goes: the owner whose list takes it and the member it adds, if any.
struct Filing {
    EntityPointer owner;
    EntityPointer member;
    bool emptiesOwner = false;
};

Filing fileRepresentationPick(const EntityPointer& pick, const icu::UnicodeString& type) {
    if (type == host::entitytype::FEPartRep) {
        const auto rep = softCast<appfw::IFEPartRepEntityInterface>(pick);
        return {rep ? parentOf(rep->getPart()) : EntityPointer(), pick};
    }
    if (type == host::entitytype::AssemblyRep) {
        const auto rep = softCast<appfw::IAssemblyRepEntityInterface>(pick);
        return {rep ? rep->getOwnerInstance() : EntityPointer(), pick};
    }
    if (type == host::entitytype::DiscreteTieRep) {
        const auto rep = softCast<appfw::IDiscreteTieRepEntityInterface>(pick);
        return {rep ? rep->getGroupOwner() : EntityPointer(), pick};
    }
    return {};
}

Filing filePick(const EntityPointer& pick, const EntityPointer& tieOwner) {
    const icu::UnicodeString type = pick->getTypeName();
    if (type == host::entitytype::PartInstance) {
        return {parentOf(pick), host::RepUtility::getRep(Zyn::ZynIService(pick))};
    }
    if (type == host::entitytype::GlueInteraction) {
        // A glue interaction takes part in a representation as itself.
        return {assemblyInstanceOr(glueOwner(pick)), pick};
    }
    if (type == host::entitytype::GlueContact) {
        return {assemblyInstanceOr(glueOwner(parentOf(pick))), pick};
    }
    if (type == host::entitytype::Joint) {
        return {assemblyInstanceOr(parentOf(parentOf(pick))), pick};
    }
    if (type == host::entitytype::TieEdge) {
        return {tieOwner, pick};
    }
    if (type == host::entitytype::AssemblyInstance) {
        return {pick, EntityPointer(), true};
    }
    return fileRepresentationPick(pick, type);
}

bool tieEdgesHaveOwners(const appfw::IEntities& picks, const appfw::IEntities& owners) {
    for (std::size_t i = 0; i < picks.size(); ++i) {
        if (isOfType(picks[i], host::entitytype::TieEdge) && (i >= owners.size() || !owners[i])) {
            return false;
        }
    }
    return true;
}

MemberMap sortPicks(const appfw::IEntities& picks, const appfw::IEntities& owners) {
    MemberMap members;
    for (std::size_t i = 0; i < picks.size(); ++i) {
        if (!picks[i]) {
            continue;
        }
        const Filing filing = filePick(picks[i], i < owners.size() ? owners[i] : EntityPointer());
        if (!filing.owner) {
            continue;
        }
        auto& list = members[filing.owner];
        if (filing.emptiesOwner) {
            list = appfw::IEntities();
        } else if (filing.member) {
            list.push_back(filing.member);
        }
    }
    return members;
}

std::int32_t depthOf(EntityPointer owner) {
    std::int32_t depth = 0;
    while (isOfType(owner, host::entitytype::AssemblyInstance)) {
        ++depth;
        owner = owner->getParent();
    }
    return depth;
}

// The owners at the greatest depth, the last owner of the map first.
std::vector<EntityPointer> deepestOwners(const MemberMap& members) {
    std::vector<EntityPointer> deepest;
    std::int32_t greatest = -1;
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        const std::int32_t depth = depthOf(it->first);
        if (depth > greatest) {
            greatest = depth;
            deepest.clear();
        }
        if (depth == greatest) {
            deepest.push_back(it->first);
        }
    }
    return deepest;
}

// A new representation of the sub-assembly `owner` places, holding `list`; empty when `owner`
// places nothing or the host makes no representation.
EntityPointer nestedRepresentation(const EntityPointer& owner, const appfw::IEntities& list) {
    const auto instance = softCast<Zyn::EOM::IEOMInstanceInterface>(owner);
    const auto placed =
        instance ? instance->getReferencedObject() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>();
    if (!placed) {
        return {};
    }
    icu::UnicodeString name = owner->getName();
    name += host::LocalStr(AssemblySuffixKey, "").getUStr();
    name += host::LocalStr(RepresentationSuffixKey, "").getUStr();
    const auto made = host::ServiceHelper::getEntityFactory()->createEntity(
        name, icu::UnicodeString(host::entitytype::AssemblyRep), 0,
        softCast<appfw::IEntityInterface>(placed));
    const auto representation = softCast<appfw::IAssemblyRepEntityInterface>(made);
    if (!representation || !representation->setMembers(list).isOk()) {
        return {};
    }
    representation->completeMembers();
    return softCast<appfw::IEntityInterface>(representation);
}

// A representation of the owner's own among its members; one that a deeper sub-assembly handed up
// belongs to that sub-assembly, and taking it would drop the owner's own picks.
EntityPointer reusableRepresentation(const EntityPointer& owner, const appfw::IEntities& list) {
    for (const auto& member : list) {
        const auto representation = softCast<appfw::IAssemblyRepEntityInterface>(member);
        if (representation && isOfType(member, host::entitytype::AssemblyRep) &&
            !representation->isLinked() && !representation->isDetached() &&
            host::EntityCompare::equals(representation->getOwnerInstance(), owner)) {
            return member;
        }
    }
    return {};
}

void foldDeepest(MemberMap& members) {
    for (const auto& owner : deepestOwners(members)) {
        const appfw::IEntities list = members[owner];
        EntityPointer carried = reusableRepresentation(owner, list);
        if (!carried) {
            carried = nestedRepresentation(owner, list);
        }
        if (const EntityPointer parent = owner->getParent(); carried && parent) {
            members[parent].push_back(carried);
        }
        members.erase(owner);
    }
}

// Carries the last owner's list up to `top`, a nested representation at each step; nothing when
// the walk meets an empty parent or a step makes no representation.
std::optional<appfw::IEntities> carryToTop(const EntityPointer& top, EntityPointer owner,
                                           appfw::IEntities list) {
    while (!host::EntityCompare::equals(owner, top)) {
        const EntityPointer nested = owner ? nestedRepresentation(owner, list) : EntityPointer();
        if (!nested) {
            return std::nullopt;
        }
        owner = owner->getParent();
        list = appfw::IEntities{nested};
    }
    return list;
}

}  // namespace

std::optional<appfw::IEntities> gatherRepMembers(const EntityPointer& top, const appfw::IEntities& picks,
                                                 const appfw::IEntities& owners) {
    if (!tieEdgesHaveOwners(picks, owners)) {
        return std::nullopt;
    }
    MemberMap members = sortPicks(picks, owners);
    while (members.size() >= 2) {
        foldDeepest(members);
    }
    if (members.empty()) {
        return appfw::IEntities();
    }
    return carryToTop(top, members.begin()->first, members.begin()->second);
}

}  // namespace drovek::vorla::plugin::modeling
