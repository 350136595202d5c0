// Plates, blocks, cylinders, cones, sheets, lines and points made with the kernel's primitives.

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_PointsToBSplineSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "host/geometry/bodygeometryimpl.h"
#include "host/geometry/shapebuilder.h"

namespace host {

namespace {

// Bounds on the polynomial degree that `surfaceThrough` lets the kernel choose from. Three is the
// lowest degree whose spline pieces can meet with continuous second derivatives at simple knots,
// which the C2 continuity asked for there needs.
constexpr int FitDegreeMin = 3;
constexpr int FitDegreeMax = 8;

// The gate the sized builders pass before they touch the kernel, so that a bad size ends in one
// kind of exception with the body's name in its text.
void requirePositive(std::initializer_list<double> sizes, const char* what) {
    for (const double s : sizes) {
        // The test is written as "not greater than zero" because every comparison with NaN is
        // false: `s <= 0.0` would let NaN through. Infinity passes the first half and is stopped
        // by `isfinite`.
        if (!(s > 0.0) || !std::isfinite(s)) {
            throw std::invalid_argument(std::string("every size of a ") + what +
                                        " must be positive and finite");
        }
    }
}

}  // namespace

BodyGeometryPtr ShapeBuilder::plate(const PlateSize& size, const Zyn::ZynDouble3DPoint& corner) {
    requirePositive({size.length, size.width, size.thickness}, "plate");
    return makeBody(BRepPrimAPI_MakeBox(toOcc(corner), size.length, size.width, size.thickness).Shape());
}

BodyGeometryPtr ShapeBuilder::block(const BlockSize& size, const Zyn::ZynDouble3DPoint& corner) {
    requirePositive({size.x, size.y, size.z}, "block");
    return makeBody(BRepPrimAPI_MakeBox(toOcc(corner), size.x, size.y, size.z).Shape());
}

BodyGeometryPtr ShapeBuilder::cylinder(const CylinderSize& size, const Zyn::ZynDouble3DPoint& baseCentre) {
    requirePositive({size.radius, size.height}, "cylinder");
    const gp_Ax2 axis(toOcc(baseCentre), gp::DZ());
    return makeBody(BRepPrimAPI_MakeCylinder(axis, size.radius, size.height).Shape());
}

BodyGeometryPtr ShapeBuilder::cone(const ConeSize& size, const Zyn::ZynDouble3DPoint& baseCentre) {
    requirePositive({size.baseRadius, size.height}, "cone");
    // The top radius may be 0, so it cannot go through `requirePositive` and is checked apart.
    // With a base radius of 5, a top of 0 or 7 passes, while 5 is refused because equal radii
    // describe a cylinder.
    if (!(size.topRadius >= 0.0) || !std::isfinite(size.topRadius) || size.topRadius == size.baseRadius) {
        throw std::invalid_argument(
            "a cone's top radius must be finite, not negative and not its base radius");
    }
    const gp_Ax2 axis(toOcc(baseCentre), gp::DZ());
    return makeBody(BRepPrimAPI_MakeCone(axis, size.baseRadius, size.topRadius, size.height).Shape());
}

BodyGeometryPtr ShapeBuilder::sheet(const SheetSize& size, const Zyn::ZynDouble3DPoint& corner) {
    requirePositive({size.length, size.width}, "sheet");
    // The plane's origin is the corner and its first axis is X, so its parameters are plain
    // distances along X and Y. That is why the face below can be bounded by 0 to length and 0 to
    // width.
    const gp_Pln plane(gp_Ax3(toOcc(corner), gp::DZ(), gp::DX()));
    return makeBody(BRepBuilderAPI_MakeFace(plane, 0.0, size.length, 0.0, size.width).Face());
}

BodyGeometryPtr ShapeBuilder::strip(const SheetSize& size, std::uint32_t faces,
                                    const Zyn::ZynDouble3DPoint& corner) {
    requirePositive({size.length, size.width}, "strip");
    if (faces == 0) {
        throw std::invalid_argument("a strip needs at least one face");
    }
    // Neighbours share the edge between them as they are made, so that no sewing, whose cost grows
    // faster than the faces, has to find it.
    const double step = size.length / faces;
    const gp_Pln plane(gp_Ax3(toOcc(corner), gp::DZ(), gp::DX()));
    const auto at = [&](double along, double across) {
        return BRepBuilderAPI_MakeVertex(toOcc(corner).Translated(gp_Vec(along, across, 0.0))).Vertex();
    };
    // The three lists run in step: entry i holds the lower corner, the upper corner and the cross
    // edge at distance `step * i`. Face k lies between entries k and k + 1.
    std::vector<TopoDS_Vertex> lower;
    std::vector<TopoDS_Vertex> upper;
    std::vector<TopoDS_Edge> rungs;
    // The bound is inclusive because n faces have n + 1 cross edges. A length of 10 in 4 faces
    // gives a step of 2.5 and rungs at 0, 2.5, 5, 7.5 and 10.
    for (std::uint32_t rung = 0; rung <= faces; ++rung) {
        lower.push_back(at(step * rung, 0.0));
        upper.push_back(at(step * rung, size.width));
        // Each rung runs from the lower to the upper corner. The wires below count on this
        // direction when they reverse the left one.
        rungs.push_back(BRepBuilderAPI_MakeEdge(lower.back(), upper.back()).Edge());
    }
    TopoDS_Shell shell;
    BRep_Builder builder;
    builder.MakeShell(shell);
    for (std::uint32_t face = 0; face < faces; ++face) {
        // Bottom and top edges belong to a single face, so they are made here and not kept; they
        // still use the shared vertices, which is what lets them connect to the rungs.
        const TopoDS_Edge bottom = BRepBuilderAPI_MakeEdge(lower[face], lower[face + 1]).Edge();
        const TopoDS_Edge top = BRepBuilderAPI_MakeEdge(upper[face + 1], upper[face]).Edge();
        // The outline goes round counter-clockwise seen from +Z: along the bottom, up the right
        // rung, back along the top and down the left rung, hence the reversal. An inner rung is
        // thus used forward by the face on its left and reversed by the one on its right, which
        // keeps the faces' orientations consistent.
        const TopoDS_Wire wire =
            BRepBuilderAPI_MakeWire(bottom, rungs[face + 1], top, TopoDS::Edge(rungs[face].Reversed()))
                .Wire();
        builder.Add(shell, BRepBuilderAPI_MakeFace(plane, wire).Face());
    }
    shell.Closed(false);
    // A strip of one face is taken out of its shell, so that it comes back as a bare face, just as
    // `sheet` returns it.
    return makeBody(faces == 1 ? TopoDS_Shape(TopoDS_Iterator(shell).Value()) : TopoDS_Shape(shell));
}

BodyGeometryPtr ShapeBuilder::line(const Zyn::ZynDouble3DPoint& from, const Zyn::ZynDouble3DPoint& to) {
    if (from.distanceTo(to) <= 0.0) {
        throw std::invalid_argument("a line needs two distinct points");
    }
    const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(toOcc(from), toOcc(to)).Edge();
    // The edge is wrapped in a wire, so the body's shape is a wire and not a lone edge.
    return makeBody(BRepBuilderAPI_MakeWire(edge).Wire());
}

BodyGeometryPtr ShapeBuilder::point(const Zyn::ZynDouble3DPoint& at) {
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) {
        throw std::invalid_argument("a point needs finite coordinates");
    }
    return makeBody(BRepBuilderAPI_MakeVertex(toOcc(at)).Vertex());
}

BodyGeometryPtr ShapeBuilder::surfaceThrough(const std::vector<std::vector<Zyn::ZynDouble3DPoint>>& rows,
                                             double tolerance) {
    // The order matters: `rows.front()` is read only once there are known to be two rows, so an
    // empty grid is refused without touching a missing element.
    if (rows.size() < 2 || rows.front().size() < 2 || !(tolerance > 0.0)) {
        throw std::invalid_argument(
            "a surface needs a grid of at least 2 x 2 points and a positive tolerance");
    }
    const auto columns = static_cast<int>(rows.front().size());
    // The kernel's array counts from 1 in both directions, so the point at row 0, column 2 is
    // stored at (1, 3).
    TColgp_Array2OfPnt grid(1, static_cast<int>(rows.size()), 1, columns);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Each row is measured against the first before its points are read. A shorter row would
        // otherwise be read past its end, and the surplus of a longer one would be dropped
        // silently.
        if (static_cast<int>(rows[r].size()) != columns) {
            throw std::invalid_argument("every row of a surface's grid needs as many points");
        }
        for (int c = 0; c < columns; ++c) {
            grid.SetValue(static_cast<int>(r) + 1, c + 1, toOcc(rows[r][static_cast<std::size_t>(c)]));
        }
    }
    GeomAPI_PointsToBSplineSurface fit;
    try {
        fit.Init(grid, FitDegreeMin, FitDegreeMax, GeomAbs_C2, tolerance);
    } catch (const Standard_Failure&) {
        throw std::invalid_argument("no surface fits that grid");
    }
    if (!fit.IsDone()) {
        throw std::invalid_argument("no surface fits that grid");
    }
    BRepBuilderAPI_MakeFace face(fit.Surface(), Precision::Confusion());
    if (!face.IsDone()) {
        throw std::invalid_argument("no surface fits that grid");
    }
    return makeBody(face.Face());
}

namespace {

// The corners, edges and faces of a facet body, each corner and each edge made once and shared by
// every triangle that has it, so that the triangles join without a search for coincident pieces.
class FacetShell {
  public:
    // Keeps a reference to the points, which must therefore outlive this object. The vertex list
    // starts with one null entry per point, filled by `vertex` on first use.
    explicit FacetShell(const std::vector<Zyn::ZynDouble3DPoint>& points)
        : points_(points), vertices_(points.size()) {
        builder_.MakeShell(shell_);
    }

    // Adds one triangle as a planar face. The indexes are used unchecked, so the caller must have
    // verified them, as `facets` does before its first call.
    void add(const std::array<std::uint32_t, 3>& triangle) {
        const gp_Pnt a = toOcc(points_[triangle[0]]);
        const gp_Pnt b = toOcc(points_[triangle[1]]);
        const gp_Pnt c = toOcc(points_[triangle[2]]);
        // The length of the cross product is twice the triangle's area. A repeated corner such as
        // {4, 4, 7} gives zero and is refused here, before `edge` could be asked to join a vertex
        // to itself.
        if (gp_Vec(a, b).Crossed(gp_Vec(a, c)).Magnitude() <= Precision::Confusion()) {
            throw std::invalid_argument("a triangle of a facet body has no area");
        }
        BRepBuilderAPI_MakeWire outline(edge(triangle[0], triangle[1]), edge(triangle[1], triangle[2]),
                                        edge(triangle[2], triangle[0]));
        const TopoDS_Face face = BRepBuilderAPI_MakeFace(outline.Wire(), true).Face();
        builder_.Add(shell_, face);
        last_ = face;
        ++faces_;
    }

    // The shell, a solid when it closes, or the one face of a single triangle.
    TopoDS_Shape shape() const {
        if (faces_ == 1) {
            return last_;
        }
        // The closed test looks at how the faces share edges, so it depends on `edge` handing out
        // the same edge to both neighbours. Four triangles of a tetrahedron use its six edges
        // twice each and become a solid; with one left out, three edges are used once and the
        // shell stays open.
        if (BRep_Tool::IsClosed(shell_)) {
            return BRepBuilderAPI_MakeSolid(shell_).Solid();
        }
        return shell_;
    }

  private:
    // Makes a corner's vertex on first demand, so points that no triangle names get none. The list
    // is never resized after construction, so the returned references stay valid while further
    // vertices are made.
    const TopoDS_Vertex& vertex(std::uint32_t corner) {
        if (vertices_[corner].IsNull()) {
            vertices_[corner] = BRepBuilderAPI_MakeVertex(toOcc(points_[corner])).Vertex();
        }
        return vertices_[corner];
    }

    // The edge from one corner to the other, oriented that way.
    TopoDS_Edge edge(std::uint32_t from, std::uint32_t to) {
        const std::uint32_t low = std::min(from, to);
        const std::uint32_t high = std::max(from, to);
        // The key ignores direction: 2 to 7 and 7 to 2 both give 2 in the upper half and 7 in the
        // lower. The cast must come before the shift, since a 32-bit value cannot be shifted by 32
        // bits.
        const std::uint64_t key = (static_cast<std::uint64_t>(low) << CornerBits) | high;
        auto found = edges_.find(key);
        if (found == edges_.end()) {
            found = edges_.emplace(key, BRepBuilderAPI_MakeEdge(vertex(low), vertex(high)).Edge()).first;
        }
        // The stored edge runs from the lower index to the higher. Triangles {0, 1, 2} and {2, 1,
        // 3} share edge 1-2: the first gets it as stored, the second reversed.
        return from == low ? found->second : TopoDS::Edge(found->second.Reversed());
    }

    static constexpr unsigned CornerBits = 32U;

    const std::vector<Zyn::ZynDouble3DPoint>& points_;
    std::vector<TopoDS_Vertex> vertices_;
    std::unordered_map<std::uint64_t, TopoDS_Edge> edges_;
    BRep_Builder builder_;
    TopoDS_Shell shell_;
    TopoDS_Face last_;
    std::size_t faces_ = 0;
};

}  // namespace

BodyGeometryPtr ShapeBuilder::facets(const std::vector<Zyn::ZynDouble3DPoint>& points,
                                     const std::vector<std::array<std::uint32_t, 3>>& triangles) {
    if (triangles.empty()) {
        throw std::invalid_argument("a facet body needs at least one triangle");
    }
    // All indexes are checked before anything is built, because `FacetShell` subscripts the points
    // directly.
    for (const auto& triangle : triangles) {
        for (const std::uint32_t corner : triangle) {
            if (corner >= points.size()) {
                throw std::invalid_argument("a triangle names a point that is not there");
            }
        }
    }
    FacetShell shell(points);
    for (const auto& triangle : triangles) {
        shell.add(triangle);
    }
    return makeBody(shell.shape());
}

}  // namespace host
