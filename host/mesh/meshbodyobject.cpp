// Meshes as model objects, the model's next free ids, and meshing bodies of the model.

#include "host/mesh/meshbodyobject.h"

#include <algorithm>
#include <stdexcept>

namespace host {

MeshBodyObject::MeshBodyObject(Mesh mesh)
    : EOMObjectImpl(ClassName), state_(this, {std::make_shared<const Mesh>(std::move(mesh))}) {}

MeshBodyObject& MeshBodyObject::add(ModelStore& store, Mesh mesh, const icu::UnicodeString& name,
                                    const GeomBodyObject* body, ObjectId parent) {
    auto* object = new MeshBodyObject(std::move(mesh));
    store.add(*object, name, parent == NoObject && body != nullptr ? body->parentId() : parent);
    if (body != nullptr) {
        object->addReferenceTo(body->id());
    }
    return *object;
}

MeshBodyObject* MeshBodyObject::find(ObjectId id) {
    ModelStore* store = ModelStore::live();
    return store == nullptr ? nullptr : dynamic_cast<MeshBodyObject*>(store->find(id));
}

void MeshBodyObject::setMesh(Mesh mesh) {
    state_.edit().mesh = std::make_shared<const Mesh>(std::move(mesh));
}

ObjectId MeshBodyObject::geomBodyId() const {
    const auto& refs = core().references;
    ModelStore* s = store();
    for (const ObjectId ref : refs) {
        if (s != nullptr && dynamic_cast<GeomBodyObject*>(s->findAny(ref)) != nullptr) {
            return ref;
        }
    }
    return NoObject;
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface> MeshBodyObject::getGeomBody() {
    ModelStore* s = store();
    return s == nullptr ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>()
                        : pointerTo<Zyn::EOM::IEOMGeomBodyInterface>(s->find(geomBodyId()));
}

void MeshBodyObject::fingerprint(Fingerprint& print) const {
    ModelObject::fingerprint(print);
    print.add(mesh()->contentHash());
}

namespace {

struct NodeIdCount {
    NodeId handedOut = 0;  // the highest node id given to a point
    bool operator==(const NodeIdCount&) const = default;
};

// The model's count of node ids handed out to points, one object per model, made on first use.
class NodeIdCounter final : public ModelObject {
  public:
    static constexpr const char16_t* TypeKey = u"Host.NodeIdCounter";

    static NodeIdCounter* find(const ModelStore& store) {
        const auto found = store.ofType(TypeKey);
        return found.empty() ? nullptr : static_cast<NodeIdCounter*>(found.front());
    }
    static NodeIdCounter& of(ModelStore& store) {
        if (NodeIdCounter* counter = find(store)) {
            return *counter;
        }
        auto* counter = new NodeIdCounter;
        store.add(*counter);
        return *counter;
    }

    NodeId handedOut() const { return count_.state().handedOut; }
    void set(NodeId id) { count_.edit().handedOut = id; }

    void fingerprint(Fingerprint& print) const override {
        ModelObject::fingerprint(print);
        print.add(handedOut());
    }
    void retainObject() override { ++references_; }
    void releaseObject() override {
        if (--references_ == 0) {
            delete this;
        }
    }

  private:
    NodeIdCounter() : ModelObject(TypeKey) {}

    Journaled<NodeIdCount> count_{this};
    int references_ = 0;
};

template <typename Highest>
std::int32_t nextOver(const ModelStore& store, Highest highest) {
    std::int32_t top = 0;
    for (ModelObject* object : store.ofType(MeshBodyObject::ClassName)) {
        if (const auto* mesh = dynamic_cast<const MeshBodyObject*>(object)) {
            top = std::max(top, highest(*mesh->mesh()));
        }
    }
    return top + 1;
}

MeshNumbering numberingOf(const ModelStore& store) {
    return {nextFreeNodeId(store), nextFreeElementId(store)};
}

icu::UnicodeString meshName(const GeomBodyObject& body) {
    return body.name() + u" mesh";
}

}  // namespace

NodeId nextFreeNodeId(const ModelStore& store) {
    const NodeIdCounter* counter = NodeIdCounter::find(store);
    return std::max(nextOver(store, [](const Mesh& m) { return m.maxNodeId(); }),
                    counter == nullptr ? 1 : counter->handedOut() + 1);
}

NodeId reserveNodeId(ModelStore& store) {
    const NodeId id = nextFreeNodeId(store);
    NodeIdCounter::of(store).set(id);
    return id;
}

void releaseNodeId(ModelStore& store, NodeId id) {
    NodeIdCounter* counter = NodeIdCounter::find(store);
    if (counter != nullptr && id == counter->handedOut()) {
        counter->set(id - 1);
    }
}

ElementId nextFreeElementId(const ModelStore& store) {
    return nextOver(store, [](const Mesh& m) { return m.maxElementId(); });
}

MeshBodyObject& meshFace(ModelStore& store, const GeomBodyObject& body, std::uint32_t face, std::uint32_t nu,
                         std::uint32_t nv, ShellElements elements) {
    const BodyGeometry& g = *body.geometry();
    Mesh mesh = elements == ShellElements::Triangles
                    ? StructuredMesher::triangles(g, face, nu, nv, numberingOf(store))
                    : StructuredMesher::quads(g, face, nu, nv, numberingOf(store));
    return MeshBodyObject::add(store, std::move(mesh), meshName(body), &body);
}

MeshBodyObject& meshBlock(ModelStore& store, const GeomBodyObject& body, std::uint32_t nx, std::uint32_t ny,
                          std::uint32_t nz) {
    return MeshBodyObject::add(store,
                               StructuredMesher::hexes(*body.geometry(), nx, ny, nz, numberingOf(store)),
                               meshName(body), &body);
}

MeshBodyObject& meshCylinder(ModelStore& store, const GeomBodyObject& body, std::uint32_t nSide,
                             std::uint32_t nRadial, std::uint32_t nAxial) {
    return MeshBodyObject::add(
        store, StructuredMesher::cylinderHexes(*body.geometry(), nSide, nRadial, nAxial, numberingOf(store)),
        meshName(body), &body);
}

MeshBodyObject& meshEdge(ModelStore& store, const GeomBodyObject& body, std::uint32_t edge,
                         std::uint32_t segments) {
    return MeshBodyObject::add(store,
                               StructuredMesher::bars(*body.geometry(), edge, segments, numberingOf(store)),
                               meshName(body), &body);
}

}  // namespace host
