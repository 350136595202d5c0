#include "host/api/geometry/entitysnapping.h"

#include <cmath>
#include <optional>

#include "host/api/geometry/geomtopo.h"
#include "host/camera/virtualcamera.h"
#include "host/geometry/bodymeasures.h"

namespace host {
namespace {

using Point = Zyn::ZynDouble3DPoint;

// Directions shorter than this have no direction.
constexpr double DegenerateLength = 1e-12;

Point cross(const Point& a, const Point& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

std::optional<Point> unit(const Point& v) {
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length < DegenerateLength) {
        return std::nullopt;
    }
    return Point{v.x / length, v.y / length, v.z / length};
}

// The axis a piece gives the frame: a face's normal at the point, an edge's direction.
std::optional<Point> snapAxis(const GeomTopo& piece, const Point& point) {
    if (piece.isFace()) {
        const auto normal = piece.getNormal(point);
        return normal ? unit(*normal) : std::nullopt;
    }
    if (!piece.isEdge()) {
        return std::nullopt;
    }
    const auto ends = piece.getChildVertices();
    if (ends.size() < 2) {
        return std::nullopt;
    }
    const auto first = ends.front().getMidPoint();
    const auto last = ends.back().getMidPoint();
    if (!first || !last) {
        return std::nullopt;
    }
    return unit({last->x - first->x, last->y - first->y, last->z - first->z});
}

// The frame's rotation with `z` as its third axis: x across z, level where z is not vertical.
Matrix3 frameAround(const Point& z) {
    // Along the model's z the frame keeps the model's own axes.
    const Point reference =
        std::abs(z.z) < 1.0 - DegenerateLength ? Point{0.0, 0.0, 1.0} : Point{0.0, 1.0, 0.0};
    const Point x = unit(cross(reference, z)).value_or(Point{1.0, 0.0, 0.0});
    const Point y = cross(z, x);
    // The axes are the matrix's columns.
    return {x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z};
}

// A plane a piece gives under the pointer: where the frame sits, and the plane's normal.
struct PlaneUnderPointer {
    Point location;
    Point normal;
};

// The face's tangent plane at its point under the pointer, met by the view's ray.
std::optional<PlaneUnderPointer> facePlane(const GeomTopo& face, const CameraRay& ray, int x, int y) {
    Point onFace;
    if (!face.getNearestPoint(static_cast<float>(x), static_cast<float>(y), onFace)) {
        return std::nullopt;
    }
    const auto normal = face.getNormal(onFace);
    const auto unitNormal = normal ? unit(*normal) : std::nullopt;
    if (!unitNormal) {
        return std::nullopt;
    }
    const Point origin = Point::of(ray.origin);
    const Point direction = Point::of(ray.direction);
    const double approach = unitNormal->dot(direction);
    if (std::abs(approach) < DegenerateLength) {
        return std::nullopt;
    }
    const double along = unitNormal->dot(onFace - origin) / approach;
    return PlaneUnderPointer{origin + along * direction, *unitNormal};
}

// The plane square to the edge at its point nearest to the view's ray.
std::optional<PlaneUnderPointer> edgePlane(const GeomTopo& edge, int x, int y) {
    Point onEdge;
    if (!edge.getNearestPoint(static_cast<float>(x), static_cast<float>(y), onEdge)) {
        return std::nullopt;
    }
    const auto tangent = unit(measures::tangentNear(*edge.geometry(), edge.key().id.index, onEdge));
    if (!tangent) {
        return std::nullopt;
    }
    return PlaneUnderPointer{onEdge, *tangent};
}

std::optional<PlaneUnderPointer> planeUnderPointer(const GeomTopo& piece, int x, int y) {
    if (piece.isFace()) {
        return facePlane(piece, VirtualCamera::rayAt({static_cast<double>(x), static_cast<double>(y)}), x, y);
    }
    if (piece.isEdge()) {
        return edgePlane(piece, x, y);
    }
    if (piece.isVertex()) {
        if (const auto location = piece.getMidPoint()) {
            return PlaneUnderPointer{*location, Point{0.0, 0.0, 1.0}};
        }
    }
    return std::nullopt;
}

}  // namespace

bool EntitySnapping::getPlanePosition(const EntityReference& reference, int x, int y, UTMPosition& position) {
    const auto plane = planeUnderPointer(GeomTopo(reference), x, y);
    if (!plane) {
        return false;
    }
    position.setMatrix3(frameAround(plane->normal));
    position.setLocation(plane->location);
    return true;
}

Matrix4 EntitySnapping::getSnapMatrix(const std::string& snapName, const EntityReference& reference,
                                      const Zyn::ZynDouble3DPoint& point, double alpha, double beta,
                                      double gamma) {
    const GeomTopo piece(reference);
    UTMPosition frame;
    const bool planeOnEdge = snapName == SymmetrySnap && piece.isEdge();
    if (const auto axis = planeOnEdge ? std::nullopt : snapAxis(piece, point)) {
        frame.setMatrix3(frameAround(*axis));
    }
    frame.setLocation(point);
    frame.push(UTMPosition(alpha, beta, gamma));
    return frame.getMatrix4();
}

}  // namespace host
