/*
 * Turns requests made by type key, name or id into objects of the live ModelStore and answers them
 * as interface pointers. The calls that create entities in the store meet in `makeEntity`, which
 * builds the object through EntityKinds, adds it to the store, gives it its linked model object
 * where the type has one, and then tells the observers. Recycling and restoring go through
 * TrashStore under a string key, while display entities are passed on to their own functions. One
 * set of services holds the factory, the root manager and the object factory; `startFresh`
 * replaces all of them together and `shutDown` releases them.
 */
#include "host/entity/entityfactory.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/scenarios.h"
#include "host/api/mesh/pfwsupport.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/entity/displayentities.h"
#include "host/entity/entitykinds.h"
#include "host/entity/trashstore.h"
#include "host/model/entityimpl.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

using drovek::vorla::appfw::IEntities;
using drovek::vorla::appfw::IEntityInterface;
using drovek::vorla::appfw::IEntityManagerInterface;
using EntityPointer = Zyn::ZynSmartPointer<IEntityInterface>;

// The live store is asked for on each call and not kept, so a factory or manager works on
// whichever store is live at that moment. Without one this throws instead of returning null, so
// callers need no check.
ModelStore& store() {
    ModelStore* live = ModelStore::live();
    if (live == nullptr) {
        throw std::logic_error("entities need a live host");
    }
    return *live;
}

// Objects that do not offer the entity interface are left out, so the result can be shorter than
// the input; the order stays the same.
IEntities entitiesOf(const std::vector<ModelObject*>& objects) {
    IEntities out;
    out.reserve(objects.size());
    for (ModelObject* object : objects) {
        auto pointer = pointerTo<IEntityInterface>(object);
        if (!pointer.isNull()) {
            out.push_back(pointer);
        }
    }
    return out;
}

// Whether a new entity comes with the model object its type registered.
enum class ModelObjectToo : bool { No, Yes };

// The model object of a new entity of a type that has one, made under the same name and linked.
void addModelObject(ModelObject& entity, const icu::UnicodeString& name) {
    // The class name is empty when the type registered no model object. An entity that is no
    // EntityLink could not hold the object, so none is made for it either.
    const icu::UnicodeString className = EntityKinds::modelObjectClassOf(entity.typeKey());
    auto* link = dynamic_cast<EntityLink*>(&entity);
    if (className.isEmpty() || link == nullptr) {
        return;
    }
    ModelObject* object = EntityKinds::makeObject(className);
    // The model object is added without a parent, even when the entity itself was given one.
    store().add(*object, name, NoObject);
    link->setModelObject(object);
    // Setup comes last, so it works on an object that is already in the store and linked to its
    // entity.
    EntityKinds::setUp(*object);
}

// The common path of entity creation. An empty type key gives an empty pointer before the store is
// touched, but a key that nobody registered still gives a plain entity. Pass `ModelObjectToo::No`
// when the entity is to stand for an object that already exists.
EntityPointer makeEntity(const icu::UnicodeString& typeKey, const icu::UnicodeString& name, ObjectId parent,
                         bool notify, ModelObjectToo withObject = ModelObjectToo::Yes) {
    if (typeKey.isEmpty()) {
        return {};
    }
    ModelObject* object = EntityKinds::makeEntity(typeKey);
    store().add(*object, name, parent);
    if (withObject == ModelObjectToo::Yes) {
        // This precedes the notices below, so an observer that follows the new entity to its model
        // object finds it linked.
        addModelObject(*object, name);
    }
    auto pointer = pointerTo<IEntityInterface>(object);
    if (notify && !pointer.isNull()) {
        EntityObserverManager::instance().entityAdded(pointer);
    }
    // A modes scenario made by its key is a new scenario; the entity that a tree build makes for a
    // step or event object that already exists announces nothing.
    if (!pointer.isNull() && withObject == ModelObjectToo::Yes && typeKey == entitytype::ModesScenario) {
        // This notice does not depend on `notify`: a modes scenario made with `notify` set sends
        // both `entityAdded` and this change, and one made without it sends only this.
        EntityObserverManager::instance().entityChanged(pointer, ChangeKind::Added);
    }
    return pointer;
}

// An entity with no model object behind it counts as NoObject, which as a parent means that the
// new entity gets none.
ObjectId idOf(const EntityPointer& entity) {
    ModelObject* object = modelObjectOf(entity);
    return object == nullptr ? NoObject : object->id();
}

// The common manager of one type key, used where EntityKinds has no special one. It answers from
// two separate sources: `getEntities` and `getCount` ask the store for everything of the type,
// while `addEntity`, `removeEntity` and `getManagedEntities` deal only with the manager's own list
// and leave the store as it is.
class EntityManager final
    : public Zyn::Framework::ZynObjectImpl<IEntityManagerInterface,
                                           drovek::vorla::plugin::modeling::IBaseEntityManagerInterface> {
  public:
    explicit EntityManager(icu::UnicodeString typeKey) : typeKey_(std::move(typeKey)) {}
    icu::UnicodeString getTypeName() override { return typeKey_; }
    IEntities getEntities() override { return entitiesOf(store().ofType(typeKey_)); }
    std::uint64_t getCount() override { return store().countOfType(typeKey_); }
    // The new entity is not announced and does not join the managed list; that takes a call of
    // `addEntity`.
    EntityPointer createEntity(const icu::UnicodeString& name, const EntityPointer& parent) override {
        return makeEntity(typeKey_, name, idOf(parent), false);
    }
    Zyn::ZynResult_22_3 addEntity(const EntityPointer& entity) override {
        // An empty pointer or an entity already in the list is a failure, which keeps each entity
        // in `managed_` at most once.
        if (!entity || std::find(managed_.begin(), managed_.end(), entity) != managed_.end()) {
            return Zyn::ZynResult_22_3::failure();
        }
        managed_.push_back(entity);
        return {};
    }
    Zyn::ZynResult_22_3 removeEntity(const EntityPointer& entity) override {
        // `std::erase` returns how many elements it removed, so zero means that the entity was not
        // managed.
        return std::erase(managed_, entity) == 0 ? Zyn::ZynResult_22_3::failure() : Zyn::ZynResult_22_3();
    }
    IEntities getManagedEntities() override { return IEntities(managed_.begin(), managed_.end()); }

  private:
    icu::UnicodeString typeKey_;
    std::vector<EntityPointer> managed_;
};

// Its own state is the default-name counters and the managers made so far; the entities live in
// the store. A new factory therefore starts counting and caching afresh.
class EntityFactory final
    : public Zyn::Framework::ZynObjectImpl<drovek::vorla::appfw::IEntityFactoryInterface> {
  public:
    EntityPointer createEntity(const icu::UnicodeString& typeKey, const icu::UnicodeString& name,
                               const EntityPointer& parent, bool notify) override {
        return makeEntity(typeKey, name, idOf(parent), notify);
    }
    // Takes name and type key in the opposite order to the overload above; both are strings, so
    // the compiler does not catch a swap. Only a flag of exactly 1 announces the entity: 0 and 2
    // both stay silent.
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBaseEntityInterface> createEntity(
        const icu::UnicodeString& name, const icu::UnicodeString& typeKey, std::int32_t flag,
        const EntityPointer& parent) override {
        return pointerTo<drovek::vorla::plugin::modeling::IBaseEntityInterface>(
            modelObjectOf(makeEntity(typeKey, name, idOf(parent), flag == 1)));
    }
    EntityPointer createEntityOfType(const icu::UnicodeString& typeKey) override {
        // A type's counter starts at zero and is raised before use. For a type labelled "Load" the
        // first call names its entity "Load(1)" and the second "Load(2)". Deleting an entity does
        // not lower the counter, and names already in the store are not consulted.
        const auto number = ++defaultNames_[typeKey];
        icu::UnicodeString name = entityops::typeLabelOf(typeKey);
        name += icu::UnicodeString::fromUTF8("(" + std::to_string(number) + ")");
        return makeEntity(typeKey, name, NoObject, false);
    }
    EntityPointer createRelatedEntity(const icu::UnicodeString& typeKey, const icu::UnicodeString& name,
                                      const EntityPointer& related) override {
        // The related entity becomes the parent of the new one.
        return makeEntity(typeKey, name, idOf(related), false);
    }
    EntityPointer createEntityForObject(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object,
                                        const icu::UnicodeString& typeKey) override {
        ModelObject* model = modelObjectOf(object);
        if (model == nullptr || !model->live()) {
            return {};
        }
        // An object that already has an entity gets that one back, whatever type key was asked
        // for, so repeated calls do not pile up entities.
        if (ModelObject* existing = entityOf(*model)) {
            return pointerTo<IEntityInterface>(existing);
        }
        // The caller's type key goes before the type registered for the object's class. If both
        // are empty, `makeEntity` answers an empty pointer.
        const icu::UnicodeString type =
            typeKey.isEmpty() ? EntityKinds::entityTypeOf(model->typeKey()) : typeKey;
        // With `ModelObjectToo::Yes` a type that has a model object class would get a second model
        // object of the same name, beside the one being wrapped here.
        auto entity = makeEntity(type, model->name(), NoObject, false, ModelObjectToo::No);
        if (auto* link = dynamic_cast<EntityLink*>(modelObjectOf(entity))) {
            link->setModelObject(model);
        }
        return entity;
    }
    // Only looks, and never makes an entity as `createEntityForObject` does. An entity that is no
    // longer live counts as none.
    EntityPointer getEntityForObject(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object) override {
        ModelObject* model = modelObjectOf(object);
        ModelObject* entity = model == nullptr ? nullptr : entityOf(*model);
        return entity != nullptr && entity->live() ? pointerTo<IEntityInterface>(entity) : EntityPointer();
    }
    Zyn::ZynSmartPointer<IEntityManagerInterface> getEntityManager(
        const icu::UnicodeString& typeKey) override {
        // One manager is kept per type key, so its managed list lasts from call to call.
        // EntityKinds is asked only while the slot is empty; a maker registered after that does
        // not replace the manager already kept.
        auto& manager = managers_[typeKey];
        if (manager.isNull()) {
            const auto typed = EntityKinds::managerOf(typeKey);
            manager = typed ? typed(typeKey)
                            : Zyn::ZynSmartPointer<IEntityManagerInterface>(new EntityManager(typeKey));
        }
        return manager;
    }
    // Both ends must have model objects, or nothing is made. The link takes the name of its `to`
    // end, and any flags other than zero announce it, unlike the flag of `createEntity`, which
    // must be 1.
    EntityPointer createLinkEntity(const icu::UnicodeString& typeKey, std::int32_t flags,
                                   const EntityPointer& from, const EntityPointer& to) override {
        ModelObject* fromObject = modelObjectOf(from);
        ModelObject* toObject = modelObjectOf(to);
        if (fromObject == nullptr || toObject == nullptr) {
            return {};
        }
        EntityPointer link = makeEntity(typeKey, toObject->name(), NoObject, flags != 0);
        // Only kinds that implement EntityEnds record their two ends; another type key still
        // yields an entity, just without them.
        if (auto* ends = dynamic_cast<EntityEnds*>(modelObjectOf(link))) {
            ends->linkEnds(fromObject, toObject);
        }
        return link;
    }
    IEntities getEntitiesOfType(const icu::UnicodeString& typeKey) override {
        return entitiesOf(store().ofType(typeKey));
    }
    EntityPointer getEntity(const icu::UnicodeString& typeKey, std::uint32_t id) override {
        // The type is checked along with the id, so an id that belongs to an object of another
        // type does not match. Such a request, like one for an unknown id, goes on to the display
        // entities.
        ModelObject* object = store().find(static_cast<ObjectId>(id));
        return object != nullptr && object->typeKey() == typeKey ? pointerTo<IEntityInterface>(object)
                                                                 : findDisplayEntity(typeKey, id);
    }
    EntityPointer createDisplayEntity(const icu::UnicodeString& name, const icu::UnicodeString& typeKey,
                                      std::int32_t /*flag*/, const EntityPointer& /*parent*/) override {
        return makeDisplayEntity(typeKey, name);
    }
    Zyn::ZynResult_22_3 deleteDisplayEntity(const EntityPointer& entity) override {
        // The `host::` is needed: inside the class the bare name finds this method first, which
        // would then call itself.
        return host::deleteDisplayEntity(entity) ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
    }
    // Takes only the entity out of the store and leaves its linked model object there;
    // `deleteEntity` removes both.
    Zyn::ZynResult_22_3 removeEntity(const EntityPointer& entity) override {
        ModelObject* object = modelObjectOf(entity);
        if (object == nullptr) {
            return Zyn::ZynResult_22_3::failure();
        }
        store().remove(*object);
        return {};
    }
    Zyn::ZynResult_22_3 deleteEntity(const EntityPointer& entity) override {
        ModelObject* object = modelObjectOf(entity);
        if (object == nullptr) {
            return Zyn::ZynResult_22_3::failure();
        }
        auto* link = dynamic_cast<EntityLink*>(object);
        // The link is read before the entity leaves the store, since the entity is the way to its
        // model object.
        ModelObject* model = link == nullptr ? nullptr : link->modelObject();
        store().remove(*object);
        if (model != nullptr) {
            store().remove(*model);
        }
        return {};
    }
    // A failure does not stop the loop: the remaining entities are still deleted, and one failure
    // is enough to make the whole result a failure. An empty sequence succeeds.
    Zyn::ZynResult_22_3 deleteEntities(const IEntities& entities) override {
        Zyn::ZynResult_22_3 result;
        for (const auto& entity : entities) {
            if (!deleteEntity(entity).isOk()) {
                result = Zyn::ZynResult_22_3::failure();
            }
        }
        return result;
    }
    // Unlike the overload above, this one puts the entities in the trash and returns the key for
    // restoring them. Entities that are empty or no longer live are skipped; if none remain, no
    // trash entry is made and the key is empty.
    icu::UnicodeString deleteEntities(
        const Zyn::ZynSequence<Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBaseEntityInterface>>&
            entities) override {
        IEntities all;
        for (const auto& entity : entities) {
            EntityPointer pointer;
            pointer.narrowFrom(entity.target(), false);
            if (!pointer.isNull() && modelObjectOf(pointer) != nullptr && modelObjectOf(pointer)->live()) {
                all.push_back(pointer);
            }
        }
        return all.empty() ? icu::UnicodeString() : recycleEntities(all);
    }
    icu::UnicodeString recycleEntities(const IEntities& entities) override {
        std::vector<ModelObject*> objects;
        for (const auto& entity : entities) {
            ModelObject* object = modelObjectOf(entity);
            if (object == nullptr) {
                continue;
            }
            objects.push_back(object);
            // The linked model object is filed under the same key right after its entity, so that
            // one restore covers the pair.
            if (auto* link = classCast<EntityLink>(object);
                link != nullptr && link->modelObject() != nullptr) {
                objects.push_back(link->modelObject());
            }
        }
        icu::UnicodeString key = TrashStore::newKey();
        TrashStore::put(store(), key, objects);
        return key;
    }
    Zyn::ZynResult_22_3 restoreEntities(const icu::UnicodeString& key) override {
        return TrashStore::restore(store(), key) ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
    }
    // Restores everything under the key but returns only the entities, recognised by EntityLink;
    // `restoreObjects` returns the others. For a key that holds one entity and its model object,
    // this returns the entity and `restoreObjects` would return the model object. The list is
    // collected before the restore and dropped if that fails.
    IEntities restoreEntitiesOf(const icu::UnicodeString& key) override {
        std::vector<ModelObject*> entities;
        for (ModelObject* object : TrashStore::contents(store(), key)) {
            if (dynamic_cast<EntityLink*>(object) != nullptr) {
                entities.push_back(object);
            }
        }
        return TrashStore::restore(store(), key) ? entitiesOf(entities) : IEntities();
    }
    // Each object goes with its entity as the walk meets it, so that it is read once.
    icu::UnicodeString recycleObjects(const Zyn::EOM::IEOMObjectSequence& objects) override {
        EOMTrashbin::Recycling recycling;
        recycling.reserve(objects.size());
        for (const auto& each : objects) {
            recycling.add(each);
        }
        return recycling.file();
    }
    Zyn::EOM::IEOMObjectSequence restoreObjects(const icu::UnicodeString& key) override {
        std::vector<ModelObject*> restored;
        for (ModelObject* object : TrashStore::contents(store(), key)) {
            if (dynamic_cast<EntityLink*>(object) == nullptr) {
                restored.push_back(object);
            }
        }
        return TrashStore::restore(store(), key) ? eomSequenceOf(restored) : Zyn::EOM::IEOMObjectSequence();
    }
    IEntities getRefEntities(const EntityPointer& entity) override {
        // Observers ask this of every entity that changes, so the key is made once.
        static const icu::UnicodeString RefEntity(host::entitytype::RefEntity);
        const ObjectId id = idOf(entity);
        // The store is asked only for a real id; an entity without a model object has no referrers
        // to report.
        return id == NoObject ? IEntities() : entitiesOf(store().referrers(id, RefEntity));
    }

  private:
    // The last number given out for each type key by `createEntityOfType`.
    std::unordered_map<icu::UnicodeString, std::uint64_t, UnicodeStringHash> defaultNames_;
    std::map<icu::UnicodeString, Zyn::ZynSmartPointer<IEntityManagerInterface>> managers_;
};

// Finds objects by id or reference alone, with no type key to check against, unlike the factory's
// `getEntity`.
class RootManager final : public Zyn::Framework::ZynObjectImpl<drovek::vorla::appfw::IRootManagerInterface> {
  public:
    Zyn::ZynIService findObject(std::int64_t id) override {
        ModelObject* object = store().find(id);
        return object == nullptr ? Zyn::ZynIService() : Zyn::ZynIService(object->service());
    }
    EntityPointer getEntity(const EntityReference& reference) override {
        return pointerTo<IEntityInterface>(store().find(reference.objectId()));
    }
    Zyn::ZynIService getSupportObject(const EntityReference& reference) override {
        // A null reference skips the store. An object that does not offer the support interface
        // ends the same way as a missing one, with an empty service.
        ModelObject* object = reference.isNull() ? nullptr : store().find(reference.objectId());
        const auto support = pointerTo<IPFWSupportInterface>(object);
        return support ? Zyn::ZynIService(support.target()) : Zyn::ZynIService();
    }
};

// The state behind the static EntityServices methods. The three pointers are made together, and
// the refused classes belong to the same host.
struct Services {
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityFactoryInterface> factory;
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IRootManagerInterface> rootManager;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectFactoryInterface> objectFactory;
    std::set<icu::UnicodeString> refusedClasses;
};

Services& services() {
    static Services live;
    return live;
}

}  // namespace

// Makes the services on first use. `startFresh` renews all three and clears the refused classes,
// so after `shutDown` the first getter called, whichever it is, sets up the whole new set.
Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityFactoryInterface> EntityServices::factory() {
    if (services().factory.isNull()) {
        startFresh();
    }
    return services().factory;
}

Zyn::ZynSmartPointer<drovek::vorla::appfw::IRootManagerInterface> EntityServices::rootManager() {
    if (services().rootManager.isNull()) {
        startFresh();
    }
    return services().rootManager;
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectFactoryInterface> EntityServices::objectFactory() {
    if (services().objectFactory.isNull()) {
        startFresh();
    }
    return services().objectFactory;
}

// Refusals are not counted: a class refused twice is allowed again after a single call with false.
void EntityServices::refuseObjectClass(const icu::UnicodeString& className, bool refused) {
    if (refused) {
        services().refusedClasses.insert(className);
    } else {
        services().refusedClasses.erase(className);
    }
}

// `createObject` of the object factory asks this. `addModelObject` goes straight to EntityKinds,
// so a refusal does not affect the model object that comes with a new entity.
bool EntityServices::refusesObjectClass(const icu::UnicodeString& className) {
    return services().refusedClasses.contains(className);
}

// The new EntityFactory brings empty name counters and no managers, so default names begin at
// "(1)" again.
void EntityServices::startFresh() {
    services().refusedClasses.clear();
    services().objectFactory = makeEOMObjectFactory();
    services().factory =
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityFactoryInterface>(new EntityFactory());
    services().rootManager =
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IRootManagerInterface>(new RootManager());
}

// The refused classes stay as they are here; the next `startFresh` clears them.
void EntityServices::shutDown() {
    services().factory.release();
    services().rootManager.release();
    services().objectFactory.release();
}

}  // namespace host
