// Plates, blocks, cylinders, sheets, lines and points made with the kernel's primitives.

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_PointsToBSplineSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>
#include <gp_Vec.hxx>

#include <cmath>
#include <stdexcept>

#include "host/geometry/bodygeometryimpl.h"
#include "host/geometry/shapebuilder.h"

namespace host {

namespace {

constexpr int FitDegreeMin = 3;
constexpr int FitDegreeMax = 8;

void requirePositive(std::initializer_list<double> sizes, const char* what) {
    for (const double s : sizes) {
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

BodyGeometryPtr ShapeBuilder::sheet(const SheetSize& size, const Zyn::ZynDouble3DPoint& corner) {
    requirePositive({size.length, size.width}, "sheet");
    const gp_Pln plane(gp_Ax3(toOcc(corner), gp::DZ(), gp::DX()));
    return makeBody(BRepBuilderAPI_MakeFace(plane, 0.0, size.length, 0.0, size.width).Face());
}

BodyGeometryPtr ShapeBuilder::strip(const SheetSize& size, std::uint32_t faces,
                                    const Zyn::ZynDouble3DPoint& corner) {
    requirePositive({size.length, size.width}, "strip");
    if (faces == 0) {
        throw std::invalid_argument("a strip needs at least one face");
    }
    const double step = size.length / faces;
    const gp_Pln plane(gp_Ax3(toOcc(corner), gp::DZ(), gp::DX()));
    BRepBuilderAPI_Sewing sewing(Precision::Confusion());
    for (std::uint32_t face = 0; face < faces; ++face) {
        sewing.Add(BRepBuilderAPI_MakeFace(plane, step * face, step * (face + 1), 0.0, size.width).Face());
    }
    sewing.Perform();
    return makeBody(sewing.SewedShape());
}

BodyGeometryPtr ShapeBuilder::line(const Zyn::ZynDouble3DPoint& from, const Zyn::ZynDouble3DPoint& to) {
    if (from.distanceTo(to) <= 0.0) {
        throw std::invalid_argument("a line needs two distinct points");
    }
    const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(toOcc(from), toOcc(to)).Edge();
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
    if (rows.size() < 2 || rows.front().size() < 2 || !(tolerance > 0.0)) {
        throw std::invalid_argument(
            "a surface needs a grid of at least 2 x 2 points and a positive tolerance");
    }
    const auto columns = static_cast<int>(rows.front().size());
    TColgp_Array2OfPnt grid(1, static_cast<int>(rows.size()), 1, columns);
    for (std::size_t r = 0; r < rows.size(); ++r) {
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

BodyGeometryPtr ShapeBuilder::facets(const std::vector<Zyn::ZynDouble3DPoint>& points,
                                     const std::vector<std::array<std::uint32_t, 3>>& triangles) {
    if (triangles.empty()) {
        throw std::invalid_argument("a facet body needs at least one triangle");
    }
    BRepBuilderAPI_Sewing sewing(Precision::Confusion());
    for (const auto& triangle : triangles) {
        for (const std::uint32_t corner : triangle) {
            if (corner >= points.size()) {
                throw std::invalid_argument("a triangle names a point that is not there");
            }
        }
        const gp_Pnt a = toOcc(points[triangle[0]]);
        const gp_Pnt b = toOcc(points[triangle[1]]);
        const gp_Pnt c = toOcc(points[triangle[2]]);
        if (gp_Vec(a, b).Crossed(gp_Vec(a, c)).Magnitude() <= Precision::Confusion()) {
            throw std::invalid_argument("a triangle of a facet body has no area");
        }
        BRepBuilderAPI_MakePolygon outline(a, b, c, true);
        sewing.Add(BRepBuilderAPI_MakeFace(outline.Wire(), true).Face());
    }
    sewing.Perform();
    TopoDS_Shape sewn = sewing.SewedShape();
    if (sewn.ShapeType() == TopAbs_SHELL && BRep_Tool::IsClosed(sewn)) {
        BRepBuilderAPI_MakeSolid solid(TopoDS::Shell(sewn));
        sewn = solid.Solid();
    }
    return makeBody(sewn);
}

}  // namespace host
