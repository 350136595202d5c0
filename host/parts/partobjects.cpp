/*
 * Answers what parts, instances and assemblies are asked through their interfaces, and builds them
 * in the live store. Parts and assemblies are filed without a parent; an instance refers by id to
 * the one it places, so the way from a part to its instances is a search for referrers and the way
 * back is the first reference. Entities form a second tree beside the objects, each linked to its
 * object. The builder therefore works in a fixed order: the model's assembly, the part with its
 * entity and body, then the instance, whose entity hangs under the entity that shows the assembly.
 */
#include "host/parts/partobjects.h"

#include <algorithm>
#include <string>
#include <utility>

#include "host/api/geometry/geomentities.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/composites.h"
#include "host/api/keys/parts.h"
#include "host/api/properties/association.h"
#include "host/api/properties/properties.h"
#include "host/composites/compositeobjects.h"
#include "host/entity/entityfactory.h"
#include "host/entity/entitykinds.h"
#include "host/geometry/geombodyobject.h"
#include "host/mesh/meshbodyobject.h"
#include "host/model/classcast.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

// The constant exists for its initializer, which registers the makers during static
// initialization, so that the factories find these classes by key without an explicit set-up call.
const bool Registered = [] {
    EntityKinds::addObjectClass(host::objectclass::Part, EntityKinds::makerOf<PartObject>());
    EntityKinds::addObjectClass(host::objectclass::Instance, EntityKinds::makerOf<InstanceObject>());
    EntityKinds::addObjectClass(host::objectclass::Assembly, EntityKinds::makerOf<AssemblyObject>());
    EntityKinds::add(host::entitytype::Part, EntityKinds::makerOf<PartEntity>());
    EntityKinds::add(host::entitytype::PartInstance, EntityKinds::makerOf<InstanceEntity>());
    // One entity type serves both the model's own assembly and the instance that places a
    // sub-assembly; `AssemblyEntity::getAssembly` tells the two apart.
    EntityKinds::add(host::entitytype::AssemblyInstance, EntityKinds::makerOf<AssemblyEntity>());
    EntityKinds::add(host::entitytype::FEPartRep, EntityKinds::makerOf<FEPartRepEntity>());
    return true;
}();

// Gives direct children only, in the store's order, and nothing for an object outside a store. It
// does not test whether a child is live; a caller that cares does so itself.
std::vector<ModelObject*> childrenOfType(const ModelObject& parent, const char16_t* type) {
    std::vector<ModelObject*> out;
    if (parent.store() == nullptr) {
        return out;
    }
    const icu::UnicodeString key(type);
    for (ModelObject* child : parent.store()->children(parent.id())) {
        if (child->typeKey() == key) {
            out.push_back(child);
        }
    }
    return out;
}

// The cast is unchecked, so `className` must be a key registered above with the maker of `Kind`.
// The object is in the live store, under `parent`, when the reference is returned.
template <class Kind>
Kind& make(const char16_t* className, const icu::UnicodeString& name, ObjectId parent) {
    auto* object = static_cast<Kind*>(EntityKinds::makeObject(icu::UnicodeString(className)));
    ModelStore::requireLive().add(*object, name, parent);
    return *object;
}

// The entity is linked to its object before it enters the store, so that the store files it once,
// with its link, instead of filing it and then again for each link.
ModelObject* entityFor(ModelObject& object, const icu::UnicodeString& typeKey, ObjectId parent) {
    ModelObject* entity = EntityKinds::makeEntity(typeKey);
    if (auto* link = dynamic_cast<EntityLink*>(entity)) {
        link->setModelObject(&object);
    }
    ModelStore::requireLive().add(*entity, object.name(), parent);
    return entity;
}

// The object as the instance it is, or null, told by its class key instead of a cast: the key lies
// beside the object's id and store, which are read anyway, where a cast reads the object's table a
// line before them. Every object of the instance class is made as an `InstanceObject`.
InstanceObject* asInstance(ModelObject* object) {
    // The slot is looked up on the first call and kept, so that later calls compare two integers
    // instead of building a string.
    static const std::uint32_t InstanceSlot =
        ModelObject::typeSlotOf(icu::UnicodeString(host::objectclass::Instance));
    return object != nullptr && object->typeSlot() == InstanceSlot ? static_cast<InstanceObject*>(object)
                                                                   : nullptr;
}

// The scope of a lookup that takes only the associations holding the whole part.
constexpr std::int32_t WholePartScope = 1;

// A target may name the part by the id of its object or of its entity, and both count. The `subId`
// must be 0: a target with the part's id and `subId` 3 names a piece of it and does not make the
// association hold the whole. A part without an entity is matched by its own id alone.
bool holdsWhole(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssociationInterface>& association,
                const ModelObject& part) {
    const ModelObject* entity = entityOf(part);
    for (const auto& target : association->getTargets()) {
        const bool names =
            target.objectId() == static_cast<std::int64_t>(part.id()) ||
            (entity != nullptr && target.objectId() == static_cast<std::int64_t>(entity->id()));
        if (names && target.subId() == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The index counts only the associations that pass every test, not all of the part's associations.
// With associations assigning material A, section S and material B, asking for the material at
// index 1 passes A, skips S because it does not narrow to a material, and returns B. Index 2 runs
// off the end and gives an empty pointer.
template <class I>
Zyn::ZynSmartPointer<I> PartObject::assignedProperty(std::int32_t scope, std::int32_t index) {
    std::int32_t seen = 0;
    for (ModelObject* child : childrenOfType(*this, host::objectclass::Association)) {
        const auto association = pointerTo<Zyn::EOM::IEOMAssociationInterface>(child);
        const auto property =
            association ? association->getProperty() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>();
        Zyn::ZynSmartPointer<I> kind;
        kind.narrowFrom(property.target(), false);
        // The null test has to come first: a child that gave no association has no property
        // either, and `holdsWhole` dereferences the association.
        if (kind.isNull() || !child->live() || (scope == WholePartScope && !holdsWhole(association, *this))) {
            continue;
        }
        // The count goes up for each match, even when this is not yet the one wanted.
        if (seen++ == index) {
            return kind;
        }
    }
    return {};
}

// A scope other than `WholePartScope` takes every live association with a material, including
// those that hold only pieces of the part.
Zyn::ZynSmartPointer<Zyn::EOM::IMaterialInterface> PartObject::getMaterial(std::int32_t scope,
                                                                           std::int32_t index) {
    return assignedProperty<Zyn::EOM::IMaterialInterface>(scope, index);
}

Zyn::ZynSmartPointer<Zyn::EOM::ISectionPropertyInterface> PartObject::getSectionProperty(std::int32_t scope) {
    return assignedProperty<Zyn::EOM::ISectionPropertyInterface>(scope, 0);
}

Zyn::ZynSmartPointer<Zyn::EOM::IBehaviorPropertyInterface> PartObject::getBehaviorProperty(
    std::int32_t scope) {
    return assignedProperty<Zyn::EOM::IBehaviorPropertyInterface>(scope, 0);
}

Zyn::EOM::IEOMObjectSequence PartObject::getGeomBodies() {
    return eomSequenceOf(childrenOfType(*this, host::objectclass::GeomBody));
}

Zyn::EOM::IEOMObjectSequence PartObject::getMeshBodies() {
    return eomSequenceOf(childrenOfType(*this, host::objectclass::MeshBody));
}

// Geometry and mesh bodies come mixed, in the order of the part's children, which joining
// `getGeomBodies` and `getMeshBodies` would not keep.
Zyn::EOM::IEOMObjectSequence PartObject::getObjects() {
    std::vector<ModelObject*> objects;
    if (store() == nullptr) {
        return {};
    }
    const icu::UnicodeString geometry(host::objectclass::GeomBody);
    const icu::UnicodeString mesh(host::objectclass::MeshBody);
    for (ModelObject* child : store()->children(id())) {
        if (child->typeKey() == geometry || child->typeKey() == mesh) {
            objects.push_back(child);
        }
    }
    return eomSequenceOf(objects);
}

Zyn::EOM::IEOMObjectSequence PartObject::getInstances() {
    if (store() == nullptr) {
        return {};
    }
    return eomSequenceOf(store()->referrers(id(), icu::UnicodeString(host::objectclass::Instance)));
}

// Null when the instance refers to nothing, lies in no store, or the store no longer finds the id.
// The object found is not tested for being live, so callers that need that test it themselves, as
// `getReferencedObject` does.
ModelObject* InstanceObject::placed() const {
    const auto& refs = references();
    return refs.empty() || store() == nullptr ? nullptr : store()->find(refs.front());
}

// An offset equal to the present one never reaches `edit()`, so setting it again leaves the
// journaled state untouched.
void InstanceObject::setOffset(const Zyn::ZynDouble3DPoint& offset) {
    const InstancePlacement next{offset};
    if (!sameState(next, placement_.state())) {
        placement_.edit() = next;
    }
}

std::vector<const InstanceObject*> instancesShowing(const ModelObject& body) {
    std::vector<const InstanceObject*> instances;
    const ModelStore* store = body.store();
    const ModelObject* part = store == nullptr ? nullptr : store->find(body.parentId());
    // Instances place the part and not its body, so the search starts from the body's parent, and
    // a parent of another kind ends it here.
    if (classCast<PartObject>(part) == nullptr) {
        return instances;
    }
    for (ModelObject* referrer :
         store->referrers(part->id(), icu::UnicodeString(host::objectclass::Instance))) {
        if (const auto* instance = dynamic_cast<const InstanceObject*>(referrer);
            instance && instance->live()) {
            instances.push_back(instance);
        }
    }
    return instances;
}

const InstanceObject* instanceShowing(const EntityReference& piece) {
    const ModelStore* store = ModelStore::live();
    const auto key = topoKeyOf(piece);
    const ModelObject* body = store == nullptr || !key ? nullptr : store->find(key->body);
    if (body == nullptr) {
        return nullptr;
    }
    // A reference that names an instance is answered with that one or with null. Falling back to
    // the first instance would put the piece at another instance's offset. Only a reference that
    // names none (0) goes on to the first instance.
    if (const std::int64_t named = instanceOfPiece(piece); named != 0) {
        const auto* instance = dynamic_cast<const InstanceObject*>(store->find(named));
        return instance != nullptr && instance->live() ? instance : nullptr;
    }
    const auto instances = instancesShowing(*body);
    return instances.empty() ? nullptr : instances.front();
}

// An instance that places a sub-assembly has no part: the cast turns the placed assembly into
// null.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface> InstanceObject::getPart() {
    return pointerTo<Zyn::EOM::IEOMPartInterface>(dynamic_cast<PartObject*>(placed()));
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> InstanceObject::getReferencedObject() {
    ModelObject* object = placed();
    return object == nullptr || !object->live() ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>()
                                                : pointerTo<Zyn::EOM::IEOMObjectInterface>(object);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMLayeredPanelInterface> PartObject::createLayeredPanel(
    const icu::UnicodeString& name) {
    return createPanelOfType(name, paneltype::Layered);
}

// An unknown panel type is refused before anything is made, so a failed call leaves no object
// behind.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMLayeredPanelInterface> PartObject::createPanelOfType(
    const icu::UnicodeString& name, std::uint32_t panelType) {
    if (store() == nullptr || (panelType != paneltype::Layered && panelType != paneltype::Laminate)) {
        return {};
    }
    // Counted before the new panel is added, so a part with two panels names the next one "Layered
    // Panel 3". Laminate panels are of the same object class and share the numbering.
    std::size_t panels = 0;
    for (ModelObject* child : store()->children(id())) {
        panels += child->typeKey() == objectclass::LayeredPanel ? 1 : 0;
    }
    const icu::UnicodeString given =
        name.isEmpty()
            ? icu::UnicodeString(u"Layered Panel ") + icu::UnicodeString(std::to_string(panels + 1).c_str())
            : name;
    ModelObject* panel = EntityKinds::makeObject(objectclass::LayeredPanel);
    store()->add(*panel, given, id());
    // The type is given before `setUp` runs, so that the set-up finds the panel already named,
    // under its part and typed.
    if (auto* layered = dynamic_cast<LayeredPanelObject*>(panel)) {
        layered->givePanelType(panelType);
    }
    EntityKinds::setUp(*panel);
    return pointerTo<Zyn::EOM::IEOMLayeredPanelInterface>(panel);
}

// A child without a name takes its class name. The refusals come before the object is made, so a
// refused class leaves nothing in the store.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> InstanceObject::createChild(
    const icu::UnicodeString& className, const icu::UnicodeString& name) {
    if (store() == nullptr || className.isEmpty() || EntityServices::refusesObjectClass(className)) {
        return {};
    }
    ModelObject* object = EntityKinds::makeObject(className);
    store()->add(*object, name.isEmpty() ? className : name);
    // The child is filed without a parent and moved under the instance here; this must precede
    // `setUp`, which would otherwise meet a child that hangs nowhere.
    store()->setParent(*object, id());
    EntityKinds::setUp(*object);
    return pointerTo<Zyn::EOM::IEOMObjectInterface>(object);
}

// Takes the first referrer when several instances place the assembly. The unchecked cast holds
// because the instance class key is registered with the maker of `InstanceObject`.
InstanceObject* AssemblyObject::placement() const {
    if (store() == nullptr) {
        return nullptr;
    }
    const auto placing = store()->referrers(id(), icu::UnicodeString(host::objectclass::Instance));
    return placing.empty() ? nullptr : static_cast<InstanceObject*>(placing.front());
}

// The model's assembly is built with an entity of its own. A sub-assembly is built without one, so
// the search goes on to the entity of its placing instance. Null when neither exists.
ModelObject* AssemblyObject::shownBy() const {
    if (ModelObject* own = entityOf(*this)) {
        return own;
    }
    const InstanceObject* instance = placement();
    return instance == nullptr ? nullptr : entityOf(*instance);
}

Zyn::EOM::IEOMObjectSequence AssemblyObject::getInstances() {
    if (store() == nullptr) {
        return {};
    }
    auto placing = store()->referrers(id(), icu::UnicodeString(host::objectclass::Instance));
    // Nothing places the model's own assembly, so it stands in the sequence as its own instance.
    if (placing.empty()) {
        placing.push_back(this);
    }
    return eomSequenceOf(placing);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> AssemblyObject::getReferencedObject() {
    return live() && placement() == nullptr ? pointerTo<Zyn::EOM::IEOMObjectInterface>(this)
                                            : Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>();
}

// The class inherits the instance interface, so a placed assembly has to refuse it before the base
// would answer it. What remains unanswered is passed to the entity that shows the assembly, but
// only if the assembly has no entity of its own; otherwise the status found here is final.
std::int32_t AssemblyObject::getInterface(const Zyn::ZynUUID& id, void** out) {
    const bool placedInstance = id == Zyn::EOM::IEOMInstanceInterface::identity.id && placement() != nullptr;
    const std::int32_t status =
        placedInstance ? Zyn::ZynInterfaceNotImplemented : EOMObjectImpl::getInterface(id, out);
    if (status == Zyn::ZynInterfaceFound || entityOf(*this) != nullptr) {
        return status;
    }
    ModelObject* shown = shownBy();
    return shown == nullptr ? status : shown->answerOwnInterface(id, out);
}

// The entity's object is either the model's assembly itself or an instance placing a sub-assembly;
// the second takes one more step to reach the assembly.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssemblyInterface> AssemblyEntity::getAssembly() {
    ModelObject* object = modelObject();
    if (auto* instance = dynamic_cast<InstanceObject*>(object)) {
        object = instance->placed();
    }
    return pointerTo<Zyn::EOM::IEOMAssemblyInterface>(dynamic_cast<AssemblyObject*>(object));
}

// Gives the entity of the part instance, not that of the part: the representation's first
// reference is the instance, as `RepUtility::getRep` sets it.
Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> FEPartRepEntity::getPart() {
    ModelObject* object = modelObject();
    if (object == nullptr || object->store() == nullptr || object->references().empty()) {
        return {};
    }
    ModelObject* instance = object->store()->find(object->references().front());
    ModelObject* entity = instance == nullptr ? nullptr : entityOf(*instance);
    return entity == nullptr || !entity->live()
               ? Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>()
               : pointerTo<drovek::vorla::appfw::IEntityInterface>(entity);
}

Zyn::ZynSmartPointer<drovek::vorla::appfw::IPartInterface> InstanceEntity::getPartEntity() {
    auto* instance = dynamic_cast<InstanceObject*>(modelObject());
    if (instance == nullptr || instance->references().empty() || store() == nullptr) {
        return {};
    }
    ModelObject* part = store()->find(instance->references().front());
    return part == nullptr ? Zyn::ZynSmartPointer<drovek::vorla::appfw::IPartInterface>()
                           : pointerTo<drovek::vorla::appfw::IPartInterface>(entityOf(*part));
}

// The first object of the assembly class counts as the model's own. Sub-assemblies are of the same
// class, so the own one has to be made before any of them.
AssemblyObject& ModelBuilder::assembly() {
    const auto existing = ModelStore::requireLive().ofType(icu::UnicodeString(host::objectclass::Assembly));
    if (!existing.empty()) {
        return *static_cast<AssemblyObject*>(existing.front());
    }
    auto& made = make<AssemblyObject>(host::objectclass::Assembly, icu::UnicodeString(u"Assembly"), NoObject);
    entityFor(made, icu::UnicodeString(host::entitytype::AssemblyInstance), NoObject);
    return made;
}

ModelBuilder::BuiltPart ModelBuilder::addPart(const icu::UnicodeString& name, BodyGeometryPtr geometry,
                                              AssemblyObject* in) {
    BuiltPart built;
    (void)assembly();  // the assembly comes before the first part, as in a model read from a file
    built.part = &make<PartObject>(host::objectclass::Part, name, NoObject);
    built.partEntity = entityFor(*built.part, icu::UnicodeString(host::entitytype::Part), NoObject);
    // The body lies under the part and not under the instance, so every further instance shows
    // this same body.
    built.body = &GeomBodyObject::add(ModelStore::requireLive(), std::move(geometry), name, built.part->id());
    built.instance = addInstance(*built.part, in);
    built.instanceEntity = entityOf(*built.instance);
    return built;
}

// Follows the order of `addPart`, but fills `meshBody` and leaves `body` null.
ModelBuilder::BuiltPart ModelBuilder::addMeshPart(const icu::UnicodeString& name, Mesh mesh,
                                                  AssemblyObject* in) {
    BuiltPart built;
    (void)assembly();
    built.part = &make<PartObject>(host::objectclass::Part, name, NoObject);
    built.partEntity = entityFor(*built.part, icu::UnicodeString(host::entitytype::Part), NoObject);
    built.meshBody =
        &MeshBodyObject::add(ModelStore::requireLive(), std::move(mesh), name, nullptr, built.part->id());
    built.instance = addInstance(*built.part, in);
    built.instanceEntity = entityOf(*built.instance);
    return built;
}

namespace {

InstanceObject& placeIn(AssemblyObject& in, ModelObject& placed, const char16_t* entityType) {
    auto& instance = make<InstanceObject>(host::objectclass::Instance, placed.name(), in.id());
    instance.place(placed);
    ModelObject* shown = in.shownBy();
    entityFor(instance, icu::UnicodeString(entityType), shown == nullptr ? NoObject : shown->id());
    return instance;
}

}  // namespace

InstanceObject* ModelBuilder::addInstance(PartObject& part, AssemblyObject* in,
                                          const Zyn::ZynDouble3DPoint& offset) {
    InstanceObject& instance =
        placeIn(in == nullptr ? assembly() : *in, part, host::entitytype::PartInstance);
    // With the default offset this changes nothing, as a new instance is not shifted.
    instance.setOffset(offset);
    return &instance;
}

ModelBuilder::BuiltAssembly ModelBuilder::addSubAssembly(const icu::UnicodeString& name, AssemblyObject* in) {
    // Resolved before the new assembly is made: `assembly()` takes the first assembly in the
    // store, and in an empty model would otherwise find the sub-assembly.
    AssemblyObject& parent = in == nullptr ? assembly() : *in;
    BuiltAssembly built;
    built.assembly = &make<AssemblyObject>(host::objectclass::Assembly, name, NoObject);
    built.instance = &placeIn(parent, *built.assembly, host::entitytype::AssemblyInstance);
    built.instanceEntity = entityOf(*built.instance);
    return built;
}

// Finds or makes the one representation of the picked part instance, so asking again gives the
// same entity while it is live. A pick that leads to no live instance, or to one that places a
// sub-assembly, gives an empty pointer.
Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> RepUtility::getRep(
    const Zyn::ZynIService& handle) {
    ModelObject* picked = modelObjectOf(handle.target());
    InstanceObject* instance = asInstance(underlyingObject(picked));
    // The pick is mostly the instance's entity itself, which the store is then not asked for again.
    ModelObject* instanceEntity =
        instance == nullptr ? nullptr : (picked != instance ? picked : entityOf(*instance));
    if (instanceEntity == nullptr || !instance->live() ||
        classCast<PartObject>(instance->placed()) == nullptr) {
        return {};
    }
    // The keys are made once for the process: a representation is asked for every picked part
    // instance, and the entity's key is too long for a string's own buffer.
    static const icu::UnicodeString RepClass(host::objectclass::FEPartRep);
    static const icu::UnicodeString RepType(host::entitytype::FEPartRep);
    ModelStore& store = *instance->store();
    for (ModelObject* existing : store.referrers(instance->id(), RepClass)) {
        // A representation whose entity is missing or no longer live is passed over, and a new one
        // is made if no other is left.
        if (ModelObject* entity = entityOf(*existing); entity != nullptr && entity->live()) {
            return pointerTo<drovek::vorla::appfw::IEntityInterface>(entity);
        }
    }
    ModelObject* rep = EntityKinds::makeObject(RepClass);
    // The reference is set before the object enters the store; it is what the search above finds
    // the representation by next time, and what `FEPartRepEntity::getPart` follows back.
    rep->setReferences({instance->id()});
    store.add(*rep, instance->name(), NoObject);
    // The representation object has no parent, while its entity hangs under the instance's entity.
    return pointerTo<drovek::vorla::appfw::IEntityInterface>(entityFor(*rep, RepType, instanceEntity->id()));
}

}  // namespace host
