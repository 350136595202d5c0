#pragma once
// What is made from a body: the same body turned, moved or offset, which is a new body since a
// body never changes; and the forms sampled from it, the triangles and polylines of the scene, a
// grid of points on a face and points dividing an edge.

#include <array>
#include <cstdint>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/geometry/bodygeometry.h"

namespace host {

// Points on a face at a regular grid of its surface parameters: row j (v) holds nu + 1 points along u.
// A face whose surface is reversed in the body has `reversed` set, so that a mesher orders its
// elements to follow the body's outward normal. On a closed surface the last column repeats the first.
struct FaceGrid {
    std::uint32_t nu = 0;
    std::uint32_t nv = 0;
    bool reversed = false;
    bool uClosed = false;
    // False for a face trimmed inside its parameter rectangle (a disk on a plane): grid points then
    // fall outside the face.
    bool fillsFace = true;
    std::vector<Zyn::ZynDouble3DPoint> points;

    const Zyn::ZynDouble3DPoint& at(std::uint32_t i, std::uint32_t j) const {
        return points[j * (nu + 1) + i];
    }
};

// Triangles of the faces and polylines of the edges, for the scene and for points on unmeshed faces.
struct Tessellation {
    struct FaceRange {
        std::uint32_t face = 0;
        std::uint32_t firstNode = 0;
        std::uint32_t nodeCount = 0;
        std::uint32_t firstTriangle = 0;
        std::uint32_t triangleCount = 0;
    };
    struct EdgePolyline {
        std::uint32_t edge = 0;
        std::vector<Zyn::ZynDouble3DPoint> points;
    };
    std::vector<Zyn::ZynDouble3DPoint> positions;
    std::vector<Zyn::ZynDouble3DPoint> normals;  // one per position, outward
    std::vector<std::array<std::uint32_t, 3>> triangles;
    std::vector<FaceRange> faces;
    std::vector<EdgePolyline> edges;
};

namespace builders {

// The same body with one face, edge or the whole body turned the other way.
BodyGeometryPtr reversed(const BodyGeometry& body, TopoId id);
// The body moved by a vector.
BodyGeometryPtr translated(const BodyGeometry& body, const Zyn::ZynDouble3DPoint& offset);
// The body's surface moved along its outward normals by `distance` (inwards when negative): a
// sheet's offset sheet, a solid grown or shrunk. A distance the shape cannot take throws
// std::invalid_argument.
BodyGeometryPtr offset(const BodyGeometry& body, double distance);

Tessellation tessellate(const BodyGeometry& body, double deflection);
FaceGrid faceGrid(const BodyGeometry& body, std::uint32_t face, std::uint32_t nu, std::uint32_t nv);
// Points dividing an edge into equal lengths, both ends included, along its orientation.
std::vector<Zyn::ZynDouble3DPoint> edgePoints(const BodyGeometry& body, std::uint32_t edge,
                                              std::uint32_t segments);

}  // namespace builders

}  // namespace host
