// Bodies as model objects: their journaled shape and association, and the hash of a shape.

#include "host/geometry/geombodyobject.h"

#include "host/api/keys/parts.h"
#include "host/geometry/bodygeometryimpl.h"
#include "host/geometry/bodymeasures.h"
#include "host/journal/fingerprint.h"

namespace host {

namespace {

void addPoint(Fingerprint& print, const Zyn::ZynDouble3DPoint& point) {
    print.add(point.x).add(point.y).add(point.z);
}

}  // namespace

std::uint64_t contentHash(const BodyGeometry& geometry) {
    const auto& impl = geometry.impl();
    // The hash kept in the shape's impl answers repeat calls, so the measures below run once per
    // shape. This holds only while a shape is not altered after its first hash; `setGeometry`
    // keeps to that by swapping in another shape.
    if (impl.hash) {
        return *impl.hash;
    }
    Fingerprint print;
    print.add(geometry.kind());
    // The counts go in ahead of the measures, so the values that follow are read against known
    // list lengths. Pieces are then fed in index order from 1, which makes the hash depend on
    // numbering: the same faces numbered differently hash differently.
    for (const TopoKind kind : {TopoKind::Face, TopoKind::Edge, TopoKind::Vertex}) {
        print.add(geometry.count(kind));
    }
    for (std::uint32_t f = 1; f <= geometry.count(TopoKind::Face); ++f) {
        print.add(measures::area(geometry, f));
        addPoint(print, measures::midPoint(geometry, TopoId::face(f)));
        addPoint(print, measures::normal(geometry, f));
    }
    for (std::uint32_t e = 1; e <= geometry.count(TopoKind::Edge); ++e) {
        const Zyn::ZynDouble3DPoint mid = measures::midPoint(geometry, TopoId::edge(e));
        print.add(measures::length(geometry, e));
        addPoint(print, mid);
        // The tangent is taken at the edge's own middle, so the value depends on the shape alone
        // and not on a caller's point.
        addPoint(print, measures::tangentNear(geometry, e, mid));
    }
    for (std::uint32_t v = 1; v <= geometry.count(TopoKind::Vertex); ++v) {
        addPoint(print, measures::vertexLocation(geometry, v));
    }
    impl.hash = print.word();
    return *impl.hash;
}

// The association follows from the maker: `NoObject` gives a body that stands alone, any other id
// one that starts attached.
GeomBodyObject::GeomBodyObject(BodyGeometryPtr geometry, ObjectId madeBy)
    : EOMObjectImpl(host::objectclass::GeomBody),
      state_(this, {std::move(geometry),
                    madeBy == NoObject ? Zyn::EOM::IEOMGeomBodyInterface::StandsAlone
                                       : Zyn::EOM::IEOMGeomBodyInterface::Attached,
                    madeBy}) {}

GeomBodyObject& GeomBodyObject::add(ModelStore& store, BodyGeometryPtr geometry,
                                    const icu::UnicodeString& name, ObjectId parent, ObjectId madeBy) {
    // Checked before the allocation, so a refused call leaves neither an object nor a store entry
    // behind.
    if (!geometry) {
        throw std::invalid_argument("a body needs a shape");
    }
    auto* body = new GeomBodyObject(std::move(geometry), madeBy);
    store.add(*body, name, parent);
    if (madeBy != NoObject) {
        body->addReferenceTo(madeBy);
    }
    return *body;
}

GeomBodyObject* GeomBodyObject::find(ObjectId id) {
    ModelStore* store = ModelStore::live();
    return store == nullptr ? nullptr : dynamic_cast<GeomBodyObject*>(store->find(id));
}

void GeomBodyObject::setGeometry(BodyGeometryPtr geometry) {
    if (!geometry) {
        throw std::invalid_argument("a body needs a shape");
    }
    // Pointers are compared, not shapes: handing back the same pointer journals nothing, while an
    // equal shape under a new pointer is an edit.
    if (geometry != state_.state().geometry) {
        state_.edit().geometry = std::move(geometry);
    }
}

void GeomBodyObject::attachTo(ObjectId maker) {
    // A body detached from this same maker passes the test and is attached again.
    if (maker == NoObject || (maker == madeBy() && getBodyState() == Attached)) {
        return;
    }
    // Read before the edit overwrites it, since `relink` needs both the old and the new maker.
    const ObjectId before = madeBy();
    state_.edit() = {geometry(), Attached, maker};
    relink(*this, before, maker);
}

void GeomBodyObject::detachBody() {
    if (getBodyState() != StandsAlone) {
        // `madeBy` stays as it was, which is what lets `reattachBody` find its way back.
        state_.edit().association = StandsAlone;
    }
}

void GeomBodyObject::reattachBody() {
    if (madeBy() != NoObject && getBodyState() != Attached) {
        state_.edit().association = Attached;
    }
}

Zyn::ZynResult_22_3 GeomBodyObject::refreshBody() {
    auto* maker = getBodyState() == Attached && store() != nullptr
                      ? dynamic_cast<BodyMaker*>(store()->find(madeBy()))
                      : nullptr;
    // Reached for a detached body, one outside a store, and a maker that is gone or is no
    // `BodyMaker`.
    if (maker == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    BodyGeometryPtr remade;
    Zyn::ZynResult_22_3 result = maker->remakeBody(remade);
    if (!result.isOk()) {
        return result;
    }
    if (!remade) {
        return Zyn::ZynResult_22_3::failure();
    }
    // Only a successful, non-empty remake gets here; every failure above leaves the present shape
    // in place.
    setGeometry(std::move(remade));
    return result;
}

Zyn::EOM::IEOMObjectSequence GeomBodyObject::getMeshBodies() {
    Zyn::EOM::IEOMObjectSequence out;
    if (store() == nullptr) {
        return out;
    }
    for (ModelObject* mesh : store()->referrers(id(), host::objectclass::MeshBody)) {
        auto pointer = pointerTo<Zyn::EOM::IEOMObjectInterface>(mesh);
        // Referrers that do not offer the object interface are left out rather than returned as
        // null entries.
        if (!pointer.isNull()) {
            out.push_back(pointer);
        }
    }
    return out;
}

}  // namespace host
