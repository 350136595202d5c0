// Triangles for the scene, and regular point grids that the structured meshers lay nodes on.

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <GCPnts_UniformAbscissa.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <TopLoc_Location.hxx>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "host/geometry/bodybuilders.h"
#include "host/geometry/bodygeometryimpl.h"
#include "host/geometry/bodymeasures.h"

namespace host {

namespace {

// Two points nearer than this count as one when `faceGrid` decides whether a surface closes on
// itself.
constexpr double ClosedTolerance = 1e-9;
// The largest angle, in radians, that the mesher lets neighbouring segments turn; it refines tight
// curves even where the distance deflection would allow longer pieces.
constexpr double AngularDeflection = 0.5;
constexpr double ClassifyTolerance = 1e-7;
constexpr double Half = 0.5;

// Copies the triangulation stored on one face into the common arrays. A face without one adds
// nothing, not even a range, so an entry's place in `out.faces` need not match the face's index;
// the range carries that index itself.
void appendFace(const BodyGeometry::Impl& impl, std::uint32_t index, Tessellation& out) {
    const TopoDS_Face& face = impl.face(index);
    TopLoc_Location loc;
    const Handle(Poly_Triangulation) tri = BRep_Tool::Triangulation(face, loc);
    if (tri.IsNull()) {
        return;
    }
    // The kernel stores nodes in the triangulation's own frame, so each must be moved by the
    // face's location to land in the body's coordinates.
    const gp_Trsf move = loc.Transformation();
    // The range must be taken before anything is appended, since the present array sizes are the
    // positions of this face's first node and first triangle.
    Tessellation::FaceRange range{
        index, static_cast<std::uint32_t>(out.positions.size()), static_cast<std::uint32_t>(tri->NbNodes()),
        static_cast<std::uint32_t>(out.triangles.size()), static_cast<std::uint32_t>(tri->NbTriangles())};
    for (int i = 1; i <= tri->NbNodes(); ++i) {
        out.positions.push_back(fromOcc(tri->Node(i).Transformed(move)));
        if (tri->HasUVNodes()) {
            const gp_Pnt2d uv = tri->UVNode(i);
            out.normals.push_back(fromOcc(outwardNormalAt(face, uv.X(), uv.Y())).normalized());
        } else {
            // An empty normal is pushed where the node has no surface parameters, so that normals
            // and positions keep the same indexes.
            out.normals.push_back({});
        }
    }
    const bool reversed = face.Orientation() == TopAbs_REVERSED;
    for (int t = 1; t <= tri->NbTriangles(); ++t) {
        int a = 0;
        int b = 0;
        int c = 0;
        tri->Triangle(t).Get(a, b, c);
        // Stored triangles follow the underlying surface, not the face. On a reversed face,
        // swapping two corners turns (1, 2, 3) into (1, 3, 2), so that the winding follows the
        // face.
        if (reversed) {
            std::swap(b, c);
        }
        // Kernel nodes count from 1, so the base is one less than the first node. With a first
        // node of 10, node 1 lands on 10. For the very first face the unsigned base wraps round,
        // and adding 1 brings it back to 0.
        const auto base = range.firstNode - 1;
        out.triangles.push_back({base + static_cast<std::uint32_t>(a), base + static_cast<std::uint32_t>(b),
                                 base + static_cast<std::uint32_t>(c)});
    }
    out.faces.push_back(range);
}

std::vector<Zyn::ZynDouble3DPoint> edgePolyline(const TopoDS_Edge& edge, double deflection) {
    std::vector<Zyn::ZynDouble3DPoint> points;
    // A degenerated edge, such as the pole of a sphere, has no curve in space to sample. The empty
    // result makes `tessellate` leave the edge out.
    if (BRep_Tool::Degenerated(edge)) {
        return points;
    }
    BRepAdaptor_Curve curve(edge);
    GCPnts_QuasiUniformDeflection sample(curve, deflection);
    if (sample.IsDone()) {
        for (int i = 1; i <= sample.NbPoints(); ++i) {
            points.push_back(fromOcc(sample.Value(i)));
        }
    }
    return points;
}

// The edge where a closed surface meets itself is no boundary a user sees.
bool isSeam(const BodyGeometry::Impl& impl, std::uint32_t edge) {
    const TopoDS_Edge& e = impl.edge(edge);
    // An edge that bounds no face, as in a wire body, is not in the map, and looking up an absent
    // key would raise an exception.
    if (!impl.facesOfEdge.Contains(e)) {
        return false;
    }
    for (const TopoDS_Shape& face : impl.facesOfEdge.FindFromKey(e)) {
        if (BRep_Tool::IsClosed(e, TopoDS::Face(face))) {
            return true;
        }
    }
    return false;
}

// Whether the corners and the middles of the sides of the face's parameter rectangle lie on it.
bool fillsRectangle(const TopoDS_Face& face, const ParameterRange& r) {
    const double uMid = (r.uMin + r.uMax) * Half;
    const double vMid = (r.vMin + r.vMax) * Half;
    // A flat triangular face fails this test, because it cannot contain all four corners of the
    // rectangle around it.
    const std::array<gp_Pnt2d, 8> probes{{{r.uMin, r.vMin},
                                          {r.uMax, r.vMin},
                                          {r.uMax, r.vMax},
                                          {r.uMin, r.vMax},
                                          {uMid, r.vMin},
                                          {r.uMax, vMid},
                                          {uMid, r.vMax},
                                          {r.uMin, vMid}}};
    return std::all_of(probes.begin(), probes.end(), [&face](const gp_Pnt2d& uv) {
        BRepClass_FaceClassifier classifier(face, uv, ClassifyTolerance);
        // The probes lie on the rim of the rectangle, so for a face that fills it they fall on its
        // boundary; that must count as well as inside.
        return classifier.State() == TopAbs_IN || classifier.State() == TopAbs_ON;
    });
}

}  // namespace

namespace builders {

Tessellation tessellate(const BodyGeometry& body, double deflection) {
    if (!(deflection > 0.0)) {
        throw std::invalid_argument("a tessellation needs a positive deflection");
    }
    // The constructor does the meshing and stores the triangles on the kernel shape itself, where
    // `appendFace` then reads them. The first `false` makes the deflection an absolute length, the
    // second keeps the work on one thread.
    BRepMesh_IncrementalMesh mesher(body.impl().shape, deflection, false, AngularDeflection, false);
    Tessellation out;
    for (std::uint32_t f = 1; f <= body.count(TopoKind::Face); ++f) {
        appendFace(body.impl(), f, out);
    }
    for (std::uint32_t e = 1; e <= body.count(TopoKind::Edge); ++e) {
        if (isSeam(body.impl(), e)) {
            continue;
        }
        auto points = edgePolyline(body.impl().edge(e), deflection);
        if (!points.empty()) {
            out.edges.push_back({e, std::move(points)});
        }
    }
    return out;
}

// Lays (nu + 1) x (nv + 1) points over the face's parameter rectangle, u running fastest, so point
// (i, j) is at j * (nu + 1) + i. With nu = 2 and nv = 1 there are 6 points, and (1, 1) is at index
// 4. A reversed face keeps this order and is only flagged.
FaceGrid faceGrid(const BodyGeometry& body, std::uint32_t face, std::uint32_t nu, std::uint32_t nv) {
    if (nu == 0 || nv == 0) {
        throw std::invalid_argument("a face grid needs at least one division each way");
    }
    const TopoDS_Face& f = body.impl().face(face);
    const ParameterRange range = measures::parameterRange(body, face);
    BRepAdaptor_Surface surface(f);
    FaceGrid grid;
    grid.nu = nu;
    grid.nv = nv;
    grid.reversed = f.Orientation() == TopAbs_REVERSED;
    const double vMid = (range.vMin + range.vMax) / 2.0;
    // The two ends of u are compared halfway up v, because at an end of v a surface may shrink to
    // a point, as at a cone's apex, and would seem closed whatever its u range.
    grid.uClosed =
        surface.Value(range.uMin, vMid).Distance(surface.Value(range.uMax, vMid)) < ClosedTolerance;
    grid.fillsFace = fillsRectangle(f, range);
    grid.points.reserve(static_cast<std::size_t>(nu + 1) * (nv + 1));
    const double du = (range.uMax - range.uMin) / nu;
    const double dv = (range.vMax - range.vMin) / nv;
    for (std::uint32_t j = 0; j <= nv; ++j) {
        // The last row and column take the exact upper limit, so that rounding in the multiplied
        // step cannot leave them short of the border or beyond it.
        const double v = j == nv ? range.vMax : range.vMin + j * dv;
        for (std::uint32_t i = 0; i <= nu; ++i) {
            const double u = i == nu ? range.uMax : range.uMin + i * du;
            grid.points.push_back(fromOcc(surface.Value(u, v)));
        }
    }
    return grid;
}

std::vector<Zyn::ZynDouble3DPoint> edgePoints(const BodyGeometry& body, std::uint32_t edge,
                                              std::uint32_t segments) {
    if (segments == 0) {
        throw std::invalid_argument("an edge is divided into at least one segment");
    }
    const TopoDS_Edge& e = body.impl().edge(edge);
    BRepAdaptor_Curve curve(e);
    // Divides by arc length, not by parameter. The kernel wants the number of points, ends
    // included: 4 segments need 5.
    GCPnts_UniformAbscissa division(curve, static_cast<int>(segments) + 1);
    std::vector<Zyn::ZynDouble3DPoint> points;
    if (!division.IsDone()) {
        throw std::runtime_error("the edge cannot be divided");
    }
    for (int i = 1; i <= division.NbPoints(); ++i) {
        points.push_back(fromOcc(curve.Value(division.Parameter(i))));
    }
    // The curve is walked by rising parameter whatever the edge's orientation, so a reversed edge
    // needs its points turned round to run from its own start to its end.
    if (e.Orientation() == TopAbs_REVERSED) {
        std::reverse(points.begin(), points.end());
    }
    return points;
}

}  // namespace builders

}  // namespace host
