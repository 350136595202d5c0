#include "host/model/modelingkinds.h"

#include "host/api/model/coordinatesystems.h"
#include "host/api/model/propertykeys.h"
#include "host/api/model/typekeys.h"
#include "host/entity/entitykinds.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"
#include "host/model/partobjects.h"

namespace host {
namespace {

const bool registered = [] {
    EntityKinds::add(host::entitytype::AssemblyRep, EntityKinds::makerOf<AssemblyRepEntity>());
    EntityKinds::addObjectClass(host::objectclass::AssemblyRep, EntityKinds::makerOf<AssemblyRepObject>());
    EntityKinds::addObjectClass(host::objectclass::FEPartRep, EntityKinds::makerOf<FEPartRepObject>());
    EntityKinds::add(host::entitytype::DiscreteTieRep, EntityKinds::makerOf<DiscreteTieRepEntity>());
    EntityKinds::add(host::entitytype::GlueInteraction, EntityKinds::makerOf<GlueInteractionEntity>());
    EntityKinds::add(host::entitytype::GlueGroup, EntityKinds::makerOf<GlueGroupEntity>());
    EntityKinds::add(host::entitytype::CoordSystemCartesian, EntityKinds::makerOf<CoordSystemEntity>());
    EntityKinds::add(host::entitytype::CoordSystemCylindrical, EntityKinds::makerOf<CoordSystemEntity>());
    EntityKinds::add(host::entitytype::CoordSystemSpherical, EntityKinds::makerOf<CoordSystemEntity>());
    EntityKinds::add(host::entitytype::CoordSystemGroup, EntityKinds::makerOf<CoordSysGroupEntity>());
    EntityKinds::addObjectClass(host::objectclass::GlueRep, EntityKinds::makerOf<GlueObject>());
    EntityKinds::addObjectClass(host::objectclass::CoordinateSystem,
                                EntityKinds::makerOf<CoordSystemObject>());
    // A coordinate system's entity comes with its model object, which holds its values.
    EntityKinds::addModelObjectClass(host::entitytype::CoordSystemCartesian,
                                     host::objectclass::CoordinateSystem);
    EntityKinds::addModelObjectClass(host::entitytype::CoordSystemCylindrical,
                                     host::objectclass::CoordinateSystem);
    EntityKinds::addModelObjectClass(host::entitytype::CoordSystemSpherical,
                                     host::objectclass::CoordinateSystem);
    return true;
}();

using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

ModelObject* liveIn(const ModelObject& owner, ObjectId id) {
    ModelStore* store = owner.store();
    ModelObject* found = id == NoObject || store == nullptr ? nullptr : store->find(id);
    return found;
}

}  // namespace

void CoordSystemObject::setValues(const CoordSystemState& values) {
    if (values != state_.state()) {
        state_.edit() = values;
    }
}

namespace {

const CoordSystemState* systemValuesOf(EntityLink& entity) {
    const auto* system = dynamic_cast<const CoordSystemObject*>(entity.modelObject());
    return system == nullptr ? nullptr : &system->values();
}

}  // namespace

Zyn::ZynSequence<Zyn::ZynFloat3DPoint> CoordSystemEntity::getPoints() {
    const CoordSystemState* values = systemValuesOf(*this);
    if (values == nullptr) {
        return {};
    }
    const auto& origin = values->origin;
    return {Zyn::ZynFloat3DPoint{static_cast<float>(origin.x), static_cast<float>(origin.y),
                                 static_cast<float>(origin.z)}};
}

void CoordSystemEntity::getDisplayParts(EntityReferenceSequence& parts, EntityReferenceSequence& others) {
    parts.clear();
    others.clear();
    const CoordSystemState* values = systemValuesOf(*this);
    if (values == nullptr) {
        return;
    }
    auto add = [&](const char16_t* kind) {
        parts.push_back(EntityReference(EntityTypeID(kind).typeID(), id()));
    };
    add(entitytype::CoordSystemPartAxis);
    add(entitytype::CoordSystemPartMarkerCenter);
    switch (static_cast<CoordinateType>(values->type)) {
        case CoordinateType::Cylindrical:
            add(entitytype::CoordSystemPartCylinder);
            break;
        case CoordinateType::Spherical:
            add(entitytype::CoordSystemPartSphere);
            break;
        case CoordinateType::Rectangular:
            break;
    }
}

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

EntityPointer DiscreteTieRepEntity::getGroupOwner() {
    return pointerTo<drovek::vorla::appfw::IEntityInterface>(liveIn(*this, owner_.state()));
}

void DiscreteTieRepEntity::setGroupOwner(ObjectId owner) {
    if (owner_.state() != owner) {
        owner_.edit() = owner;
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

using EntityHandle = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

Zyn::ZynResult_22_3 CoordSysGroupEntity::setCoordinateSystem(const EntityHandle& system,
                                                             const icu::UnicodeString& name) {
    if (!system) {
        return Zyn::ZynResult_22_3::failure();
    }
    const EntityHandle self = pointerTo<drovek::vorla::appfw::IEntityInterface>(this);
    const EntityHandle parent = system->getParent();
    if (!parent || parent->getEntityReference() != self->getEntityReference()) {
        if (parent) {
            (void)parent->removeChild(system);
        }
        (void)addChild(system);
        (void)system->setParent(self);
    }
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> rename;
    return setProperty(propertykey::Name, Zyn::ZynAny_22_3(name), rename);
}

std::string CoordSysGroupEntity::getEntityIcon() {
    const auto children = getChildren();
    if (!children || children->getEntities().empty()) {
        return {};
    }
    CoordinateHelper::SystemPointer system;
    system.narrowFrom((*children->getEntities().begin()).target(), false);
    return system ? CoordinateHelper::iconOf(CoordinateHelper::getType(system)) : std::string();
}

Zyn::ZynSmartPointer<drovek::vorla::plugin::baseplugin::IBaseCoordSysGroupInterface>
CoordSystemEntity::getGroup() {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::baseplugin::IBaseCoordSysGroupInterface> group;
    const EntityHandle parent = getParent();
    if (parent) {
        group.narrowFrom(parent.target(), false);
    }
    return group;
}

Zyn::ZynResult_22_3 CoordSystemEntity::setGroup(const EntityHandle& group) {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::baseplugin::IBaseCoordSysGroupInterface> node;
    if (group) {
        node.narrowFrom(group.target(), false);
    }
    if (!node) {
        return Zyn::ZynResult_22_3::failure();
    }
    const EntityHandle self = pointerTo<drovek::vorla::appfw::IEntityInterface>(this);
    return node->setCoordinateSystem(self, getName());
}

}  // namespace host
