#pragma once
// Questions about where things lie on a body: which faces hang together or face a direction, the
// point nearest to a point or a line, what a ray or a line crosses, whether a point is inside, the
// distance between pieces of two bodies, and where a plane cuts the body. Every query reads the
// body and changes nothing.

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/geometry/bodygeometry.h"
#include "host/geometry/bodymeasures.h"

namespace host {

enum class PointPlacement : std::uint8_t { Inside, Outside, OnBoundary };

// The point of a piece nearest to a query point, with the piece of the body it lies on.
struct NearestPoint {
    Zyn::ZynDouble3DPoint point;
    double distance = 0.0;
    TopoId on;
};

// Where a ray enters a face; distance is measured along the ray from its origin.
struct RayHit {
    TopoId face;
    Zyn::ZynDouble3DPoint point;
    double distance = 0.0;
};

// The shortest distance between two pieces and the two points that realise it.
struct Separation {
    double distance = 0.0;
    Zyn::ZynDouble3DPoint onFirst;
    Zyn::ZynDouble3DPoint onSecond;
};

// Defaults of the queries: an angle that counts as parallel, a distance that counts as touching, how far
// a ray reaches, and how closely a polyline follows a curve.
inline constexpr double ParallelTolerance = 1e-6;
inline constexpr double TouchTolerance = 1e-6;
inline constexpr double UnboundedRay = 1e100;
inline constexpr double SectionDeflection = 0.1;

namespace queries {

// Groups of faces that share edges, each in the body's order.
std::vector<std::vector<TopoId>> connectedFaceGroups(const BodyGeometry& body,
                                                     const std::vector<TopoId>& faces);
// The face whose outward normal at its middle is the given direction, within an angle tolerance.
std::optional<TopoId> faceFacing(const BodyGeometry& body, const Zyn::ZynDouble3DPoint& direction,
                                 double toleranceRadians = ParallelTolerance);

NearestPoint nearestPoint(const BodyGeometry& body, TopoId id, const Zyn::ZynDouble3DPoint& query);
// The point of a piece nearest to the line through `origin` along `direction`.
NearestPoint nearestToLine(const BodyGeometry& body, TopoId id, const Zyn::ZynDouble3DPoint& origin,
                           const Zyn::ZynDouble3DPoint& direction);
// Every face the ray (origin, direction, from 0 to maxDistance) enters, nearest first.
std::vector<RayHit> intersectRay(const BodyGeometry& body, const Zyn::ZynDouble3DPoint& origin,
                                 const Zyn::ZynDouble3DPoint& direction, double maxDistance = UnboundedRay);
std::optional<RayHit> firstHit(const BodyGeometry& body, const Zyn::ZynDouble3DPoint& origin,
                               const Zyn::ZynDouble3DPoint& direction, double maxDistance = UnboundedRay);
// Every crossing of the whole line through `origin` along `direction` with the listed faces (all
// faces when none are listed), ordered by the signed distance from the origin.
std::vector<RayHit> lineHits(const BodyGeometry& body, const Zyn::ZynDouble3DPoint& origin,
                             const Zyn::ZynDouble3DPoint& direction,
                             std::span<const std::uint32_t> faces = {});
// For each point, every crossing of the whole line through it along its direction, as `lineHits`
// gives them; one intersector serves every point.
std::vector<std::vector<RayHit>> lineHitsOfPoints(const BodyGeometry& body,
                                                  std::span<const Zyn::ZynDouble3DPoint> points,
                                                  std::span<const Zyn::ZynDouble3DPoint> directions);
// For each point, the distance to the nearest face crossing along its direction and against it;
// -1 for a side where the line meets no face.
std::vector<std::pair<double, double>> twoSidedDistances(const BodyGeometry& body,
                                                         std::span<const Zyn::ZynDouble3DPoint> points,
                                                         std::span<const Zyn::ZynDouble3DPoint> directions);
// Where a point lies with respect to a solid; a sheet or a wire has no inside.
PointPlacement classify(const BodyGeometry& body, const Zyn::ZynDouble3DPoint& point,
                        double tolerance = TouchTolerance);
Separation separation(const BodyGeometry& a, TopoId inA, const BodyGeometry& b, TopoId inB);
bool isEdgeOnFace(const BodyGeometry& body, std::uint32_t edge, std::uint32_t face,
                  double tolerance = TouchTolerance);

// The curves where a plane cuts the body, each a polyline; empty when the plane misses it.
std::vector<std::vector<Zyn::ZynDouble3DPoint>> section(const BodyGeometry& body, const Plane& plane,
                                                        double deflection = SectionDeflection);

}  // namespace queries

}  // namespace host
