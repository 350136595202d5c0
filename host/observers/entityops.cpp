/*
 * Carries out what entities have in common: links to parents and children, references, labels and
 * the notices sent after an undo or redo. Links are read and changed through the `ModelStore` an
 * object belongs to, so an object without a store yields an empty result or a failure. Notices go
 * to the live `EntityObserverManager`, under the entity even when the change was made to an object
 * behind it.
 */
#include "host/api/observers/entityobservermanager.h"
#include "host/model/classcast.h"
#include "host/model/entityimpl.h"
#include "host/model/entitylist.h"
#include "host/model/objecthandle.h"
#include "host/model/valueundo.h"

namespace host::entityops {

// An entity at the top level or outside a store gets an empty pointer.
EntityPointer parentOf(const ModelObject& entity) {
    ModelStore* store = entity.store();
    if (store == nullptr || entity.parentId() == NoObject) {
        return {};
    }
    return pointerTo<drovek::vorla::appfw::IEntityInterface>(store->find(entity.parentId()));
}

Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityListInterface> childrenOf(const ModelObject& entity) {
    drovek::vorla::appfw::IEntities children;
    if (ModelStore* store = entity.store()) {
        for (ModelObject* child : store->children(entity.id())) {
            auto pointer = pointerTo<drovek::vorla::appfw::IEntityInterface>(child);
            // Children that give no entity pointer are left out, so the list can be shorter than
            // the store's own.
            if (!pointer.isNull()) {
                children.push_back(pointer);
            }
        }
    }
    return EntityList::make(children);
}

Zyn::ZynResult_22_3 attach(ModelObject& parent, const EntityPointer& child) {
    ModelObject* object = modelObjectOf(child);
    // Parents are stored as ids, which name the right object only within one store; hence both
    // must share it.
    if (object == nullptr || parent.store() == nullptr || object->store() != parent.store() ||
        object == &parent) {
        return Zyn::ZynResult_22_3::failure();
    }
    parent.store()->setParent(*object, parent.id());
    return {};
}

Zyn::ZynResult_22_3 detach(ModelObject& parent, const EntityPointer& child) {
    ModelObject* object = modelObjectOf(child);
    // Only the current parent may let a child go; a call on another object fails and leaves the
    // link alone.
    if (object == nullptr || object->parentId() != parent.id() || parent.store() == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    parent.store()->setParent(*object, NoObject);
    return {};
}

Zyn::ZynResult_22_3 moveUnder(ModelObject& entity, const EntityPointer& parent) {
    if (entity.store() == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    // A null parent asks for the top level. A pointer that is not null but has no model object is
    // a failure instead, and the entity stays where it was.
    if (parent.isNull()) {
        entity.store()->setParent(entity, NoObject);
        return {};
    }
    ModelObject* object = modelObjectOf(parent);
    if (object == nullptr || object->store() != entity.store()) {
        return Zyn::ZynResult_22_3::failure();
    }
    entity.store()->setParent(entity, object->id());
    return {};
}

EntityReference referenceOf(const ModelObject& entity) {
    // The handle names the entity's model object, or, for a group of its own, the nearest model
    // object above it: what the entity belongs to.
    ObjectId named = NoObject;
    const ModelStore* store = entity.store();
    // Climbs from the entity until an id is found. A link names the object it stands for, and a
    // link without one is passed over. For a group whose parent is plain object 5, the first round
    // finds nothing and the second names 5.
    for (const ModelObject* at = &entity; at != nullptr;) {
        const auto* link = classCast<EntityLink>(at);
        if (link != nullptr && link->modelObject() != nullptr) {
            named = link->modelObject()->id();
        } else if (link == nullptr && at != &entity) {
            // The entity itself is excluded here: if it is no link, the search goes on with its
            // parent.
            named = at->id();
        }
        if (named != NoObject) {
            break;
        }
        // Without a store or a parent the climb ends, and the reference is built with NoObject.
        at = store == nullptr || at->parentId() == NoObject ? nullptr : store->find(at->parentId());
    }
    return referenceNaming(entity, named);
}

// Takes the id as given, for callers that already know which object to name; whether such an
// object exists is not checked here.
EntityReference referenceNaming(const ModelObject& entity, ObjectId named) {
    return EntityReference(entity.typeId(), entity.id(), 0, ObjectHandle::make(named));
}

namespace {
// Null until a source is set; up to then `browserIndexOf` answers NoBrowserNode.
BrowserIndexSource browserIndexSource = nullptr;
}  // namespace

void setBrowserIndexSource(BrowserIndexSource source) {
    browserIndexSource = source;
}

std::uint32_t browserIndexOf(const ModelObject& entity) {
    return browserIndexSource == nullptr ? drovek::vorla::plugin::modeling::NoBrowserNode
                                         : browserIndexSource(entity.id());
}

// Keeps what follows the last dot: "a.b.Beam" gives "Beam", a key without a dot comes back whole,
// and one ending in a dot gives an empty label.
icu::UnicodeString typeLabelOf(const icu::UnicodeString& typeKey) {
    const std::int32_t dot = typeKey.lastIndexOf(u'.');
    return dot < 0 ? typeKey : icu::UnicodeString(typeKey, dot + 1);
}

void notify(ModelObject& entity, std::int32_t kind) {
    auto pointer = pointerTo<drovek::vorla::appfw::IEntityInterface>(&entity);
    if (!pointer.isNull()) {
        EntityObserverManager::instance().entityChanged(pointer, kind);
    }
}

// `wasLive` is the state before the step, `live()` the one after it. Live in both is an update,
// live only now a creation, live only before a removal; an entity live in neither is not reported.
void notifyUndo(ModelObject& entity, bool wasLive) {
    if (entity.live()) {
        notify(entity, wasLive ? ChangeKind::Updated : ChangeKind::Created);
    } else if (wasLive) {
        notify(entity, ChangeKind::Removed);
    }
}

// Silent unless the object was live before and after the step and its entity is live now, so a
// step that creates or removes is not reported as an update as well.
void notifyValuesUndone(const ModelObject& object, bool wasLive) {
    ModelObject* entity = entityOf(object);
    if (wasLive && object.live() && entity != nullptr && entity->live()) {
        notify(*entity, ChangeKind::Updated);
    }
}

namespace {

// An edit the journal undoes and redoes by itself; the command only carries the label.
class JournaledEdit final : public drovek::vorla::plugin::modeling::URBase {
  public:
    explicit JournaledEdit(const icu::UnicodeString& label) : URBase(label) {}
    // Success without any work: a change made here would come on top of what the journal does.
    Zyn::ZynResult_22_3 execute() override { return {}; }
    Zyn::ZynResult_22_3 undo() override { return {}; }
};

}  // namespace

Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> editCommand(const icu::UnicodeString& label) {
    return Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>(new JournaledEdit(label));
}

}  // namespace host::entityops

namespace host {

// Status and display name are replaced, but the two child collections are merged: entries held now
// stay and those of the target are added. With 3 and 5 held and 8 in the target, the result has 3,
// 5 and 8.
void EntityState::bringBack(const EntityState& target) {
    status = target.status;
    // With no extras on either side there is nothing to merge, and `edit()` is not called.
    if (!extras.held() && !target.extras.held()) {
        return;
    }
    const EntityExtras& wanted = target.extras.get();
    EntityExtras& kept = extras.edit();
    kept.displayName = wanted.displayName;
    kept.statusChildren.insert(wanted.statusChildren.begin(), wanted.statusChildren.end());
    kept.excludedChildren.insert(wanted.excludedChildren.begin(), wanted.excludedChildren.end());
    dropBlankExtras();
}

ModelObject* entityOf(const ModelObject& object) {
    ModelStore* store = object.store();
    if (store == nullptr) {
        return nullptr;
    }
    // Stand-ins are the object's entity and, for an entity, its browser node: one or two.
    return store->findStandIn(
        object.id(), [](ModelObject& standIn) { return classCast<EntityLink>(&standIn) != nullptr; });
}

}  // namespace host
