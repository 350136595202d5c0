#pragma once
// How nodes and elements of meshes are named by entity references: the entity type says node or
// element (of one, two or three dimensions), the object id is the mesh body's and the sub id is the
// node's or element's own id. The type keys are those the pick filters and tools name.

#include <optional>

#include "host/api/base/entityreference.h"
#include "host/api/mesh/mesh.h"

namespace host {

enum class MeshItemKind : std::uint8_t { Node, Element, ElementFace };

struct MeshItem {
    std::int64_t meshBody = 0;
    MeshItemKind kind = MeshItemKind::Node;
    std::int32_t id = 0;
    std::uint32_t side = 0;  // of an element face
    friend bool operator==(const MeshItem&, const MeshItem&) = default;
};

EntityReference nodeReference(std::int64_t meshBody, NodeId node);
// A whole mesh, as a pick of it names it: its type says its dimension (1 to 3).
EntityReference meshReference(std::int64_t meshBody, int dimension);
// An element's reference names its dimension (1 to 3) in its type.
EntityReference elementReference(std::int64_t meshBody, ElementId element, int dimension);
// A side of an element: the sub id carries the element id and the side (`Mesh::sideNodes`).
EntityReference elementFaceReference(std::int64_t meshBody, ElementId element, std::uint32_t side);
std::optional<MeshItem> meshItemOf(const EntityReference& reference);

}  // namespace host
