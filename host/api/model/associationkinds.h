#pragma once
// The one numbering of associations, which every reader of an association shares: the assignment
// that makes them, the readiness checks that follow them, the composite and thickness tools that
// look for what a body already carries.
//
// An association has a type, a kind and a sub-kind:
// - its type says who made it: `AssociationType::Assignment` is a property the user assigned, the
//   only type the host makes; the readiness checks follow associations of that type and no other.
// - its kind says what its targets are. Each association holds targets of one kind only, so that
//   an assignment to a part's faces and to one of its mesh bodies makes two associations.
// - its sub-kind is the dimension of what it covers: 1 for lines (edges, wires, beam elements), 2
//   for surfaces (faces, sheets, shell elements), 3 for solids; 0 where that is mixed or none, as
//   for a whole part. A section on a sheet body is kind `GeomBody`, sub-kind `Surfaces`.
//
// Which property an association assigns (material, section, behaviour, beam) is not its kind: it
// is the class of the property the association names (`getProperty`).

#include <cstdint>

namespace Zyn::EOM {

enum class AssociationType : std::int32_t {
    Assignment = 1,
};

enum class AssociationKind : std::int32_t {
    None = 0,      // no targets of one sort (an association not yet given any)
    Part = 1,      // whole parts
    MeshBody = 2,  // whole mesh bodies
    Elements = 3,  // elements of mesh bodies
    GeomBody = 4,  // whole geometry bodies
    Pieces = 5,    // faces and edges of geometry bodies
};

enum class AssociationSubKind : std::int32_t {
    Mixed = 0,
    Lines = 1,
    Surfaces = 2,
    Solids = 3,
};

// Where an association stands: its kind and sub-kind, compared as one.
struct AssociationPlacement {
    AssociationKind kind = AssociationKind::None;
    AssociationSubKind subKind = AssociationSubKind::Mixed;
    auto operator<=>(const AssociationPlacement&) const = default;
};

}  // namespace Zyn::EOM
