// Area properties of section profiles, and sweeps of profiles along edges.

#include "host/geometry/profile.h"

#include <BOPAlgo_ArgumentAnalyzer.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <ElSLib.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <GProp_GProps.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>
#include <gp_Mat.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "host/geometry/bodygeometryimpl.h"
#include "host/geometry/bodymeasures.h"

namespace host {

namespace {

constexpr double ProfileTolerance = 1e-9;
constexpr double Half = 0.5;
// Moments this close, relative to their mean, count as equal.
constexpr double EqualMoments = 1e-9;

TopoDS_Wire loopWire(const ProfileLoop& loop, const gp_Ax3& frame) {
    if (loop.isCircle()) {
        const gp_Pnt centre = ElSLib::Value(loop.centre.x, loop.centre.y, gp_Pln(frame));
        gp_Ax2 axis(centre, frame.Direction(), frame.XDirection());
        return BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(axis, loop.radius)).Edge()).Wire();
    }
    if (loop.points.size() < 3) {
        throw std::invalid_argument("a profile loop needs three corners or a radius");
    }
    BRepBuilderAPI_MakePolygon polygon;
    for (const Point2& p : loop.points) {
        polygon.Add(ElSLib::Value(p.x, p.y, gp_Pln(frame)));
    }
    polygon.Close();
    if (!polygon.IsDone()) {
        throw std::invalid_argument("a profile loop has repeated corners");
    }
    return polygon.Wire();
}

// The profile as a face in the plane of `frame`: the outline, holes cut out.
TopoDS_Face profileFace(const std::vector<ProfileLoop>& loops, const gp_Ax3& frame) {
    if (loops.empty()) {
        throw std::invalid_argument("a profile needs an outline");
    }
    BRepBuilderAPI_MakeFace face(gp_Pln(frame), loopWire(loops.front(), frame), true);
    for (std::size_t k = 1; k < loops.size(); ++k) {
        face.Add(TopoDS::Wire(loopWire(loops[k], frame).Reversed()));
    }
    if (!face.IsDone()) {
        throw std::invalid_argument("the profile's loops do not make a face");
    }
    return face.Face();
}

AreaProperties kernelAreaProperties(const std::vector<ProfileLoop>& loops) {
    const TopoDS_Face face = profileFace(loops, gp_Ax3(gp::XOY()));
    GProp_GProps props;
    BRepGProp::SurfaceProperties(face, props);
    AreaProperties out;
    out.area = std::abs(props.Mass());
    if (!(out.area > ProfileTolerance)) {
        throw std::invalid_argument("the profile has no area");
    }
    const gp_Pnt c = props.CentreOfMass();
    out.centroid = {c.X(), c.Y()};
    // The kernel's tensor about the centroid: xx = integral of y^2 (+ z^2, zero here), xy = -integral of x*y.
    const gp_Mat m = props.MatrixOfInertia();
    out.ixx = std::abs(m(1, 1));
    out.iyy = std::abs(m(2, 2));
    out.ixy = -m(1, 2);
    // Mohr's circle of the two moments and the product.
    const double mean = (out.ixx + out.iyy) * Half;
    const double halfDifference = (out.ixx - out.iyy) * Half;
    const double radius = std::hypot(halfDifference, out.ixy);
    out.i1 = mean + radius;
    out.i2 = mean - radius;
    // Equal moments without a product (a circle, a square) have every axis principal: take x.
    const bool everyAxis = radius <= EqualMoments * mean;
    out.principalAngle = everyAxis ? 0.0 : std::atan2(-out.ixy, halfDifference) * Half;
    out.extent = measures::boundingBox(*makeBody(face));
    return out;
}

}  // namespace

AreaProperties areaProperties(const std::vector<ProfileLoop>& loops) {
    // Loops far below or above the kernel's tolerances (a radius of 1e-300, corners of 1e308) make
    // the kernel raise its own failure rather than answer none: such a profile has no area either.
    try {
        return kernelAreaProperties(loops);
    } catch (const Standard_Failure&) {
        throw std::invalid_argument("the kernel cannot make a face of the profile");
    }
}

namespace {

// The frame of the profile where the path starts (end = false) or ends: origin on the path, normal
// along it, x the placement's axis made normal to the path.
gp_Ax3 pathFrame(const TopoDS_Edge& e, const Zyn::ZynDouble3DPoint& profileX, bool end) {
    BRepAdaptor_Curve curve(e);
    const bool reversed = e.Orientation() == TopAbs_REVERSED;
    gp_Pnt at;
    gp_Vec tangent;
    curve.D1(reversed != end ? curve.LastParameter() : curve.FirstParameter(), at, tangent);
    if (reversed) {
        tangent.Reverse();
    }
    if (tangent.Magnitude() <= ProfileTolerance) {
        throw std::invalid_argument("the path has no direction at its ends");
    }
    const gp_Dir normal(tangent);
    gp_Vec x = toOccVec(profileX);
    x -= gp_Vec(normal) * x.Dot(gp_Vec(normal));
    if (x.Magnitude() <= ProfileTolerance) {
        throw std::invalid_argument("the profile's x axis runs along the path");
    }
    return {at, normal, gp_Dir(x)};
}

TopoDS_Wire placedOutline(const std::vector<ProfileLoop>& loops, const gp_Ax3& frame, const Point2& offset,
                          double scale) {
    gp_Trsf place;
    place.SetTranslation(gp_Vec(frame.XDirection()) * offset.x + gp_Vec(frame.YDirection()) * offset.y);
    gp_Trsf grow;
    grow.SetScale(frame.Location(), scale);
    const TopoDS_Shape face = BRepBuilderAPI_Transform(profileFace(loops, frame), place * grow, true).Shape();
    return BRepTools::OuterWire(TopoDS::Face(face));
}

}  // namespace

namespace {

TopoDS_Shape sweepLoop(const ProfileLoop& loop, const TopoDS_Edge& e, const SweepPlacement& placement) {
    BRepOffsetAPI_MakePipeShell pipe(BRepBuilderAPI_MakeWire(e).Wire());
    pipe.SetMode(false);  // corrected Frenet: the profile turns with the path, without twist
    pipe.Add(placedOutline({loop}, pathFrame(e, placement.profileX, false), placement.offset, 1.0));
    if (placement.endScale != 1.0) {
        const gp_Ax3 endFrame = pathFrame(e, placement.profileX, true);
        pipe.Add(placedOutline({loop}, endFrame, placement.offset * placement.endScale, placement.endScale));
    }
    pipe.Build();
    if (!pipe.IsDone() || !pipe.MakeSolid()) {
        throw std::invalid_argument("the profile cannot be swept along that edge");
    }
    return pipe.Shape();
}

}  // namespace

SweepResult sweepProfile(const std::vector<ProfileLoop>& loops, const BodyGeometry& path, std::uint32_t edge,
                         const SweepPlacement& placement) {
    if (!(placement.endScale > 0.0)) {
        throw std::invalid_argument("a taper's end scale must be positive");
    }
    if (loops.empty()) {
        throw std::invalid_argument("a profile needs an outline");
    }
    const TopoDS_Edge& e = path.impl().edge(edge);
    // As for the area properties, loops the kernel cannot draw raise its own failure.
    try {
        TopoDS_Shape swept = sweepLoop(loops.front(), e, placement);
        // Holes are swept alike and cut out of the outline's solid.
        for (std::size_t k = 1; k < loops.size(); ++k) {
            BRepAlgoAPI_Cut cut(swept, sweepLoop(loops[k], e, placement));
            if (!cut.IsDone()) {
                throw std::invalid_argument("a hole of the profile cannot be cut along that edge");
            }
            swept = cut.Shape();
        }
        SweepResult result{makeBody(swept), false};
        BOPAlgo_ArgumentAnalyzer analyzer;
        analyzer.SetShape1(swept);
        analyzer.SelfInterMode() = true;
        analyzer.Perform();
        result.selfIntersecting = analyzer.HasFaulty();
        return result;
    } catch (const Standard_Failure&) {
        throw std::invalid_argument("the kernel cannot sweep the profile along that edge");
    }
}

namespace {

// How finely a drawn curve is sampled: the turn of its tangent between two points, and how far the
// chord may stray from the curve.
constexpr double OutlineAngularDeflection = 0.1;
constexpr double OutlineChordDeflection = 1e-4;
constexpr int OutlineMinimumPoints = 2;
constexpr std::size_t ClosedPolylinePoints = 4;

gp_Pnt planePoint(const Point2& p) {
    return {p.x, p.y, 0.0};
}

// The polyline as one wire of straight edges; null when its points all coincide.
TopoDS_Wire polylineWire(const std::vector<Point2>& points) {
    const bool closed = points.size() >= ClosedPolylinePoints &&
                        planePoint(points.front()).IsEqual(planePoint(points.back()), Precision::Confusion());
    BRepBuilderAPI_MakePolygon polygon;
    for (std::size_t i = 0; i + (closed ? 1 : 0) < points.size(); ++i) {
        polygon.Add(planePoint(points[i]));
    }
    if (closed) {
        polygon.Close();
    }
    return polygon.IsDone() ? polygon.Wire() : TopoDS_Wire();
}

// The points the kernel samples along the wire's edges, in the wire's order; an edge's first point
// is the last of the edge before it.
std::vector<Point2> sampledWire(const TopoDS_Wire& wire) {
    std::vector<Point2> sampled;
    for (BRepTools_WireExplorer edges(wire); edges.More(); edges.Next()) {
        const BRepAdaptor_Curve curve(edges.Current());
        const GCPnts_TangentialDeflection points(curve, OutlineAngularDeflection, OutlineChordDeflection,
                                                 OutlineMinimumPoints);
        std::vector<Point2> along;
        for (int i = 1; i <= points.NbPoints(); ++i) {
            const gp_Pnt p = points.Value(i);
            along.push_back({p.X(), p.Y()});
        }
        if (edges.Current().Orientation() == TopAbs_REVERSED) {
            std::reverse(along.begin(), along.end());
        }
        sampled.insert(sampled.end(), along.begin() + (sampled.empty() ? 0 : 1), along.end());
    }
    return sampled;
}

}  // namespace

std::vector<std::vector<Point2>> profileOutline(const std::vector<std::vector<Point2>>& polylines) {
    std::vector<std::vector<Point2>> outline;
    outline.reserve(polylines.size());
    for (const std::vector<Point2>& points : polylines) {
        const TopoDS_Wire wire = points.empty() ? TopoDS_Wire() : polylineWire(points);
        if (wire.IsNull()) {
            outline.push_back(points.empty() ? std::vector<Point2>() : std::vector<Point2>{points.front()});
        } else {
            outline.push_back(sampledWire(wire));
        }
    }
    return outline;
}

int segmentRelation(Point2 a, Point2 b, Point2 c, Point2 d) {
    auto cross = [](Point2 o, Point2 p, Point2 q) {
        return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
    };
    auto within = [](Point2 o, Point2 p, Point2 q) {
        return std::min(o.x, p.x) <= q.x && q.x <= std::max(o.x, p.x) && std::min(o.y, p.y) <= q.y &&
               q.y <= std::max(o.y, p.y);
    };
    const double d1 = cross(c, d, a);
    const double d2 = cross(c, d, b);
    const double d3 = cross(a, b, c);
    const double d4 = cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) {
        return 1;
    }
    const bool touches = (d1 == 0 && within(c, d, a)) || (d2 == 0 && within(c, d, b)) ||
                         (d3 == 0 && within(a, b, c)) || (d4 == 0 && within(a, b, d));
    return touches ? 2 : 0;
}

}  // namespace host
