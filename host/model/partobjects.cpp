#include "host/model/partobjects.h"

#include <stdexcept>
#include <utility>

#include "host/entity/entitykinds.h"

namespace host {
namespace {

template <class Kind>
EntityKinds::Maker maker() {
    return [](const icu::UnicodeString& key) -> ModelObject* { return new Kind(key); };
}

const bool registered = [] {
    EntityKinds::addObjectClass(modelkeys::Part, maker<PartObject>());
    EntityKinds::addObjectClass(modelkeys::Instance, maker<InstanceObject>());
    EntityKinds::addObjectClass(modelkeys::Assembly, maker<AssemblyObject>());
    EntityKinds::addObjectClass(modelkeys::GeomBody, maker<GeomBodyObject>());
    EntityKinds::addObjectClass(modelkeys::MeshBody, maker<MeshBodyObject>());
    EntityKinds::add(modelkeys::PartEntity, maker<PartEntity>());
    EntityKinds::add(modelkeys::InstanceEntity, maker<InstanceEntity>());
    EntityKinds::add(modelkeys::AssemblyEntity, maker<AssemblyEntity>());
    return true;
}();

ModelStore& liveStore() {
    ModelStore* store = ModelStore::live();
    if (store == nullptr) {
        throw std::logic_error("the model needs a live host");
    }
    return *store;
}

template <class I>
Zyn::EOM::IEOMObjectSequence sequenceOf(const std::vector<ModelObject*>& objects) {
    Zyn::EOM::IEOMObjectSequence out;
    for (ModelObject* object : objects) {
        auto pointer = pointerTo<Zyn::EOM::IEOMObjectInterface>(object);
        if (!pointer.isNull()) {
            out.push_back(pointer);
        }
    }
    return out;
}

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
    liveStore().add(*object, name, parent);
    return *object;
}

ModelObject* entityFor(ModelObject& object, const char16_t* typeKey, ObjectId parent) {
    ModelObject* entity = EntityKinds::makeEntity(icu::UnicodeString(typeKey));
    liveStore().add(*entity, object.name(), parent);
    if (auto* link = dynamic_cast<EntityLink*>(entity)) {
        link->setModelObject(&object);
    }
    return entity;
}

}  // namespace

Zyn::EOM::IEOMObjectSequence PartObject::getGeomBodies() {
    return sequenceOf<Zyn::EOM::IEOMObjectInterface>(childrenOfType(*this, modelkeys::GeomBody));
}

Zyn::EOM::IEOMObjectSequence PartObject::getMeshBodies() {
    return sequenceOf<Zyn::EOM::IEOMObjectInterface>(childrenOfType(*this, modelkeys::MeshBody));
}

Zyn::EOM::IEOMObjectSequence PartObject::getInstances() {
    if (store() == nullptr) {
        return {};
    }
    return sequenceOf<Zyn::EOM::IEOMObjectInterface>(
        store()->referrers(id(), icu::UnicodeString(modelkeys::Instance)));
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface> InstanceObject::getPart() {
    const auto& refs = core().references;
    if (refs.empty() || store() == nullptr) {
        return {};
    }
    return pointerTo<Zyn::EOM::IEOMPartInterface>(store()->find(refs.front()));
}

Zyn::EOM::IEOMObjectSequence AssemblyObject::getInstances() {
    return sequenceOf<Zyn::EOM::IEOMObjectInterface>(childrenOfType(*this, modelkeys::Instance));
}

std::int32_t GeomBodyObject::getDimension() {
    return geometry() == nullptr ? 0 : geometry()->dimension();
}

void GeomBodyObject::switchOn() {
    if (!state_.state().switchedOn) {
        state_.edit().switchedOn = true;
    }
}

void GeomBodyObject::switchOff() {
    if (state_.state().switchedOn) {
        state_.edit().switchedOn = false;
    }
}

void GeomBodyObject::setGeometry(BodyGeometryPtr geometry) {
    if (state_.state().geometry != geometry) {
        state_.edit().geometry = std::move(geometry);
    }
}

void GeomBodyObject::fingerprint(Fingerprint& print) const {
    ModelObject::fingerprint(print);
    print.add(state_.state().switchedOn);
    const auto& body = geometry();
    if (body == nullptr) {
        return;
    }
    print.add(body->dimension())
        .add(body->count(TopoKind::Face))
        .add(body->count(TopoKind::Edge))
        .add(body->count(TopoKind::Vertex));
    const Box3 box = body->boundingBox();
    print.add(box.min.x).add(box.min.y).add(box.min.z).add(box.max.x).add(box.max.y).add(box.max.z);
}

std::uint32_t MeshBodyObject::getNodeCount() {
    return mesh() == nullptr ? 0 : mesh()->nodeCount();
}

std::uint32_t MeshBodyObject::getElementCount() {
    return mesh() == nullptr ? 0 : mesh()->elementCount();
}

std::int32_t MeshBodyObject::getDimension() {
    return mesh() == nullptr ? 0 : mesh()->dimension();
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface> MeshBodyObject::getGeomBody() {
    return store() == nullptr
               ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>()
               : pointerTo<Zyn::EOM::IEOMGeomBodyInterface>(store()->find(state_.state().geomBody));
}

void MeshBodyObject::setMesh(Mesh mesh) {
    state_.edit().mesh = std::make_shared<const Mesh>(std::move(mesh));
}

void MeshBodyObject::setGeomBody(const GeomBodyObject* body) {
    const ObjectId id = body == nullptr ? NoObject : body->id();
    if (state_.state().geomBody != id) {
        state_.edit().geomBody = id;
        setReferences(id == NoObject ? std::vector<ObjectId>{} : std::vector<ObjectId>{id});
    }
}

void MeshBodyObject::fingerprint(Fingerprint& print) const {
    ModelObject::fingerprint(print);
    print.add(state_.state().geomBody);
    print.add(mesh() == nullptr ? std::uint64_t{0} : mesh()->contentHash());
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
    const auto existing = liveStore().ofType(icu::UnicodeString(modelkeys::Assembly));
    if (!existing.empty()) {
        return *static_cast<AssemblyObject*>(existing.front());
    }
    auto& made = make<AssemblyObject>(modelkeys::Assembly, icu::UnicodeString(u"Assembly"), NoObject);
    entityFor(made, modelkeys::AssemblyEntity, NoObject);
    return made;
}

ModelBuilder::BuiltPart ModelBuilder::addPart(const icu::UnicodeString& name, BodyGeometryPtr geometry) {
    BuiltPart built;
    AssemblyObject& root = assembly();
    built.part = &make<PartObject>(modelkeys::Part, name, NoObject);
    built.partEntity = entityFor(*built.part, modelkeys::PartEntity, NoObject);
    built.body = &make<GeomBodyObject>(modelkeys::GeomBody, name, built.part->id());
    built.body->setGeometry(std::move(geometry));
    built.instance = &make<InstanceObject>(modelkeys::Instance, name, root.id());
    built.instance->setPart(*built.part);
    ModelObject* rootEntity = entityOf(root);
    built.instanceEntity = entityFor(*built.instance, modelkeys::InstanceEntity,
                                     rootEntity == nullptr ? NoObject : rootEntity->id());
    return built;
}

MeshBodyObject* ModelBuilder::addMesh(GeomBodyObject& body, Mesh mesh, const icu::UnicodeString& name) {
    auto& made = make<MeshBodyObject>(modelkeys::MeshBody, name, body.parentId());
    made.setMesh(std::move(mesh));
    made.setGeomBody(&body);
    return &made;
}

}  // namespace host
