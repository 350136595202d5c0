#pragma once
// The geometry of one body: its shape, its faces, edges and vertices in a fixed order, and every
// measure a tool takes of them (locations, normals, axes, nearest points, rays, distances, boxes,
// areas, sections, tessellation). A body's geometry never changes once built: an edit such as a
// flipped face makes a new one, so that the model can share it between states without copying.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/geometry/box3.h"
#include "host/api/geometry/topokey.h"

namespace host {

enum class BodyKind : std::uint8_t { Solid, Sheet, Wire };
enum class SurfaceKind : std::uint8_t { Plane, Cylinder, Cone, Sphere, Torus, Other };
enum class CurveKind : std::uint8_t { Line, Circle, Other };
enum class PointPlacement : std::uint8_t { Inside, Outside, OnBoundary };

struct Plane {
    Zyn::ZynDouble3DPoint origin;
    Zyn::ZynDouble3DPoint normal;
};

// The axis of a cylindrical or conical face or of a circular edge. The origin lies where the face's
// extent along the axis starts (the circle's centre for an edge); radius is the face's or circle's.
struct Axis {
    Zyn::ZynDouble3DPoint origin;
    Zyn::ZynDouble3DPoint direction;
    double radius = 0.0;
    double length = 0.0;  // extent of the face along the axis; 0 for an edge
};

struct ParameterRange {
    double uMin = 0.0;
    double uMax = 0.0;
    double vMin = 0.0;
    double vMax = 0.0;
};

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

// Defaults of the queries: an angle that counts as parallel, a distance that counts as touching, how far
// a ray reaches, and how closely a polyline follows a curve.
inline constexpr double kParallelTolerance = 1e-6;
inline constexpr double kTouchTolerance = 1e-6;
inline constexpr double kUnboundedRay = 1e100;
inline constexpr double kSectionDeflection = 0.1;

class BodyGeometry {
  public:
    struct Impl;
    explicit BodyGeometry(std::unique_ptr<Impl> impl);
    ~BodyGeometry();
    BodyGeometry(const BodyGeometry&) = delete;
    BodyGeometry& operator=(const BodyGeometry&) = delete;

    BodyKind kind() const;
    int dimension() const;  // 3 solid, 2 sheet, 1 wire
    std::uint32_t count(TopoKind kind) const;
    bool contains(TopoId id) const;

    // Pieces of one kind bounded by or bounding another, in the body's order.
    std::vector<TopoId> children(TopoId parent, TopoKind childKind) const;
    std::vector<TopoId> parents(TopoId child, TopoKind parentKind) const;
    // Groups of faces that share edges, each in the body's order.
    std::vector<std::vector<TopoId>> connectedFaceGroups(const std::vector<TopoId>& faces) const;

    // The face whose outward normal at its middle is the given direction, within an angle tolerance.
    std::optional<TopoId> faceFacing(const Zyn::ZynDouble3DPoint& direction,
                                     double toleranceRadians = kParallelTolerance) const;

    Zyn::ZynDouble3DPoint vertexLocation(std::uint32_t vertex) const;
    // Vertex: its location; edge: the point at the middle of its length; face and body: centre of area
    // or of volume.
    Zyn::ZynDouble3DPoint midPoint(TopoId id) const;
    Box3 boundingBox(TopoId id = TopoId::body()) const;

    SurfaceKind surfaceKind(std::uint32_t face) const;
    CurveKind curveKind(std::uint32_t edge) const;
    bool isPlanar(std::uint32_t face) const { return surfaceKind(face) == SurfaceKind::Plane; }
    std::optional<Plane> plane(std::uint32_t face) const;
    // Outward normal at the face's middle, or at the point of the face nearest to `near`.
    Zyn::ZynDouble3DPoint normal(std::uint32_t face) const;
    Zyn::ZynDouble3DPoint normalNear(std::uint32_t face, const Zyn::ZynDouble3DPoint& near) const;
    // Unit tangent of an edge at the point nearest to `near`, along the edge's orientation.
    Zyn::ZynDouble3DPoint tangentNear(std::uint32_t edge, const Zyn::ZynDouble3DPoint& near) const;
    std::optional<Axis> axis(TopoId id) const;
    ParameterRange parameterRange(std::uint32_t face) const;

    double area(std::uint32_t face) const;
    double area() const;  // all faces
    double length(std::uint32_t edge) const;
    double volume() const;

    NearestPoint nearestPoint(TopoId id, const Zyn::ZynDouble3DPoint& query) const;
    // The point of a piece nearest to the line through `origin` along `direction`.
    NearestPoint nearestToLine(TopoId id, const Zyn::ZynDouble3DPoint& origin,
                               const Zyn::ZynDouble3DPoint& direction) const;
    // Every face the ray (origin, direction, from 0 to maxDistance) enters, nearest first.
    std::vector<RayHit> intersectRay(const Zyn::ZynDouble3DPoint& origin,
                                     const Zyn::ZynDouble3DPoint& direction,
                                     double maxDistance = kUnboundedRay) const;
    std::optional<RayHit> firstHit(const Zyn::ZynDouble3DPoint& origin,
                                   const Zyn::ZynDouble3DPoint& direction,
                                   double maxDistance = kUnboundedRay) const;
    // Every crossing of the whole line through `origin` along `direction` with the listed faces (all
    // faces when none are listed), ordered by the signed distance from the origin.
    std::vector<RayHit> lineHits(const Zyn::ZynDouble3DPoint& origin, const Zyn::ZynDouble3DPoint& direction,
                                 std::span<const std::uint32_t> faces = {}) const;
    // For each point, the distance to the nearest face crossing along its direction and against it;
    // -1 for a side where the line meets no face.
    std::vector<std::pair<double, double>> twoSidedDistances(
        std::span<const Zyn::ZynDouble3DPoint> points,
        std::span<const Zyn::ZynDouble3DPoint> directions) const;
    // Where a point lies with respect to a solid; a sheet or a wire has no inside.
    PointPlacement classify(const Zyn::ZynDouble3DPoint& point, double tolerance = kTouchTolerance) const;
    static Separation separation(const BodyGeometry& a, TopoId inA, const BodyGeometry& b, TopoId inB);
    bool isEdgeOnFace(std::uint32_t edge, std::uint32_t face, double tolerance = kTouchTolerance) const;

    // The curves where a plane cuts the body, each a polyline; empty when the plane misses it.
    std::vector<std::vector<Zyn::ZynDouble3DPoint>> section(const Plane& plane,
                                                            double deflection = kSectionDeflection) const;

    Tessellation tessellate(double deflection) const;
    FaceGrid faceGrid(std::uint32_t face, std::uint32_t nu, std::uint32_t nv) const;
    // Points dividing an edge into equal lengths, both ends included, along its orientation.
    std::vector<Zyn::ZynDouble3DPoint> edgePoints(std::uint32_t edge, std::uint32_t segments) const;

    // The same body with one face, edge or the whole body turned the other way.
    std::shared_ptr<const BodyGeometry> reversed(TopoId id) const;
    // The body moved by a vector.
    std::shared_ptr<const BodyGeometry> translated(const Zyn::ZynDouble3DPoint& offset) const;
    // The body's surface moved along its outward normals by `distance` (inwards when negative): a
    // sheet's offset sheet, a solid grown or shrunk. A distance the shape cannot take throws
    // std::invalid_argument.
    std::shared_ptr<const BodyGeometry> offset(double distance) const;

    const Impl& impl() const { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

using BodyGeometryPtr = std::shared_ptr<const BodyGeometry>;

}  // namespace host
