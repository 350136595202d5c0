#include "host/parts/partkinds.h"

#include "host/api/model/propertykeys.h"
#include "host/api/model/typekeys.h"
#include "host/entity/entitykinds.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"
#include "host/parts/partobjects.h"

namespace host {
namespace {

const bool registered = [] {
    EntityKinds::add(host::entitytype::AssemblyRep, EntityKinds::makerOf<AssemblyRepEntity>());
    EntityKinds::addObjectClass(host::objectclass::AssemblyRep, EntityKinds::makerOf<AssemblyRepObject>());
    EntityKinds::addObjectClass(host::objectclass::FEPartRep, EntityKinds::makerOf<FEPartRepObject>());
    EntityKinds::add(host::entitytype::GlueInteraction, EntityKinds::makerOf<GlueInteractionEntity>());
    EntityKinds::add(host::entitytype::GlueGroup, EntityKinds::makerOf<GlueGroupEntity>());
    EntityKinds::addObjectClass(host::objectclass::GlueRep, EntityKinds::makerOf<GlueObject>());
    return true;
}();

using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

ModelObject* liveIn(const ModelObject& owner, ObjectId id) {
    ModelStore* store = owner.store();
    ModelObject* found = id == NoObject || store == nullptr ? nullptr : store->find(id);
    return found;
}

}  // namespace

EntityPointer AssemblyRepEntity::getLinkedEntity() {
    return pointerTo<drovek::vorla::appfw::IEntityInterface>(liveIn(*this, state_.state().linkedEntity));
}

Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> AssemblyRepObject::getCoreObject() {
    const auto& references = links().references;
    ModelObject* core = liveIn(*this, references.empty() ? parentId() : references.front());
    return pointerTo<Zyn::EOM::IPersistentObjectInterface>(core == nullptr ? this : core);
}

ModelObject* FEPartRepObject::part() const {
    const auto& references = links().references;
    ModelObject* found = references.empty() ? nullptr : liveIn(*this, references.front());
    // A representation made for a part instance stands for the part the instance places.
    if (auto* instance = dynamic_cast<InstanceObject*>(found)) {
        found = dynamic_cast<PartObject*>(instance->placed());
    }
    return found != nullptr && found->live() ? found : nullptr;
}

Zyn::ZynResult_22_3 FEPartRepObject::getPartObject(
    Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& part) {
    part = pointerTo<Zyn::EOM::IPersistentObjectInterface>(this->part());
    return part.isNull() ? Zyn::ZynResult_22_3::failure() : Zyn::ZynResult_22_3();
}

Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> FEPartRepObject::getCoreObject() {
    return pointerTo<Zyn::EOM::IPersistentObjectInterface>(part());
}

void AssemblyRepEntity::link(ObjectId entity) {
    if (state_.state().linkedEntity != entity) {
        state_.edit().linkedEntity = entity;
    }
}

void AssemblyRepEntity::setOption(std::int32_t option) {
    if (state_.state().option != option) {
        state_.edit().option = option;
    }
}

Zyn::ZynResult_22_3 AssemblyRepEntity::setMembers(const drovek::vorla::appfw::IEntities& members) {
    std::vector<ObjectId> ids;
    ids.reserve(members.size());
    for (const auto& member : members) {
        ModelObject* object = modelObjectOf(member);
        if (object == nullptr || !object->live()) {
            return Zyn::ZynResult_22_3::failure();
        }
        ids.push_back(object->id());
    }
    if (state_.state().members != ids) {
        state_.edit().members = std::move(ids);
    }
    return {};
}

drovek::vorla::appfw::IEntities AssemblyRepEntity::getMembers() {
    drovek::vorla::appfw::IEntities out;
    for (const ObjectId id : state_.state().members) {
        if (ModelObject* member = liveIn(*this, id); member != nullptr && member->live()) {
            out.push_back(pointerTo<drovek::vorla::appfw::IEntityInterface>(member));
        }
    }
    return out;
}

EntityPointer AssemblyRepEntity::getOwnerInstance() {
    ModelObject* parent = liveIn(*this, parentId());
    if (parent == nullptr || parent->typeKey() != host::entitytype::AssemblyInstance) {
        return {};
    }
    return pointerTo<drovek::vorla::appfw::IEntityInterface>(parent);
}

void AssemblyRepEntity::completeMembers() {
    if (!state_.state().complete) {
        state_.edit().complete = true;
    }
}

void AssemblyRepEntity::setDetached(bool detached) {
    if (state_.state().detached != detached) {
        state_.edit().detached = detached;
    }
}

ModelObject* GlueObject::instance() const {
    ModelStore* live = store();
    if (live == nullptr) {
        return nullptr;
    }
    for (const ObjectId id : references()) {
        ModelObject* object = live->find(id);
        if (object != nullptr && object->typeKey() == host::objectclass::Instance) {
            return object;
        }
    }
    return nullptr;
}

void GlueInteractionEntity::setInstance(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& instance) {
    ModelObject* object = modelObjectOf(instance);
    const ObjectId id = object == nullptr ? NoObject : object->id();
    if (instance_.state() != id) {
        instance_.edit() = id;
    }
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> GlueInteractionEntity::getInstance() {
    return pointerTo<Zyn::EOM::IEOMObjectInterface>(liveIn(*this, instance_.state()));
}

GlueObject* GlueInteractionEntity::glueObject() const {
    auto* object = dynamic_cast<GlueObject*>(modelObject());
    return object != nullptr && object->live() ? object : nullptr;
}

EntityPointer GlueInteractionEntity::getMemberEntity() {
    const GlueObject* object = glueObject();
    ModelObject* entity = object == nullptr ? nullptr : entityOf(*object);
    if (entity == nullptr || !entity->live()) {
        return {};
    }
    return pointerTo<drovek::vorla::appfw::IEntityInterface>(entity);
}

// The glued instance lies in an assembly; the entities of that assembly's instances hang under the
// assembly instance that shows it.
EntityPointer GlueInteractionEntity::getOwnerInstance() {
    const GlueObject* object = glueObject();
    const ModelObject* instance = object == nullptr ? nullptr : object->instance();
    const auto* assembly = instance == nullptr
                               ? nullptr
                               : dynamic_cast<AssemblyObject*>(liveIn(*instance, instance->parentId()));
    ModelObject* shown = assembly == nullptr ? nullptr : assembly->shownBy();
    if (shown == nullptr || !shown->live() || shown->typeKey() != host::entitytype::AssemblyInstance) {
        return {};
    }
    return pointerTo<drovek::vorla::appfw::IEntityInterface>(shown);
}

}  // namespace host

namespace host {

Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> GlueHelper::getCorrespondingInstanceOfGlue(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& glue) {
    ModelObject* object = modelObjectOf(glue);
    if (auto* link = dynamic_cast<EntityLink*>(object); link != nullptr) {
        object = link->modelObject();
    }
    auto* glueObject = dynamic_cast<GlueObject*>(object);
    ModelObject* instance = glueObject == nullptr ? nullptr : glueObject->instance();
    ModelObject* entity = instance == nullptr ? nullptr : entityOf(*instance);
    return entity != nullptr && entity->live()
               ? pointerTo<drovek::vorla::appfw::IEntityInterface>(entity)
               : Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>();
}

}  // namespace host
