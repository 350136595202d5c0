#pragma once
// How pieces of bodies are named by entity references: the entity type says body (solid or sheet),
// face, edge or vertex, the object id is the body's, and the sub id carries the piece
// (`TopoKey::packedPiece`). The type keys are those the pick filters and tools name; an edge may
// come under any of the display kinds of edges.

#include <optional>

#include "host/api/entity/entityreference.h"
#include "host/api/geometry/topokey.h"

namespace host {

struct GeometryTypeKeys {
    static constexpr const char16_t* Body = u"BODY";
    static constexpr const char16_t* SheetBody = u"SHEETBODY";
    static constexpr const char16_t* Face = u"FACE";
    static constexpr const char16_t* Edge = u"EDGE";
    static constexpr const char16_t* Vertex = u"VERTEX";
    // Edges as the display tells them apart; each names an edge like "EDGE".
    static constexpr const char16_t* EdgeKinds[] = {u"EDGEUNKNOW", u"EDGEWIREFRAME", u"EDGELAMINAR",
                                                    u"EDGENORMAL", u"EDGEGENERAL",   u"EDGESHARE"};
};

// The entity type id of a kind of piece; a body is a solid's unless `sheet`.
std::uint64_t geometryTypeId(TopoKind kind, bool sheet = false);

// The reference of a piece; a whole body is named as a sheet body when `sheet`.
EntityReference topoReference(const TopoKey& key, bool sheet = false);
// The piece a reference names; nothing for a reference of another type or to no object.
std::optional<TopoKey> topoKeyOf(const EntityReference& reference);

}  // namespace host
