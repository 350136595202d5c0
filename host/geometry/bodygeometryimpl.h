#pragma once
// The kernel side of a body: the shape and the indexed maps that give its faces, edges and vertices
// their numbers. Only the geometry area sees this file.

#include <BRepAdaptor_Surface.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <optional>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/geometry/bodygeometry.h"
#include "host/api/geometry/box3.h"

namespace host {

struct BodyGeometry::Impl {
    explicit Impl(const TopoDS_Shape& s);

    TopoDS_Shape shape;
    BodyKind kind = BodyKind::Solid;
    TopTools_IndexedMapOfShape faces;
    TopTools_IndexedMapOfShape edges;
    TopTools_IndexedMapOfShape vertices;
    TopTools_IndexedDataMapOfShapeListOfShape facesOfEdge;
    // What tells this shape from others, for the model's fingerprint; the model is read on one thread.
    mutable std::optional<std::uint64_t> hash;
    mutable std::optional<Box3> box;
    mutable std::optional<bool> faceted;
    // The edges of each face, in order of their numbers: those of face f stand from edgeStart[f]
    // to edgeStart[f + 1] in edgesOfFaces. Made the first time a face is asked for its edges.
    struct FaceEdges {
        std::vector<std::uint32_t> edgeStart;
        std::vector<std::uint32_t> edgesOfFaces;
    };
    mutable std::optional<FaceEdges> faceEdges;

    // The piece named by an id; a wrong kind or index throws std::out_of_range.
    const TopoDS_Shape& piece(TopoId id) const;
    const TopoDS_Face& face(std::uint32_t index) const { return TopoDS::Face(piece(TopoId::face(index))); }
    const TopoDS_Edge& edge(std::uint32_t index) const { return TopoDS::Edge(piece(TopoId::edge(index))); }
    const TopoDS_Vertex& vertex(std::uint32_t index) const {
        return TopoDS::Vertex(piece(TopoId::vertex(index)));
    }
    const TopTools_IndexedMapOfShape& mapOf(TopoKind kind) const;
    // The id of a piece of this body, found by identity whatever its orientation; body when not found.
    TopoId idOf(const TopoDS_Shape& s) const;
    // The edges of every face, from the index of faces at an edge.
    const FaceEdges& edgesByFace() const;
};

inline gp_Pnt toOcc(const Zyn::ZynDouble3DPoint& p) {
    return {p.x, p.y, p.z};
}
inline gp_Vec toOccVec(const Zyn::ZynDouble3DPoint& v) {
    return {v.x, v.y, v.z};
}
inline Zyn::ZynDouble3DPoint fromOcc(const gp_Pnt& p) {
    return {p.X(), p.Y(), p.Z()};
}
inline Zyn::ZynDouble3DPoint fromOcc(const gp_Vec& v) {
    return {v.X(), v.Y(), v.Z()};
}
inline Zyn::ZynDouble3DPoint fromOcc(const gp_Dir& d) {
    return {d.X(), d.Y(), d.Z()};
}

// Outward normal of a face at surface parameters (u, v), turned for a reversed face.
gp_Vec outwardNormalAt(const TopoDS_Face& face, double u, double v);

BodyGeometryPtr makeBody(const TopoDS_Shape& shape);
// The exact box of a shape, without the kernel's tolerance margins.
Box3 tightBox(const TopoDS_Shape& shape);

}  // namespace host
