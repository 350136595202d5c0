// The members of an assembly representation: the picks sorted by the assembly instance that owns
// them, then folded from the deepest instances up, each sub-assembly instance that holds picks
// becoming a nested representation among the members of its parent.

#include <cstdint>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/api/assembly/part.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/glue.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/ties.h"
#include "host/api/messages/localstr.h"
#include "host/api/parts/glueentities.h"
#include "host/api/parts/representations.h"
#include "host/api/utilities/entitycompare.h"
#include "plugins/modelingplugin/bizlogic/connections/asmrepbizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

// The texts that follow a sub-assembly instance's name in the name of its nested representation.
constexpr const char* AssemblySuffixKey = "10505";
constexpr const char* RepresentationSuffixKey = "10514";

// The type keys a pick is sorted by, each made once for the process, so that sorting ten thousand
// picks builds no key text per pick.
struct PickTypes {
    icu::UnicodeString partInstance{host::entitytype::PartInstance};
    icu::UnicodeString feRep{host::entitytype::FEPartRep};
    icu::UnicodeString glueInteraction{host::entitytype::GlueInteraction};
    icu::UnicodeString glueContact{host::entitytype::GlueContact};
    icu::UnicodeString joint{host::entitytype::Joint};
    icu::UnicodeString assemblyRep{host::entitytype::AssemblyRep};
    icu::UnicodeString tieEdge{host::entitytype::TieEdge};
    icu::UnicodeString discreteTieRep{host::entitytype::DiscreteTieRep};
    icu::UnicodeString assemblyInstance{host::entitytype::AssemblyInstance};
};

const PickTypes& pickTypes() {
    static const PickTypes Types;
    return Types;
}

// What a pick is to the sorting, told from its type name.
enum class PickKind : std::uint8_t {
    Other,
    PartInstance,
    FEPartRep,
    GlueInteraction,
    GlueContact,
    Joint,
    AssemblyRep,
    TieEdge,
    DiscreteTieRep,
    AssemblyInstance,
};

PickKind kindOf(const icu::UnicodeString& type) {
    const PickTypes& types = pickTypes();
    const std::pair<const icu::UnicodeString*, PickKind> kinds[] = {
        {&types.partInstance, PickKind::PartInstance},
        {&types.feRep, PickKind::FEPartRep},
        {&types.glueInteraction, PickKind::GlueInteraction},
        {&types.glueContact, PickKind::GlueContact},
        {&types.joint, PickKind::Joint},
        {&types.assemblyRep, PickKind::AssemblyRep},
        {&types.tieEdge, PickKind::TieEdge},
        {&types.discreteTieRep, PickKind::DiscreteTieRep},
        {&types.assemblyInstance, PickKind::AssemblyInstance},
    };
    for (const auto& [key, kind] : kinds) {
        if (type == *key) {
            return kind;
        }
    }
    return PickKind::Other;
}

bool isAssemblyInstance(const EntityPointer& entity) {
    return entity && entity->getTypeName() == pickTypes().assemblyInstance;
}

EntityPointer parentOf(const EntityPointer& entity) {
    return entity ? entity->getParent() : EntityPointer();
}

EntityPointer assemblyInstanceOr(const EntityPointer& entity) {
    return isAssemblyInstance(entity) ? entity : EntityPointer();
}

// The assembly instance a glue interaction belongs to, when it is one.
EntityPointer glueOwner(const EntityPointer& glue) {
    const auto typed = softCast<appfw::IGlueEntityInterface>(glue);
    return typed ? assemblyInstanceOr(typed->getOwnerInstance()) : EntityPointer();
}

// Where one pick goes: the owner whose list takes it and the member it adds, if any. Only a member
// that is an assembly representation, or may be one, is looked at again when the owner's list is
// searched for a representation to reuse; the others are of a type already known.
struct Filing {
    EntityPointer owner;
    EntityPointer member;
    bool emptiesOwner = false;
    bool mayBeReused = false;
};

Filing fileRepresentationPick(const EntityPointer& pick, PickKind kind) {
    if (kind == PickKind::FEPartRep) {
        const auto rep = softCast<appfw::IFEPartRepEntityInterface>(pick);
        return {rep ? parentOf(rep->getPart()) : EntityPointer(), pick};
    }
    if (kind == PickKind::AssemblyRep) {
        const auto rep = softCast<appfw::IAssemblyRepEntityInterface>(pick);
        return {rep ? rep->getOwnerInstance() : EntityPointer(), pick, false, true};
    }
    if (kind == PickKind::DiscreteTieRep) {
        const auto rep = softCast<appfw::IDiscreteTieRepEntityInterface>(pick);
        return {rep ? rep->getGroupOwner() : EntityPointer(), pick};
    }
    return {};
}

Filing filePick(const EntityPointer& pick, PickKind kind, const EntityPointer& tieOwner) {
    switch (kind) {
        case PickKind::PartInstance:
            return {parentOf(pick), host::RepUtility::getRep(Zyn::ZynIService(pick))};
        case PickKind::GlueInteraction: {
            const auto glue = softCast<appfw::IGlueEntityInterface>(pick);
            return {glueOwner(pick), glue ? glue->getMemberEntity() : EntityPointer(), false, true};
        }
        case PickKind::GlueContact:
            return {glueOwner(parentOf(pick)), pick};
        case PickKind::Joint:
            return {assemblyInstanceOr(parentOf(parentOf(pick))), pick};
        case PickKind::TieEdge:
            return {tieOwner, pick};
        case PickKind::AssemblyInstance:
            return {pick, EntityPointer(), true};
        default:
            return fileRepresentationPick(pick, kind);
    }
}

// The kind of every pick, an empty one's `Other`; nothing when a tie edge has no owner at its
// place in `owners`. Each pick's type is read here and not again: the sorting goes by the kinds.
std::optional<std::vector<PickKind>> kindsOf(const appfw::IEntities& picks, const appfw::IEntities& owners) {
    std::vector<PickKind> kinds;
    kinds.reserve(picks.size());
    for (std::size_t i = 0; i < picks.size(); ++i) {
        const PickKind kind = picks[i] ? kindOf(picks[i]->getTypeName()) : PickKind::Other;
        if (kind == PickKind::TieEdge && (i >= owners.size() || !owners[i])) {
            return std::nullopt;
        }
        kinds.push_back(kind);
    }
    return kinds;
}

// How many assembly instances stand in an unbroken line from `owner` upwards, `owner` included.
std::int32_t depthOf(EntityPointer owner) {
    std::int32_t depth = 0;
    while (isAssemblyInstance(owner)) {
        ++depth;
        owner = owner->getParent();
    }
    return depth;
}

// The depth of an owner not yet worked out.
constexpr std::int32_t UnknownDepth = -1;

// An owner with what it has gathered. Its depth is worked out once, when it enters the map.
// `reusable` holds, in order, the places in `members` of those that may be representations to
// reuse, so that the search for one reads none of the part representations the list holds.
struct Owner {
    EntityPointer entity;
    std::int32_t depth = 0;
    appfw::IEntities members;
    std::vector<std::size_t> reusable;

    void add(const EntityPointer& member, bool mayBeReused) {
        if (mayBeReused) {
            reusable.push_back(members.size());
        }
        members.push_back(member);
    }
    void clear() {
        members = appfw::IEntities();
        reusable.clear();
    }
};

// The owners by the instance ids of their entities, the order of `EntityHashCompare`. Picks of one
// owner mostly come one after another, so the owner last asked for is kept at hand.
class OwnerMap {
  public:
    // The owner of `entity`, entered with an empty list when new; `depth` when it is known already.
    Owner& at(const EntityPointer& entity, std::int32_t depth = UnknownDepth) {
        const std::uint64_t id = entity.target()->getInstanceID();
        if (last_ != nullptr && lastId_ == id) {
            return *last_;
        }
        auto [place, added] = owners_.try_emplace(id);
        if (added) {
            place->second.entity = entity;
            place->second.depth = depth == UnknownDepth ? depthOf(entity) : depth;
        }
        lastId_ = id;
        last_ = &place->second;
        return place->second;
    }
    Owner* find(std::uint64_t id) {
        const auto place = owners_.find(id);
        return place == owners_.end() ? nullptr : &place->second;
    }
    void erase(std::uint64_t id) {
        if (lastId_ == id) {
            last_ = nullptr;
        }
        owners_.erase(id);
    }
    std::size_t size() const { return owners_.size(); }
    bool empty() const { return owners_.empty(); }
    Owner& first() { return owners_.begin()->second; }

    // The ids of the owners at the greatest depth, the last owner of the map first.
    std::vector<std::uint64_t> deepest() const {
        std::vector<std::uint64_t> ids;
        std::int32_t greatest = -1;
        for (auto it = owners_.rbegin(); it != owners_.rend(); ++it) {
            if (it->second.depth > greatest) {
                greatest = it->second.depth;
                ids.clear();
            }
            if (it->second.depth == greatest) {
                ids.push_back(it->first);
            }
        }
        return ids;
    }

  private:
    std::map<std::uint64_t, Owner> owners_;
    std::uint64_t lastId_ = 0;
    Owner* last_ = nullptr;
};

void file(OwnerMap& members, const Filing& filing) {
    if (!filing.owner) {
        return;
    }
    Owner& owner = members.at(filing.owner);
    if (filing.emptiesOwner) {
        owner.clear();
    } else if (filing.member) {
        owner.add(filing.member, filing.mayBeReused);
    }
}

// Files every pick with its owner. Picks handed over (`Picks` not const) are let go one by one as
// they are filed, while each is at hand, rather than all together when the list goes.
template <class Picks>
OwnerMap sortPicks(Picks& picks, const std::vector<PickKind>& kinds, const appfw::IEntities& owners) {
    OwnerMap members;
    for (std::size_t i = 0; i < picks.size(); ++i) {
        if (kinds[i] != PickKind::Other) {
            file(members, filePick(picks[i], kinds[i], i < owners.size() ? owners[i] : EntityPointer()));
        }
        if constexpr (!std::is_const_v<Picks>) {
            picks[i] = EntityPointer();
        }
    }
    return members;
}

// Makes the nested representations of sub-assembly instances, every one named after its
// instance and the same suffix.
class NestedMaker {
  public:
    NestedMaker() {
        suffix_ = host::LocalStr(AssemblySuffixKey, "").getUStr();
        suffix_ += host::LocalStr(RepresentationSuffixKey, "").getUStr();
    }

    // A new representation of the sub-assembly `owner` places, holding `list`; empty when
    // `owner` places nothing or the host makes no representation.
    EntityPointer make(const EntityPointer& owner, const appfw::IEntities& list) const {
        const auto instance = softCast<Zyn::EOM::IEOMInstanceInterface>(owner);
        const auto placed = instance ? instance->getReferencedObject()
                                     : Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>();
        if (!placed) {
            return {};
        }
        icu::UnicodeString name = owner->getName();
        name += suffix_;
        const auto made = host::ServiceHelper::getEntityFactory()->createEntity(
            name, pickTypes().assemblyRep, 0, softCast<appfw::IEntityInterface>(placed));
        const auto representation = softCast<appfw::IAssemblyRepEntityInterface>(made);
        if (!representation || !representation->setMembers(list).isOk()) {
            return {};
        }
        representation->completeMembers();
        return softCast<appfw::IEntityInterface>(representation);
    }

  private:
    icu::UnicodeString suffix_;
};

// A representation of the owner's own among its members; one that a deeper sub-assembly handed up
// belongs to that sub-assembly, and taking it would drop the owner's own picks. Only the members
// at the places `reusable` names are looked at.
EntityPointer reusableRepresentation(const EntityPointer& owner, const appfw::IEntities& list,
                                     const std::vector<std::size_t>& reusable) {
    for (const std::size_t place : reusable) {
        const EntityPointer& member = list[place];
        const auto representation = softCast<appfw::IAssemblyRepEntityInterface>(member);
        if (representation && member->getTypeName() == pickTypes().assemblyRep &&
            !representation->isLinked() && !representation->isDetached() &&
            host::EntityCompare::equals(representation->getOwnerInstance(), owner)) {
            return member;
        }
    }
    return {};
}

void foldDeepest(OwnerMap& members, const NestedMaker& nested) {
    for (const std::uint64_t id : members.deepest()) {
        Owner* owner = members.find(id);
        if (owner == nullptr) {
            continue;
        }
        const EntityPointer entity = owner->entity;
        const std::int32_t depth = owner->depth;
        const appfw::IEntities list = std::move(owner->members);
        const std::vector<std::size_t> reusable = std::move(owner->reusable);
        members.erase(id);
        EntityPointer carried = reusableRepresentation(entity, list, reusable);
        if (!carried) {
            carried = nested.make(entity, list);
        }
        if (const EntityPointer parent = entity->getParent(); carried && parent) {
            // Above an assembly instance the line of instances is one shorter.
            members.at(parent, depth > 0 ? depth - 1 : UnknownDepth).add(carried, true);
        }
    }
}

// Carries the last owner's list up to `top`, a nested representation at each step; nothing when
// the walk meets an empty parent or a step makes no representation.
std::optional<appfw::IEntities> carryToTop(const EntityPointer& top, EntityPointer owner,
                                           appfw::IEntities list, const NestedMaker& nested) {
    while (!host::EntityCompare::equals(owner, top)) {
        const EntityPointer made = owner ? nested.make(owner, list) : EntityPointer();
        if (!made) {
            return std::nullopt;
        }
        owner = owner->getParent();
        list = appfw::IEntities{made};
    }
    return list;
}

template <class Picks>
std::optional<appfw::IEntities> gather(const EntityPointer& top, Picks& picks,
                                       const appfw::IEntities& owners) {
    const auto kinds = kindsOf(picks, owners);
    if (!kinds) {
        return std::nullopt;
    }
    OwnerMap members = sortPicks(picks, *kinds, owners);
    const NestedMaker nested;
    while (members.size() >= 2) {
        foldDeepest(members, nested);
    }
    if (members.empty()) {
        return appfw::IEntities();
    }
    Owner& last = members.first();
    return carryToTop(top, last.entity, std::move(last.members), nested);
}

}  // namespace

std::optional<appfw::IEntities> gatherRepMembers(const EntityPointer& top, const appfw::IEntities& picks,
                                                 const appfw::IEntities& owners) {
    return gather(top, picks, owners);
}

std::optional<appfw::IEntities> gatherRepMembers(const EntityPointer& top, appfw::IEntities&& picks,
                                                 const appfw::IEntities& owners) {
    return gather(top, picks, owners);
}

}  // namespace drovek::vorla::plugin::modeling
