// The finite-element view of the model's meshes: a mesh body's records and elements, and the
// relation from nodes to elements, all read from the mesh's arrays and indexes.

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/mesh/femesh.h"
#include "host/mesh/childmeshes.h"
#include "host/mesh/meshbodyobject.h"

namespace host {

namespace {

namespace cae = Zyn::PersistenceFW::CAEData;

// Answers element and node queries about a mesh body by copying from its mesh's arrays into the
// record layout the interfaces use. Inside, elements and nodes are positions in those arrays,
// while callers pass and receive ids, so the methods translate between the two. Bulk queries on
// the mesh body fill whole sequences, and single elements are handed out as small views that share
// the mesh. The node-to-element relation is made by a helper that gathers the meshes first and
// then searches them for a node id. Methods that touch the body's children or create new ones need
// its store and a live body, and answer empty or with failure otherwise.
std::uint32_t shapeCode(ElementShape shape) {
    switch (cornerShapeOf(shape)) {
        case ElementShape::Tri3:
            return cae::TriangleElement;
        case ElementShape::Quad4:
            return cae::QuadrilateralElement;
        case ElementShape::Bar2:
            return cae::BarElement;
        // Whatever is neither triangle, quadrilateral nor bar once reduced to its corners is
        // reported as a solid, so a new flat or line shape needs its own case above.
        default:
            return cae::SolidElement;
    }
}

cae::NodeRecord nodeRecord(const Mesh& mesh, std::uint32_t node) {
    const Zyn::ZynDouble3DPoint p = mesh.nodeLocation(node);
    return {static_cast<std::uint64_t>(mesh.nodeId(node)), p.x, p.y, p.z, 0.0};
}

// `connectivity` is the position of the element's first node in the node id list that goes with
// the record; the caller has to fill that list in the same order. The shape code is taken from the
// corner shape, but the node count from the full shape, so a reader must step by `nodeCount` and
// not by what the code suggests.
cae::MeshElementRecord elementRecord(const Mesh& mesh, std::uint32_t element, std::uint32_t connectivity) {
    cae::MeshElementRecord record;
    record.id = static_cast<std::uint64_t>(mesh.elementId(element));
    record.shape = shapeCode(mesh.shape(element));
    record.nodeCount = static_cast<std::uint8_t>(nodeCountOf(mesh.shape(element)));
    record.connectivity = connectivity;
    return record;
}

// One element of a mesh the model held when it was asked for; it keeps those arrays alive.
class ElementView final : public Zyn::Framework::ZynObjectImpl<cae::IElementInterface> {
  public:
    ElementView(MeshPtr mesh, std::uint32_t element) : mesh_(std::move(mesh)), element_(element) {}

    // An element's number is its id in the mesh, not `element_`, which is its position in the
    // arrays.
    std::int64_t getElementNumber() override { return mesh_->elementId(element_); }
    std::uint32_t getShape() override { return shapeCode(mesh_->shape(element_)); }
    Zyn::ZynResult_22_3 getElementRecords(Zyn::ZynSequence<cae::MeshElementRecord>& records) override {
        records.clear();
        // The record stands alone, so its connectivity starts at 0, which matches the list that
        // getNodeIds fills for this same element.
        records.push_back(elementRecord(*mesh_, element_, 0));
        return {};
    }
    // The ids come in the element's own node order, the same order getNodes uses, so entry k of
    // both lists is the same node.
    Zyn::ZynResult_22_3 getNodeIds(Zyn::ZynSequence<std::uint64_t>& nodeIds) override {
        nodeIds.clear();
        for (const std::uint32_t node : mesh_->elementNodes(element_)) {
            nodeIds.push_back(static_cast<std::uint64_t>(mesh_->nodeId(node)));
        }
        return {};
    }
    Zyn::ZynResult_22_3 getNodes(Zyn::ZynSequence<cae::NodeRecord>& nodes) override {
        nodes.clear();
        for (const std::uint32_t node : mesh_->elementNodes(element_)) {
            nodes.push_back(nodeRecord(*mesh_, node));
        }
        return {};
    }

  private:
    // Shared ownership: the position in `element_` means something only in these arrays, so the
    // two must stay together even if the model's mesh body later takes other arrays.
    MeshPtr mesh_;
    std::uint32_t element_;
};

Zyn::ZynIService elementService(const MeshPtr& mesh, std::uint32_t element) {
    return Zyn::Framework::makeObject<ElementView>(mesh, element);
}

// Looks up the elements round a node in a fixed list of meshes. It holds the arrays as they were
// when the relationship was made, not the mesh bodies.
class InverseRelationship final : public Zyn::Framework::ZynObjectImpl<ZynIInverseRelationshipInterface> {
  public:
    explicit InverseRelationship(std::vector<MeshPtr> meshes) : meshes_(std::move(meshes)) {}

    Zyn::ZynResult_22_3 getElementsOfNode(std::uint64_t nodeId,
                                          Zyn::ZynSequence<Zyn::ZynIService>& elements) override {
        elements.clear();
        for (const MeshPtr& mesh : meshes_) {
            // Each mesh has its own numbering, so the id is turned into a position mesh by mesh. A
            // mesh without the node is passed over, and where several meshes use the id, the
            // elements of all of them are listed, in the order of the meshes.
            const auto node = mesh->nodeIndex(static_cast<NodeId>(nodeId));
            if (!node) {
                continue;
            }
            for (const std::uint32_t element : mesh->elementsAtNode(*node)) {
                elements.push_back(elementService(mesh, element));
            }
        }
        // A node id that no mesh knows is not an error: the answer is success with an empty list.
        return {};
    }

  private:
    std::vector<MeshPtr> meshes_;
};

// Turns a list of mesh pointers into a relationship over their arrays. An entry may be a mesh body
// itself or an FE mesh that belongs to one.
class InverseRelationshipHelper final
    : public Zyn::Framework::ZynObjectImpl<ZynIInverseRelationshipHelperInterface> {
  public:
    Zyn::ZynResult_22_3 getRelationship(
        const FEMeshSequence& meshes,
        Zyn::ZynSmartPointer<ZynIInverseRelationshipInterface>& relationship) override {
        // Cleared before anything is checked, so that a failure leaves the caller with a null
        // relationship and not an earlier one.
        relationship = Zyn::ZynSmartPointer<ZynIInverseRelationshipInterface>();
        std::vector<MeshPtr> arrays;
        for (const FEMeshPointer& mesh : meshes) {
            ModelObject* object = modelObjectOf(mesh);
            if (auto* share = dynamic_cast<FEMeshObject*>(object)) {
                // An FE mesh of the body's elements relates them; one of free nodes relates none.
                object = share->body();
                // An FE mesh whose body is gone does not take this way out: its null `object`
                // falls through to the check below and fails the whole call.
                if (object != nullptr && !share->state().wholeBody) {
                    continue;
                }
            }
            auto* body = dynamic_cast<MeshBodyObject*>(object);
            // One entry that leads to no live mesh body fails the whole call, and the arrays
            // gathered so far are dropped.
            if (body == nullptr || !body->live()) {
                return Zyn::ZynResult_22_3::failure();
            }
            arrays.push_back(body->mesh());
        }
        // An empty list fails, but a list of nothing except free-node meshes succeeds, with a
        // relationship that finds no elements.
        if (meshes.empty()) {
            return Zyn::ZynResult_22_3::failure();
        }
        relationship = Zyn::Framework::makeObject<InverseRelationship>(std::move(arrays));
        return {};
    }
};

}  // namespace

// Writes the whole mesh into three lists. Node ids and node records are filled side by side, one
// entry for each corner or mid-side node of each element, so entry k of both is the same node. A
// node is repeated for every element that uses it: two triangles with a common edge give 6
// entries, not 4. On failure all three lists are left empty.
Zyn::ZynResult_22_3 MeshBodyObject::queryData(cae::MeshDataQuery& query, std::int32_t /*flags*/) {
    query.elementRecords.clear();
    query.nodeRecords.clear();
    query.nodeIds.clear();
    if (query.kind != cae::MeshDataQuery::ElementsAndNodes || !live()) {
        return Zyn::ZynResult_22_3::failure();
    }
    const Mesh& arrays = *mesh();
    for (std::uint32_t e = 0; e < arrays.elementCount(); ++e) {
        // The length of the id list before this element's nodes are added is where they will
        // start, so the record must be pushed before the loop below. With two three-node triangles
        // the connectivity is 0 for the first and 3 for the second.
        query.elementRecords.push_back(
            elementRecord(arrays, e, static_cast<std::uint32_t>(query.nodeIds.size())));
        for (const std::uint32_t node : arrays.elementNodes(e)) {
            query.nodeIds.push_back(static_cast<std::uint64_t>(arrays.nodeId(node)));
            query.nodeRecords.push_back(nodeRecord(arrays, node));
        }
    }
    return {};
}

// The ids come in array order, so entry k belongs to the element at position k.
Zyn::ZynResult_22_3 MeshBodyObject::getElementIds(Zyn::ZynSequence<std::uint64_t>& ids, bool /*all*/) {
    const auto elementIds = mesh()->elementIds();
    ids = Zyn::ZynSequence<std::uint64_t>(elementIds.begin(), elementIds.end());
    return {};
}

// Looks up `count` ids from position `first` on. Entry k of both results belongs to ids[first +
// k], and an id the mesh does not have gets number 0 and shape 0 without failing the call.
Zyn::ZynResult_22_3 MeshBodyObject::getElementNumbersAndShapes(const Zyn::ZynSequence<std::uint64_t>& ids,
                                                               std::size_t first, std::size_t count,
                                                               Zyn::ZynSequence<std::int64_t>& numbers,
                                                               Zyn::ZynSequence<std::uint32_t>& shapes) {
    // Written as a subtraction because `first + count` could wrap round. With 10 ids and first 8,
    // a count of 2 passes and 3 fails. The first test must stay in front, as it keeps `ids.size()
    // - first` from going below zero. On failure the results are not touched.
    if (first > ids.size() || count > ids.size() - first) {
        return Zyn::ZynResult_22_3::failure();
    }
    numbers.resize(count);
    shapes.resize(count);
    const Mesh& arrays = *mesh();
    const std::span<const ElementId> elementIds = arrays.elementIds();
    const std::span<const ElementShape> elementShapes = arrays.arrays().shapes;
    const auto lowest = static_cast<std::uint64_t>(arrays.minElementId());
    const auto highest = static_cast<std::uint64_t>(arrays.maxElementId());
    const bool inOrder = arrays.elementIdsRunInOrder();
    const std::uint64_t* id = ids.begin() + first;
    // The pointers are taken after the resize above, which may move the storage.
    std::int64_t* number = numbers.begin();
    std::uint32_t* shape = shapes.begin();
    for (std::size_t k = 0; k < count; ++k) {
        number[k] = 0;
        shape[k] = 0;
        // This range check has to come first: it keeps the subtraction below from wrapping, keeps
        // the cast to ElementId from cutting a large id down to a valid one, and is the only bound
        // on `near` when the ids run in order.
        if (id[k] < lowest || id[k] > highest) {
            continue;
        }
        // Meshes are mostly numbered without gaps, where an id stands at its distance from the
        // lowest: in a mesh numbered so throughout, without reading the ids; in another, where the
        // id found there is the one asked for (ids are unique). Other ids go through the index. An
        // element's number is its id.
        const std::uint64_t near = id[k] - lowest;
        std::optional<std::uint32_t> element;
        // With lowest id 101 in an unbroken mesh, id 105 is at position 4. With ids 1, 2 and 5, id
        // 5 gives 4, past the end of the three, so it goes to the index; id 3 gives position 2,
        // where 5 stands, and the index then finds nothing.
        if (inOrder || (near < elementIds.size() && static_cast<std::uint64_t>(elementIds[near]) == id[k])) {
            element = static_cast<std::uint32_t>(near);
        } else {
            element = arrays.elementIndex(static_cast<ElementId>(id[k]));
        }
        if (element) {
            number[k] = static_cast<std::int64_t>(id[k]);
            shape[k] = shapeCode(elementShapes[*element]);
        }
    }
    return {};
}

Zyn::ZynSmartPointer<cae::IElementInterface> MeshBodyObject::getElement(std::uint64_t id) {
    const auto element = mesh()->elementIndex(static_cast<ElementId>(id));
    // ElementId is narrower than the 64-bit id asked for, so the cast can fold a large id onto one
    // that exists: 4294967297 becomes 1. The comparison with the highest id, made on the full
    // value, turns such ids away.
    if (!element || id > static_cast<std::uint64_t>(mesh()->maxElementId())) {
        return {};
    }
    return Zyn::Framework::makeObject<ElementView>(mesh(), *element);
}

// The records come in node array order, each node once, unlike queryData, which repeats a node for
// each element that uses it.
Zyn::ZynResult_22_3 MeshBodyObject::getNodeRecords(Zyn::ZynSequence<cae::NodeRecord>& nodes,
                                                   std::int32_t /*flags*/) {
    nodes.clear();
    const Mesh& arrays = *mesh();
    // Room for every node at once: a large mesh's records are written once, never moved.
    nodes.reserve(arrays.nodeCount());
    for (std::uint32_t n = 0; n < arrays.nodeCount(); ++n) {
        nodes.push_back(nodeRecord(arrays, n));
    }
    return {};
}

Zyn::ZynResult_22_3 MeshBodyObject::getMeshBody(
    Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& body) {
    body = Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>(this);
    return {};
}

namespace {

// Widens the mesh's 32-bit ids to the 64 bits the interfaces use, keeping the array order. It
// serves node and element ids alike.
Zyn::ZynResult_22_3 listIds(std::span<const std::int32_t> from, Zyn::ZynSequence<std::uint64_t>& ids) {
    ids.clear();
    ids.reserve(from.size());
    for (const std::int32_t id : from) {
        ids.push_back(static_cast<std::uint64_t>(id));
    }
    return {};
}

}  // namespace

Zyn::ZynResult_22_3 MeshBodyObject::getNodeIds(Zyn::ZynSequence<std::uint64_t>& ids, std::int32_t /*flags*/) {
    return listIds(mesh()->nodeIds(), ids);
}

// Renumbering is refused: the ids belong to the mesh's arrays, which are only read here.
Zyn::ZynResult_22_3 MeshBodyObject::setNodeIds(const Zyn::ZynSequence<std::uint64_t>& /*ids*/,
                                               std::int32_t /*flags*/) {
    return Zyn::ZynResult_22_3::failure();
}

// Gives the first continuous mesh this body holds, or null. It does not offer the body itself as
// one piece, as GeomTopo's lookups do.
ContinuousMeshPointer MeshBodyObject::getContinuousMesh() {
    const auto held = continuousMeshesOf(*this);
    return held.empty() ? ContinuousMeshPointer() : pointerTo<IContinuousMeshInterface>(held.front());
}

// A live mesh body answers no, even when it holds continuous meshes as children. On failure
// `continuous` keeps the caller's value.
Zyn::ZynResult_22_3 MeshBodyObject::isContinuous(bool& continuous) {
    if (!live()) {
        return Zyn::ZynResult_22_3::failure();
    }
    continuous = false;
    return {};
}

Zyn::ZynResult_22_3 MeshBodyObject::setBoolProperty(const std::string& /*key*/, bool /*value*/,
                                                    std::int32_t /*flags*/) {
    return Zyn::ZynResult_22_3::failure();
}

// No property is known here, so `value` stays as the caller set it and the result must be checked
// before it is read.
Zyn::ZynResult_22_3 MeshBodyObject::getBoolProperty(const std::string& /*key*/, bool& /*value*/) {
    return Zyn::ZynResult_22_3::failure();
}

Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IMeshInterface>>
MeshBodyObject::getMeshes() {
    Zyn::ZynSequence<Zyn::ZynSmartPointer<cae::IMeshInterface>> meshes;
    ModelStore* s = store();
    if (s == nullptr || !live()) {
        return meshes;
    }
    for (ModelObject* child : s->children(id())) {
        // Other kinds of children are left out, which is what lets getChildrenOfType treat the
        // result as the complete list of mesh children.
        if (dynamic_cast<FEMeshObject*>(child) != nullptr ||
            dynamic_cast<ContinuousMeshObject*>(child) != nullptr) {
            meshes.push_back(pointerTo<cae::IMeshInterface>(child));
        }
    }
    return meshes;
}

// Filters what getMeshes returns, so a type that is neither an FE mesh nor a continuous mesh gives
// an empty list and success.
Zyn::ZynResult_22_3 MeshBodyObject::getChildrenOfType(
    std::uint32_t typeId,
    Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>>& children) {
    children.clear();
    ModelStore* s = store();
    if (s == nullptr || !live()) {
        return Zyn::ZynResult_22_3::failure();
    }
    for (const auto& mesh : getMeshes()) {
        ModelObject* child = modelObjectOf(mesh);
        // The filters keep the low half of an entity type id.
        if (static_cast<std::uint32_t>(child->typeId()) == typeId) {
            children.push_back(pointerTo<Zyn::EOM::IPersistentObjectInterface>(child));
        }
    }
    return {};
}

Zyn::ZynResult_22_3 MeshBodyObject::getElementList(Zyn::ZynSequence<std::uint64_t>& ids,
                                                   std::int32_t /*flags*/) {
    return listIds(mesh()->elementIds(), ids);
}

Zyn::ZynResult_22_3 MeshBodyObject::getNodeList(Zyn::ZynSequence<std::uint64_t>& ids,
                                                std::int32_t /*flags*/) {
    return listIds(mesh()->nodeIds(), ids);
}

// `made` is cleared first and set once the child exists, so it is null after a failure.
Zyn::ZynResult_22_3 MeshBodyObject::createFEMesh(std::int32_t number, const icu::UnicodeString& name,
                                                 Zyn::ZynSmartPointer<cae::IFEMeshInterface>& made) {
    made = Zyn::ZynSmartPointer<cae::IFEMeshInterface>();
    if (store() == nullptr || !live()) {
        return Zyn::ZynResult_22_3::failure();
    }
    made = pointerTo<cae::IFEMeshInterface>(&FEMeshObject::add(*store(), *this, number, name, false));
    return {};
}

// Makes a continuous mesh from FE meshes of this body. An empty list is accepted and gives a piece
// with nothing gathered.
Zyn::ZynResult_22_3 MeshBodyObject::createContinuousMesh(const FEMeshSequence& meshes, std::int32_t number,
                                                         const icu::UnicodeString& name,
                                                         ContinuousMeshPointer& made) {
    made = ContinuousMeshPointer();
    if (store() == nullptr || !live()) {
        return Zyn::ZynResult_22_3::failure();
    }
    std::vector<FEMeshObject*> gathered;
    for (const FEMeshPointer& mesh : meshes) {
        auto* object = dynamic_cast<FEMeshObject*>(modelObjectOf(mesh));
        // Every entry is checked before anything is added to the model, so a wrong one, or one of
        // another mesh body, fails the call without leaving a half-filled piece behind.
        if (object == nullptr || object->body() != this) {
            return Zyn::ZynResult_22_3::failure();
        }
        gathered.push_back(object);
    }
    ContinuousMeshObject& piece = ContinuousMeshObject::add(*store(), *this, number, name);
    for (FEMeshObject* mesh : gathered) {
        piece.gather(*mesh);
    }
    made = pointerTo<IContinuousMeshInterface>(&piece);
    return {};
}

// The FE meshes alone, in the order the store lists the children; getMeshes adds the continuous
// ones.
FEMeshSequence MeshBodyObject::getFEMeshes() {
    FEMeshSequence out;
    ModelStore* s = store();
    if (s == nullptr || !live()) {
        return out;
    }
    for (ModelObject* child : s->children(id())) {
        if (auto* held = dynamic_cast<FEMeshObject*>(child)) {
            out.push_back(pointerTo<cae::IFEMeshInterface>(held));
        }
    }
    return out;
}

// Existing FE meshes cannot be attached from outside; createFEMesh is the way to get one under
// this body.
Zyn::ZynResult_22_3 MeshBodyObject::addMesh(const FEMeshPointer& /*mesh*/) {
    return Zyn::ZynResult_22_3::failure();
}

Zyn::ZynIService ServiceHelper::getInverseRelationshipHelper() {
    return Zyn::Framework::makeObject<InverseRelationshipHelper>();
}

}  // namespace host
