/*
 * Answers lookups about represented parts, glues, glue patches and assembly representations
 * through a set of manager objects, and keeps the change lists of the readiness checks. The
 * managers are made together on first use and held in one static set, which startFresh drops. A
 * typical lookup turns an interface pointer into its model object, follows the store's children,
 * references or referrers, and turns the result back into a pointer, which is empty when a step
 * finds nothing. The setupChanges overloads add records to change lists, and each list made here
 * tells the one watcher, which lies outside the set and so outlasts startFresh.
 */
#include "host/api/parts/entitymanagers.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/assembly/part.h"
#include "host/api/keys/glue.h"
#include "host/api/keys/parts.h"
#include "host/api/parts/glueentities.h"
#include "host/api/parts/representations.h"
#include "host/api/properties/association.h"
#include "host/base/liveparts.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"
#include "host/parts/changelistwatch.h"
#include "host/parts/partkinds.h"
#include "host/parts/partobjects.h"

namespace host {
namespace {

using drovek::vorla::appfw::IEntityInterface;
using EntityPointer = Zyn::ZynSmartPointer<IEntityInterface>;

// A null object, an object without an entity and an entity that is no longer live all give an
// empty pointer, so callers can pass on the result of a lookup unchecked.
EntityPointer liveEntityOf(ModelObject* object) {
    ModelObject* entity = object == nullptr ? nullptr : entityOf(*object);
    return entity != nullptr && entity->live() ? pointerTo<IEntityInterface>(entity) : EntityPointer();
}

class FEPartRepManager final
    : public Zyn::Framework::ZynObjectImpl<drovek::vorla::appfw::IFEPartRepEntityManagerInterface> {
  public:
    EntityPointer getRepresentedEntity(const EntityPointer& representation) override {
        ModelObject* object = underlyingObject(modelObjectOf(representation));
        // When underlyingObject gives back the very object it was handed, nothing separate lies
        // beneath the entity, so there are no references of a representation to follow.
        if (object == nullptr || object == modelObjectOf(representation) || object->store() == nullptr) {
            return {};
        }
        // The represented object is the one the representation's model object refers to first.
        const auto& references = object->references();
        return references.empty() ? EntityPointer() : liveEntityOf(object->store()->find(references.front()));
    }
};

class GlueContainerManager final
    : public Zyn::Framework::ZynObjectImpl<drovek::vorla::appfw::IGlueContainerEntityManagerInterface> {
  public:
    EntityPointer getContainer(const Zyn::ZynIService& handle) override {
        ModelObject* object = underlyingObject(modelObjectOf(handle.target()));
        // The handle may name a glue or an instance. A glue is swapped for the instance it refers
        // to, so that both cases go on alike; a glue that refers to none leaves null, which the
        // next test catches.
        if (auto* glue = dynamic_cast<GlueObject*>(object)) {
            object = glue->instance();
        }
        if (object == nullptr || object->typeKey() != host::objectclass::Instance ||
            object->store() == nullptr) {
            return {};
        }
        ModelObject* instanceEntity = entityOf(*object);
        if (instanceEntity == nullptr) {
            return {};
        }
        // The group is looked up as a direct child of the instance's entity and is not made here:
        // an instance without one gives an empty pointer.
        for (ModelObject* child : object->store()->children(instanceEntity->id())) {
            if (child->typeKey() == host::entitytype::GlueGroup) {
                return pointerTo<IEntityInterface>(child);
            }
        }
        return {};
    }
};

// What a plug-in manager keeps: the entities handed to it, in order (view-side bookkeeping).
template <class Interface>
class KeepingManager : public Zyn::Framework::ZynObjectImpl<Interface> {
  public:
    // Null entities and ones already held are refused, so kept_ holds an entity at most once and
    // removeEntity can stop at its first match.
    Zyn::ZynResult_22_3 addEntity(const EntityPointer& entity) override {
        if (!entity || holds(entity)) {
            return Zyn::ZynResult_22_3::failure();
        }
        kept_.push_back(entity);
        return {};
    }
    Zyn::ZynResult_22_3 removeEntity(const EntityPointer& entity) override {
        const auto found = std::find_if(kept_.begin(), kept_.end(), [&](const EntityPointer& each) {
            // Entities are compared by the object pointed to, so a different pointer to the same
            // entity also finds it.
            return each.target() == entity.target();
        });
        if (found == kept_.end()) {
            return Zyn::ZynResult_22_3::failure();
        }
        kept_.erase(found);
        return {};
    }
    // The sequence is built anew on each call, so adding or removing entities while going through
    // it does not disturb the caller's loop.
    drovek::vorla::appfw::IEntities getManagedEntities() override {
        drovek::vorla::appfw::IEntities entities;
        for (const auto& entity : kept_) {
            entities.push_back(entity);
        }
        return entities;
    }

  private:
    bool holds(const EntityPointer& entity) const {
        return std::any_of(kept_.begin(), kept_.end(),
                           [&](const EntityPointer& each) { return each.target() == entity.target(); });
    }

    std::vector<EntityPointer> kept_;
};

// An object where an instance places it: the instance given, else its part's first.
struct PlacedObject {
    const ModelObject* object = nullptr;
    const ModelObject* instance = nullptr;

    PlacedObject(const ModelObject* placedObject,
                 const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>& placing)
        : object(placedObject), instance(modelObjectOf(placing)) {
        // Without a given instance, the first one showing the object takes its place. Both sides
        // of a comparison are built this way, so a glue recorded without an instance matches a
        // query that gives none as well as one that names that first instance. An object that no
        // instance shows keeps a null instance.
        if (instance == nullptr && object != nullptr) {
            const auto showing = instancesShowing(*object);
            instance = showing.empty() ? nullptr : showing.front();
        }
    }
    bool operator==(const PlacedObject& other) const {
        return object == other.object && instance == other.instance;
    }
};

// The glue of two objects is found among the first object's referrers: the glue representations
// that name it on one side and the other object on the other, each side on its instance.
class GlueManager final : public KeepingManager<drovek::vorla::appfw::IGlueEntityManagerInterface> {
  public:
    EntityPointer getGlue(const ObjectPointer& first, const InstancePointer& firstInstance,
                          const ObjectPointer& second, const InstancePointer& secondInstance) override {
        ModelObject* one = modelObjectOf(first);
        if (one == nullptr || one->store() == nullptr) {
            return {};
        }
        const PlacedObject wantedFirst(one, firstInstance);
        const PlacedObject wantedSecond(modelObjectOf(second), secondInstance);
        using Zyn::EOM::GlueSide;
        // A match must name the first object on one of its sides, so its referrers are enough to
        // search and the model's other glue representations need no look.
        for (ModelObject* referrer : one->store()->referrers(one->id(), host::objectclass::GlueRep)) {
            Zyn::ZynSmartPointer<Zyn::EOM::IEOMGlueRepInterface> rep;
            rep.narrowFrom(referrer->service(), false);
            if (!rep || !referrer->live()) {
                continue;
            }
            const PlacedObject firstSide(modelObjectOf(rep->getObject(GlueSide::First)),
                                         rep->getInstance(GlueSide::First));
            const PlacedObject secondSide(modelObjectOf(rep->getObject(GlueSide::Second)),
                                          rep->getInstance(GlueSide::Second));
            // The order of the sides does not matter, but each object stays tied to its own
            // instance. A representation with A on instance 1 and B on instance 2 answers for (A,
            // 1, B, 2) and for (B, 2, A, 1), but not for (A, 2, B, 1).
            const bool pairs = (firstSide == wantedFirst && secondSide == wantedSecond) ||
                               (firstSide == wantedSecond && secondSide == wantedFirst);
            // A matching representation whose owner has no live entity does not end the search,
            // since a later referrer may pair the same objects and have one.
            if (EntityPointer glue = pairs ? liveEntityOf(modelObjectOf(rep->getOwner())) : EntityPointer()) {
                return glue;
            }
        }
        return {};
    }
};

class GluePatchManager final
    : public Zyn::Framework::ZynObjectImpl<drovek::vorla::appfw::IGluePatchEntityManagerInterface> {
  public:
    drovek::vorla::appfw::IEntities getPatches() override {
        drovek::vorla::appfw::IEntities patches;
        // The store is asked for only after this test; without live parts the answer is an empty
        // sequence.
        if (!LiveParts::isLive()) {
            return patches;
        }
        for (ModelObject* patch : LiveParts::store().ofType(host::entitytype::GlueContact)) {
            if (patch->live()) {
                patches.push_back(pointerTo<IEntityInterface>(patch));
            }
        }
        return patches;
    }
};

// The representations of an instance are the assembly representations under its entity.
class AssemblyRepManager final
    : public KeepingManager<drovek::vorla::appfw::IAssemblyRepEntityManagerInterface> {
  public:
    Zyn::ZynResult_22_3 addEntities(const drovek::vorla::appfw::IEntities& entities) override {
        bool added = true;
        for (const auto& entity : entities) {
            // The call stands to the left of the && so that it runs for each entity, even after
            // one was refused. For new entities a and b, the input a, a, b keeps both and still
            // reports failure because of the repeated a.
            added = addEntity(entity).isOk() && added;
        }
        return added ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
    }
    Zyn::EOM::IEOMObjectSequence getRepresentations(const EntityPointer& instance) override {
        Zyn::EOM::IEOMObjectSequence representations;
        ModelObject* entity = modelObjectOf(instance);
        if (entity == nullptr || entity->store() == nullptr) {
            return representations;
        }
        for (ModelObject* child : entity->store()->children(entity->id())) {
            // The result lists the model objects behind the child entities, not the entities
            // themselves, so a child that links to no model object is left out.
            auto* link = dynamic_cast<EntityLink*>(child);
            if (child->typeKey() == host::entitytype::AssemblyRep && link != nullptr &&
                link->modelObject() != nullptr) {
                representations.push_back(pointerTo<Zyn::EOM::IEOMObjectInterface>(link->modelObject()));
            }
        }
        return representations;
    }
};

// Handed out by reference, since watchChangeLists assigns through it; while it is null, records
// are stored and nobody is told.
ChangeListWatcher& changeListWatcher() {
    static ChangeListWatcher watcher = nullptr;
    return watcher;
}

class ChangeList final : public Zyn::Framework::ZynObjectImpl<Zyn::EOM::IEOMChangeListInterface> {
  public:
    explicit ChangeList(ObjectId key) : key_(key) {}
    void addChange(Zyn::EOM::ChangeRecord record) override {
        changes_.push_back(std::move(record));
        // The record is stored before the watcher runs, so a watcher that reads this list finds it
        // there. The watcher receives a reference into changes_, which a later addition may move,
        // so a watcher that needs the record afterwards has to copy it.
        if (ChangeListWatcher watcher = changeListWatcher(); watcher != nullptr) {
            watcher(key_, changes_.back());
        }
    }
    const std::vector<Zyn::EOM::ChangeRecord>& changes() override { return changes_; }

  private:
    // Serves only to tell the watcher whose list a record joined.
    ObjectId key_;
    std::vector<Zyn::EOM::ChangeRecord> changes_;
};

class ARCheckEntity final
    : public Zyn::Framework::ZynObjectImpl<drovek::vorla::appfw::IARCheckEntityInterface> {
  public:
    explicit ARCheckEntity(Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> context)
        : context_(std::move(context)) {}
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> getContext() override { return context_; }

  private:
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> context_;
};

// The readiness bookkeeping is view-side: a change list per entity, kept for the host's life, and
// the check entity of the view the user has open.
class ARCheckManager final
    : public Zyn::Framework::ZynObjectImpl<drovek::vorla::appfw::IARCheckEntityManagerInterface> {
  public:
    // Always gives a list: a null entity gets the one filed under NoObject, which all such calls
    // share.
    Zyn::ZynIService getChangeList(const EntityPointer& entity) override {
        const ModelObject* object = modelObjectOf(entity);
        return listOf(object == nullptr ? NoObject : object->id());
    }
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IARCheckEntityInterface> getCurrentCheckEntity() override {
        return current_;
    }
    void setCurrentContext(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& context) override {
        // The old check entity is let go first, so a null context leaves no current one. Any other
        // context gets a new check entity, even when it equals the context before.
        current_.release();
        if (!context.isNull()) {
            current_ = Zyn::Framework::makeObject<ARCheckEntity>(context);
        }
    }
    // The list of any object of the model, entity or not. The store gives ids from one up, so the
    // lists lie by id, where an undo or redo that tells every object of a large step of its change
    // finds them in the order of the objects it meets.
    Zyn::ZynSmartPointer<ChangeList> listOf(ObjectId key) {
        // An id below NoObject is raised to it, so that the cast cannot turn it into a huge index.
        const auto index = static_cast<std::size_t>(std::max(key, NoObject));
        // The vector grows to the highest id asked for and leaves empty pointers in between: if id
        // 5 is the first one asked for, there are six slots and only the last holds a list. The
        // reference below is taken after the resize, because growing may move the slots.
        if (index >= lists_.size()) {
            lists_.resize(index + 1);
        }
        auto& list = lists_[index];
        // A list is made on the first request for its id and shared by later ones, so records from
        // different callers gather in one place.
        if (!list) {
            list = Zyn::Framework::makeObject<ChangeList>(key);
        }
        return list;
    }

  private:
    std::vector<Zyn::ZynSmartPointer<ChangeList>> lists_;
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IARCheckEntityInterface> current_;
};

struct Managers {
    Zyn::ZynSmartPointer<FEPartRepManager> feParts = Zyn::Framework::makeObject<FEPartRepManager>();
    Zyn::ZynSmartPointer<GlueContainerManager> glue = Zyn::Framework::makeObject<GlueContainerManager>();
    Zyn::ZynSmartPointer<ARCheckManager> checks = Zyn::Framework::makeObject<ARCheckManager>();
    Zyn::ZynSmartPointer<GlueManager> glues = Zyn::Framework::makeObject<GlueManager>();
    Zyn::ZynSmartPointer<GluePatchManager> patches = Zyn::Framework::makeObject<GluePatchManager>();
    Zyn::ZynSmartPointer<AssemblyRepManager> assemblyReps = Zyn::Framework::makeObject<AssemblyRepManager>();
};

// A pointer rather than a plain static object, so that startFresh can destroy the set and the next
// use can tell that it has to be made again.
std::unique_ptr<Managers>& liveManagers() {
    static std::unique_ptr<Managers> managers;
    return managers;
}

// The reference holds only until startFresh, so it should be used at once and not stored, as the
// functions below do.
Managers& managers() {
    if (!liveManagers()) {
        liveManagers() = std::make_unique<Managers>();
    }
    return *liveManagers();
}

}  // namespace

void watchChangeLists(ChangeListWatcher watcher) {
    changeListWatcher() = watcher;
}

// The kept entities, the change lists and the current check entity go with the managers. A manager
// fetched before this call is not the one the getters return afterwards, so it has to be fetched
// again.
void EntityManagers::startFresh() {
    liveManagers().reset();
}

Zyn::ZynIService EntityManagers::getFEPartRepManager() {
    return managers().feParts;
}

Zyn::ZynIService EntityManagers::getGlueContainerManager() {
    return managers().glue;
}

Zyn::ZynIService EntityManagers::getARCheckManager() {
    return managers().checks;
}

Zyn::ZynIService EntityManagers::getGlueManager() {
    return managers().glues;
}

Zyn::ZynIService EntityManagers::getGluePatchManager() {
    return managers().patches;
}

Zyn::ZynIService EntityManagers::getAssemblyRepManager() {
    return managers().assemblyReps;
}

void EOMChangeListBaseImpl::setupChanges(const Zyn::ZynIService& changeList, std::uint32_t number,
                                         const drovek::vorla::plugin::modeling::DataBunch& data, bool first,
                                         bool second) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMChangeListInterface> list;
    // A service that is no change list leaves the pointer empty and the record is dropped without
    // a report. Of the overloads, only this one passes on a second flag; the others record false
    // for it.
    list.narrowFrom(changeList.target(), false);
    if (list) {
        list->addChange({number, data, first, second});
    }
}

void EOMChangeListBaseImpl::setupChanges(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>& body,
                                         std::uint32_t number,
                                         const drovek::vorla::plugin::modeling::DataBunch& data, bool first) {
    const ModelObject* object = modelObjectOf(body);
    // The record is filed under the id of the body itself, not under that of an entity showing it,
    // so changesOf finds it when asked with the same body.
    if (object != nullptr) {
        managers().checks->listOf(object->id())->addChange({number, data, first, false});
    }
}

void EOMChangeListBaseImpl::setupChanges(const Zyn::EOM::IEOMObjectSequence& objects,
                                         const std::vector<std::uint32_t>& numbers,
                                         const std::vector<drovek::vorla::plugin::modeling::DataBunch>& data,
                                         bool first) {
    // The three sequences are paired by position and the shortest sets the count: three objects,
    // three numbers and two data bunches give two records. An entry without a model object is
    // skipped and does not shift the pairs after it.
    const std::size_t count = std::min({objects.size(), numbers.size(), data.size()});
    for (std::size_t index = 0; index < count; ++index) {
        if (const ModelObject* object = modelObjectOf(objects[index])) {
            managers().checks->listOf(object->id())->addChange({numbers[index], data[index], first, false});
        }
    }
}

std::vector<Zyn::EOM::ChangeRecord> EOMChangeListBaseImpl::changesOf(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object) {
    const ModelObject* found = modelObjectOf(object);
    // The records are copied out, so the result does not change when more are added. Asking about
    // an object that has no list yet makes an empty one for it.
    return found == nullptr ? std::vector<Zyn::EOM::ChangeRecord>()
                            : managers().checks->listOf(found->id())->changes();
}

}  // namespace host
