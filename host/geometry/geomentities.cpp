// Entity references of bodies, faces, edges and vertices.

#include "host/api/geometry/geomentities.h"

#include <algorithm>
#include <array>

#include "host/api/base/pluginhelper.h"
#include "host/api/keys/mesh.h"
#include "host/geometry/geombodyobject.h"
#include "host/model/frameworkobject.h"

namespace host {

namespace {

std::uint64_t idOf(const char16_t* key) {
    return EntityTypeID(icu::UnicodeString(key)).typeID();
}

// Numeric ids of the type keys, looked up once so that classifying a reference is a matter of
// comparing integers.
struct TypeIds {
    std::uint64_t body = idOf(GeometryTypeKeys::Body);
    std::uint64_t sheetBody = idOf(GeometryTypeKeys::SheetBody);
    std::uint64_t face = idOf(GeometryTypeKeys::Face);
    std::uint64_t edge = idOf(GeometryTypeKeys::Edge);
    std::uint64_t vertex = idOf(GeometryTypeKeys::Vertex);
    std::vector<std::uint64_t> edgeKinds = [] {
        std::vector<std::uint64_t> ids;
        for (const char16_t* key : GeometryTypeKeys::EdgeKinds) {
            ids.push_back(idOf(key));
        }
        return ids;
    }();
    // A whole mesh, of each dimension.
    std::array<std::uint64_t, 3> meshes{idOf(entitytype::FEM1DMesh), idOf(entitytype::FEM2DContinuousMesh),
                                        idOf(entitytype::FEMContinuousMesh)};
};

const TypeIds& ids() {
    // Built on the first call and shared afterwards; the language makes that first initialization
    // thread-safe.
    static const TypeIds All;
    return All;
}

// The kind of piece a type id names, if any.
std::optional<TopoKind> kindOf(std::uint64_t typeId) {
    const TypeIds& t = ids();
    // Solid and sheet bodies fall together here, so the difference is lost in a `TopoKey`;
    // `geometryTypeId` has to be told it again through `sheet`.
    if (typeId == t.body || typeId == t.sheetBody) {
        return TopoKind::Body;
    }
    if (typeId == t.face) {
        return TopoKind::Face;
    }
    // Specific edge kinds also count as edges. Going back through `geometryTypeId` gives the
    // general edge id, so a round trip can change a reference's type id.
    if (typeId == t.edge || std::find(t.edgeKinds.begin(), t.edgeKinds.end(), typeId) != t.edgeKinds.end()) {
        return TopoKind::Edge;
    }
    if (typeId == t.vertex) {
        return TopoKind::Vertex;
    }
    return std::nullopt;
}

// The packed piece in the low half of a piece's sub id.
constexpr std::int64_t PieceMask = (std::int64_t{1} << 32) - 1;

// The body a whole-body reference names by its part stands for (the part's first object), or none:
// a reference to a body itself is a body's, and the store is asked no more.
std::optional<ObjectId> bodyStandingForPart(const EntityReference& reference) {
    // Asked first because a body's own id must win over any reading of the reference as a part.
    if (GeomBodyObject::find(reference.objectId()) != nullptr) {
        return std::nullopt;
    }
    const ModelObject* object = modelObjectOf(PluginHelper::getObjectOfPartReference(reference));
    return object == nullptr ? std::nullopt : std::optional(object->id());
}

}  // namespace

std::uint64_t geometryTypeId(TopoKind kind, bool sheet) {
    const TypeIds& t = ids();
    switch (kind) {
        case TopoKind::Face:
            return t.face;
        case TopoKind::Edge:
            return t.edge;
        case TopoKind::Vertex:
            return t.vertex;
        case TopoKind::Body:
            break;
    }
    return sheet ? t.sheetBody : t.body;
}

EntityReference topoReference(const TopoKey& key, bool sheet, std::int64_t instance) {
    // Zero or a negative instance adds no bits. Instance 3 adds `3 << InstanceShift` above the
    // packed piece.
    const std::int64_t onInstance = instance > 0 ? instance << InstanceShift : 0;
    return {geometryTypeId(key.id.kind, sheet), key.body,
            static_cast<std::int64_t>(key.packedPiece()) | onInstance};
}

std::optional<TopoKey> topoKeyOf(const EntityReference& reference) {
    // Negative sub ids are refused before any masking, which would otherwise turn them into
    // plausible pieces.
    if (reference.isNull() || reference.subId() < 0) {
        return std::nullopt;
    }
    // Dropping the high bits removes instance and part context, so one piece seen in several
    // instances yields one key.
    const std::int64_t piece = reference.subId() & PieceMask;
    const auto kind = kindOf(reference.typeId());
    const TopoKey key = TopoKey::fromPacked(reference.objectId(), static_cast<std::uint32_t>(piece));
    // The type id and the packed piece must agree: a face type id over a packed edge is refused.
    // Index 0 belongs to bodies alone, so a face with index 0 is refused, as is a body with index
    // 4.
    if (!kind || key.id.kind != *kind || key.id.isBody() != (key.id.index == 0)) {
        return std::nullopt;
    }
    if (key.id.isBody()) {
        // Only whole-body references may stand for a part; faces, edges and vertices skip these
        // lookups.
        if (const auto body = bodyStandingForPart(reference)) {
            return TopoKey{*body, key.id};
        }
    }
    return key;
}

namespace {

bool namesWholeMesh(const EntityReference& reference) {
    const auto& meshes = ids().meshes;
    return !reference.isNull() && reference.subId() >= 0 &&
           std::find(meshes.begin(), meshes.end(), reference.typeId()) != meshes.end();
}

}  // namespace

std::int64_t instanceOfPiece(const EntityReference& reference) {
    // Mesh references have no `TopoKey`, so they are recognized by type id; any other reference
    // answers 0.
    return topoKeyOf(reference) || namesWholeMesh(reference) ? reference.subId() >> InstanceShift : 0;
}

EntityReference inPartContext(const EntityReference& piece) {
    if (!topoKeyOf(piece)) {
        return piece;
    }
    // Everything above the low 32 bits gives way to the flag, so the instance number is dropped;
    // type, object and service stay.
    return {piece.typeId(), piece.objectId(), (piece.subId() & PieceMask) | PartContextFlag, piece.service()};
}

EntityReference inInstanceContext(const EntityReference& piece) {
    if (!topoKeyOf(piece)) {
        return piece;
    }
    // Clears the flag alone and keeps the other bits. An instance number dropped by
    // `inPartContext` does not come back.
    return {piece.typeId(), piece.objectId(), piece.subId() & ~PartContextFlag, piece.service()};
}

bool isPartContextReference(const EntityReference& reference) {
    // The flag bit means something only in a piece's sub id, so the reference must also resolve to
    // a key.
    return (reference.subId() & PartContextFlag) != 0 && topoKeyOf(reference).has_value();
}

}  // namespace host
