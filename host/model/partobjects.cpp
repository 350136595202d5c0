#include "host/model/partobjects.h"

#include <algorithm>
#include <utility>

#include "host/api/model/typekeys.h"
#include "host/entity/entitykinds.h"
#include "host/geometry/geombodyobject.h"
#include "host/mesh/meshbodyobject.h"

namespace host {
namespace {

const bool registered = [] {
    EntityKinds::addObjectClass(host::objectclass::Part, EntityKinds::makerOf<PartObject>());
    EntityKinds::addObjectClass(host::objectclass::Instance, EntityKinds::makerOf<InstanceObject>());
    EntityKinds::addObjectClass(host::objectclass::Assembly, EntityKinds::makerOf<AssemblyObject>());
    EntityKinds::add(host::entitytype::Part, EntityKinds::makerOf<PartEntity>());
    EntityKinds::add(host::entitytype::PartInstance, EntityKinds::makerOf<InstanceEntity>());
    EntityKinds::add(host::entitytype::AssemblyInstance, EntityKinds::makerOf<AssemblyEntity>());
    return true;
}();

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

template <class Kind>
Kind& make(const char16_t* className, const icu::UnicodeString& name, ObjectId parent) {
    auto* object = static_cast<Kind*>(EntityKinds::makeObject(icu::UnicodeString(className)));
    ModelStore::requireLive().add(*object, name, parent);
    return *object;
}

ModelObject* entityFor(ModelObject& object, const char16_t* typeKey, ObjectId parent) {
    ModelObject* entity = EntityKinds::makeEntity(icu::UnicodeString(typeKey));
    ModelStore::requireLive().add(*entity, object.name(), parent);
    if (auto* link = dynamic_cast<EntityLink*>(entity)) {
        link->setModelObject(&object);
    }
    return entity;
}

}  // namespace

Zyn::EOM::IEOMObjectSequence PartObject::getGeomBodies() {
    return eomSequenceOf(childrenOfType(*this, host::objectclass::GeomBody));
}

Zyn::EOM::IEOMObjectSequence PartObject::getMeshBodies() {
    return eomSequenceOf(childrenOfType(*this, host::objectclass::MeshBody));
}

Zyn::EOM::IEOMObjectSequence PartObject::getInstances() {
    if (store() == nullptr) {
        return {};
    }
    return eomSequenceOf(store()->referrers(id(), icu::UnicodeString(host::objectclass::Instance)));
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface> InstanceObject::getPart() {
    const auto& refs = core().references;
    if (refs.empty() || store() == nullptr) {
        return {};
    }
    return pointerTo<Zyn::EOM::IEOMPartInterface>(store()->find(refs.front()));
}

Zyn::EOM::IEOMObjectSequence AssemblyObject::getInstances() {
    return eomSequenceOf(childrenOfType(*this, host::objectclass::Instance));
}

Zyn::ZynSmartPointer<drovek::vorla::appfw::IPartInterface> InstanceEntity::getPartEntity() {
    auto* instance = dynamic_cast<InstanceObject*>(modelObject());
    if (instance == nullptr || instance->core().references.empty() || store() == nullptr) {
        return {};
    }
    ModelObject* part = store()->find(instance->core().references.front());
    return part == nullptr ? Zyn::ZynSmartPointer<drovek::vorla::appfw::IPartInterface>()
                           : pointerTo<drovek::vorla::appfw::IPartInterface>(entityOf(*part));
}

AssemblyObject& ModelBuilder::assembly() {
    const auto existing = ModelStore::requireLive().ofType(icu::UnicodeString(host::objectclass::Assembly));
    if (!existing.empty()) {
        return *static_cast<AssemblyObject*>(existing.front());
    }
    auto& made = make<AssemblyObject>(host::objectclass::Assembly, icu::UnicodeString(u"Assembly"), NoObject);
    entityFor(made, host::entitytype::AssemblyInstance, NoObject);
    return made;
}

ModelBuilder::BuiltPart ModelBuilder::addPart(const icu::UnicodeString& name, BodyGeometryPtr geometry) {
    BuiltPart built;
    (void)assembly();  // the assembly comes before the first part, as in a model read from a file
    built.part = &make<PartObject>(host::objectclass::Part, name, NoObject);
    built.partEntity = entityFor(*built.part, host::entitytype::Part, NoObject);
    built.body = &GeomBodyObject::add(ModelStore::requireLive(), std::move(geometry), name, built.part->id());
    built.instance = addInstance(*built.part);
    built.instanceEntity = entityOf(*built.instance);
    return built;
}

InstanceObject* ModelBuilder::addInstance(PartObject& part) {
    AssemblyObject& root = assembly();
    auto* instance = &make<InstanceObject>(host::objectclass::Instance, part.name(), root.id());
    instance->setPart(part);
    ModelObject* rootEntity = entityOf(root);
    entityFor(*instance, host::entitytype::PartInstance, rootEntity == nullptr ? NoObject : rootEntity->id());
    return instance;
}

}  // namespace host
