// Touching bodies and faces: a box sweep along the axis the boxes spread most along, then exact
// distances for the candidates whose boxes overlap.

#include "host/geometry/proximity.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Poly_Triangulation.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "host/geometry/bodygeometryimpl.h"
#include "host/geometry/bodymeasures.h"
#include "host/geometry/bodyqueries.h"

namespace host {

namespace {

constexpr double SameDistance = 1e-7;
constexpr double Half = 0.5;
// Divides the diagonal of a face's box to give the mesh deflection: a diagonal of 100 allows 5.
// The triangles may be that coarse because their middles serve only as sample points.
constexpr double SamplesAcross = 20.0;
constexpr double SampleAngle = 0.5;

// Calls visit(i, j) for every pair of boxes that overlap, i < j, in ascending (i, j) order.
template <typename Visit>
void forOverlappingBoxes(const std::vector<Box3>& boxes, Visit&& visit) {
    for (const auto& [i, j] : overlappingBoxes(boxes)) {
        visit(i, j);
    }
}

// Planar faces lying against each other share an area: the common part of one face and the other
// moved onto its plane. Curved faces share an area when the middle of some triangle of one lies
// within the tolerance of the other.
bool shareArea(const BodyGeometry& a, std::uint32_t fa, const BodyGeometry& b, std::uint32_t fb,
               double tolerance) {
    const auto pa = measures::plane(a, fa);
    const auto pb = measures::plane(b, fb);
    // Faces that touch have opposite outward normals, with a dot product near -1, so the absolute
    // value accepts both directions.
    if (pa && pb && std::abs(pa->normal.dot(pb->normal)) >= std::cos(ParallelTolerance)) {
        gp_Trsf onto;
        // The offset between the origins, projected on the normal, is the gap between the planes.
        // Closing it matters because two coplanar faces have a common area, while faces even
        // slightly apart would have none.
        onto.SetTranslation(toOccVec(pa->normal * (pa->origin - pb->origin).dot(pa->normal)));
        const TopoDS_Shape moved = BRepBuilderAPI_Transform(b.impl().face(fb), onto, true).Shape();
        BRepAlgoAPI_Common common(a.impl().face(fa), moved);
        if (!common.IsDone()) {
            return false;
        }
        GProp_GProps props;
        BRepGProp::SurfaceProperties(common.Shape(), props);
        // Faces that only meet along an edge or at a corner have a common part without area, which
        // fails here. With a tolerance of 0.01 the area must exceed 0.0001.
        return props.Mass() > tolerance * tolerance;
    }
    const double deflection = measures::boundingBox(a, TopoId::face(fa)).diagonal() / SamplesAcross;
    // The mesher stores its triangles in the face itself, from where they are read back below, so
    // it must run first although its name is not used again.
    const BRepMesh_IncrementalMesh mesher(a.impl().face(fa), deflection, false, SampleAngle, false);
    TopLoc_Location loc;
    const Handle(Poly_Triangulation) tri = BRep_Tool::Triangulation(a.impl().face(fa), loc);
    if (tri.IsNull()) {
        return false;
    }
    for (int t = 1; t <= tri->NbTriangles(); ++t) {
        int i = 0;
        int j = 0;
        int k = 0;
        tri->Triangle(t).Get(i, j, k);
        const gp_XYZ middle = (tri->Node(i).XYZ() + tri->Node(j).XYZ() + tri->Node(k).XYZ()) / 3.0;
        // Nodes are kept in the face's local frame; the location moves the middle to where the
        // face lies in the body before it is measured.
        const Zyn::ZynDouble3DPoint p = fromOcc(gp_Pnt(middle).Transformed(loc.Transformation()));
        if (queries::nearestPoint(b, TopoId::face(fb), p).distance <= tolerance) {
            return true;
        }
    }
    return false;
}

}  // namespace

// An empty box is returned untouched, because overlappingBoxes relies on emptiness to leave an
// entry out.
Box3 grownBy(Box3 box, double by) {
    if (!box.isEmpty()) {
        box.min -= Zyn::ZynDouble3DPoint{by, by, by};
        box.max += Zyn::ZynDouble3DPoint{by, by, by};
    }
    return box;
}

double alongAxis(const Zyn::ZynDouble3DPoint& point, int axis) {
    constexpr int AxisY = 1;
    constexpr int AxisZ = 2;
    // An axis other than 1 or 2 reads x.
    return axis == AxisZ ? point.z : (axis == AxisY ? point.y : point.x);
}

int longestAxisOf(const Box3& box) {
    if (box.isEmpty()) {
        return 0;
    }
    const Zyn::ZynDouble3DPoint size = box.max - box.min;
    // Ties go to y first, then to x: a cube gives 1, and z is chosen only when it is strictly the
    // longest.
    if (size.y >= size.x && size.y >= size.z) {
        return 1;
    }
    return size.z > size.x ? 2 : 0;
}

std::vector<std::pair<std::size_t, std::size_t>> overlappingBoxes(const std::vector<Box3>& boxes) {
    Box3 all;
    for (const Box3& box : boxes) {
        all.add(box);
    }
    const int axis = longestAxisOf(all);
    std::vector<std::size_t> order;
    order.reserve(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // The sweep sorts positions rather than boxes, so the pairs it yields still refer to the
        // caller's list after empty boxes are dropped.
        if (!boxes[i].isEmpty()) {
            order.push_back(i);
        }
    }
    // Equal low ends fall back to the position, which keeps the order strict and the same on each
    // run.
    std::sort(order.begin(), order.end(), [&boxes, axis](std::size_t a, std::size_t b) {
        const double lowA = alongAxis(boxes[a].min, axis);
        const double lowB = alongAxis(boxes[b].min, axis);
        return lowA < lowB || (lowA == lowB && a < b);
    });
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const Box3& box = boxes[order[k]];
        const double high = alongAxis(box.max, axis);
        // With low ends ascending, the first box that starts beyond this one's high end rules out
        // all later ones. For x ranges 0 to 2, 1 to 3 and 5 to 6, the first box is compared with
        // the second and stops at the third, since 5 > 2.
        for (std::size_t m = k + 1; m < order.size() && alongAxis(boxes[order[m]].min, axis) <= high; ++m) {
            if (box.intersects(boxes[order[m]])) {
                // Sweep order is not list order, so the smaller position is put first here and the
                // pairs are sorted once the sweep ends.
                pairs.emplace_back(std::min(order[k], order[m]), std::max(order[k], order[m]));
            }
        }
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

std::vector<TouchingPair> findTouchingPairs(std::span<const BodyGeometryPtr> bodies, double tolerance) {
    std::vector<Box3> boxes;
    boxes.reserve(bodies.size());
    for (const auto& body : bodies) {
        // Each box grows by half the tolerance, so two bodies exactly one tolerance apart still
        // have meeting boxes. A null body keeps its place as an empty box, which never pairs, so
        // the visitor below can dereference both bodies.
        boxes.push_back(body ? grownBy(measures::boundingBox(*body), tolerance * Half) : Box3{});
    }
    std::vector<TouchingPair> pairs;
    forOverlappingBoxes(boxes, [&](std::size_t i, std::size_t j) {
        // Overlapping boxes prove nothing about the bodies within them, so the exact distance
        // decides.
        const double d = queries::separation(*bodies[i], TopoId::body(), *bodies[j], TopoId::body()).distance;
        if (d <= tolerance) {
            pairs.push_back({i, j, d});
        }
    });
    return pairs;
}

std::vector<FaceContact> findContactFaces(const BodyGeometry& a, const BodyGeometry& b, double tolerance,
                                          bool includeEdgeContacts) {
    const std::uint32_t facesA = a.count(TopoKind::Face);
    std::vector<Box3> boxes;
    // The faces of both bodies go into one list, those of the first body in front. Faces count
    // from 1 and list positions from 0.
    for (std::uint32_t f = 1; f <= facesA; ++f) {
        boxes.push_back(grownBy(measures::boundingBox(a, TopoId::face(f)), tolerance * Half));
    }
    for (std::uint32_t g = 1; g <= b.count(TopoKind::Face); ++g) {
        boxes.push_back(grownBy(measures::boundingBox(b, TopoId::face(g)), tolerance * Half));
    }
    std::vector<FaceContact> contacts;
    forOverlappingBoxes(boxes, [&](std::size_t i, std::size_t j) {
        if (i >= facesA || j < facesA) {
            return;  // two faces of the same body
        }
        const auto fa = static_cast<std::uint32_t>(i + 1);
        // With 6 faces in the first body, position 8 is face 3 of the second: 8 - 6 + 1.
        const auto fb = static_cast<std::uint32_t>(j - facesA + 1);
        BRepExtrema_DistShapeShape dist(a.impl().face(fa), b.impl().face(fb));
        if (!dist.IsDone() || dist.NbSolution() == 0 || dist.Value() > tolerance) {
            return;
        }
        // Sampling looks only at the middles of the first face's triangles, so a small face lying
        // on a large one can be missed in one direction and found in the other. Hence both orders
        // are tried.
        if (includeEdgeContacts || shareArea(a, fa, b, fb, tolerance) || shareArea(b, fb, a, fa, tolerance)) {
            contacts.push_back({fa, fb, dist.Value()});
        }
    });
    std::sort(contacts.begin(), contacts.end(), [](const FaceContact& x, const FaceContact& y) {
        return std::pair(x.faceOfFirst, x.faceOfSecond) < std::pair(y.faceOfFirst, y.faceOfSecond);
    });
    return contacts;
}

std::vector<OpposedFaces> findOpposedFaces(const BodyGeometry& body, double maxDistance,
                                           double angleTolerance) {
    std::vector<OpposedFaces> found;
    const std::uint32_t faces = body.count(TopoKind::Face);
    // Comparing cosines avoids an arc cosine per pair; opposed normals have a dot product of at
    // most minus this value.
    const double parallel = std::cos(angleTolerance);
    for (std::uint32_t f = 1; f <= faces; ++f) {
        const auto pf = measures::plane(body, f);
        if (!pf) {
            continue;
        }
        // Starting at f + 1 reports each pair once, with the lower face number first.
        for (std::uint32_t g = f + 1; g <= faces; ++g) {
            const auto pg = measures::plane(body, g);
            if (!pg || pf->normal.dot(pg->normal) > -parallel) {
                continue;
            }
            // Facing each other across the material: each lies behind the other's outward normal.
            const double gap = (pg->origin - pf->origin).dot(pg->normal);
            // For a plate with f at z = 0 facing down and g at z = 5 facing up, the gap is 5 and
            // the second product is -5, so the pair stays. The two sides of a slot face each other
            // across empty space, give a negative gap and are dropped.
            if (gap <= 0.0 || gap > maxDistance || (pg->origin - pf->origin).dot(pf->normal) >= 0.0) {
                continue;
            }
            // The nearest distance equals the gap only where the two faces overlap seen along the normal.
            const double d = queries::separation(body, TopoId::face(f), body, TopoId::face(g)).distance;
            // Faces shifted sideways past each other are farther apart than their planes and fail
            // here. The slack is absolute up to a gap of 1 and relative above it: 5e-6 for a gap
            // of 50.
            if (std::abs(d - gap) <= SameDistance * std::max(1.0, gap)) {
                found.push_back({f, g, gap});
            }
        }
    }
    return found;
}

}  // namespace host
