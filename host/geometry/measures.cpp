// Locations, boxes, normals, axes and sizes of a body's pieces.

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Cone.hxx>

#include <cmath>
#include <numeric>
#include <stdexcept>

#include "host/geometry/bodygeometryimpl.h"
#include "host/geometry/bodymeasures.h"
#include "host/geometry/bodyqueries.h"

namespace host {

namespace {

// Measures a body's vertices, edges and faces, or the body as a whole, by handing its kernel
// shapes to the kernel's property, distance and projection tools. Several measures build on one
// another: a plane takes its origin from the mid point and its normal from the surface at that
// point, which is first turned into surface parameters. Normals and tangents follow the
// orientation of the face or edge, not just its underlying geometry. Only the box of a whole body
// is kept between calls; the rest is worked out each time.
constexpr double OnFaceTolerance = 1e-7;

double middleOf(const BRepAdaptor_Curve& curve) {
    return std::midpoint(curve.FirstParameter(), curve.LastParameter());
}

// The kind decides what is weighed: volume, area or length. A point body has none of these, so its
// properties stay empty and `midPoint` handles it before coming here.
GProp_GProps propertiesOf(const TopoDS_Shape& shape, BodyKind kind) {
    GProp_GProps props;
    switch (kind) {
        case BodyKind::Solid:
            BRepGProp::VolumeProperties(shape, props);
            break;
        case BodyKind::Sheet:
            BRepGProp::SurfaceProperties(shape, props);
            break;
        case BodyKind::Wire:
            BRepGProp::LinearProperties(shape, props);
            break;
        case BodyKind::Point:
            break;
    }
    return props;
}

// The surface parameters of the point of a face nearest to a point, within the face's bounds.
std::pair<double, double> parametersNear(const TopoDS_Face& face, const Zyn::ZynDouble3DPoint& near) {
    BRepExtrema_DistShapeShape dist(BRepBuilderAPI_MakeVertex(toOcc(near)).Vertex(), face);
    double u = 0.0;
    double v = 0.0;
    const bool found = dist.IsDone() && dist.NbSolution() > 0;
    // The kernel gives face parameters only for a solution inside the face; asking for them when
    // the nearest point is on an edge or vertex raises a failure.
    if (found && dist.SupportTypeShape2(1) == BRepExtrema_IsInFace) {
        dist.ParOnFaceS2(1, u, v);
        return {u, v};
    }
    // The nearest point lies on the face's boundary: its parameters come from the surface.
    GeomAPI_ProjectPointOnSurf projection(found ? dist.PointOnShape2(1) : toOcc(near),
                                          BRep_Tool::Surface(face));
    if (projection.NbPoints() == 0) {
        throw std::runtime_error("no point of the face near " + near.text());
    }
    projection.LowerDistanceParameters(u, v);
    return {u, v};
}

}  // namespace

// Parameters must lie where the surface has a normal; at a degenerate point, where the kernel
// defines none, this throws. The surface's own normal ignores the face's orientation, so a
// reversed face needs it turned round to point outward.
gp_Vec outwardNormalAt(const TopoDS_Face& face, double u, double v) {
    BRepAdaptor_Surface surface(face);
    BRepLProp_SLProps props(surface, u, v, 1, Precision::Confusion());
    if (!props.IsNormalDefined()) {
        throw std::runtime_error("the face has no normal there");
    }
    gp_Vec n(props.Normal());
    return face.Orientation() == TopAbs_REVERSED ? n.Reversed() : n;
}

Box3 tightBox(const TopoDS_Shape& shape) {
    Bnd_Box box;
    // The two flags leave out the triangulation and the shape's tolerances, so the box fits the
    // exact geometry and does not depend on whether the shape was meshed.
    BRepBndLib::AddOptimal(shape, box, false, false);
    if (box.IsVoid()) {
        return {};
    }
    double x0 = 0;
    double y0 = 0;
    double z0 = 0;
    double x1 = 0;
    double y1 = 0;
    double z1 = 0;
    box.Get(x0, y0, z0, x1, y1, z1);
    return Box3::of({x0, y0, z0}, {x1, y1, z1});
}

namespace measures {

Zyn::ZynDouble3DPoint vertexLocation(const BodyGeometry& body, std::uint32_t vertex) {
    return fromOcc(BRep_Tool::Pnt(body.impl().vertex(vertex)));
}

Zyn::ZynDouble3DPoint midPoint(const BodyGeometry& body, TopoId id) {
    switch (id.kind) {
        case TopoKind::Vertex:
            return vertexLocation(body, id.index);
        case TopoKind::Edge: {
            BRepAdaptor_Curve curve(body.impl().edge(id.index));
            // Halved by arc length, not by parameter, because a curve's parameter need not advance
            // evenly along it. The middle parameter serves only if the kernel finds no point at
            // that length.
            const double half = GCPnts_AbscissaPoint::Length(curve) / 2.0;
            GCPnts_AbscissaPoint at(curve, half, curve.FirstParameter());
            return fromOcc(curve.Value(at.IsDone() ? at.Parameter() : middleOf(curve)));
        }
        case TopoKind::Face: {
            GProp_GProps props;
            BRepGProp::SurfaceProperties(body.impl().face(id.index), props);
            const Zyn::ZynDouble3DPoint centre = fromOcc(props.CentreOfMass());
            // A curved face's centre of area lies off the face: take the face's point nearest to it.
            const NearestPoint onFace = queries::nearestPoint(body, id, centre);
            // The same step covers a flat face with a hole: for a ring with inner radius 3 the
            // centre of area is 3 away from the face, so a point on the inner rim is returned.
            return onFace.distance <= OnFaceTolerance ? centre : onFace.point;
        }
        case TopoKind::Body:
            break;
    }
    // A point body has no mass to take a centre from, so its first vertex stands for it; indices
    // start at 1.
    if (body.impl().kind == BodyKind::Point) {
        return vertexLocation(body, 1);
    }
    return fromOcc(propertiesOf(body.impl().shape, body.impl().kind).CentreOfMass());
}

Box3 boundingBox(const BodyGeometry& body, TopoId id) {
    // Only the whole body's box is cached; a face's or edge's box is measured on each call.
    // Nothing here clears the cache, so code that changes the shape in place must reset it.
    if (const std::optional<Box3>& cached = body.impl().box; id.isBody() && cached) {
        return *cached;
    }
    const Box3 found = tightBox(body.impl().piece(id));
    if (id.isBody()) {
        body.impl().box = found;
    }
    return found;
}

SurfaceKind surfaceKind(const BodyGeometry& body, std::uint32_t face) {
    // The false flag skips restricting the surface to the face's bounds, which its type does not
    // depend on.
    switch (BRepAdaptor_Surface(body.impl().face(face), false).GetType()) {
        case GeomAbs_Plane:
            return SurfaceKind::Plane;
        case GeomAbs_Cylinder:
            return SurfaceKind::Cylinder;
        case GeomAbs_Cone:
            return SurfaceKind::Cone;
        case GeomAbs_Sphere:
            return SurfaceKind::Sphere;
        case GeomAbs_Torus:
            return SurfaceKind::Torus;
        default:
            return SurfaceKind::Other;
    }
}

CurveKind curveKind(const BodyGeometry& body, std::uint32_t edge) {
    switch (BRepAdaptor_Curve(body.impl().edge(edge)).GetType()) {
        case GeomAbs_Line:
            return CurveKind::Line;
        case GeomAbs_Circle:
            return CurveKind::Circle;
        default:
            return CurveKind::Other;
    }
}

std::optional<Plane> plane(const BodyGeometry& body, std::uint32_t face) {
    if (!isPlanar(body, face)) {
        return std::nullopt;
    }
    return Plane{midPoint(body, TopoId::face(face)), normal(body, face)};
}

Zyn::ZynDouble3DPoint normal(const BodyGeometry& body, std::uint32_t face) {
    return normalNear(body, face, midPoint(body, TopoId::face(face)));
}

Zyn::ZynDouble3DPoint normalNear(const BodyGeometry& body, std::uint32_t face,
                                 const Zyn::ZynDouble3DPoint& near) {
    const TopoDS_Face& f = body.impl().face(face);
    // The point need not lie on the face: the normal is taken at the face's nearest point, which
    // may be on its boundary.
    const auto [u, v] = parametersNear(f, near);
    return fromOcc(outwardNormalAt(f, u, v)).normalized();
}

Zyn::ZynDouble3DPoint tangentNear(const BodyGeometry& body, std::uint32_t edge,
                                  const Zyn::ZynDouble3DPoint& near) {
    const TopoDS_Edge& e = body.impl().edge(edge);
    BRepExtrema_DistShapeShape dist(BRepBuilderAPI_MakeVertex(toOcc(near)).Vertex(), e);
    BRepAdaptor_Curve curve(e);
    double t = middleOf(curve);
    // A parameter on the edge exists only when the nearest point is inside it. When that point is
    // an end vertex, the nearer end's parameter is used; without a solution, the middle of the
    // curve stays.
    if (dist.IsDone() && dist.NbSolution() > 0 && dist.SupportTypeShape2(1) == BRepExtrema_IsOnEdge) {
        dist.ParOnEdgeS2(1, t);
    } else if (dist.IsDone() && dist.NbSolution() > 0) {
        const gp_Pnt p = dist.PointOnShape2(1);
        t = p.Distance(curve.Value(curve.FirstParameter())) < p.Distance(curve.Value(curve.LastParameter()))
                ? curve.FirstParameter()
                : curve.LastParameter();
    }
    gp_Pnt p;
    gp_Vec d1;
    curve.D1(t, p, d1);
    // The adaptor's curve ignores the edge's orientation, so a reversed edge has its tangent
    // flipped. The derivative's length depends on the parametrisation, hence the normalising.
    return fromOcc(e.Orientation() == TopAbs_REVERSED ? d1.Reversed() : d1).normalized();
}

ParameterRange parameterRange(const BodyGeometry& body, std::uint32_t face) {
    ParameterRange r;
    BRepTools::UVBounds(body.impl().face(face), r.uMin, r.uMax, r.vMin, r.vMax);
    return r;
}

std::optional<Axis> axis(const BodyGeometry& body, TopoId id) {
    if (id.isEdge()) {
        BRepAdaptor_Curve curve(body.impl().edge(id.index));
        // Among edges only circles, arcs included, have an axis; its length is 0 because a circle
        // has no extent along it.
        if (curve.GetType() != GeomAbs_Circle) {
            return std::nullopt;
        }
        const gp_Circ circle = curve.Circle();
        return Axis{fromOcc(circle.Location()), fromOcc(circle.Axis().Direction()), circle.Radius(), 0.0};
    }
    if (id.isBody()) {
        // The body's axis is that of its first cylindrical or conical face in index order, so a
        // body with several depends on how its faces are numbered.
        for (std::uint32_t f = 1; f <= body.count(TopoKind::Face); ++f) {
            if (auto a = axis(body, TopoId::face(f))) {
                return a;
            }
        }
        return std::nullopt;
    }
    if (!id.isFace()) {
        return std::nullopt;
    }
    BRepAdaptor_Surface surface(body.impl().face(id.index));
    const ParameterRange range = parameterRange(body, id.index);
    gp_Ax1 ax;
    double radius = 0.0;
    // How far along the axis one unit of the surface's v parameter goes: a cone's v runs along its
    // slanted side, so the axis takes the cosine of the half-angle of it.
    double axialPerV = 1.0;
    if (surface.GetType() == GeomAbs_Cylinder) {
        ax = surface.Cylinder().Axis();
        radius = surface.Cylinder().Radius();
    } else if (surface.GetType() == GeomAbs_Cone) {
        const gp_Cone cone = surface.Cone();
        ax = cone.Axis();
        axialPerV = std::cos(cone.SemiAngle());
        // The radius at the vMin end, where the returned origin also lies. With a reference radius
        // of 5, a half-angle of 30 degrees and v from 2 to 10, the radius is 5 + 2 * 0.5 = 6, the
        // origin moves 1.73 along the axis and the length is 8 * 0.866 = 6.93.
        radius = cone.RefRadius() + range.vMin * std::sin(cone.SemiAngle());
    } else {
        return std::nullopt;
    }
    const Zyn::ZynDouble3DPoint dir = fromOcc(ax.Direction());
    // The surface's own location may lie outside the face, so the origin is moved to where the
    // face begins.
    const Zyn::ZynDouble3DPoint origin = fromOcc(ax.Location()) + dir * (range.vMin * axialPerV);
    return Axis{origin, dir, radius, (range.vMax - range.vMin) * axialPerV};
}

double area(const BodyGeometry& body, std::uint32_t face) {
    GProp_GProps props;
    BRepGProp::SurfaceProperties(body.impl().face(face), props);
    // With no density set, the kernel's mass is the plain measure: area here, length or volume in
    // the functions below.
    return props.Mass();
}

double area(const BodyGeometry& body) {
    GProp_GProps props;
    BRepGProp::SurfaceProperties(body.impl().shape, props);
    return props.Mass();
}

double length(const BodyGeometry& body, std::uint32_t edge) {
    GProp_GProps props;
    BRepGProp::LinearProperties(body.impl().edge(edge), props);
    return props.Mass();
}

double volume(const BodyGeometry& body) {
    // Sheets, wires and points enclose nothing and answer 0 without asking the kernel.
    if (body.impl().kind != BodyKind::Solid) {
        return 0.0;
    }
    GProp_GProps props;
    BRepGProp::VolumeProperties(body.impl().shape, props);
    return props.Mass();
}

}  // namespace measures

}  // namespace host
