#pragma once
// Structured meshes of bodies built in code: quadrilaterals or triangles on a face laid out on its
// surface parameters, hexahedra filling a block, bars along an edge, the node of a point body. Node and
// element ids count up from the numbering given, in the order the grid is walked (u fastest, then v, then w).

#include <cstdint>

#include "host/api/geometry/bodygeometry.h"
#include "host/api/mesh/mesh.h"

namespace host {

struct MeshNumbering {
    NodeId firstNode = 1;
    ElementId firstElement = 1;
};

class StructuredMesher {
  public:
    // nu x nv elements on one face, ordered so that their normals follow the body's outward normal.
    // On a closed surface (a cylinder's side) the seam's nodes are shared. A face trimmed inside its
    // parameter rectangle (a cylinder's round end) throws std::invalid_argument.
    static Mesh quads(const BodyGeometry& body, std::uint32_t face, std::uint32_t nu, std::uint32_t nv,
                      MeshNumbering numbering = {});
    // The same grid with each quadrilateral cut into two triangles along its first diagonal.
    static Mesh triangles(const BodyGeometry& body, std::uint32_t face, std::uint32_t nu, std::uint32_t nv,
                          MeshNumbering numbering = {});
    // nx x ny x nz hexahedra filling a box-shaped solid; a body of another shape throws
    // std::invalid_argument.
    static Mesh hexes(const BodyGeometry& body, std::uint32_t nx, std::uint32_t ny, std::uint32_t nz,
                      MeshNumbering numbering = {});
    // Hexahedra filling a cylinder: a square core of nSide x nSide cells, a ring of nRadial cells
    // between the core and the side (4 nSide cells round), nAxial layers along the axis. A body of
    // another shape throws std::invalid_argument.
    static Mesh cylinderHexes(const BodyGeometry& body, std::uint32_t nSide, std::uint32_t nRadial,
                              std::uint32_t nAxial, MeshNumbering numbering = {});
    // Equal bars along one edge.
    static Mesh bars(const BodyGeometry& body, std::uint32_t edge, std::uint32_t segments,
                     MeshNumbering numbering = {});
    // The one free node of a point body, at its vertex; a body of another kind throws
    // std::invalid_argument.
    static Mesh pointNode(const BodyGeometry& body, MeshNumbering numbering = {});
};

}  // namespace host
