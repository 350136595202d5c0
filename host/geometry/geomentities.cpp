// Entity references of bodies, faces, edges and vertices.

#include "host/api/geometry/geomentities.h"

#include <array>

namespace host {

namespace {

const std::array<std::uint64_t, 4>& typeIds() {
    static const std::array<std::uint64_t, 4> ids{
        EntityTypeID(icu::UnicodeString(GeometryTypeKeys::Body)).typeID(),
        EntityTypeID(icu::UnicodeString(GeometryTypeKeys::Face)).typeID(),
        EntityTypeID(icu::UnicodeString(GeometryTypeKeys::Edge)).typeID(),
        EntityTypeID(icu::UnicodeString(GeometryTypeKeys::Vertex)).typeID(),
    };
    return ids;
}

}  // namespace

std::uint64_t geometryTypeId(TopoKind kind) {
    return typeIds()[static_cast<std::size_t>(kind)];
}

EntityReference topoReference(const TopoKey& key) {
    return {geometryTypeId(key.id.kind), key.body, static_cast<std::int64_t>(key.packedPiece())};
}

std::optional<TopoKey> topoKeyOf(const EntityReference& reference) {
    if (reference.isNull() || reference.subId() < 0 || reference.subId() > UINT32_MAX) {
        return std::nullopt;
    }
    const TopoKey key =
        TopoKey::fromPacked(reference.objectId(), static_cast<std::uint32_t>(reference.subId()));
    if (static_cast<std::size_t>(key.id.kind) >= typeIds().size() ||
        geometryTypeId(key.id.kind) != reference.typeId() || (key.id.isBody() != (key.id.index == 0))) {
        return std::nullopt;
    }
    return key;
}

}  // namespace host
