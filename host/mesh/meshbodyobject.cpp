// Meshes as model objects, the model's next free ids, and meshing bodies of the model.

#include "host/mesh/meshbodyobject.h"
#include "host/api/keys/parts.h"
#include "host/api/model/typekeys.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <stdexcept>
#include <vector>

#include "host/mesh/childmeshes.h"
#include "host/mesh/meshidindex.h"

namespace host {

MeshBodyObject::MeshBodyObject(Mesh mesh)
    : EOMObjectImpl(host::objectclass::MeshBody),
      state_(this, {std::make_shared<const Mesh>(std::move(mesh))}) {}

void MeshBodyObject::indexArrays() {
    if (store() != nullptr && live()) {
        store()->index<MeshIdIndex>().enter(id(), mesh());
    }
}

void MeshBodyObject::leftModel() {
    if (store() != nullptr) {
        store()->index<MeshIdIndex>().leave(id());
    }
}

void MeshBodyObject::StateCell::restored(const MeshBodyState& before) {
    if (before.mesh != state().mesh) {
        object_->indexArrays();
    }
}

MeshBodyObject& MeshBodyObject::add(ModelStore& store, Mesh mesh, const icu::UnicodeString& name,
                                    const GeomBodyObject* body, ObjectId parent) {
    auto* object = new MeshBodyObject(std::move(mesh));
    store.add(*object, name, parent == NoObject && body != nullptr ? body->parentId() : parent);
    if (body != nullptr) {
        object->addReferenceTo(body->id());
    }
    object->holdWholeMesh();
    return *object;
}

MeshBodyObject* MeshBodyObject::find(ObjectId id) {
    ModelStore* store = ModelStore::live();
    return store == nullptr ? nullptr : dynamic_cast<MeshBodyObject*>(store->find(id));
}

std::vector<const MeshBodyObject*> MeshBodyObject::madeOf(const GeomBodyObject& body) {
    std::vector<const MeshBodyObject*> out;
    if (body.store() == nullptr) {
        return out;
    }
    for (ModelObject* object : body.store()->referrers(body.id(), host::objectclass::MeshBody)) {
        if (const auto* mesh = dynamic_cast<const MeshBodyObject*>(object)) {
            out.push_back(mesh);
        }
    }
    return out;
}

void MeshBodyObject::setMesh(Mesh mesh) {
    state_.edit().mesh = std::make_shared<const Mesh>(std::move(mesh));
    indexArrays();
    holdWholeMesh();
}

void MeshBodyObject::setImported(bool imported) {
    if (imported != imported_.state()) {
        imported_.edit() = imported;
    }
}

void MeshBodyObject::holdWholeMesh() {
    ModelStore* s = store();
    if (s == nullptr || !live() || mesh()->elementCount() == 0) {
        return;
    }
    for (ModelObject* child : s->children(id())) {
        const auto* held = dynamic_cast<const FEMeshObject*>(child);
        if (held != nullptr && held->state().wholeBody) {
            return;
        }
    }
    FEMeshObject::add(*s, *this, nextMeshNumber(*s), name(), true);
}

ObjectId MeshBodyObject::geomBodyId() const {
    const auto& refs = references();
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

Zyn::ZynSequence<std::uint64_t> MeshBodyObject::getIdentifiers() {
    const auto nodes = mesh()->nodeIds();
    Zyn::ZynSequence<std::uint64_t> ids;
    ids.reserve(nodes.size());
    for (const NodeId node : nodes) {
        ids.push_back(static_cast<std::uint64_t>(node));
    }
    return ids;
}

Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> MeshBodyObject::getOwnerObject() {
    const auto owner = getOwner();
    return owner ? owner->getPersistentObject()
                 : Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>();
}

namespace {

// The ids of a span share one block, keyed by the first id of the span.
constexpr ElementId ReservedBlockSpan = 1024;
constexpr ElementId BitsPerWord = 64;

// Element ids reserved within one span of ids, a bit for each id of the span. A block is never
// changed once a state holds it: a reservation copies the one block it touches, so that a step costs
// the span's few words, not every id reserved before it.
struct ReservedBlock {
    ElementId first = 0;
    std::array<std::uint64_t, ReservedBlockSpan / BitsPerWord> words{};

    static std::uint64_t bitOf(ElementId offset) { return std::uint64_t{1} << (offset % BitsPerWord); }
    std::uint64_t& wordOf(ElementId offset) {
        return words.at(static_cast<std::size_t>(offset / BitsPerWord));
    }
    const std::uint64_t& wordOf(ElementId offset) const {
        return words.at(static_cast<std::size_t>(offset / BitsPerWord));
    }

    bool holds(ElementId id) const { return (wordOf(id - first) & bitOf(id - first)) != 0; }
    void insert(ElementId id) { wordOf(id - first) |= bitOf(id - first); }
    void erase(ElementId id) { wordOf(id - first) &= ~bitOf(id - first); }
    bool empty() const {
        return std::all_of(words.begin(), words.end(), [](std::uint64_t word) { return word == 0; });
    }
    // The highest id reserved in the block; the block holds one.
    ElementId highest() const {
        for (auto word = words.size(); word-- > 0;) {
            if (words.at(word) != 0) {
                const auto top = BitsPerWord - 1 - std::countl_zero(words.at(word));
                return first + static_cast<ElementId>(word) * BitsPerWord + top;
            }
        }
        return first;
    }
    // The count and then every id in rising order, as the block's list of ids would feed them.
    std::uint64_t contentHash() const {
        Fingerprint print;
        std::uint64_t count = 0;
        for (const std::uint64_t word : words) {
            count += static_cast<std::uint64_t>(std::popcount(word));
        }
        print.add(count);
        for (ElementId offset = 0; offset < ReservedBlockSpan; ++offset) {
            if ((wordOf(offset) & bitOf(offset)) != 0) {
                print.add(first + offset);
            }
        }
        return print.word();
    }
};

// The element ids reserved beyond the meshes, by block. Never changed once a state holds it: a
// reservation makes a new one that shares every block but the one it touches. The block written
// last lies apart from the others, whose table it shares too, so that a run of reservations in one
// block (new ids come after the highest, as a rule) costs the same however many blocks lie below.
class ElementReservations {
  public:
    using Pointer = std::shared_ptr<const ElementReservations>;

    static ElementId blockOf(ElementId id) { return id - (id % ReservedBlockSpan); }

    bool holds(ElementId id) const {
        const ReservedBlock* block = find(blockOf(id));
        return block != nullptr && block->holds(id);
    }
    ElementId highest() const {
        const ElementId settledTop = settled_->empty() ? 0 : settled_->back()->highest();
        return latest_ == nullptr ? settledTop : std::max(settledTop, latest_->highest());
    }
    // The reservations with `id` too; `from` may be null (none yet).
    static Pointer inserted(const Pointer& from, ElementId id) {
        return written(from, id, [&](ReservedBlock& block) { block.insert(id); });
    }
    // The reservations without `id`, which `from` holds; null once none are left.
    static Pointer erased(const Pointer& from, ElementId id) {
        return written(from, id, [&](ReservedBlock& block) { block.erase(id); });
    }
    // The count of blocks, then each block's first id and ids, in rising order, however the blocks
    // lie: two states that reserve the same ids hash alike.
    std::uint64_t contentHash() const {
        Fingerprint print;
        print.add(static_cast<std::uint64_t>(settled_->size() + (latest_ == nullptr ? 0 : 1)));
        const auto feed = [&](const ReservedBlock& block) {
            print.add(block.first).add(block.contentHash());
        };
        bool latestFed = latest_ == nullptr;
        for (const auto& block : *settled_) {
            if (!latestFed && latest_->first < block->first) {
                feed(*latest_);
                latestFed = true;
            }
            feed(*block);
        }
        if (!latestFed) {
            feed(*latest_);
        }
        return print.word();
    }

  private:
    using Blocks = std::vector<std::shared_ptr<const ReservedBlock>>;

    ElementReservations(std::shared_ptr<const Blocks> settled, std::shared_ptr<const ReservedBlock> latest)
        : settled_(std::move(settled)), latest_(std::move(latest)) {}

    const ReservedBlock* find(ElementId first) const {
        if (latest_ != nullptr && latest_->first == first) {
            return latest_.get();
        }
        const auto found = lowerBound(*settled_, first);
        return found != settled_->end() && (*found)->first == first ? found->get() : nullptr;
    }
    static Blocks::const_iterator lowerBound(const Blocks& blocks, ElementId first) {
        return std::lower_bound(blocks.begin(), blocks.end(), first,
                                [](const auto& block, ElementId key) { return block->first < key; });
    }

    // The reservations with the block of `id` changed by `change`. That block becomes the one
    // written last; an empty block is dropped.
    template <class Change>
    static Pointer written(const Pointer& from, ElementId id, const Change& change) {
        const ElementId first = blockOf(id);
        std::shared_ptr<const Blocks> settled = from == nullptr ? emptyBlocks() : from->settled_;
        std::shared_ptr<const ReservedBlock> before = from == nullptr ? nullptr : from->latest_;
        if (before == nullptr || before->first != first) {
            // Another block than the last one written: the table takes that one back and gives
            // this one up, a copy made once for each run of reservations in one block.
            auto table = std::make_shared<Blocks>(*settled);
            if (before != nullptr) {
                table->insert(lowerBound(*table, before->first), before);
            }
            const auto found = lowerBound(*table, first);
            before = nullptr;
            if (found != table->end() && (*found)->first == first) {
                before = *found;
                table->erase(found);
            }
            settled = std::move(table);
        }
        auto block = before == nullptr ? std::make_shared<ReservedBlock>(ReservedBlock{first, {}})
                                       : std::make_shared<ReservedBlock>(*before);
        change(*block);
        std::shared_ptr<const ReservedBlock> latest;
        if (!block->empty()) {
            latest = std::move(block);
        }
        if (latest == nullptr && settled->empty()) {
            return nullptr;
        }
        return Pointer(new ElementReservations(std::move(settled), std::move(latest)));
    }
    static const std::shared_ptr<const Blocks>& emptyBlocks() {
        static const std::shared_ptr<const Blocks> None = std::make_shared<const Blocks>();
        return None;
    }

    // Every block but `latest_`, in rising order; none of them is empty.
    std::shared_ptr<const Blocks> settled_;
    // The block written last, or null; never empty.
    std::shared_ptr<const ReservedBlock> latest_;
};

struct Reservations {
    NodeId lastNode = 0;  // the highest node id given to a point
    // element ids given to objects that are no mesh's elements; null while there are none
    ElementReservations::Pointer elements;
    bool operator==(const Reservations& other) const { return sameState(*this, other); }

    bool holds(ElementId id) const { return elements != nullptr && elements->holds(id); }
    ElementId highest() const { return elements == nullptr ? 0 : elements->highest(); }
    void insert(ElementId id) { elements = ElementReservations::inserted(elements, id); }
    void erase(ElementId id) { elements = ElementReservations::erased(elements, id); }
};

// The ids the model has handed out beyond its meshes, one object per model, made on first use.
class IdReservations final : public CountedModelObject {
  public:
    static IdReservations* find(const ModelStore& store) {
        const auto found = store.ofType(host::hostkind::IdReservations);
        return found.empty() ? nullptr : static_cast<IdReservations*>(found.front());
    }
    static IdReservations& of(ModelStore& store) {
        if (IdReservations* reservations = find(store)) {
            return *reservations;
        }
        auto* reservations = new IdReservations;
        store.add(*reservations);
        return *reservations;
    }

    const Reservations& state() const { return state_.state(); }
    Reservations& edit() { return state_.edit(); }

  private:
    IdReservations() : CountedModelObject(host::hostkind::IdReservations) {}

    Journaled<Reservations> state_{this};
};

// The model's mesh ids; none while no mesh has been live in it.
const MeshIdIndex* meshIds(const ModelStore& store) {
    return store.findIndex<MeshIdIndex>();
}

MeshNumbering numberingOf(const ModelStore& store) {
    return {nextFreeNodeId(store), nextFreeElementId(store)};
}

icu::UnicodeString meshName(const GeomBodyObject& body) {
    return body.name() + u" mesh";
}

}  // namespace

NodeId nextFreeNodeId(const ModelStore& store) {
    const IdReservations* reserved = IdReservations::find(store);
    const MeshIdIndex* meshes = meshIds(store);
    return std::max((meshes == nullptr ? 0 : meshes->highestNode()) + 1,
                    reserved == nullptr ? 1 : reserved->state().lastNode + 1);
}

NodeId reserveNodeId(ModelStore& store) {
    const NodeId id = nextFreeNodeId(store);
    IdReservations::of(store).edit().lastNode = id;
    return id;
}

void releaseNodeId(ModelStore& store, NodeId id) {
    IdReservations* reserved = IdReservations::find(store);
    if (reserved != nullptr && id == reserved->state().lastNode) {
        reserved->edit().lastNode = id - 1;
    }
}

ElementId reserveElementId(ModelStore& store, ElementId requested) {
    const IdReservations* reserved = IdReservations::find(store);
    const MeshIdIndex* meshes = meshIds(store);
    const bool taken = requested <= 0 || (meshes != nullptr && meshes->usesElement(requested)) ||
                       (reserved != nullptr && reserved->state().holds(requested));
    const ElementId id = taken ? nextFreeElementId(store) : requested;
    IdReservations::of(store).edit().insert(id);
    return id;
}

void releaseElementId(ModelStore& store, ElementId id) {
    IdReservations* reserved = IdReservations::find(store);
    if (reserved != nullptr && reserved->state().holds(id)) {
        reserved->edit().erase(id);
    }
}

ElementId nextFreeElementId(const ModelStore& store) {
    const IdReservations* reserved = IdReservations::find(store);
    const ElementId highestReserved = reserved == nullptr ? 0 : reserved->state().highest();
    const MeshIdIndex* meshes = meshIds(store);
    return std::max((meshes == nullptr ? 0 : meshes->highestElement()) + 1, highestReserved + 1);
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

MeshBodyObject& meshPoint(ModelStore& store, const GeomBodyObject& body) {
    return MeshBodyObject::add(store, StructuredMesher::pointNode(*body.geometry(), numberingOf(store)),
                               meshName(body), &body);
}

}  // namespace host
