// The commit of the working copy: what the panel changed, deleted and added, compared with the
// container's ties in the model, goes to the host as one "EditDiscreteTie".

#include <charconv>
#include <map>
#include <set>

#include "host/api/base/databunch.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/connections/tierecords.h"
#include "host/api/keys/ties.h"
#include "host/api/loads/nodetie.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelcompare.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/ties/discretetiebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/widetext.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace key = host::tieeditkey;
namespace tiekey = host::tiekey;

using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;
using NodeTiePointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMNodeTieInterface>;
using EntityPointer = DiscreteTieBizLogicSS::EntityPointer;
using Elements = Zyn::ZynSequence<Zyn::CmdParameters>;
using ObjectSet = std::set<ObjectPointer, EOMCompare>;

// The names of a model object and of the objects above it, from the top, joined by "/": what the
// object factory's path look-up reads.
icu::UnicodeString modelPathOf(const ObjectPointer& object) {
    // Built from the object upwards: for N in T in M the path grows from "N" to "T/N" to "M/T/N".
    // The test for an empty path keeps a "/" from ending up behind the last name.
    icu::UnicodeString path;
    for (ObjectPointer at = object; at; at = at->getParent()) {
        path = path.isEmpty() ? at->getName() : at->getName() + u"/" + path;
    }
    return path;
}

// A bundle refers to reference lists without holding them: the commit keeps every list it sends
// until the command has run.
class HeldLists {
  public:
    // Stores the new list and returns that same one, so what goes into a bundle is also what is
    // kept alive here.
    EntityReferenceList of(const host::EntityReferenceSequence& references) {
        return lists_.emplace_back(host::EntConvert::toEntRefList(references));
    }
    // The entity must not be null; callers test it first.
    EntityReferenceList of(const EntityPointer& entity) { return of({entity->getEntityReference()}); }

  private:
    std::vector<EntityReferenceList> lists_;
};

// Reads the leading digits: "42" gives 42 and "12a" gives 12. Empty text, text without leading
// digits and a number too large for the type leave 0, which the edit takes as no id given.
std::uint64_t idOf(const std::string& text) {
    std::uint64_t id = 0;
    (void)std::from_chars(text.data(), text.data() + text.size(), id);
    return id;
}

// Removes the first object the same as `object`; false when none is.
template <class Pointer>
bool takeOut(std::vector<Pointer>& objects, const ObjectPointer& object) {
    for (auto at = objects.begin(); at != objects.end(); ++at) {
        // Objects are compared with isSame and not by pointer, as the list and the unit reach the
        // object through different interfaces. A null object matches nothing.
        if (object && object->isSame(softCast<Zyn::EOM::IEOMObjectInterface>(*at))) {
            // Erasing makes the iterator invalid, so the search has to end here.
            objects.erase(at);
            return true;
        }
    }
    return false;
}

// Sends the reference and the old name in any case, but a new name or new degrees of freedom only
// if their flag is set; a key that is absent means no change.
Zyn::CmdParameters tieElement(const DiscreteUnit& unit, const EntityPointer& entity, HeldLists& held) {
    DataBunch element;
    element.setValue(key::OldDiscreteTieName, entity->getName());
    if ((unit.editFlags & tieedit::NameChanged) != 0) {
        element.setValue(key::Name, unit.name);
    }
    if ((unit.editFlags & tieedit::DofChanged) != 0) {
        element.setValue(key::Dof, static_cast<std::int64_t>(unit.dof));
    }
    element.setValue(key::DiscreteTie, held.of(entity));
    return element.toCmdParams();
}

// Writes the whole unit without asking what changed, so the values must be complete: the edit puts
// each one it reads over the node tie's present state.
void addRedefinition(DataBunch& element, const NodeTieUnit& unit, HeldLists& held) {
    Zyn::ZynSequence<icu::UnicodeString> parents;
    for (const auto& parent : unit.nodeParents) {
        parents.push_back(host::DiscreteTieHelper::getNamePathByEnt(parent));
    }
    element.setValue(key::Name, unit.name);
    element.setValue(key::Description, unit.description);
    element.setValue(key::Custom, unit.isCustom);
    element.setValue(tiekey::DofDefinition, unit.individualDof);
    element.setValue(key::Compliant, unit.compliant);
    element.setValue(key::Dof, static_cast<std::int64_t>(unit.dof));
    element.setValue(tiekey::IndividualNodeParents, parents);
    element.setValue(key::AttachmentDofs, AttachmentDofs(unit.attachDof.begin(), unit.attachDof.end()));
    element.setValue(key::Region, held.of(unit.attachmentPoints));
    element.setValue(tiekey::ReferencePoint, held.of(unit.referencePoint));
    element.setValue(tiekey::HasTransformPoint, unit.hasTransformPoint);
    element.setValue(tiekey::TransformPoint, unit.transformPoint);
    element.setValue(tiekey::RefPointId, idOf(unit.refPointId));
}

Zyn::CmdParameters nodeTieElement(const NodeTieUnit& unit, const EntityPointer& parent, HeldLists& held) {
    DataBunch element;
    element.setValue(key::NodeTie, modelPathOf(softCast<Zyn::EOM::IEOMObjectInterface>(unit.nodeTie)));
    // Stays empty for a node tie without a parent, since getEntityPath leaves its argument alone
    // then.
    icu::UnicodeString parentPath;
    DiscreteTieBizLogicSS::getEntityPath(parent, parentPath);
    element.setValue(key::DiscreteTiePath, parentPath);
    if (parent) {
        element.setValue(key::ParentTie, held.of(parent));
    }
    element.setValue(key::OldName, unit.nodeTie->getName());
    constexpr std::uint8_t PartialFlags = tieedit::NameChanged | tieedit::DofChanged;
    // Any value above both flags together has some other bit set and so needs the full
    // redefinition. This relies on the other flags being higher bits: a new flag below these two
    // could, set alone, slip through as a partial change.
    if (unit.editFlags > PartialFlags) {
        addRedefinition(element, unit, held);
        return element.toCmdParams();
    }
    if ((unit.editFlags & tieedit::NameChanged) != 0) {
        element.setValue(key::Name, unit.name);
    }
    if ((unit.editFlags & tieedit::DofChanged) != 0) {
        element.setValue(key::Dof, static_cast<std::int64_t>(unit.dof));
    }
    return element.toCmdParams();
}

// What the commit sends, gathered unit by unit.
struct EditLists {
    Elements nodeTieUpdates;
    Elements tieUpdates;
    Zyn::ZynSequence<icu::UnicodeString> deletedTies;
    Zyn::ZynSequence<icu::UnicodeString> deletedNodeTies;
    Elements newTies;
    // The container's interactions that no unit holds: discrete ties to delete.
    std::vector<ObjectPointer> leftInteractions;
    // Node ties the model has under a unit's discrete tie but the unit no longer holds. Moved ones
    // are still among them until noteDeletedNodeTies sorts them out.
    std::vector<NodeTiePointer> leftNodeTies;
    ObjectSet moved;
    // Lives as long as these lists do, and so until the command in applyEditChanges has run.
    HeldLists held;
};

// A container holds thousands of node ties: which of them a unit still holds is looked up, not
// searched for.
void gatherUnit(const DiscreteUnit& unit, EditLists& lists) {
    // The unit of this name gathers node ties on their way to another instance. It stands for no
    // discrete tie, so it has nothing to strike off, rename or compare with the model.
    const bool holder = unit.name == ReparentUnitName;
    EntityPointer tieEntity;
    Zyn::EOM::IEOMNodeTieSequence modelNodeTies;
    if (!holder) {
        tieEntity = softCast<appfw::IEntityInterface>(unit.discreteTie);
        if (!tieEntity) {
            return;
        }
        (void)takeOut(lists.leftInteractions, softCast<Zyn::EOM::IEOMObjectInterface>(unit.discreteTie));
        if ((unit.editFlags & (tieedit::NameChanged | tieedit::DofChanged)) != 0) {
            lists.tieUpdates.push_back(tieElement(unit, tieEntity, lists.held));
        }
        modelNodeTies = unit.discreteTie->getNodeTies();
    }
    ObjectSet kept;
    for (const auto& [name, nodeUnit] : unit.nodeTies) {
        // A node unit without a model object has nothing to be updated or kept.
        if (!nodeUnit->nodeTie) {
            continue;
        }
        // Noted before the flags are tested: an unedited node tie is still held, and would
        // otherwise be taken for deleted.
        kept.insert(softCast<Zyn::EOM::IEOMObjectInterface>(nodeUnit->nodeTie));
        if (nodeUnit->editFlags == 0) {
            continue;
        }
        EntityPointer parent = tieEntity;
        if (holder) {
            // A moved node tie still belongs to its old discrete tie in the model, so that one is
            // named as its parent. Its old unit no longer holds it and will list it as left over;
            // `moved` is what saves it from deletion.
            parent = softCast<appfw::IEntityInterface>(nodeUnit->nodeTie->getDiscreteTie());
            lists.moved.insert(softCast<Zyn::EOM::IEOMObjectInterface>(nodeUnit->nodeTie));
        }
        lists.nodeTieUpdates.push_back(nodeTieElement(*nodeUnit, parent, lists.held));
    }
    // What the model has and the unit does not: with N1, N2 and N3 in the model and N1 and N3 in
    // the unit, N2 is left over. For the holder the model's list is empty and nothing is added.
    for (const auto& nodeTie : modelNodeTies) {
        if (kept.count(softCast<Zyn::EOM::IEOMObjectInterface>(nodeTie)) == 0) {
            lists.leftNodeTies.push_back(nodeTie);
        }
    }
}

DataBunch editBundle(const EditLists& lists) {
    DataBunch changes;
    // An empty list gets no key at all, and the edit passes over the step that belongs to it.
    const auto addIfAny = [&changes](const char* name, const auto& list) {
        if (!list.empty()) {
            changes.setValue(name, list);
        }
    };
    addIfAny(key::NodeTieUpdate, lists.nodeTieUpdates);
    addIfAny(key::DeleteDiscreteTie, lists.deletedTies);
    addIfAny(key::DeleteNodeTie, lists.deletedNodeTies);
    addIfAny(key::DiscreteTieUpdate, lists.tieUpdates);
    addIfAny(key::NewDiscreteTie, lists.newTies);
    return changes;
}

}  // namespace

// Unlike modelPathOf, this walks the entities and names only tie containers, part instances and
// assembly instances above the tie. For T in container C, in a group G, in part instance P, G is
// left out and the path is "P/C/T". A null entity leaves `path` as it was.
void DiscreteTieBizLogicSS::getEntityPath(const EntityPointer& entity, icu::UnicodeString& path) {
    if (!entity) {
        return;
    }
    icu::UnicodeString prefix;
    for (EntityPointer at = entity->getParent(); at; at = at->getParent()) {
        const host::EntityReference reference = at->getEntityReference();
        if (at->getTypeName() == host::entitytype::DiscreteTieContainer ||
            host::SelectFilter::isPartInstance(reference) ||
            host::SelectFilter::isAssemblyInstance(reference)) {
            prefix = at->getName() + u"/" + prefix;
        }
    }
    path = prefix + entity->getName();
}

bool DiscreteTieBizLogicSS::applyEditChanges() {
    // The notes on deleted ties describe one commit only, so they are emptied before any early
    // return.
    deletedTieOwners_.clear();
    deletedNodeTieNames_.clear();
    deletedTiePaths_.clear();
    if (!editedTie_) {
        newTieRows_.clear();
        return false;
    }
    EditLists lists;
    if (!editedTie_->getChildren()) {
        return false;
    }
    // Starts with each discrete tie among the container's children as a candidate for deletion.
    // Every unit gathered below strikes its own tie off, and what is left was deleted in the
    // panel.
    for (const auto& child : editedTie_->getChildren()->getEntities()) {
        if (auto interaction = softCast<Zyn::EOM::IEOMObjectInterface>(child);
            host::DiscreteTieHelper::getDiscreteTieFromInteraction(interaction)) {
            lists.leftInteractions.push_back(interaction);
        }
    }
    const DiscreteTieUnits::UnitMap units = tieUnits_->units();
    for (const auto& [name, unit] : units) {
        gatherUnit(*unit, lists);
    }
    for (const auto& interaction : lists.leftInteractions) {
        const auto tie = host::DiscreteTieHelper::getDiscreteTieFromInteraction(interaction);
        const auto entity = softCast<appfw::IEntityInterface>(tie);
        if (!entity) {
            continue;
        }
        // Each deleted tie gets two paths: the full model path, by which the edit finds the
        // object, and the shorter entity path kept in deletedTiePaths_. Both are built before the
        // command runs, while the tie is still there.
        lists.deletedTies.push_back(modelPathOf(softCast<Zyn::EOM::IEOMObjectInterface>(tie)));
        icu::UnicodeString path;
        getEntityPath(entity, path);
        deletedTiePaths_.push_back(path);
    }
    for (const auto& row : newTieRows_) {
        DataBunch element;
        element.setValue(key::DiscreteTieName, fromWide(row.name));
        lists.newTies.push_back(element.toCmdParams());
    }
    // Has to wait until all units are gathered: a node tie may be listed as left over by one unit
    // before the holder unit marks it as moved.
    noteDeletedNodeTies(lists.leftNodeTies, lists.moved, lists.deletedNodeTies);
    DataBunch parameters;
    parameters.setValue(key::DiscreteTies, lists.held.of(editedTie_));
    parameters.setValue(key::EditTieParams, editBundle(lists).toCmdParams());
    DataBunch envelope;
    envelope.setValue(tiekey::CommandParameters, parameters.toCmdParams());
    host::CmdInvoker invoker(host::discretetie::EditCommand, host::plugins::ModelingPlugin);
    (void)invoker.invoke(envelope);
    // The new rows have been sent; kept, they would be added again by the next commit.
    newTieRows_.clear();
    return true;
}

// The node ties the model holds and the working copy no longer does, but for those moved to
// another instance: their paths, and by owner the names the host is told of.
void DiscreteTieBizLogicSS::noteDeletedNodeTies(const std::vector<NodeTiePointer>& candidates,
                                                const std::set<ObjectPointer, EOMCompare>& moved,
                                                Zyn::ZynSequence<icu::UnicodeString>& paths) {
    // Grouped by owner, so that each discrete tie is noted once with all its names: N1 and N2 from
    // T1 and N3 from T2 give two entries, [N1, N2] and [N3].
    std::map<ObjectPointer, Zyn::ZynSequence<icu::UnicodeString>, EOMCompare> byOwner;
    for (const auto& nodeTie : candidates) {
        if (moved.count(softCast<Zyn::EOM::IEOMObjectInterface>(nodeTie)) != 0) {
            continue;
        }
        paths.push_back(modelPathOf(softCast<Zyn::EOM::IEOMObjectInterface>(nodeTie)));
        byOwner[softCast<Zyn::EOM::IEOMObjectInterface>(nodeTie->getDiscreteTie())].push_back(
            nodeTie->getName());
    }
    for (const auto& [owner, names] : byOwner) {
        if (auto rep = softCast<appfw::IDiscreteTieRepEntityInterface>(owner)) {
            // The two lists run in parallel, the names at an index belonging to the owner at the
            // same index. An owner that is no representation is therefore left out of both.
            deletedTieOwners_.push_back(rep);
            deletedNodeTieNames_.push_back(names);
        }
    }
}

}  // namespace drovek::vorla::plugin::modeling
