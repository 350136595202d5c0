// The FE and continuous meshes of mesh bodies, and the model's index of mesh numbers.

#include "host/mesh/childmeshes.h"

#include <algorithm>
#include <unordered_set>

#include "host/api/keys/mesh.h"
#include "host/mesh/meshbodyobject.h"

namespace host {

namespace cae = Zyn::PersistenceFW::CAEData;

// Leaving first lets a mesh enter again under another number. The map's emplace does not
// overwrite, so without it the map would keep the old number while the set gained the new one: 3
// and then 5 must end as 5 alone in both.
void MeshNumberIndex::enter(ObjectId mesh, std::int32_t number) {
    leave(mesh);
    numbers_.emplace(mesh, number);
    used_.insert(number);
}

// A mesh that never entered is passed over without harm, which enter relies on for every new mesh.
void MeshNumberIndex::leave(ObjectId mesh) {
    const auto found = numbers_.find(mesh);
    if (found == numbers_.end()) {
        return;
    }
    // Erasing through an iterator takes out a single copy, where erasing by value would drop each
    // equal number. Nothing here keeps two meshes from carrying the same number: with 4 and 4 in
    // use, one leaving must still give 4 as the highest.
    used_.erase(used_.find(found->second));
    numbers_.erase(found);
}

// Numbers 1, 2 and 7 give 8, as gaps are not filled, and a model without the index gives 1. The
// number is not reserved: a second call before the new mesh has entered returns the same one.
std::int32_t nextMeshNumber(const ModelStore& store) {
    const MeshNumberIndex* numbers = store.findIndex<MeshNumberIndex>();
    return (numbers == nullptr ? 0 : numbers->highest()) + 1;
}

template <class State, bool Continuous, class... Interfaces>
NumberedMesh<State, Continuous, Interfaces...>::NumberedMesh(icu::UnicodeString className, State state)
    : EOMObjectImpl<Zyn::EOM::IEOMObjectInterface, Interfaces...>(std::move(className)),
      state_(this, std::move(state)) {}

// Null also covers a parent that is not a mesh body, and the methods below treat it as being out
// of the model. The base class depends on the template arguments, so its members are found only
// through this->.
template <class State, bool Continuous, class... Interfaces>
MeshBodyObject* NumberedMesh<State, Continuous, Interfaces...>::body() const {
    ModelStore* store = this->store();
    if (store == nullptr || !this->live()) {
        return nullptr;
    }
    return dynamic_cast<MeshBodyObject*>(store->find(this->parentId()));
}

// The index copies the number as it stands at this moment. Code that changed the number of a live
// mesh would have to enter it again.
template <class State, bool Continuous, class... Interfaces>
void NumberedMesh<State, Continuous, Interfaces...>::enteredModel() {
    if (this->store() != nullptr && this->live()) {
        this->store()->template index<MeshNumberIndex>().enter(this->id(), state().number);
    }
}

// Unlike enteredModel, this does not ask whether the mesh is live, so its number is given up even
// if it has already stopped being live.
template <class State, bool Continuous, class... Interfaces>
void NumberedMesh<State, Continuous, Interfaces...>::leftModel() {
    if (this->store() != nullptr) {
        this->store()->template index<MeshNumberIndex>().leave(this->id());
    }
}

template <class State, bool Continuous, class... Interfaces>
Zyn::ZynResult_22_3 NumberedMesh<State, Continuous, Interfaces...>::isContinuous(bool& continuous) {
    if (!this->live()) {
        return Zyn::ZynResult_22_3::failure();
    }
    continuous = Continuous;
    return {};
}

// Sets a new flag or overwrites the one under that key. Going through edit() is what puts the
// change in the journal.
template <class State, bool Continuous, class... Interfaces>
Zyn::ZynResult_22_3 NumberedMesh<State, Continuous, Interfaces...>::setBoolProperty(const std::string& key,
                                                                                    bool value,
                                                                                    std::int32_t /*flags*/) {
    if (!this->live() || key.empty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    edit().flags[key] = value;
    return {};
}

// A flag never set is a failure and leaves the value untouched, so callers can tell it from one
// set to false. A mesh that is no longer live still answers from its state.
template <class State, bool Continuous, class... Interfaces>
Zyn::ZynResult_22_3 NumberedMesh<State, Continuous, Interfaces...>::getBoolProperty(const std::string& key,
                                                                                    bool& value) {
    const auto found = state().flags.find(key);
    if (found == state().flags.end()) {
        return Zyn::ZynResult_22_3::failure();
    }
    value = found->second;
    return {};
}

// The member templates are defined in this file only, so another kind of numbered mesh needs its
// instantiation here and the matching extern declaration in the header.
template class NumberedMesh<FEMeshState, false, cae::IFEMeshInterface>;
template class NumberedMesh<ContinuousMeshState, true, cae::IMeshInterface, IContinuousMeshInterface>;

FEMeshObject::FEMeshObject(FEMeshState state) : NumberedMesh(host::objectclass::FEMesh, std::move(state)) {}

// The number is taken as given, with no check that it is free. It is in the state before the store
// gets the object, because enteredModel reads it from there.
FEMeshObject& FEMeshObject::add(ModelStore& store, const MeshBodyObject& body, std::int32_t number,
                                const icu::UnicodeString& name, bool wholeBody) {
    FEMeshState state;
    state.number = number;
    state.wholeBody = wholeBody;
    auto* object = new FEMeshObject(std::move(state));
    store.add(*object, name, body.id());
    return *object;
}

// A mesh of the whole body reads the body's ids afresh at each call and ignores its own list. Any
// other mesh returns its stored list without asking whether the body still has those nodes.
std::vector<NodeId> FEMeshObject::nodeIds() const {
    if (!state().wholeBody) {
        return state().nodes;
    }
    const MeshBodyObject* owner = body();
    if (owner == nullptr) {
        return {};
    }
    const auto ids = owner->mesh()->nodeIds();
    return {ids.begin(), ids.end()};
}

// The lists are emptied before the outcome is decided, so a failure on this path leaves no records
// from an earlier query.
Zyn::ZynResult_22_3 FEMeshObject::queryData(cae::MeshDataQuery& query, std::int32_t flags) {
    MeshBodyObject* owner = body();
    if (owner != nullptr && state().wholeBody) {
        return owner->queryData(query, flags);
    }
    query.elementRecords.clear();
    query.nodeRecords.clear();
    query.nodeIds.clear();
    // A mesh of free nodes has no element to report.
    return owner != nullptr && query.kind == cae::MeshDataQuery::ElementsAndNodes
               ? Zyn::ZynResult_22_3()
               : Zyn::ZynResult_22_3::failure();
}

// A mesh of free nodes succeeds with an empty list; failure here means that there is no body, or
// comes from the body itself.
Zyn::ZynResult_22_3 FEMeshObject::getElementIds(Zyn::ZynSequence<std::uint64_t>& ids, bool all) {
    MeshBodyObject* owner = body();
    if (owner != nullptr && state().wholeBody) {
        return owner->getElementIds(ids, all);
    }
    ids.clear();
    return owner == nullptr ? Zyn::ZynResult_22_3::failure() : Zyn::ZynResult_22_3();
}

Zyn::ZynSmartPointer<cae::IElementInterface> FEMeshObject::getElement(std::uint64_t id) {
    MeshBodyObject* owner = body();
    return owner != nullptr && state().wholeBody ? owner->getElement(id)
                                                 : Zyn::ZynSmartPointer<cae::IElementInterface>();
}

Zyn::ZynResult_22_3 FEMeshObject::getElementNumbersAndShapes(const Zyn::ZynSequence<std::uint64_t>& ids,
                                                             std::size_t first, std::size_t count,
                                                             Zyn::ZynSequence<std::int64_t>& numbers,
                                                             Zyn::ZynSequence<std::uint32_t>& shapes) {
    MeshBodyObject* owner = body();
    if (owner != nullptr && state().wholeBody) {
        return owner->getElementNumbersAndShapes(ids, first, count, numbers, shapes);
    }
    // The first test has to come first: the sizes are unsigned, so the subtraction would wrap
    // round if first were past the end. With 5 ids and first 3, a count of 2 passes and a count of
    // 3 fails.
    if (first > ids.size() || count > ids.size() - first) {
        return Zyn::ZynResult_22_3::failure();
    }
    // None of the ids is an element of a mesh without elements.
    numbers.resize(count);
    shapes.resize(count);
    // The zeros are written out so that the result does not depend on what resizing leaves in a
    // sequence the caller uses again.
    std::fill(numbers.begin(), numbers.end(), 0);
    std::fill(shapes.begin(), shapes.end(), 0U);
    return {};
}

// There can be fewer records than node ids. If the mesh stores 4, 9 and 12 and the body has lost
// 9, this returns records for 4 and 12, while getNodeIds still lists all three.
Zyn::ZynResult_22_3 FEMeshObject::getNodeRecords(Zyn::ZynSequence<cae::NodeRecord>& nodes,
                                                 std::int32_t flags) {
    MeshBodyObject* owner = body();
    if (owner != nullptr && state().wholeBody) {
        return owner->getNodeRecords(nodes, flags);
    }
    nodes.clear();
    if (owner == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    for (const NodeId id : state().nodes) {
        // Its nodes are the body's; one the body no longer has is left out.
        if (const auto place = owner->mesh()->nodeLocationById(id)) {
            nodes.push_back({static_cast<std::uint64_t>(id), place->x, place->y, place->z, 0.0});
        }
    }
    return {};
}

// The pointer is emptied on failure, so the caller is not left with the body of an earlier call.
Zyn::ZynResult_22_3 FEMeshObject::getMeshBody(
    Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& out) {
    MeshBodyObject* owner = body();
    out = owner == nullptr ? Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>()
                           : pointerTo<Zyn::EOM::IPersistentObjectInterface>(owner);
    return owner == nullptr ? Zyn::ZynResult_22_3::failure() : Zyn::ZynResult_22_3();
}

Zyn::ZynResult_22_3 FEMeshObject::getNodeIds(Zyn::ZynSequence<std::uint64_t>& ids, std::int32_t /*flags*/) {
    ids.clear();
    // This needs its own test, since nodeIds() hands back a stored list even when there is no
    // body.
    if (body() == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    for (const NodeId id : nodeIds()) {
        ids.push_back(static_cast<std::uint64_t>(id));
    }
    return {};
}

// Replaces the list as a whole or not at all: the ids are collected aside, and one unknown id
// leaves the state as it was. Repeats are dropped at their later places, so 7, 3, 7 is stored as
// 7, 3. A mesh of the whole body refuses, as its nodes follow the body.
Zyn::ZynResult_22_3 FEMeshObject::setNodeIds(const Zyn::ZynSequence<std::uint64_t>& ids,
                                             std::int32_t /*flags*/) {
    const MeshBodyObject* owner = body();
    if (owner == nullptr || state().wholeBody) {
        return Zyn::ZynResult_22_3::failure();
    }
    const Mesh& arrays = *owner->mesh();
    std::vector<NodeId> nodes;
    nodes.reserve(ids.size());
    std::unordered_set<NodeId> seen;
    for (const std::uint64_t id : ids) {
        const auto node = static_cast<NodeId>(id);
        // Casting back catches an id that lost bits in the conversion and could otherwise match an
        // unrelated node.
        if (static_cast<std::uint64_t>(node) != id || !arrays.nodeIndex(node)) {
            return Zyn::ZynResult_22_3::failure();
        }
        if (seen.insert(node).second) {
            nodes.push_back(node);
        }
    }
    // The state is opened for editing only once every id has passed, so a refused call journals
    // nothing.
    edit().nodes = std::move(nodes);
    return {};
}

ContinuousMeshPointer FEMeshObject::getContinuousMesh() {
    const ModelStore* s = store();
    if (s == nullptr || state().continuousMesh == NoObject) {
        return {};
    }
    return pointerTo<IContinuousMeshInterface>(s->find(state().continuousMesh));
}

ContinuousMeshObject::ContinuousMeshObject(ContinuousMeshState state)
    : NumberedMesh(host::objectclass::ContinuousMesh, std::move(state)) {}

ContinuousMeshObject& ContinuousMeshObject::add(ModelStore& store, const MeshBodyObject& body,
                                                std::int32_t number, const icu::UnicodeString& name) {
    ContinuousMeshState state;
    state.number = number;
    auto* object = new ContinuousMeshObject(std::move(state));
    store.add(*object, name, body.id());
    return *object;
}

// Ids that no longer lead to an FE mesh are skipped but stay in the state, so a mesh that undo
// brings back shows up at its old place.
std::vector<FEMeshObject*> ContinuousMeshObject::meshes() const {
    std::vector<FEMeshObject*> out;
    const ModelStore* s = store();
    if (s == nullptr) {
        return out;
    }
    for (const ObjectId id : state().meshes) {
        if (auto* mesh = dynamic_cast<FEMeshObject*>(s->find(id))) {
            out.push_back(mesh);
        }
    }
    return out;
}

// The link is kept at both ends, in this list and in the FE mesh's continuousMesh, and both must
// change together. If A holds 5 and 8 and B gathers 8, A keeps 5, B gains 8 and mesh 8 records B.
// This object must be in a store, which addMesh has made sure of through body().
void ContinuousMeshObject::gather(FEMeshObject& mesh) {
    const ObjectId before = mesh.state().continuousMesh;
    // Stopping here keeps a mesh that is gathered twice from being listed twice.
    if (before == id()) {
        return;
    }
    if (auto* holder = dynamic_cast<ContinuousMeshObject*>(store()->findAny(before))) {
        auto& held = holder->edit().meshes;
        held.erase(std::remove(held.begin(), held.end(), mesh.id()), held.end());
    }
    edit().meshes.push_back(mesh.id());
    mesh.setContinuousMesh(id());
}

// A node shared by several meshes is given once, where it first appears: meshes of 1, 2, 3 and 3,
// 4 give 1, 2, 3, 4.
Zyn::ZynSequence<std::uint64_t> ContinuousMeshObject::getIdentifiers() {
    Zyn::ZynSequence<std::uint64_t> ids;
    std::unordered_set<NodeId> seen;
    for (const FEMeshObject* mesh : meshes()) {
        for (const NodeId node : mesh->nodeIds()) {
            if (seen.insert(node).second) {
                ids.push_back(static_cast<std::uint64_t>(node));
            }
        }
    }
    return ids;
}

// The highest dimension among the whole-body meshes wins, and meshes of free nodes add nothing.
// This uses the dimension directly as the kind, so the meshkind values must follow the dimensions,
// with Empty the lowest.
std::uint8_t ContinuousMeshObject::getKind() {
    std::uint8_t kind = meshkind::Empty;
    for (const FEMeshObject* mesh : meshes()) {
        const MeshBodyObject* owner = mesh->body();
        if (owner != nullptr && mesh->state().wholeBody) {
            kind = std::max(kind, static_cast<std::uint8_t>(owner->mesh()->dimension()));
        }
    }
    return kind;
}

Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> ContinuousMeshObject::getOwnerObject() {
    MeshBodyObject* owner = body();
    return owner == nullptr ? Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>()
                            : owner->getOwnerObject();
}

FEMeshSequence ContinuousMeshObject::getFEMeshes() {
    FEMeshSequence out;
    for (FEMeshObject* mesh : meshes()) {
        out.push_back(pointerTo<cae::IFEMeshInterface>(mesh));
    }
    return out;
}

// The same-body test is the check that gather leaves to its caller. Adding a mesh that is already
// held succeeds and changes nothing.
Zyn::ZynResult_22_3 ContinuousMeshObject::addMesh(const FEMeshPointer& mesh) {
    auto* joining = dynamic_cast<FEMeshObject*>(modelObjectOf(mesh));
    MeshBodyObject* owner = body();
    if (joining == nullptr || owner == nullptr || joining->body() != owner) {
        return Zyn::ZynResult_22_3::failure();
    }
    gather(*joining);
    return {};
}

std::vector<ContinuousMeshObject*> continuousMeshesOf(const MeshBodyObject& body) {
    std::vector<ContinuousMeshObject*> held;
    ModelStore* store = body.store();
    if (store == nullptr || !body.live()) {
        return held;
    }
    for (ModelObject* child : store->children(body.id())) {
        if (auto* piece = dynamic_cast<ContinuousMeshObject*>(child)) {
            held.push_back(piece);
        }
    }
    return held;
}

ContinuousMeshPointer continuousPieceOf(const MeshBodyObject& body) {
    // continuousMeshesOf is empty both for a body out of the model and for one without pieces.
    // Without this test the former would be returned as its own piece.
    if (body.store() == nullptr || !body.live()) {
        return {};
    }
    const auto held = continuousMeshesOf(body);
    if (!held.empty()) {
        return pointerTo<IContinuousMeshInterface>(held.front());
    }
    return pointerTo<IContinuousMeshInterface>(const_cast<MeshBodyObject*>(&body));
}

}  // namespace host
