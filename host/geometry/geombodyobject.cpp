// Bodies as model objects: their journaled shape and association, and the hash of a shape.

#include "host/geometry/geombodyobject.h"

#include <bit>

#include "host/api/model/typekeys.h"
#include "host/geometry/bodygeometryimpl.h"
#include "host/geometry/bodymeasures.h"

namespace host {

namespace {

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    constexpr std::uint64_t kSpread = 0x9e3779b97f4a7c15ULL;
    constexpr std::uint64_t kMultiply = 0xbf58476d1ce4e5b9ULL;
    constexpr unsigned kShift = 31U;
    h = (h ^ v) * kMultiply + kSpread;
    return h ^ (h >> kShift);
}

std::uint64_t mix(std::uint64_t h, double v) {
    return mix(h, std::bit_cast<std::uint64_t>(v == 0.0 ? 0.0 : v));
}

std::uint64_t mix(std::uint64_t h, const Zyn::ZynDouble3DPoint& p) {
    return mix(mix(mix(h, p.x), p.y), p.z);
}

}  // namespace

std::uint64_t contentHash(const BodyGeometry& geometry) {
    const auto& impl = geometry.impl();
    if (impl.hash) {
        return *impl.hash;
    }
    std::uint64_t h = mix(0, static_cast<std::uint64_t>(geometry.kind()));
    for (const TopoKind kind : {TopoKind::Face, TopoKind::Edge, TopoKind::Vertex}) {
        h = mix(h, static_cast<std::uint64_t>(geometry.count(kind)));
    }
    for (std::uint32_t f = 1; f <= geometry.count(TopoKind::Face); ++f) {
        h = mix(mix(mix(h, measures::area(geometry, f)), measures::midPoint(geometry, TopoId::face(f))),
                measures::normal(geometry, f));
    }
    for (std::uint32_t e = 1; e <= geometry.count(TopoKind::Edge); ++e) {
        const Zyn::ZynDouble3DPoint mid = measures::midPoint(geometry, TopoId::edge(e));
        h = mix(mix(mix(h, measures::length(geometry, e)), mid), measures::tangentNear(geometry, e, mid));
    }
    for (std::uint32_t v = 1; v <= geometry.count(TopoKind::Vertex); ++v) {
        h = mix(h, measures::vertexLocation(geometry, v));
    }
    impl.hash = h;
    return h;
}

GeomBodyObject::GeomBodyObject(BodyGeometryPtr geometry, ObjectId madeBy)
    : EOMObjectImpl(host::objectclass::GeomBody),
      state_(this, {std::move(geometry),
                    madeBy == NoObject ? Zyn::EOM::IEOMGeomBodyInterface::StandsAlone
                                       : Zyn::EOM::IEOMGeomBodyInterface::Attached,
                    madeBy}) {}

GeomBodyObject& GeomBodyObject::add(ModelStore& store, BodyGeometryPtr geometry,
                                    const icu::UnicodeString& name, ObjectId parent, ObjectId madeBy) {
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
    if (geometry != state_.state().geometry) {
        state_.edit().geometry = std::move(geometry);
    }
}

void GeomBodyObject::switchOn() {
    if (madeBy() != NoObject && getBodyState() != Attached) {
        state_.edit().association = Attached;
    }
}

void GeomBodyObject::switchOff() {
    if (getBodyState() != StandsAlone) {
        state_.edit().association = StandsAlone;
    }
}

Zyn::EOM::IEOMObjectSequence GeomBodyObject::getMeshBodies() {
    Zyn::EOM::IEOMObjectSequence out;
    if (store() == nullptr) {
        return out;
    }
    for (ModelObject* mesh : store()->referrers(id(), host::objectclass::MeshBody)) {
        auto pointer = pointerTo<Zyn::EOM::IEOMObjectInterface>(mesh);
        if (!pointer.isNull()) {
            out.push_back(pointer);
        }
    }
    return out;
}

}  // namespace host
