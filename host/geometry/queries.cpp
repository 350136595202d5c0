// Nearest points, rays, distances and sections.

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepClass3d.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <IntCurvesFace_ShapeIntersector.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "host/geometry/bodybuilders.h"
#include "host/geometry/bodygeometryimpl.h"
#include "host/geometry/bodymeasures.h"
#include "host/geometry/bodyqueries.h"

namespace host {

namespace {

constexpr double RayTolerance = 1e-7;
constexpr int EdgeOnFaceSamples = 7;
// Cannot be mistaken for a result, since twoSidedDistances reports only distances above
// OwnFaceDistance.
constexpr double NotHit = -1.0;
// A crossing this close to the query point is the point's own face, not one across the material.
constexpr double OwnFaceDistance = 1e-9;

// One loaded intersector for many lines, over the whole body or a few of its faces.
class LineIntersector {
  public:
    // An empty list of faces means the whole body. Only a reference to the body's data is kept, so
    // the body must outlive this object.
    LineIntersector(const BodyGeometry::Impl& impl, std::span<const std::uint32_t> faces) : impl_(impl) {
        if (faces.empty()) {
            intersector_.Load(impl.shape, RayTolerance);
            return;
        }
        // The intersector loads a single shape, so the chosen faces are gathered into one
        // compound.
        TopoDS_Compound chosen;
        BRep_Builder builder;
        builder.MakeCompound(chosen);
        for (const std::uint32_t f : faces) {
            builder.Add(chosen, impl.face(f));
        }
        intersector_.Load(chosen, RayTolerance);
    }

    std::vector<RayHit> hits(const Zyn::ZynDouble3DPoint& origin, const Zyn::ZynDouble3DPoint& direction) {
        std::vector<RayHit> out;
        // gp_Dir cannot be built from a zero vector and would throw; such a line simply has no
        // hits.
        if (direction.length() == 0.0) {
            return out;
        }
        // The range runs both ways from the origin, so hits behind it come back with negative
        // distances. gp_Dir has unit length, which makes the line parameter a true distance
        // whatever the length of the direction passed in.
        intersector_.Perform(gp_Lin(toOcc(origin), gp_Dir(toOccVec(direction))), -UnboundedRay, UnboundedRay);
        if (!intersector_.IsDone()) {
            return out;
        }
        // Puts the hits in ascending order along the line, from the farthest behind to the
        // farthest ahead; twoSidedDistances depends on this.
        intersector_.SortResult();
        for (int i = 1; i <= intersector_.NbPnt(); ++i) {
            out.push_back(
                {impl_.idOf(intersector_.Face(i)), fromOcc(intersector_.Pnt(i)), intersector_.WParameter(i)});
        }
        return out;
    }

  private:
    const BodyGeometry::Impl& impl_;
    IntCurvesFace_ShapeIntersector intersector_;
};

// Distances are measured to a solid's boundary, not to its inside.
TopoDS_Shape boundaryOf(const BodyGeometry::Impl& impl, TopoId id) {
    const TopoDS_Shape& piece = impl.piece(id);
    // A solid as a shape includes its inside, so a point within it would be at distance 0.
    // Measured to the shell, the centre of a cube of side 10 is at distance 5.
    if (id.isBody() && impl.kind == BodyKind::Solid) {
        TopExp_Explorer solids(piece, TopAbs_SOLID);
        return BRepClass3d::OuterShell(TopoDS::Solid(solids.Current()));
    }
    return piece;
}

std::vector<Zyn::ZynDouble3DPoint> discretize(const TopoDS_Edge& edge, double deflection) {
    BRepAdaptor_Curve curve(edge);
    GCPnts_QuasiUniformDeflection points(curve, deflection);
    std::vector<Zyn::ZynDouble3DPoint> out;
    // If sampling fails, the edge is reduced to its two ends, so the caller still gets a polyline
    // that connects to its neighbours.
    if (!points.IsDone()) {
        out.push_back(fromOcc(curve.Value(curve.FirstParameter())));
        out.push_back(fromOcc(curve.Value(curve.LastParameter())));
    } else {
        for (int i = 1; i <= points.NbPoints(); ++i) {
            out.push_back(fromOcc(points.Value(i)));
        }
    }
    // The curve is sampled in its own parameter direction, which ignores the edge's orientation.
    // Turning the points round makes them run the way the wire is walked, which section needs to
    // join one edge to the next.
    if (edge.Orientation() == TopAbs_REVERSED) {
        std::reverse(out.begin(), out.end());
    }
    return out;
}

}  // namespace

namespace queries {

std::vector<std::vector<TopoId>> connectedFaceGroups(const BodyGeometry& body,
                                                     const std::vector<TopoId>& faces) {
    // Union-find over the given faces, joined through the edges they share.
    std::vector<std::size_t> root(faces.size());
    // Each face starts as the root of its own group.
    std::iota(root.begin(), root.end(), std::size_t{0});
    auto find = [&root](std::size_t i) {
        while (root[i] != i) {
            // Each step also points the entry at its grandparent, which shortens the chain for
            // later lookups.
            i = root[i] = root[root[i]];
        }
        return i;
    };
    // Edge numbers count from 1, hence the extra slot; slot 0 stays empty.
    std::vector<std::vector<std::size_t>> holders(body.count(TopoKind::Edge) + 1);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        for (const TopoId e : body.children(faces[i], TopoKind::Edge)) {
            holders[e.index].push_back(i);
        }
    }
    for (const auto& h : holders) {
        // Starting at 1 skips edges held by one face or none, so h[0] is read only when there is
        // something to join.
        for (std::size_t k = 1; k < h.size(); ++k) {
            root[find(h[k])] = find(h[0]);
        }
    }
    std::vector<std::vector<TopoId>> groups;
    // The number of faces stands for "no group yet", as no group can have that position.
    std::vector<std::size_t> groupOfRoot(faces.size(), faces.size());
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const std::size_t r = find(i);
        // A group is opened when its first face comes up, so groups follow the order of the faces
        // given, as do the faces within each. If, of A, B and C, only A and C share an edge, the
        // result is {A, C}, {B}.
        if (groupOfRoot[r] == faces.size()) {
            groupOfRoot[r] = groups.size();
            groups.emplace_back();
        }
        groups[groupOfRoot[r]].push_back(faces[i]);
    }
    return groups;
}

std::optional<TopoId> faceFacing(const BodyGeometry& body, const Zyn::ZynDouble3DPoint& direction,
                                 double toleranceRadians) {
    const Zyn::ZynDouble3DPoint want = direction.normalized();
    // The lowest-numbered face within the tolerance is returned, even if a later one faces the
    // direction more exactly.
    for (std::uint32_t f = 1; f <= body.count(TopoKind::Face); ++f) {
        if (!measures::isPlanar(body, f)) {
            continue;
        }
        // Rounding can push the product of two unit vectors just past 1, where acos gives NaN and
        // the comparison below would reject a perfectly aligned face.
        const double cosine = std::clamp(measures::normal(body, f).dot(want), -1.0, 1.0);
        if (std::acos(cosine) <= toleranceRadians) {
            return TopoId::face(f);
        }
    }
    return std::nullopt;
}

NearestPoint nearestPoint(const BodyGeometry& body, TopoId id, const Zyn::ZynDouble3DPoint& query) {
    // A vertex has only one candidate point, so no search is needed.
    if (id.isVertex()) {
        const Zyn::ZynDouble3DPoint at = measures::vertexLocation(body, id.index);
        return {at, at.distanceTo(query), id};
    }
    BRepExtrema_DistShapeShape dist(BRepBuilderAPI_MakeVertex(toOcc(query)).Vertex(),
                                    boundaryOf(body.impl(), id));
    if (!dist.IsDone() || dist.NbSolution() == 0) {
        throw std::runtime_error("no nearest point found for " + query.text());
    }
    // The support is the piece that carries the nearest point, so a query on a body can answer
    // with a face, edge or vertex. If it maps only to the body as a whole, the id asked for is
    // returned instead. Among equally near solutions the first is taken.
    const TopoId on = body.impl().idOf(dist.SupportOnShape2(1));
    return {fromOcc(dist.PointOnShape2(1)), dist.Value(), on.isBody() ? id : on};
}

NearestPoint nearestToLine(const BodyGeometry& body, TopoId id, const Zyn::ZynDouble3DPoint& origin,
                           const Zyn::ZynDouble3DPoint& direction) {
    const Zyn::ZynDouble3DPoint d = direction.normalized();
    // Without this check the two ends of the segment below would coincide and no edge could be
    // made.
    if (d.length() == 0.0) {
        throw std::invalid_argument("a line needs a direction");
    }
    // A segment of the line long enough to pass the whole piece.
    const Box3 box = measures::boundingBox(body, id);
    // No point of the box is farther from the origin than the distance to its centre plus half its
    // diagonal, so the segment covers every foot point on the line. With the centre 100 away and a
    // diagonal of 10, the reach is 111 against a farthest point at 105. The added 1 keeps the
    // segment from vanishing for a single point at the origin.
    const double reach = (box.center() - origin).length() + box.diagonal() + 1.0;
    const TopoDS_Edge segment =
        BRepBuilderAPI_MakeEdge(toOcc(origin - d * reach), toOcc(origin + d * reach)).Edge();
    BRepExtrema_DistShapeShape dist(segment, boundaryOf(body.impl(), id));
    if (!dist.IsDone() || dist.NbSolution() == 0) {
        throw std::runtime_error("no point near the line found");
    }
    const TopoId on = body.impl().idOf(dist.SupportOnShape2(1));
    return {fromOcc(dist.PointOnShape2(1)), dist.Value(), on.isBody() ? id : on};
}

std::vector<RayHit> intersectRay(const BodyGeometry& body, const Zyn::ZynDouble3DPoint& origin,
                                 const Zyn::ZynDouble3DPoint& direction, double maxDistance) {
    std::vector<RayHit> hits;
    if (direction.length() == 0.0) {
        return hits;
    }
    IntCurvesFace_ShapeIntersector intersector;
    intersector.Load(body.impl().shape, RayTolerance);
    // Starting at 0 leaves out whatever lies behind the origin, unlike LineIntersector, which
    // looks both ways.
    intersector.Perform(gp_Lin(toOcc(origin), gp_Dir(toOccVec(direction))), 0.0, maxDistance);
    if (!intersector.IsDone()) {
        return hits;
    }
    // Nearest first; firstHit takes the front entry on the strength of this.
    intersector.SortResult();
    for (int i = 1; i <= intersector.NbPnt(); ++i) {
        hits.push_back(
            {body.impl().idOf(intersector.Face(i)), fromOcc(intersector.Pnt(i)), intersector.WParameter(i)});
    }
    return hits;
}

std::optional<RayHit> firstHit(const BodyGeometry& body, const Zyn::ZynDouble3DPoint& origin,
                               const Zyn::ZynDouble3DPoint& direction, double maxDistance) {
    const auto hits = intersectRay(body, origin, direction, maxDistance);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

std::vector<RayHit> lineHits(const BodyGeometry& body, const Zyn::ZynDouble3DPoint& origin,
                             const Zyn::ZynDouble3DPoint& direction, std::span<const std::uint32_t> faces) {
    // The shape is loaded anew on each call; for many lines over a whole body, lineHitsOfPoints
    // loads it once.
    return LineIntersector(body.impl(), faces).hits(origin, direction);
}

std::vector<std::vector<RayHit>> lineHitsOfPoints(const BodyGeometry& body,
                                                  std::span<const Zyn::ZynDouble3DPoint> points,
                                                  std::span<const Zyn::ZynDouble3DPoint> directions) {
    if (points.size() != directions.size()) {
        throw std::invalid_argument("one direction per point is needed");
    }
    LineIntersector intersector(body.impl(), {});
    std::vector<std::vector<RayHit>> out;
    out.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // One list is added per point, even an empty one, so results keep the positions of the
        // points.
        out.push_back(intersector.hits(points[i], directions[i]));
    }
    return out;
}

std::vector<std::pair<double, double>> twoSidedDistances(const BodyGeometry& body,
                                                         std::span<const Zyn::ZynDouble3DPoint> points,
                                                         std::span<const Zyn::ZynDouble3DPoint> directions) {
    if (points.size() != directions.size()) {
        throw std::invalid_argument("one direction per point is needed");
    }
    LineIntersector intersector(body.impl(), {});
    std::vector<std::pair<double, double>> out;
    out.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        double ahead = NotHit;
        double behind = NotHit;
        // The hits arrive in ascending order, so the first one past zero is the nearest ahead and
        // later ones must not replace it. Hits at -4, -1.5, 0, 2 and 6 give 2 ahead and 1.5
        // behind; the one at 0 counts for neither side.
        for (const RayHit& hit : intersector.hits(points[i], directions[i])) {
            if (hit.distance > OwnFaceDistance && ahead == NotHit) {
                ahead = hit.distance;
            } else if (hit.distance < -OwnFaceDistance) {
                behind = -hit.distance;  // the last one below zero is the nearest behind
            }
        }
        out.emplace_back(ahead, behind);
    }
    return out;
}

PointPlacement classify(const BodyGeometry& body, const Zyn::ZynDouble3DPoint& point, double tolerance) {
    // Only a solid has an inside; for other kinds a point is either on the body within the
    // tolerance or outside it.
    if (body.impl().kind != BodyKind::Solid) {
        return nearestPoint(body, TopoId::body(), point).distance <= tolerance ? PointPlacement::OnBoundary
                                                                               : PointPlacement::Outside;
    }
    BRepClass3d_SolidClassifier classifier(body.impl().shape, toOcc(point), tolerance);
    switch (classifier.State()) {
        case TopAbs_IN:
            return PointPlacement::Inside;
        case TopAbs_ON:
            return PointPlacement::OnBoundary;
        // A state the classifier cannot determine also counts as outside.
        default:
            return PointPlacement::Outside;
    }
}

Separation separation(const BodyGeometry& a, TopoId inA, const BodyGeometry& b, TopoId inB) {
    // Both sides are reduced to their boundaries, so a body floating wholly inside a solid is as
    // far away as the nearest wall, not at distance 0.
    BRepExtrema_DistShapeShape dist(boundaryOf(a.impl(), inA), boundaryOf(b.impl(), inB));
    if (!dist.IsDone() || dist.NbSolution() == 0) {
        throw std::runtime_error("no distance between the two pieces");
    }
    return {dist.Value(), fromOcc(dist.PointOnShape1(1)), fromOcc(dist.PointOnShape2(1))};
}

bool isEdgeOnFace(const BodyGeometry& body, std::uint32_t edge, std::uint32_t face, double tolerance) {
    // An edge that bounds the face lies on it by construction, which spares the distance searches
    // below.
    const auto faces = body.parents(TopoId::edge(edge), TopoKind::Face);
    if (std::find(faces.begin(), faces.end(), TopoId::face(face)) != faces.end()) {
        return true;
    }
    const auto samples = builders::edgePoints(body, edge, EdgeOnFaceSamples - 1);
    // The edge counts as on the face only if every sample is within the tolerance; the first one
    // that is not ends the search.
    return std::all_of(samples.begin(), samples.end(), [&](const Zyn::ZynDouble3DPoint& p) {
        return nearestPoint(body, TopoId::face(face), p).distance <= tolerance;
    });
}

std::vector<std::vector<Zyn::ZynDouble3DPoint>> section(const BodyGeometry& body, const Plane& plane,
                                                        double deflection) {
    std::vector<std::vector<Zyn::ZynDouble3DPoint>> curves;
    // A zero normal cannot make a gp_Dir, and bodies below dimension 2 have no faces to cut into
    // curves; both give an empty result rather than an exception.
    if (plane.normal.length() == 0.0 || body.dimension() < 2) {
        return curves;
    }
    // The final false puts off the computation, which is why Build is called separately.
    BRepAlgoAPI_Section cut(body.impl().shape, gp_Pln(toOcc(plane.origin), gp_Dir(toOccVec(plane.normal))),
                            false);
    cut.Build();
    if (!cut.IsDone()) {
        return curves;
    }
    Handle(TopTools_HSequenceOfShape) edges = new TopTools_HSequenceOfShape;
    for (TopExp_Explorer e(cut.Shape(), TopAbs_EDGE); e.More(); e.Next()) {
        edges->Append(e.Current());
    }
    if (edges->IsEmpty()) {
        return curves;
    }
    Handle(TopTools_HSequenceOfShape) wires = new TopTools_HSequenceOfShape;
    // The cut yields loose edges in no useful order. They are chained where their ends lie within
    // the confusion distance; false means that they need not share a vertex.
    ShapeAnalysis_FreeBounds::ConnectEdgesToWires(edges, Precision::Confusion(), false, wires);
    for (int w = 1; w <= wires->Length(); ++w) {
        std::vector<Zyn::ZynDouble3DPoint> polyline;
        for (BRepTools_WireExplorer walk(TopoDS::Wire(wires->Value(w))); walk.More(); walk.Next()) {
            auto points = discretize(walk.Current(), deflection);
            // Each edge after the first begins where the previous one ended, so its first point is
            // dropped. A square cut has four edges of two points each and gives 2 + 1 + 1 + 1 = 5
            // points, the last repeating the first to close the loop.
            polyline.insert(polyline.end(), points.begin() + (polyline.empty() ? 0 : 1), points.end());
        }
        curves.push_back(std::move(polyline));
    }
    return curves;
}

}  // namespace queries

}  // namespace host
