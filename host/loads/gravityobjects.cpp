/*
 * Registers the makers of the gravity load and of the load application, and carries out their
 * edits on journaled cells. An edit to a gravity entity goes through `change`, which alters a copy
 * of the state and writes it back if it differs. Links to a group or a load are kept as object
 * ids: the setter drops the reference to the old target, stores the new id and adds a reference to
 * the new target, while the getter looks the id up in the store. The application's model object
 * asks its entity for the load.
 */
#include "host/loads/gravityobjects.h"

#include "host/api/keys/loads.h"
#include "host/api/model/propertykeys.h"
#include "host/entity/entitykinds.h"
#include "host/model/frameworkobject.h"

namespace host {
namespace {

// The constant exists to run these registrations while static objects are initialised, so no code
// has to call them.
const bool Registered = [] {
    EntityKinds::addObjectClass(host::objectclass::Gravity, EntityKinds::makerOf<GravityLoadObject>());
    EntityKinds::addObjectClass(host::objectclass::ApplyModelLoad,
                                EntityKinds::makerOf<ApplyModelLoadObject>());
    EntityKinds::add(host::entitytype::GravityLoad, EntityKinds::makerOf<GravityEntity>());
    EntityKinds::add(host::entitytype::ApplyModelLoad, EntityKinds::makerOf<ApplyModelLoadEntity>());
    // A load entity is never without its model object: the factory makes them together.
    EntityKinds::addModelObjectClass(host::entitytype::GravityLoad, host::objectclass::Gravity);
    EntityKinds::addModelObjectClass(host::entitytype::ApplyModelLoad, host::objectclass::ApplyModelLoad);
    return true;
}();

// The live store object of an entity handle, or null.
ModelObject* liveObjectOf(const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& entity) {
    ModelObject* object = modelObjectOf(entity);
    // An object that is no longer live counts as null, so `setGroup` and `setLoad` treat it as
    // clearing the link.
    return object != nullptr && object->live() ? object : nullptr;
}

}  // namespace

void GravityLoadObject::setAttributeId(std::uint32_t id) {
    if (attributeId_.state() != id) {
        attributeId_.edit() = id;
    }
}

template <class Change>
void GravityEntity::change(Change&& apply) {
    GravityState next = gravity_.state();
    apply(next);
    // An unchanged value writes nothing, so that it costs the journal nothing either.
    if (next != gravity_.state()) {
        gravity_.edit() = std::move(next);
    }
}

void GravityEntity::setDescription(const icu::UnicodeString& description) {
    change([&](GravityState& s) { s.description = description; });
}

GravityEntity::EntityPointer GravityEntity::getGroup() {
    const ObjectId group = gravity_.state().group;
    // Without a store the id cannot be resolved, so the answer is the same empty pointer as for no
    // group.
    return group == NoObject || store() == nullptr
               ? EntityPointer()
               : pointerTo<drovek::vorla::appfw::IEntityInterface>(store()->find(group));
}

void GravityEntity::setGroup(const EntityPointer& group) {
    ModelObject* object = liveObjectOf(group);
    const ObjectId id = object == nullptr ? NoObject : object->id();
    const ObjectId before = gravity_.state().group;
    // Setting the group it already has must leave the reference alone, and the old id is read
    // before `change` overwrites it.
    if (id == before) {
        return;
    }
    if (before != NoObject) {
        removeReferenceTo(before);
    }
    change([&](GravityState& s) { s.group = id; });
    if (id != NoObject) {
        addReferenceTo(id);
    }
}

void GravityEntity::setConstant(const SettedFloatValue& constant) {
    change([&](GravityState& s) { s.constant = constant; });
}

void GravityEntity::setUnitMode(std::int32_t mode) {
    change([&](GravityState& s) { s.unitMode = mode; });
}

void GravityEntity::setColor(std::uint32_t argb) {
    change([&](GravityState& s) { s.color = argb; });
}

void GravityEntity::setAcceleration(const SettedFloatValue& magnitude, const Zyn::ZynDouble3DPoint& direction,
                                    std::int32_t directionIndex) {
    // The three values go in as one change, so the cell is written at most once and no new
    // magnitude stands beside an old direction.
    change([&](GravityState& s) {
        s.magnitude = magnitude;
        s.direction = direction;
        s.directionIndex = directionIndex;
    });
}

const EntityProperties& GravityEntity::properties() const {
    // Built on the first call and shared by the gravity entities. The description is the one value
    // reached by key here; the rest have typed accessors.
    static const EntityProperties Table{{
        readWrite<GravityEntity>(host::propertykey::Description, &GravityEntity::getDescription,
                                 &GravityEntity::setDescription),
    }};
    return Table;
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadInterface> ApplyModelLoadObject::getLoad() {
    // The path runs from this object to its entity, on to the load's entity, and from there to the
    // load's model object. A null at one step carries through to an empty pointer.
    auto* entity = dynamic_cast<ApplyModelLoadEntity*>(entityOf(*this));
    ModelObject* load = entity == nullptr ? nullptr : entity->loadEntity();
    auto* link = dynamic_cast<EntityLink*>(load);
    return pointerTo<Zyn::EOM::IEOMLoadInterface>(link == nullptr ? nullptr : link->modelObject());
}

ModelObject* ApplyModelLoadEntity::loadEntity() const {
    const ObjectId load = load_.state();
    return load == NoObject || store() == nullptr ? nullptr : store()->find(load);
}

ApplyModelLoadEntity::EntityPointer ApplyModelLoadEntity::getLoad() {
    return pointerTo<drovek::vorla::appfw::IEntityInterface>(loadEntity());
}

void ApplyModelLoadEntity::setLoad(const EntityPointer& load) {
    ModelObject* object = liveObjectOf(load);
    const ObjectId id = object == nullptr ? NoObject : object->id();
    if (id == load_.state()) {
        return;
    }
    // References follow the stored id: one is dropped for the old load and one added for the new,
    // with `NoObject` needing neither.
    if (load_.state() != NoObject) {
        removeReferenceTo(load_.state());
    }
    load_.edit() = id;
    if (id != NoObject) {
        addReferenceTo(id);
    }
}

}  // namespace host
