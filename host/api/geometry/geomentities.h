#pragma once
// How pieces of bodies are named by entity references: the entity type says body (solid or sheet),
// face, edge or vertex, the object id is the body's, and the sub id carries the piece
// (`TopoKey::packedPiece`). The type keys are those the pick filters and tools name; an edge may
// come under any of the display kinds of edges.
//
// A piece is named in one of two contexts. As the view shows the part's instances, which is how
// picks in the model, highlights and selections name it; or in the part's own context, as a user
// picks with the part opened on its own, outside every instance: such a reference carries
// `PartContextFlag` in its sub id beside the packed piece. Both name the same piece of the same
// body, so the geometry answers both alike; they differ as references, and
// `PluginHelper::toInstanceEntRefs` turns the second into the first.
//
// A part placed more than once shows its bodies once for each instance. A piece as the view shows
// it on a further instance carries that instance's object id in its sub id, above the part-context
// flag (`InstanceShift`); a piece without one lies on the part's first instance, as every piece of
// a part placed once does. Both name the same piece of the same body; the view places each where
// its instance places the part. A whole mesh is named on a further instance the same way.

#include <optional>

#include "host/api/base/entityreference.h"
#include "host/api/model/topokey.h"

namespace host {

struct GeometryTypeKeys {
    static constexpr const char16_t* Body = u"BODY";
    static constexpr const char16_t* SheetBody = u"SHEETBODY";
    static constexpr const char16_t* Face = u"FACE";
    static constexpr const char16_t* Edge = u"EDGE";
    static constexpr const char16_t* Vertex = u"VERTEX";
    // Edges as the display tells them apart; each names an edge like "EDGE".
    static constexpr const char16_t* EdgeUnknown = u"EDGEUNKNOW";
    static constexpr const char16_t* EdgeWireframe = u"EDGEWIREFRAME";
    static constexpr const char16_t* EdgeLaminar = u"EDGELAMINAR";
    static constexpr const char16_t* EdgeNormal = u"EDGENORMAL";
    static constexpr const char16_t* EdgeGeneral = u"EDGEGENERAL";
    static constexpr const char16_t* EdgeShare = u"EDGESHARE";
    static constexpr const char16_t* EdgeKinds[] = {EdgeUnknown, EdgeWireframe, EdgeLaminar,
                                                    EdgeNormal,  EdgeGeneral,   EdgeShare};
};

// The entity type id of a kind of piece; a body is a solid's unless `sheet`.
std::uint64_t geometryTypeId(TopoKind kind, bool sheet = false);

// The sub-id flag of a piece named in its part's own context.
inline constexpr std::int64_t PartContextFlag = std::int64_t{1} << 32;

// Where a further instance's id lies in a piece's sub id.
inline constexpr unsigned InstanceShift = 33;

// The reference of a piece; a whole body is named as a sheet body when `sheet`. A piece on a
// further instance of its part names the instance's id in `instance`.
EntityReference topoReference(const TopoKey& key, bool sheet = false, std::int64_t instance = 0);
// The piece a reference names, in either context; nothing for a reference of another type or to
// no object.
std::optional<TopoKey> topoKeyOf(const EntityReference& reference);

// The id of the further instance a piece or a whole mesh is named on; 0 for one of the part's
// first instance, one named in its part's own context, or a reference that names neither.
std::int64_t instanceOfPiece(const EntityReference& reference);

// The same piece named in its part's own context (outside every instance), or as the instances
// show it; a reference that names no piece comes back as it is.
EntityReference inPartContext(const EntityReference& piece);
EntityReference inInstanceContext(const EntityReference& piece);
// True for a piece named in its part's own context.
bool isPartContextReference(const EntityReference& reference);

}  // namespace host
