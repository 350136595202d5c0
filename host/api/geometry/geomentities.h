#pragma once
// How pieces of bodies are named by entity references: the entity type says body, face, edge or
// vertex, the object id is the body's, and the sub id carries the piece (`TopoKey::packedPiece`).

#include <optional>

#include "host/api/entity/entityreference.h"
#include "host/api/geometry/topokey.h"

namespace host {

struct GeometryTypeKeys {
    static constexpr const char16_t* Body = u"Simulation.Geometry.Body";
    static constexpr const char16_t* Face = u"Simulation.Geometry.Face";
    static constexpr const char16_t* Edge = u"Simulation.Geometry.Edge";
    static constexpr const char16_t* Vertex = u"Simulation.Geometry.Vertex";
};

// The entity type id of a kind of piece.
std::uint64_t geometryTypeId(TopoKind kind);

EntityReference topoReference(const TopoKey& key);
// The piece a reference names; nothing for a reference of another type or to no object.
std::optional<TopoKey> topoKeyOf(const EntityReference& reference);

}  // namespace host
